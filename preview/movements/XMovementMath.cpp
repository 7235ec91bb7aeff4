/*
 * Supplies the small calculations that several preview movements need: a muzzle or barrel point, a
 * speed with its random part, a facing, a growth fraction and the publishing of a beam. The
 * functions hold no state of their own; positions come from the bullet and its caster, random
 * numbers from PreviewRandom, and beams go to the view centre of the running battle.
 */
#include "preview/movements/XMovementMath.h"

#include <cmath>

#include <fmt/format.h>

#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/MovementMath.h"
#include "core/log/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/BattleManager.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/PreviewRandom.h"
#include "preview/XBulletLogic.h"
#include "preview/XFighterEntityCenter.h"

namespace game::NerroBattle {

using Method = methods::XMovementMath;

engine::Vector2 MuzzlePoint(XBulletLogic& bullet) {
    HOTFIX_HOOK(Method::MuzzlePoint, engine::Vector2, &bullet);
    XSkillCaster* caster = bullet.Caster();
    if (caster == nullptr) return bullet.Pos();
    const engine::Vector2 b = caster->GetBarrelPos();
    const engine::Vector2 d = caster->GetCannonDir();
    const engine::Vector2 o = bullet.GetLocalOffset();
    // The vector (d.y, -d.x) is the cannon direction turned a quarter clockwise, so o.x shifts
    // sideways and o.y forwards. With b = (10, 10), d = (0, 1) and o = (2, 3) the result is (12,
    // 13).
    return b + engine::Vector2{d.y, -d.x} * o.x + d * o.y;
}

engine::Vector2 BarrelPos(XBulletLogic& bullet) {
    HOTFIX_HOOK(Method::BarrelPos, engine::Vector2, &bullet);
    XSkillCaster* caster = bullet.Caster();
    return caster != nullptr ? caster->GetBarrelPos() : bullet.Pos();
}

float DrawMoveSpeed(const BulletMovementData& moveData) {
    HOTFIX_HOOK(Method::DrawMoveSpeed, float, const_cast<BulletMovementData*>(&moveData));
    if (!moveData.RandomSpeedOffset || moveData.RandomSpeedOffset->empty()) return moveData.BulletMoveSpeed;
    const std::vector<float>& offsets = *moveData.RandomSpeedOffset;
    const float a = offsets[0];
    // Drawn before the entry count is checked, so one entry uses up one random number just as two
    // do.
    const float r = PreviewRandom::Random01();
    float b = 0.0f;
    if (offsets.size() >= 2) {
        b = offsets[1];
    } else {
        Log::err(fmt::format("ShowSkillBattle: track {0} has one RandomSpeedOffset entry, the high end reads as 0",
                             moveData.MoveID));
    }
    // A speed of 100 with offsets [10, 30] and r = 0.5 gives 100 + 10 + 0.5 * 20 = 120.
    return moveData.BulletMoveSpeed + (a + r * std::fabs(b - a));
}

engine::Vector2 FacingByMovement(const XBulletLogic& bullet, engine::Vector2& lastPos) {
    HOTFIX_HOOK(Method::FacingByMovement, engine::Vector2, const_cast<XBulletLogic*>(&bullet), lastPos);
    return movement::TravelDirection(bullet, lastPos);
}

float GrownFraction(float curTime, float totalTime) {
    HOTFIX_HOOK(Method::GrownFraction, float, curTime, totalTime);
    const float t = curTime / totalTime;
    // NaN has to be caught before the clamp, whose comparisons would not order it. A positive time
    // over a total of 0 is infinite and clamps to 1, so such a beam counts as fully grown.
    return std::isnan(t) ? 0.0f : engine::Mathf::Clamp(t, 0.0f, 1.0f);
}

void PublishBeam(uint32_t srl, engine::Vector2 start, engine::Vector2 end) {
    HOTFIX_HOOK(Method::PublishBeam, void, srl, start, end);
    // Looked up at each call, not kept; with no running view centre the beam is dropped silently.
    XFighterEntityCenter* views = BattleManager::RunningEntityCenter();
    if (views != nullptr) views->BulletJiGuangSyncPos(srl, start, end);
}

void PublishBeam(uint32_t srl, const std::vector<engine::Vector2>& points) {
    HOTFIX_HOOK(Method::PublishBeamPoints, void, srl, &points);
    XFighterEntityCenter* views = BattleManager::RunningEntityCenter();
    if (views != nullptr) views->BulletJiGuangSyncPos(srl, points);
}

}  // namespace game::NerroBattle
