#pragma once

// The hangars of one mother ship, in the order of the ship row's iListHangarId: which are
// ready to launch, and a random one for a plane handed over from another ship. Pooled;
// owned by the ship's PlaneManager. It owns its HangarCdData records.

#include <cstdint>
#include <vector>

#include "battle/core/EFactionType.h"
#include "battle/units/HangarCdData.h"
#include "battle/weapons/PooledList.h"
#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class HangarController final : public IClear {
public:
    // A missing ship row is logged and gives no hangars; a missing hangar row gives a
    // hangar without points that never launches.
    void Init(int32_t airShipId, EFactionType faction, engine::Vector2 airShipPos, engine::Vector2 airShipDir);
    // The ready hangars in list order: none, the only one without a draw, or one drawn.
    bool TryGetCanUseHangar(HangarCdData*& hangar) const;
    // Null, logged, without hangars; one hangar without a draw.
    HangarCdData* GetRandomHanger() const;
    void OnAirShipPosDirChanged(engine::Vector2 airShipPos, engine::Vector2 airShipDir);
    void Clear() override;

    const std::vector<Pooled<HangarCdData>>& List() const { return m_list; }

private:
    std::vector<Pooled<HangarCdData>> m_list;
};

}  // namespace game
