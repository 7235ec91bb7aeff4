#pragma once

// What the object managers and their triggers ask of the galaxy room that owns them.
// The room of the galaxy world implements it and hands itself to each manager it
// creates; tests hand a fake.

#include <cstdint>
#include <vector>

#include "galaxy/objects/GalaxyRoomInfo.h"
#include "platform/engine/math/Vector2.h"
#include "protocol/messages/common.pb.h"

namespace game {

// A ship on the galaxy map as the proximity rules see it: its map position. The
// galaxy ships implement it.
class IGalaxyMapShip {
public:
    virtual ~IGalaxyMapShip() = default;
    virtual engine::Vector2 Pos() const = 0;
};

class IGalaxyRoom {
public:
    virtual ~IGalaxyRoom() = default;
    // The own main ship, or null while the room has none.
    virtual IGalaxyMapShip* Fighter() const = 0;
    // The room's record, or null before it has one.
    virtual const GalaxyRoomInfo* RoomData() const { return nullptr; }
    // The own fleet's extra skill-buff value of a buff type (0 without a fleet or buff).
    virtual float OwnFleetExtraSkillBuffValue(std::int32_t buffType) const {
        (void)buffType;
        return 0.0f;
    }
    // The doors of the room's galaxy, in the galaxy world's order, each with its Index.
    virtual std::vector<pb::ProtoGalaxyDoorInfo> Doors() const { return {}; }
};

}  // namespace game
