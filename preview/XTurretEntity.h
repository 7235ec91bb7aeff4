#pragma once

// The view of a preview cannon: a child of its ship's view, placed at its spot in the
// ship's frame (x along the ship's right-hand side, y along its heading) whenever it is
// attached, at the scale the ship's row gives turrets. A turret whose ship has no preview
// ship view is marked for removal at once.

#include <cstdint>

#include "battle/view/EntityBase.h"
#include "config/tables/CSVTurretConfig.h"
#include "platform/engine/math/Vector2.h"

namespace game::NerroBattle {

class XTurretEntity final : public EntityBase {
public:
    XTurretEntity() = default;

    EEntityType EntityType() const override { return EEntityType::Turret; }
    // pos: the cannon's world position.
    void Init(EFactionType factionType, uint32_t srl, int32_t turretId, int32_t modelId, uint32_t ownerSrl,
              engine::Vector2 pos);
    void OnSetParent() override;
    void OnLoaded() override;
    void Clear() override;

    const CSV::CSVTurretConfig::Ptr& TurretConfig() const { return m_TurretConfig; }
    uint32_t OwnerSrl() const { return m_OwnerSrl; }
    engine::Vector2 LocalPos() const { return m_LocalPos; }
    float LocalScaleOnShip() const { return m_LocalScale; }

private:
    CSV::CSVTurretConfig::Ptr m_TurretConfig;
    uint32_t m_OwnerSrl = 0;
    engine::Vector2 m_LocalPos{0.0f, 0.0f};
    float m_LocalScale = 1.0f;
};

}  // namespace game::NerroBattle
