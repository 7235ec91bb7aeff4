/*
 * Fills a turret's view from its init data, shifts it by deltas that it announces as an event, and
 * empties it again for the pool.
 */
#include "battle/units/CannonData.h"

#include "battle/core/CannonInitData.h"
#include "battle/units/CannonMethodNumbers.h"
#include "core/events/GameEventCenter.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {
using Method = methods::CannonData;
}  // namespace

void CannonData::Init(const CannonInitData& initData) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<CannonInitData*>(&initData));
    LeftAngle = initData.LeftAngle;
    RightAngle = initData.RightAngle;
    ViewRange = initData.ViewRange;
    ModelID = initData.ModelID;
    m_LeftAnglePrior = initData.PriorLeftAngle;
    m_RightAnglePrior = initData.PriorRightAngle;
}

void CannonData::SetViewDelta(int32_t leftAngleDelta, int32_t rightAngleDelta, float viewRangeDelta) {
    HOTFIX_HOOK(Method::SetViewDelta, void, this, leftAngleDelta, rightAngleDelta, viewRangeDelta);
    LeftAngle += leftAngleDelta;
    RightAngle += rightAngleDelta;
    ViewRange += viewRangeDelta;
    // The event carries the totals after the change, not the deltas: a left angle of 30 widened by
    // 10 goes out as 40.
    GameEventCenter::Instance().Post(GameEventID::AirShipViewChanged, LeftAngle, RightAngle, ViewRange);
}

bool CannonData::GetPriorView(int32_t& left, int32_t& right) const {
    // Both outputs are set ahead of the hook, which is not handed them, so the caller has defined
    // values on every return path.
    left = 0;
    right = 0;
    HOTFIX_HOOK(Method::GetPriorView, bool, const_cast<CannonData*>(this));
    if (m_LeftAnglePrior == 0 && m_RightAnglePrior == 0) return false;
    left = m_LeftAnglePrior;
    right = m_RightAnglePrior;
    return true;
}

void CannonData::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    LeftAngle = 0;
    RightAngle = 0;
    ViewRange = 0;
    ModelID = 0;
}

}  // namespace game
