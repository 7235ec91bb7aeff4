#pragma once

// The player star ports of a room, by serial, under "PlayerStar", with the second index
// `playerStarPorts` that the Lua scripts read. Both list exactly the ports on the map:
// a port leaving the map by any road (change code 1, Refresh, Clear) leaves the index
// too. Records with `portId` 0 are skipped. The generic trigger is made before the build.

#include <cstdint>
#include <vector>

#include "core/util/Dictionary.h"
#include "galaxy/objects/GalaxyTriggerManager.h"
#include "galaxy/objects/PlayerStarPort.h"
#include "protocol/messages/galaxy_planet.pb.h"

namespace game {

class PlayerStarPortManager : public GalaxyTriggerManager<std::int64_t, PlayerStarPort, true> {
public:
    using GalaxyTriggerManager::GalaxyTriggerManager;

    void Init(const std::vector<pb::ProtoPlayerStarPortInfo>& list);
    void SetPlayerStar(const pb::ProtoPlayerStarPortInfo& record, PlayerStarPort* port);
    void Refresh(const std::vector<pb::ProtoPlayerStarPortInfo>& list);
    // The reply to the player's own placement: ignored for a serial on the map,
    // otherwise the port is built and PlayerStarPortAdd (117) posted with it.
    void CreatePort(const pb::ProtoPlayerStarPortInfo& record);
    // Change code 2 adds (as CreatePort), 1 removes and posts PlayerStarPortRemove (118),
    // 0 moves the port and posts PlayerStarPortSync (119); anything else does nothing.
    void OnPlayerStarPortChange(const pb::S2CGalaxyPlayerStarPortChange& message);

    Dictionary<std::int64_t, PlayerStarPort*> playerStarPorts;

protected:
    void OnTakenOff(PlayerStarPort* port) override;

private:
    void BuildList(const std::vector<pb::ProtoPlayerStarPortInfo>& list);
    // A new port for a serial not on the map, entered into the index; null otherwise.
    PlayerStarPort* Add(const pb::ProtoPlayerStarPortInfo& record);
};

}  // namespace game
