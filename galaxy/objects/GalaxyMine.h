#pragma once

// An ore deposit of a galaxy room: a model scaled by its row, and for the mine types 1
// and 4 a resident world tip with the attempts left. It holds the notice with priority
// 0 and raises the ore pop-up (kind 1). The galaxy screens also fill bare mines with
// SetConfData.

#include <cstdint>
#include <memory>
#include <string>

#include "config/tables/CSVGalaxyMineConfig.h"
#include "galaxy/objects/GalaxyObject.h"
#include "protocol/messages/galaxy_objects.pb.h"
#include "ui/framework/WorldTips.h"

namespace game {

class GalaxyMine : public GalaxyObject {
public:
    std::int32_t Priority() const override;
    // False, logged, when the mine id has no row.
    bool Init(const pb::ProtoGalaxyMineInfo& data);
    void SetData(std::shared_ptr<pb::ProtoGalaxyMineInfo> data);
    void SetConfData(CSV::CSVGalaxyMineConfig::Ptr conf, std::shared_ptr<pb::ProtoGalaxyMineInfo> data);
    std::string GetTip() const;
    engine::Vector2 GetPortPos() const;
    void OnLoadComplete() override;
    // Keeps the tip over the mine's position.
    void TickMove();
    void Clear() override;
    void ShowNotice(GalaxyPlayerManager& state, bool bShow) override;

    std::shared_ptr<pb::ProtoGalaxyMineInfo> Data;
    CSV::CSVGalaxyMineConfig::Ptr Conf;
    std::shared_ptr<MineInfoResidentTips> mMineInfoResidentTips;
};

}  // namespace game
