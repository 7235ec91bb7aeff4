#pragma once

// A computer-controlled fleet on the galaxy map: a GalaxyFleet whose ships come from the
// enemy squad of the NPC's battle, largest first, laid out like a player fleet's.

#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVNPCConfig.h"
#include "galaxy/objects/GalaxyFleet.h"
#include "protocol/messages/galaxy_fleet.pb.h"

namespace game {

class GalaxyNpc : public GalaxyFleet {
public:
    using GalaxyFleet::Init;
    // Builds the ships under `parent`; false (logged) when the NPC has no row or no ship.
    bool Init(std::shared_ptr<pb::ProtoNPCInfo> data, engine::Transform* parent);
    // The NPC battle notice.
    void ShowNotice(GalaxyPlayerManager& state, bool bShow) override;

    std::shared_ptr<pb::ProtoNPCInfo> Data;
    CSV::CSVNPCConfig::Ptr Conf;
    std::vector<CSV::CSVAirShipConfig::Ptr> npcConfs;
    std::vector<std::int32_t> shipIds;
};

}  // namespace game
