#pragma once

// The room's fleet and NPC-fleet managers as the room drives them. The client installs
// makers of the galaxy objects' managers (GalaxyRoomFleets.h) through
// GalaxyRoom::InstallFleetMakers; without makers a room has neither, so it has no own ship
// and its Update ticks nothing, and the tests install fakes.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "galaxy/objects/GalaxyRoomInfo.h"
#include "galaxy/objects/IGalaxyBaseManager.h"
#include "galaxy/objects/IGalaxyRoom.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class GalaxyFleetManager;
class GalaxyNpcManager;

// The own main ship, as the room's follow camera, the commands and the auto-run need it.
class IGalaxyOwnShip : public IGalaxyMapShip {
public:
    // The ship's scene object, which the follow camera follows; null before it exists.
    virtual engine::Transform* transform() const = 0;
    // Soft movement bounds from the map's field range.
    virtual void SetSoftBound(std::int32_t mapId) = 0;
    // Heads for `coord` until the squared distance to it falls below `sqrDistance`.
    virtual void StartAutoMove(engine::Vector2 coord, float sqrDistance) = 0;
    virtual bool IsAutoMoving() const = 0;
    virtual engine::Vector2 Dir() const = 0;
    // The signed angle from +y to Dir, degrees.
    virtual float Angle() const = 0;
};

class IGalaxyRoomFleets : public IGalaxyBaseManager {
public:
    virtual void Init() = 0;
    // Creates the own fleet from `myFighterInfo` and the others from `fighterInfos`.
    virtual void EnterRoom(const std::shared_ptr<GalaxyRoomInfo>& data) = 0;
    virtual void Refresh(const std::shared_ptr<GalaxyRoomInfo>& data) = 0;
    virtual void ClearSkillBuff() = 0;
    // The own main ship, or null while the own fleet does not exist.
    virtual IGalaxyOwnShip* Fighter() const = 0;
    // The galaxy objects' manager behind it, for the server's fleet messages; null for a
    // stand-in.
    virtual GalaxyFleetManager* FleetManager() const = 0;

    struct FleetEnergy {
        float total = 0.0f;
        float convert = 0.0f;
    };
    // The own main fleet's energy and convert energy, read from FleetManager(); empty
    // without a main fleet.
    virtual std::optional<FleetEnergy> MainFleetEnergy() const;
};

class IGalaxyRoomNpcs : public IGalaxyBaseManager {
public:
    virtual void Init(const std::vector<pb::ProtoNPCInfo>& list) = 0;
    // The galaxy objects' manager behind it; null for a stand-in.
    virtual GalaxyNpcManager* NpcManager() const = 0;
};

using GalaxyFleetsMaker = std::function<std::unique_ptr<IGalaxyRoomFleets>(IGalaxyRoom* room)>;
using GalaxyNpcsMaker = std::function<std::unique_ptr<IGalaxyRoomNpcs>(IGalaxyRoom* room)>;

}  // namespace game
