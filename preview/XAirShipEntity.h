#pragma once

// The view of a preview ship: the skin's model (or the design row's), with its animation
// component playing the row's idle animation. Its turrets are its child entities.

#include <cstdint>

#include "battle/view/EntityBase.h"
#include "config/tables/CSVAirShipConfig.h"

namespace game::NerroBattle {

class XAirShipEntity final : public EntityBase {
public:
    EEntityType EntityType() const override { return EEntityType::AirShip; }
    // A skin model of 0 takes the design row's iShipMode.
    void Init(EFactionType factionType, uint32_t srl, int32_t airShipId, int32_t skinModeId);
    void Clear() override;

    const CSV::CSVAirShipConfig::Ptr& AirShipConfig() const { return m_AirShipConfig; }

private:
    CSV::CSVAirShipConfig::Ptr m_AirShipConfig;
};

}  // namespace game::NerroBattle
