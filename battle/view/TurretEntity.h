#pragma once

// The view of a turret: always a child of its ship's entity, placed at its spot in the
// ship's frame (the first coordinate along the ship's right-hand side, the second along
// its heading) whenever it is attached, at the scale the ship's row gives turrets.
// A turret whose ship has no entity is marked for removal at once.

#include <cstdint>

#include "battle/view/EntityBase.h"
#include "config/tables/CSVTurretConfig.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class TurretEntity final : public EntityBase {
public:
    EEntityType EntityType() const override { return EEntityType::Turret; }
    // x, y: the turret's world position.
    void Init(EFactionType factionType, uint32_t turretEntitySrl, int32_t turretId, int32_t modelID, uint32_t ownerSrl,
              float x, float y);
    void GetLocalPosition(EntityBase* parentShipEntity, float x, float y);
    void OnSetParent() override;
    void OnLoaded() override;
    void Clear() override;

    uint32_t OwnerSrl() const { return m_OwnerSrl; }
    const CSV::CSVTurretConfig::Ptr& TurretConfig() const { return m_TurretConfig; }
    engine::Vector2 LocalPos() const { return m_LocalPos; }
    float LocalScaleOnShip() const { return m_LocalScale; }

private:
    CSV::CSVTurretConfig::Ptr m_TurretConfig;
    uint32_t m_OwnerSrl = 0;
    engine::Vector2 m_LocalPos{0.0f, 0.0f};
    float m_LocalScale = 1.0f;
};

}  // namespace game
