#pragma once

// A decorative sub-ship of a galaxy ship: its own root under the ship's root, with the
// sub-ship's model placed and turned as its sub-ship row says. Pooled; its objects go
// with the ship's root, so Clear has nothing to give back.

#include <cstdint>

#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVSubShipConfig.h"
#include "core/boot/IClear.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

namespace game {

class GalaxySubShip : public IClear {
public:
    void Clear() override;
    // The sub-ship of design `shipId` and sub-ship row `subShipId`, with the model of
    // `subSkinId` when above 0, else the design's; false (logged) without its rows.
    bool Init(std::int32_t shipId, std::int32_t subShipId, std::int32_t subSkinId);
    // Parents the root under `parent` at scale 1; null does nothing.
    void SetParent(engine::GameObject* parent);

    engine::GameObject* gameObject() const { return m_gameObject.get(); }
    engine::GameObject* model() const { return m_model.get(); }

    std::int32_t ConfigId = 0;
    CSV::CSVAirShipConfig::Ptr Conf;
    CSV::CSVSubShipConfig::Ptr subConf;

private:
    tasks::Task<> LoadModel(std::int32_t assetId);

    engine::Ref<engine::GameObject> m_gameObject;
    engine::Ref<engine::GameObject> m_model;
};

}  // namespace game
