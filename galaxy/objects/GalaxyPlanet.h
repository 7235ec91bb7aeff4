#pragma once

// An ownable planet of a galaxy: the model of its row's asset, scaled by a size drawn
// from its row at each load. It raises the planet pop-up (kind 2). The galaxy screens
// also fill bare planets with SetConfData.

#include <cstdint>
#include <memory>

#include "config/tables/CSVGalaxyPlanetConfig.h"
#include "galaxy/objects/GalaxyObject.h"
#include "protocol/messages/galaxy_objects.pb.h"

namespace game {

class GalaxyPlanet : public GalaxyObject {
public:
    std::int32_t Priority() const override;
    // False, logged, when the planet id has no row.
    bool Init(const pb::ProtoPlanetInfo& data);
    void SetConfData(CSV::CSVGalaxyPlanetConfig::Ptr conf, std::shared_ptr<pb::ProtoPlanetInfo> data);
    engine::Vector2 GetPortPos() const;
    void OnLoadComplete() override;
    void ShowNotice(GalaxyPlayerManager& state, bool bShow) override;

    std::shared_ptr<pb::ProtoPlanetInfo> Data;
    CSV::CSVGalaxyPlanetConfig::Ptr Conf;
};

}  // namespace game
