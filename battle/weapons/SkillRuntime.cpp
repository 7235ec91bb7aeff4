/*
 * Runs a single skill of a fighter: its ammunition, cool-down, reload and spread, and the spawning
 * of its bullets. Init loads the data, InitAfterCardModify sets the starting ammunition and angle,
 * and Update counts the timers down. A Cast stores the caster, spends the shot in ResetCD, spawns
 * the volley through CreateBullets and then tells the view. The bullets themselves are made by the
 * fighter registry from the attribute data this object owns.
 */
#include "battle/weapons/SkillRuntime.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/EBattleFieldPresenterFunc.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IFighter.h"
#include "battle/core/PresenterBridge.h"
#include "battle/core/RandomUtils.h"
#include "battle/weapons/SkillShots.h"
#include "battle/weapons/WeaponsMethodNumbers.h"
#include "config/CSVGlobalParam.h"
#include "core/log/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::SkillRuntime;

// Entry `index` of a list from the design data; a missing entry reads as 0 (the records'
// bullet-count check has logged the short list already).
template <class T>
T EntryOr0(const PooledList<T>& list, int32_t index) {
    // Covers a null list as well as an index outside it.
    return list && index >= 0 && index < list->Count() ? (*list)[index] : T{};
}

template <class... A>
void RunOnView(EBattleFieldPresenterFunc id, const A&... args) {
    // Without a presenter bridge the call is dropped, so the battle logic runs the same with no
    // view attached.
    if (PresenterBridge* bridge = AirShipBattleMgr::Instance().GetPresenterBridge()) {
        bridge->Run(id, args...);
    }
}

}  // namespace

// Read once when the object is constructed; Clear leaves it alone, so a pooled runtime keeps it
// from one skill to the next.
SkillRuntime::SkillRuntime()
    : OUT_OF_COMBAT_TIME(engine::Mathf::ToInt32Truncate(CSV::CSVGlobalParam::GetNumberByKey("Disengage"))) {}

bool SkillRuntime::Init(int32_t skillID, int32_t skillLevel, const IFighter& owner) {
    HOTFIX_HOOK(Method::Init, bool, this, skillID, skillLevel, const_cast<IFighter*>(&owner));
    SkillID = skillID;
    SkillLevel = skillLevel;
    m_OwnerSrl = owner.Srl();
    m_SkillAttrData = TakePooled<game::SkillAttrData>();
    m_BulletAttrData = TakePooled<game::BulletAttrData>();
    // Both results are stored before they are combined, so the bullet data is filled even if the
    // skill data fails. A false return makes CreateSkillRuntime discard the object.
    const bool skillFilled = m_SkillAttrData->Init(skillID, skillLevel);
    const bool bulletFilled = m_BulletAttrData->Init(skillID, skillLevel);
    m_Config = CSV::CSVSkillConfig_N::Get(skillID);
    return skillFilled && bulletFilled;
}

// Ammunition and angle are set here and not in Init, so they follow the attribute data as it
// stands at this call. With IsInitialReload the skill also starts with a full reload to wait for.
void SkillRuntime::InitAfterCardModify() {
    HOTFIX_HOOK(Method::InitAfterCardModify, void, this);
    if (m_SkillAttrData->IsInitialReload) {
        AmmoReload();
    }
    m_CurAmmoCount = m_SkillAttrData->AmmoCount;
    m_CurSeparateAngle = EntryOr0(m_SkillAttrData->SpreadAngles, 0);
}

ESkillType SkillRuntime::SkillType() const {
    return m_Config ? static_cast<ESkillType>(m_Config->iSkillType) : ESkillType::None;
}

// Reads 0 for skills that are not bullet skills. The type test also guards m_Config, since a
// missing row gives type None.
int32_t SkillRuntime::ChildSkillTargetType() const {
    return SkillType() == ESkillType::BulletSkill ? m_Config->iChildSkillTargetType : 0;
}

bool SkillRuntime::IsHealSkill() const { return m_Config && m_Config->iIsHeal == 1; }

void SkillRuntime::Cast(IFighter* caster, uint32_t targetSrl, engine::Vector2 initPos, engine::Vector2 initDir,
                        uint32_t bulletBlackSrl) {
    HOTFIX_HOOK(Method::CastAtTarget, void, this, caster, targetSrl, initPos, initDir, bulletBlackSrl);
    // Stored first because SpawnBullet passes it on; for a child skill it is the bullet, while
    // m_OwnerSrl stays the fighter's serial.
    m_Caster = caster;
    // Comes before the bullets: if spending the shot triggers a reload, the spread is back at its
    // first angle when they draw theirs.
    ResetCD();
    CreateBullets(targetSrl, initPos, initDir, bulletBlackSrl);
    UsedSkill();
}

void SkillRuntime::Cast(IFighter* caster, const std::vector<IFighter*>& targets, engine::Vector2 initPos,
                        engine::Vector2 initDir) {
    HOTFIX_HOOK(Method::CastAtTargets, void, this, caster, targets, initPos, initDir);
    m_Caster = caster;
    ResetCD();
    CreateBullets(targets, 0, initPos, initDir);
    UsedSkill();
}

void SkillRuntime::UsedSkill() const {
    RunOnView(EBattleFieldPresenterFunc::EntityUsedSkill, m_OwnerSrl, SkillID, SkillLevel);
}

void SkillRuntime::ResetCD() {
    HOTFIX_HOOK(Method::ResetCD, void, this);
    // The reload, cool-down and limit time are passed as callbacks, so they are worked out only if
    // SpendShot calls for them.
    SpendShot(
        m_CurAmmoCount, m_CurOutOfCombatTime, IsRoload, CountDown, m_LimitTime, [this] { AmmoReload(); },
        [this] { return CD(); }, [this] { return LimitTime(); });
}

// The ammunition is refilled when the reload starts, not when it ends; CountDown is what marks the
// waiting time. This also stops Update from starting the same reload again.
void SkillRuntime::AmmoReload() {
    HOTFIX_HOOK(Method::AmmoReload, void, this);
    m_CurSeparateAngle = EntryOr0(m_SkillAttrData->SpreadAngles, 0);
    IsRoload = true;
    CountDown = ReloadTime();
    m_CurAmmoCount = m_SkillAttrData->AmmoCount;
    RunOnView(EBattleFieldPresenterFunc::EntityAmmoRoload, m_OwnerSrl, SkillType(), ReloadTime());
}

void SkillRuntime::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    if (m_CurAmmoCount < m_SkillAttrData->AmmoCount) {
        // Tested before the time is added, so the reload comes one update after the limit is
        // reached: with a limit of 3000 and steps of 100, the 31st update reloads.
        if (m_CurOutOfCombatTime >= OUT_OF_COMBAT_TIME) {
            AmmoReload();
        } else {
            m_CurOutOfCombatTime += deltaTime;
        }
    }
    if (CountDown > 0) {
        // Can end below 0, for example 50 left minus a step of 66 gives -16, so a finished timer
        // is not necessarily exactly 0.
        CountDown -= deltaTime;
    }
    if (m_LimitTime > 0) {
        m_LimitTime -= deltaTime;
    }
}

// SpreadAngles holds the smallest angle, the largest and the growth per shot. With 2, 10, 3 the
// upper bound runs 2, 5, 8, 10, so sustained fire scatters more until a reload resets it. The side
// is a coin toss.
float SkillRuntime::GetSeparateAngle() {
    HOTFIX_HOOK(Method::GetSeparateAngle, float, this);
    const PooledList<float>& spread = m_SkillAttrData->SpreadAngles;
    const float smallest = EntryOr0(spread, 0);
    const float largest = EntryOr0(spread, 1);
    if (smallest == 0 && largest == 0) {
        return 0;
    }
    const float side = RandomUtils::Random01() > 0.5f ? 1.0f : -1.0f;
    const float angle = RandomUtils::RandomRange(smallest, m_CurSeparateAngle);
    m_CurSeparateAngle = std::min(m_CurSeparateAngle + EntryOr0(spread, 2), largest);
    return side * angle;
}

// Entries 4 and 5 bound the delay: with 100 and 300, a draw of 0.25 gives 150. Each bullet's delay
// is independent of the one before.
int32_t SkillRuntime::RandomBulletDelay() const {
    const PooledList<float>& info = m_SkillAttrData->RandomBulletInfo;
    const float shortest = EntryOr0(info, 4);
    return engine::Mathf::ToInt32Truncate(shortest + RandomUtils::Random01() * (EntryOr0(info, 5) - shortest));
}

int32_t SkillRuntime::VolleyDelay(int32_t index, int32_t previous) const {
    const PooledList<int32_t>& randomDelay = m_SkillAttrData->RandomDelay;
    // Without random delays the list gives each bullet its own delay and previous is ignored.
    if (!randomDelay || randomDelay->Count() == 0) {
        return EntryOr0(m_SkillAttrData->BulletDelays, index);
    }
    const int32_t low = EntryOr0(randomDelay, 0);
    const int32_t step =
        engine::Mathf::ToInt32Truncate(RandomUtils::Random01() * static_cast<float>(EntryOr0(randomDelay, 1) - low));
    // Random delays add up along the volley: with bounds 50 and 150 and draws of 0.5, the bullets
    // leave at 100, 200, 300.
    return previous + low + step;
}

void SkillRuntime::CreateBullets(uint32_t targetSrl, engine::Vector2 initPos, engine::Vector2 initDir,
                                 uint32_t bulletBlackSrl) {
    HOTFIX_HOOK(Method::CreateBulletsAtTarget, void, this, targetSrl, initPos, initDir, bulletBlackSrl);
    // Drawn once per cast and shared by the whole volley, so the spread also grows once per cast
    // and not per bullet.
    const float separateAngle = GetSeparateAngle();
    if (m_SkillAttrData->IsRandomBullet) {
        const PooledList<float>& info = m_SkillAttrData->RandomBulletInfo;
        // The count is drawn between entries 0 and 1 and cut to a whole number, so 4.7 makes 4
        // bullets; BulletNum is not used here.
        const int32_t count =
            engine::Mathf::ToInt32Truncate(RandomUtils::RandomRange(EntryOr0(info, 0), EntryOr0(info, 1)));
        for (int32_t i = 0; i < count; ++i) {
            SpawnBullet(i, separateAngle, targetSrl, bulletBlackSrl, RandomBulletDelay(), initPos, initDir);
        }
        return;
    }
    int32_t delay = 0;
    for (int32_t i = 0; i < m_SkillAttrData->BulletNum; ++i) {
        delay = VolleyDelay(i, delay);
        SpawnBullet(i, separateAngle, targetSrl, bulletBlackSrl, delay, initPos, initDir);
    }
}

void SkillRuntime::CreateBullets(const std::vector<IFighter*>& targets, uint32_t bulletBlackSrl,
                                 engine::Vector2 initPos, engine::Vector2 initDir) {
    HOTFIX_HOOK(Method::CreateBulletsAtTargets, void, this, targets, bulletBlackSrl, initPos, initDir);
    const float separateAngle = GetSeparateAngle();
    int32_t delay = 0;
    for (int32_t i = 0; i < m_SkillAttrData->BulletNum; ++i) {
        // With a target list the number of bullets stays BulletNum even for random bullets; only
        // their delays are random.
        delay = m_SkillAttrData->IsRandomBullet ? RandomBulletDelay() : VolleyDelay(i, delay);
        // Bullets beyond the end of the list are spawned with target serial 0.
        const uint32_t targetSrl = i < static_cast<int32_t>(targets.size()) ? targets[i]->Srl() : 0;
        SpawnBullet(i, separateAngle, targetSrl, bulletBlackSrl, delay, initPos, initDir);
    }
}

void SkillRuntime::SpawnBullet(int32_t index, float separateAngle, uint32_t targetSrl, uint32_t bulletBlackSrl,
                               int32_t delay, engine::Vector2 initPos, engine::Vector2 initDir) {
    FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    if (!registry) return;
    // Static, because the conditional below needs a list that outlives the expression when the
    // skill names no damage types.
    static const std::vector<EFighterType> noTypes;
    const PooledList<EFighterType>& damageTypes = m_SkillAttrData->DamageTargetTypes;
    registry->SpawnBullet(index, m_BulletAttrData.get(), m_SkillAttrData.get(), separateAngle, m_OwnerSrl, m_Caster,
                          targetSrl, damageTypes ? damageTypes->List() : noTypes, bulletBlackSrl, delay, initPos,
                          initDir);
}

// Returns the attribute data to its pool and puts the counters back to zero, so that the next Init
// does not inherit ammunition, timers or a caster.
void SkillRuntime::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    SkillID = 0;
    SkillLevel = 0;
    m_SkillAttrData.reset();
    m_BulletAttrData.reset();
    IsRoload = false;
    CountDown = 0;
    m_LimitTime = 0;
    m_Caster = nullptr;
    m_OwnerSrl = 0;
    m_CurSeparateAngle = 0;
    m_CurAmmoCount = 0;
    m_CurOutOfCombatTime = 0;
    m_Config = nullptr;
}

}  // namespace game
