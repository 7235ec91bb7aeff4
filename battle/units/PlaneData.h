#pragma once

// What a plane shares between its two forms: the mother ship that owns it now, its record
// in the battle data, its numbers and its use times. Pooled; owned by its plane. It owns
// the numbers and the use times: Clear returns the use times to their pool and drops the
// numbers.

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/core/IPlaneFighter.h"
#include "battle/core/MechaInfo.h"
#include "battle/units/MechaAttrData.h"
#include "battle/units/PlaneTimeData.h"
#include "battle/weapons/PooledList.h"
#include "core/boot/IClear.h"

namespace game {

class PlaneData final : public IPlaneRecord, public IClear {
public:
    // Takes the numbers; the use times start with their filling time.
    void Init(uint32_t airshipSrl, const MechaInfo& machaInfo, std::unique_ptr<game::MechaAttrData> mechaAttrData);
    // The plane now belongs to that ship.
    void ResetOwnerSrl(uint32_t airshipSrl);
    void Clear() override;

    // IPlaneRecord
    uint32_t OwnerSrl() const override { return m_OwnerSrl; }
    const game::MechaInfo* GetMechaInfo() const override { return m_MechaInfo ? &*m_MechaInfo : nullptr; }

    game::MechaAttrData* MechaAttrData() const { return m_MechaAttrData.get(); }
    game::PlaneTimeData* PlaneTimeData() const { return m_PlaneTimeData.get(); }

private:
    uint32_t m_OwnerSrl = 0;
    std::optional<game::MechaInfo> m_MechaInfo;
    std::unique_ptr<game::MechaAttrData> m_MechaAttrData;
    Pooled<game::PlaneTimeData> m_PlaneTimeData;
};

}  // namespace game
