#pragma once

// What the map objects and the player's galaxy state ask of the galaxy mode: whether a
// room is current, the room's record and mines, and the bag's capacity. The galaxy world
// implements it and installs it through GalaxyObjectsServices; until then (and in tests
// that install nothing) the answers are those of "no room".

#include <cstdint>
#include <memory>

#include "protocol/messages/galaxy_fleet.pb.h"
#include "protocol/messages/galaxy_objects.pb.h"

namespace game {

class IGalaxyWorld {
public:
    virtual ~IGalaxyWorld() = default;

    // The galaxy mode has a current room.
    virtual bool HasRoom() const = 0;
    // Hands the own fighter record to the current room's record (its ResetMyFinghtInfo,
    // which also refreshes the mines' day data); nothing without a room.
    virtual void ResetRoomFighterInfo(const std::shared_ptr<pb::ProtoFighterInfo>& fighterInfo) = 0;
    // The room's mine manager removes the mine of that id and creates it again from
    // `info`; nothing without a room or its mines.
    virtual void RecreateRoomMine(const pb::ProtoGalaxyMineInfo& info) = 0;
    // The room's mine manager removes the mine of that id; nothing without one.
    virtual void RemoveRoomMine(std::int32_t mineId) = 0;
    // The own bag's grid count times "GalaxyCargoLoadNum" (GalaxyManager.GetMaxGalaxyBagLoad).
    virtual std::int32_t GetMaxGalaxyBagLoad() const = 0;
};

// The seams of the galaxy objects that a higher layer installs. Not owned; the
// installer removes what it installed (Install(nullptr)) before it goes.
class GalaxyObjectsServices {
public:
    static void InstallWorld(IGalaxyWorld* world);
    // The installed galaxy mode, or null.
    static IGalaxyWorld* World();

private:
    static inline IGalaxyWorld* s_World = nullptr;
};

}  // namespace game
