#pragma once

// The launch times of one hangar: a pause after its set-up before the first launch
// (iBeginTime) and a pause between two launches (iTakeOffTime), which does not hold back
// the first one. Times are battle times in ms. Pooled; owned by the HangarController. It
// owns its HangarLogic.

#include <cstdint>

#include "battle/units/HangarLogic.h"
#include "battle/weapons/PooledList.h"
#include "core/boot/IClear.h"

namespace game {

class HangarCdData : public IClear {
public:
    void Init(int32_t hangarId);
    // Takes the hangar; the one held before goes back to its pool.
    void SetHangarLogic(Pooled<game::HangarLogic> hangarLogic);
    virtual bool InCd() const;
    // Past the begin pause, out of the take-off pause, with a hangar that sees an enemy.
    virtual bool CanUse() const;
    void Use();
    void Clear() override;

    game::HangarLogic* HangarLogic() const { return m_HangarLogic.get(); }

private:
    static int32_t Now();

    int32_t m_initTime = 0;
    int32_t m_lastUseTime = 0;
    int32_t m_takeOff = 0;
    int32_t m_beginTime = 0;
    Pooled<game::HangarLogic> m_HangarLogic;
};

}  // namespace game
