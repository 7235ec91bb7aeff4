#pragma once

// A turret's live view: the sector it looks for targets in (left and right angle from its
// rest direction, view range), its model, and an optional prior sector it looks in first.
// The angles bound where it looks, not how far its barrel turns. Cards widen or narrow it.
// Pooled; one per turret.

#include <cstdint>

#include "core/boot/IClear.h"

namespace game {

class CannonInitData;

class CannonData : public IClear {
public:
    // Degrees counter-clockwise and clockwise from the rest direction.
    int32_t LeftAngle = 0;
    int32_t RightAngle = 0;
    float ViewRange = 0;
    int32_t ModelID = 0;

    void Init(const CannonInitData& initData);
    // Adds the deltas and posts AirShipViewChanged with the new view.
    void SetViewDelta(int32_t leftAngleDelta, int32_t rightAngleDelta, float viewRangeDelta);
    // True with the prior angles when either is not 0; else false with 0 and 0.
    bool GetPriorView(int32_t& left, int32_t& right) const;
    // The prior angles stay until the next Init.
    void Clear() override;

private:
    int32_t m_LeftAnglePrior = 0;
    int32_t m_RightAnglePrior = 0;
};

}  // namespace game
