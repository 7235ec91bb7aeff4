/*
 * Runs one skill's firing cycle: Init loads the attributes, Cast spends a shot and spawns bullets,
 * and Update moves the timers on. The magazine, the countdown and the spread are shared state,
 * since a reload refills the first, restarts the second and narrows the third. Bullets can be
 * created only after Init has succeeded, because their number and spread come from the attribute
 * data.
 */
#include "preview/XSkillRuntime.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/core/IFighter.h"
#include "battle/weapons/SkillShots.h"
#include "config/CSVGlobalParam.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/BattleManager.h"
#include "preview/PreviewMethodNumbers.h"
#include "preview/PreviewRandom.h"
#include "preview/XFighterLogicCenter.h"

namespace game::NerroBattle {

using Method = methods::XSkillRuntime;

bool XSkillRuntime::Init(int32_t skillId, int32_t skillLevel, IFighter* owner) {
    HOTFIX_HOOK(Method::Init, bool, this, skillId, skillLevel, owner);
    (void)owner;
    m_SkillID = skillId;
    m_SkillLevel = skillLevel;
    // Read at each set-up rather than once per object, so a reloaded table reaches pooled runtimes.
    OUT_OF_COMBAT_TIME = static_cast<int32_t>(CSV::CSVGlobalParam::GetNumberByKey("Disengage"));
    m_SkillAttrData = TakePooled<game::SkillAttrData>();
    m_BulletAttrData = TakePooled<game::BulletAttrData>();
    // The bullet attributes are not initialised if the skill attributes fail, and after either
    // failure m_Config is left unset.
    if (!m_SkillAttrData->Init(skillId, skillLevel) || !m_BulletAttrData->Init(skillId, skillLevel)) {
        Log::err(fmt::format("preview skill {0} level {1} has no attribute rows: the cannon cannot cast it", skillId,
                             skillLevel));
        return false;
    }
    m_Config = CSV::CSVSkillConfig_N::Get(skillId);
    return true;
}

void XSkillRuntime::Cast(IFighter* caster) {
    HOTFIX_HOOK(Method::Cast, void, this, caster);
    m_Caster = caster;
    // The shot is spent first because a reload it triggers puts the spread back to its start
    // value, which CreateBullets then uses for this cast.
    ResetCD();
    CreateBullets();
}

void XSkillRuntime::ResetCD() {
    HOTFIX_HOOK(Method::ResetCD, void, this);
    SpendShot(
        m_CurAmmoCount, m_CurOutOfCombatTime, m_IsRoload, m_CountDown, m_LimitTime, [this] { AmmoReload(); },
        [this] { return CD(); }, [this] { return LimitTime(); });
}

void XSkillRuntime::CreateBullets() {
    HOTFIX_HOOK(Method::CreateBullets, void, this);
    // One angle is drawn per cast and shared by all its bullets, which differ by their index. It
    // is drawn before the registry check, so the spread widens even when nothing can be spawned.
    const float separateAngle = GetSeparateAngle();
    XFighterLogicCenter* registry = BattleManager::RunningLogicCenter();
    if (registry == nullptr) return;
    for (int32_t i = 0; i < m_SkillAttrData->BulletNum; ++i) {
        registry->SpawnBullet(i, *m_BulletAttrData, *m_SkillAttrData, separateAngle, m_Caster);
    }
}

// A missing list or a short one reads as 0, so a list without a third entry gives a spread that
// does not grow.
float XSkillRuntime::SpreadAngle(size_t index) const {
    const auto& spread = m_SkillAttrData->SpreadAngles;
    return spread && index < spread->List().size() ? spread->List()[index] : 0.0f;
}

float XSkillRuntime::GetSeparateAngle() {
    HOTFIX_HOOK(Method::GetSeparateAngle, float, this);
    const float low = SpreadAngle(0);
    const float high = SpreadAngle(1);
    // Returning here leaves the random sequence untouched for skills without spread.
    if (low == 0.0f && high == 0.0f) return 0.0f;
    const float sign = PreviewRandom::Random01() > 0.5f ? 1.0f : -1.0f;
    // The range used is the one left by the previous shot, and it grows afterwards up to the high
    // limit. With angles {2, 10, 3}, the shots after a reload draw from 2 to 2, 2 to 5, 2 to 8,
    // then 2 to 10.
    const float value = PreviewRandom::RandomRange(low, m_CurSeparateAngle);
    m_CurSeparateAngle = std::min(m_CurSeparateAngle + SpreadAngle(2), high);
    return sign * value;
}

void XSkillRuntime::AmmoReload() {
    HOTFIX_HOOK(Method::AmmoReload, void, this);
    m_CurSeparateAngle = SpreadAngle(0);
    m_IsRoload = true;
    m_CountDown = ReloadTime();
    // The rounds are back as soon as the reload starts; the reload time shows only in the
    // countdown and the flag.
    m_CurAmmoCount = m_AmmoTotalCount();
}

bool XSkillRuntime::CheckIsCasting() const {
    HOTFIX_HOOK(Method::CheckIsCasting, bool, const_cast<XSkillRuntime*>(this));
    return m_LimitTime > 0;
}

void XSkillRuntime::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    // Reloading comes before the countdown, so a reload started here loses this step's time at
    // once: a reload time of 1000 with a step of 40 ends the step at 960.
    UpdateAutoReload(deltaTime);
    UpdateCD(deltaTime);
    UpdateLimitTime(deltaTime);
}

void XSkillRuntime::UpdateAutoReload(int32_t deltaTime) {
    HOTFIX_HOOK(Method::UpdateAutoReload, void, this, deltaTime);
    if (m_CurAmmoCount >= m_AmmoTotalCount()) return;
    // The test precedes the addition, so the reload falls on the call after the limit is reached.
    // With a limit of 100 and steps of 40, the time goes 40, 80, 120 and the fourth call reloads.
    if (m_CurOutOfCombatTime >= OUT_OF_COMBAT_TIME) {
        AmmoReload();
    } else {
        m_CurOutOfCombatTime += deltaTime;
    }
}

void XSkillRuntime::UpdateCD(int32_t deltaTime) {
    HOTFIX_HOOK(Method::UpdateCD, void, this, deltaTime);
    if (m_CountDown > 0) m_CountDown -= deltaTime;
}

void XSkillRuntime::UpdateLimitTime(int32_t deltaTime) {
    HOTFIX_HOOK(Method::UpdateLimitTime, void, this, deltaTime);
    // The last step may take the value below zero, for example 30 - 40 = -10, where it stays;
    // readers must test for > 0, as CheckIsCasting does.
    if (m_LimitTime > 0) m_LimitTime -= deltaTime;
}

void XSkillRuntime::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_SkillAttrData.reset();
    m_BulletAttrData.reset();
    m_Config.reset();
    m_Caster = nullptr;
    m_SkillID = m_SkillLevel = 0;
    m_CurAmmoCount = 0;
    m_CurOutOfCombatTime = 0;
    m_CountDown = 0;
    m_LimitTime = 0;
    m_CurSeparateAngle = 0;
    m_IsRoload = false;
}

}  // namespace game::NerroBattle
