#pragma once

// The view of a mother ship or sub-ship: its skin's asset (or the table's model), the
// animation, red-box and attribute components, a bar in some PVE levels, and the
// EntityData that leads a touch back to it. Its turrets are its child entities.

#include <cstdint>

#include "battle/view/EntityBase.h"
#include "config/tables/CSVAirShipConfig.h"

namespace game {

class AirShipEntity final : public EntityBase {
public:
    EEntityType EntityType() const override { return EEntityType::AirShip; }
    void Init(EFactionType factionType, uint32_t airShipEntitySrl, int32_t airShipId, int32_t skinModeId);
    // Every turret of the ship flashes too.
    void CannonsPlayHitEffectAnim();
    void OnLoaded() override;
    void Clear() override;

    const CSV::CSVAirShipConfig::Ptr& AirShipConfig() const { return m_AirShipConfig; }

private:
    CSV::CSVAirShipConfig::Ptr m_AirShipConfig;
};

}  // namespace game
