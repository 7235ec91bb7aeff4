#pragma once

// A fixed star port of a fixed galaxy, placed from its design row: a trading post that
// takes the proximity notice with priority 1 and raises the star-port pop-up (kind 3).
// The galaxy screens also use bare ports, filled with SetConf only, as data carriers.

#include <cstdint>
#include <memory>

#include "config/tables/CSVGalaxyPortConfig.h"
#include "galaxy/objects/GalaxyObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "protocol/messages/galaxy_objects.pb.h"

namespace game {

class GalaxyPort : public GalaxyObject {
public:
    std::int32_t Priority() const override;
    // Fills the port from its record and row and starts its model load; false, logged,
    // when the port id has no row.
    bool Init(const pb::ProtoStarPortInfo& data);
    void SetData(std::shared_ptr<pb::ProtoStarPortInfo> data);
    void SetConf(CSV::CSVGalaxyPortConfig::Ptr conf);
    // The base placing, then the row's model size as scale.
    void SetParent(engine::GameObject* parent) override;
    void OnLoadComplete() override;
    void ShowNotice(GalaxyPlayerManager& state, bool bShow) override;

    std::shared_ptr<pb::ProtoStarPortInfo> Data;
    CSV::CSVGalaxyPortConfig::Ptr Conf;
    engine::Ref<engine::SpriteRenderer> render;
};

}  // namespace game
