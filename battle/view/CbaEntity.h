#pragma once

// The view of a carrier-based plane (aircraft or robot form): it starts at its hangar's
// spot, facing the hangar's angle, at the plane's zoom.

#include <cstdint>

#include "battle/view/EntityBase.h"
#include "config/tables/CSVGravitySummons.h"
#include "config/tables/CSVHangarConfig.h"
#include "config/tables/CSVMechaConfig.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class CbaEntity final : public EntityBase {
public:
    EEntityType EntityType() const override { return EEntityType::CarrierBaseAircraft; }
    // cdTimerSrl is not used.
    void Init(EFactionType factionType, uint32_t entitySrl, uint32_t ownerSrl, int32_t cbaId, int32_t hangarId,
              int32_t cdTimerSrl);

    const CSV::CSVMechaConfig::Ptr& MechaConfig() const { return m_MechaConfig; }
    uint32_t OwnerSrl() const { return m_OwnerSrl; }

private:
    CSV::CSVMechaConfig::Ptr m_MechaConfig;
    CSV::CSVHangarConfig::Ptr m_hangarConfig;
    engine::Vector2 m_initPos{0.0f, 0.0f};
    // Kept over pool cycles: a plane type other than 1 and 2 faces as the last one did.
    engine::Vector2 m_initDir{0.0f, 0.0f};
    uint32_t m_OwnerSrl = 0;
};

// The view of a gravity summon: its sustain effect where it stands.
class SummonEntity final : public EntityBase {
public:
    EEntityType EntityType() const override { return EEntityType::Summon; }
    void Init(uint32_t summonSrl, int32_t summonsType, int32_t configID, float x, float y);

    // Null when the summon's row is missing.
    const CSV::CSVGravitySummons::Ptr& GravitySummonsConfig() const { return m_GravitySummonsConfig; }
    int32_t SummonsType() const { return m_SummonsType; }

private:
    CSV::CSVGravitySummons::Ptr m_GravitySummonsConfig;
    int32_t m_SummonsType = 0;
};

}  // namespace game
