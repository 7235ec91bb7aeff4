#pragma once

// What the star-port screens ask of the galaxy mode that the galaxy objects do not
// answer: the record of a star port on the current room's map (the room's port manager)
// and the galaxy task in force. The galaxy world implements it and installs it; with
// nothing installed no port is on the map and no task is current, as outside a room.

#include <cstdint>

#include "protocol/messages/galaxy_objects.pb.h"

namespace UI {

class IStarPortScreensWorld {
public:
    virtual ~IStarPortScreensWorld() = default;

    // The record of the star port of that id on the current room's map, or null.
    virtual const game::pb::ProtoStarPortInfo* RoomPortRecord(std::int32_t portId) const = 0;
    // GalaxyManager.CurrTaskId: the current galaxy task, -1 when none.
    virtual std::int32_t CurrTaskId() const = 0;

    // Not owned; the installer removes it (Install(nullptr)) before it goes.
    static void Install(IStarPortScreensWorld* world) { s_World = world; }
    static const IStarPortScreensWorld* Get() { return s_World; }

private:
    static inline IStarPortScreensWorld* s_World = nullptr;
};

}  // namespace UI
