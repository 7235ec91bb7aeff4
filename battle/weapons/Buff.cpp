/*
 * Runs one buff from its first add until it is given up to the pool. Init takes the helper objects
 * from the pool, snapshots the caster and runs the first-add commands, which can call back through
 * the command object to add a shield or a push-back. Update then advances the time, moves the
 * push-back and runs the interval commands, while hits arrive through OnDamage. A buff that is
 * over is merely reported by CheckBuffIsEnd: its holder has to call Dispose while the target and
 * the command object are still there, and Clear afterwards hands the helpers back.
 */
#include "battle/weapons/Buff.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleAttrDataBase.h"
#include "battle/core/GenCodeFuncs.h"
#include "battle/core/IBuffOwner.h"
#include "battle/core/IFighter.h"
#include "battle/core/PresenterBridge.h"
#include "battle/weapons/BlackBoard.h"
#include "battle/weapons/BuffCmd.h"
#include "battle/weapons/IBackAffactTarget.h"
#include "battle/weapons/IShieldedFighter.h"
#include "battle/weapons/WeaponsMethodNumbers.h"
#include "core/events/Timer.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

// Takes the pointer by reference so that the caller's member is null afterwards; a repeated call
// on that member does nothing.
template <class T>
void Despawn(T*& item) {
    if (item != nullptr) {
        Pools().DespawnClass(item);
        item = nullptr;
    }
}

PresenterBridge* Bridge() { return AirShipBattleMgr::Instance().GetPresenterBridge(); }

// A serial of the buff-effect range of the running battle; 0 without one.
uint32_t NewBuffEffectSrl() {
    FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    return registry != nullptr ? registry->srlGenerator().GenBuffEffectSrl() : 0;
}

void ShowEffect(uint32_t fighterSrl, uint32_t effectSrl, int32_t effectId, bool isScale, engine::Vector2 offset) {
    // Without a presenter bridge the effect is not shown, and the battle logic carries on.
    if (PresenterBridge* bridge = Bridge()) {
        bridge->Run(EBattleFieldPresenterFunc::BuffAddEffect, fighterSrl, effectSrl, effectId, isScale, offset);
    }
}

void HideEffect(uint32_t fighterSrl, uint32_t effectSrl) {
    if (PresenterBridge* bridge = Bridge()) {
        bridge->Run(EBattleFieldPresenterFunc::BuffRemoveEffect, fighterSrl, effectSrl);
    }
}

// The flags share one 32-bit integer, which is why 32 is the highest.
constexpr bool IsFlagInRange(int32_t flag) { return flag >= 1 && flag <= 32; }

// Flag f (1 to 32) is bit f - 1.
int32_t FlagBit(int32_t flag) { return static_cast<int32_t>(1u << static_cast<uint32_t>(flag - 1)); }

}  // namespace

using Method = methods::Buff;

// Buff::BuffCaster

void Buff::BuffCaster::Init(IFighter* caster, IFighter* target) {
    HOTFIX_HOOK(methods::BuffCaster::Init, void, this, caster, target);
    m_Srl = caster != nullptr ? caster->Srl() : 0;
    // Without a caster the target's own position stands in, so a push-back started at once has no
    // distance to the caster and gets a zero direction.
    Pos = m_Srl != 0 ? caster->Pos() : target->Pos();
}

void Buff::BuffCaster::Clear() {
    HOTFIX_HOOK(methods::BuffCaster::Clear, void, this);
    m_Srl = 0;
    Pos = engine::Vector2::zero();
}

// Buff::BuffShield

void Buff::BuffShield::Setup(IFighter* target, Buff* buff) {
    // The owner is kept by serial, not by pointer: Remove looks it up again and copes with an
    // owner that has left the registry.
    m_OwnerSrl = target->Srl();
    m_Buff = buff;
}

void Buff::BuffShield::InitByScale(IFighter* target, float shieldScale, Buff* buff) {
    HOTFIX_HOOK(methods::BuffShield::InitByScale, void, this, target, shieldScale, buff);
    Setup(target, buff);
    int32_t base = 0;
    if (auto* shielded = dynamic_cast<IShieldedFighter*>(target)) {
        base = shielded->MaxHp();
        shielded->AddShieldShape();
    }
    // Both values start equal: 1000 max hp at scale 0.25 gives 250, and 999 gives 249 because the
    // fraction is dropped.
    m_ShieldValue = m_ShieldMaxValue = static_cast<int32_t>(std::floor(static_cast<float>(base) * shieldScale));
}

void Buff::BuffShield::InitValue(IFighter* target, float value, Buff* buff) {
    HOTFIX_HOOK(methods::BuffShield::InitValue, void, this, target, value, buff);
    Setup(target, buff);
    if (auto* shielded = dynamic_cast<IShieldedFighter*>(target)) {
        shielded->AddShieldShape();
    }
    // The value does not depend on the target: 99.9 becomes 99 even on a fighter without a shield
    // shape.
    m_ShieldValue = m_ShieldMaxValue = static_cast<int32_t>(std::floor(value));
}

bool Buff::BuffShield::OnDamage(int32_t damageValue) {
    HOTFIX_HOOK(methods::BuffShield::OnDamage, bool, this, damageValue);
    // Tested before the subtraction, so the hit that breaks the shield is still absorbed whole.
    // With 100 left, a hit of 150 leaves -50 and answers true; the next hit finds -50, marks the
    // buff invalid and answers false.
    if (m_ShieldValue <= 0) {
        m_Buff->SetBuffInvalid();
        return false;
    }
    m_ShieldValue -= damageValue;
    return true;
}

void Buff::BuffShield::Remove(int32_t effectID, float delayTime) {
    HOTFIX_HOOK(methods::BuffShield::Remove, void, this, effectID, delayTime);
    // Copied to locals because the timer fires after this shield has gone back to the pool; the
    // callback must not touch this object.
    const uint32_t ownerSrl = m_OwnerSrl;
    const uint32_t effectSrl = NewBuffEffectSrl();
    ShowEffect(ownerSrl, effectSrl, effectID, true, m_Buff->EffectOffsetPos());
    // The break effect is view only: it goes after real seconds, whatever the battle speed.
    Zarn::Utils::Timer::In(delayTime,
                           Zarn::Utils::Timer::Callback([ownerSrl, effectSrl] { HideEffect(ownerSrl, effectSrl); }));
    IFighter* owner = nullptr;
    FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    if (registry != nullptr && registry->TryGetFighter(ownerSrl, owner)) {
        if (auto* shielded = dynamic_cast<IShieldedFighter*>(owner)) {
            shielded->RemoveShieldShape();
        }
    }
}

void Buff::BuffShield::Clear() {
    HOTFIX_HOOK(methods::BuffShield::Clear, void, this);
    m_Buff = nullptr;
    m_ShieldValue = 0;
    m_ShieldMaxValue = 0;
    m_OwnerSrl = 0;
}

// Buff::BackAffact

void Buff::BackAffact::Init(IFighter* owner, engine::Vector2 casterPos, float speed) {
    HOTFIX_HOOK(methods::BackAffact::Init, void, this, owner, casterPos, speed);
    m_Owner = owner;
    m_Speed = speed;
    engine::Vector2 away = owner->Pos() - casterPos;
    const float length = away.magnitude();
    // Scaled to length 1, so that speed alone sets the pace: an offset of (3, 4) has length 5 and
    // gives (0.6, 0.8). A length near zero gives no direction instead of a division by zero, and
    // the push-back then moves nothing.
    m_BackDir = length > 0.00001f ? engine::Vector2(away.x / length, away.y / length) : engine::Vector2::zero();
}

void Buff::BackAffact::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::BackAffact::Update, void, this, deltaTime);
    // A fighter that cannot be pushed keeps the push-back object but is not moved by it.
    auto* target = dynamic_cast<IBackAffactTarget*>(m_Owner);
    if (target == nullptr) {
        return;
    }
    // Speed is the distance covered per 1000 units of deltaTime: speed 200 over a step of 50 moves
    // 10.
    const engine::Vector2 step = ((m_BackDir * m_Speed) * static_cast<float>(deltaTime)) * 0.001f;
    target->MoveByBackAffact(m_Owner->Pos() + step);
}

void Buff::BackAffact::Clear() {
    HOTFIX_HOOK(methods::BackAffact::Clear, void, this);
    m_Owner = nullptr;
    m_Speed = 0.0f;
    m_BackDir = engine::Vector2::zero();
}

// Buff

bool Buff::Init(int32_t buffID, IFighter* target, IFighter* caster) {
    HOTFIX_HOOK(Method::Init, bool, this, buffID, target, caster);
    m_Id = buffID;
    m_BlackBoard = Pools().SpawnClass<game::BlackBoard>();
    m_Cmd = Pools().SpawnClass<BuffCmd>();
    m_BuffConfig = CSV::CSVBuffConfig_N::Get(buffID);
    // The cast gives null for a target that is no buff owner; the commands aimed at the owner then
    // do nothing.
    m_Cmd->Init(dynamic_cast<IBuffOwner*>(target), m_BlackBoard, this);
    m_IsExist = true;

    // The caster snapshot, the target, the attribute copy and the effect offset must be in place
    // before the first-add commands run: a push-back reads the caster's position, a heal reads the
    // attributes, and a shield needs the target.
    m_Caster = Pools().SpawnClass<BuffCaster>();
    m_Caster->Init(caster, target);
    m_Target = target;

    BattleAttrDataBase* casterAttr = caster != nullptr ? caster->BattleAttrData() : nullptr;
    // A copy, so later changes to the caster, or its death, do not alter this buff's heals.
    // Without caster attributes a default set is used, which spares the commands a null check.
    if (casterAttr != nullptr) {
        m_BattleAttrDataInCaster = casterAttr->Clone();
    } else {
        m_BattleAttrDataInCaster = Pools().SpawnClass<BattleAttrDataBase>();
        m_BattleAttrDataInCaster->InitDefault();
    }
    auto* shielded = dynamic_cast<IShieldedFighter*>(target);
    m_EffectOffsetPos = shielded != nullptr ? shielded->BuffEffectOffset() : engine::Vector2::zero();

    GenCodeFuncs::RunBuffFirstAddCmd(m_Id, *m_Cmd);
    // An instant buff has done its work in the first-add commands. It gets no stack, duration or
    // effect, and the caller has to give it back to the pool.
    if (m_BuffConfig->iBuffType == BUFF_TYPE_INSTANT) {
        return false;
    }
    // Set after the first-add commands, which therefore still read a stack count of 0.
    m_CurStack = 1;
    // A negative duration means no time limit, held as the largest int32. The assignment also
    // overwrites a duration that the first-add commands set through ModifyDuration.
    m_Duration = m_BuffConfig->iDuration < 0 ? std::numeric_limits<int32_t>::max() : m_BuffConfig->iDuration;
    AddEffect();
    // The row's flags are added to those already set, so the flag of a push-back started by the
    // first-add commands survives.
    InitCtrlFlags(m_BuffConfig->iListCtrlFlag.value_or(std::vector<int32_t>{}));
    return true;
}

void Buff::ExecuteMultiAdd() {
    HOTFIX_HOOK(Method::ExecuteMultiAdd, void, this);
    // With a limit of 3, the second and third add each raise the count and run the commands, and a
    // fourth does neither. The count goes up first, so the commands see the new one.
    if (m_CurStack < m_BuffConfig->iBuffoverlapLimit) {
        m_CurStack += 1;
        GenCodeFuncs::RunBuffMultiAddCmd(m_Id, *m_Cmd);
    }
}

bool Buff::CheckBuffIsEnd() const {
    HOTFIX_HOOK(Method::CheckBuffIsEnd, bool, const_cast<Buff*>(this));
    // The comparison is strict: a buff of 1000 is still present at exactly 1000 and over at 1001.
    // Invalidation ends it whatever the time.
    return m_CurTime > m_Duration || !m_IsExist;
}

bool Buff::CheckHasCtrlFlag(int32_t ctrlFlag) const {
    HOTFIX_HOOK(Method::CheckHasCtrlFlag, bool, const_cast<Buff*>(this), ctrlFlag);
    return IsFlagInRange(ctrlFlag) && (m_CtrlFlags & FlagBit(ctrlFlag)) != 0;
}

void Buff::AddBackAffact(float speed) {
    HOTFIX_HOOK(Method::AddBackAffact, void, this, speed);
    // The flag stays set until Clear; replacing the push-back does not take it away.
    m_CtrlFlags |= FlagBit(2);
    // A second push-back replaces the first; the first goes back to its pool.
    Despawn(m_BackAffact);
    m_BackAffact = Pools().SpawnClass<BackAffact>();
    // Uses the caster's position from when the buff was added, not where the caster is now.
    m_BackAffact->Init(m_Target, m_Caster->Pos, speed);
}

void Buff::AddBuffShield(float shieldScale) {
    HOTFIX_HOOK(Method::AddBuffShield, void, this, shieldScale);
    Despawn(m_BuffShield);
    // The new shield takes the old one's place, so values do not add up: 300 followed by 200
    // leaves 200.
    m_BuffShield = Pools().SpawnClass<BuffShield>();
    m_BuffShield->InitByScale(m_Target, shieldScale, this);
}

void Buff::AddBuffShieldByValue(float value) {
    HOTFIX_HOOK(Method::AddBuffShieldByValue, void, this, value);
    Despawn(m_BuffShield);
    m_BuffShield = Pools().SpawnClass<BuffShield>();
    m_BuffShield->InitValue(m_Target, value, this);
}

void Buff::RemoveBuffShield(int32_t effectID, float delayTime) {
    HOTFIX_HOOK(Method::RemoveBuffShield, void, this, effectID, delayTime);
    if (m_BuffShield == nullptr) {
        return;
    }
    // Must come before the despawn, since Remove still reads the owner's serial and the buff's
    // effect offset from the shield.
    m_BuffShield->Remove(effectID, delayTime);
    Despawn(m_BuffShield);
}

bool Buff::OnDamage(int32_t damageValue) {
    HOTFIX_HOOK(Method::OnDamage, bool, this, damageValue);
    return m_BuffShield != nullptr && m_BuffShield->OnDamage(damageValue);
}

void Buff::SetBuffInvalid() {
    HOTFIX_HOOK(Method::SetBuffInvalid, void, this);
    // Just a mark: the component drops the buff on a later Update, so its list does not change
    // while a hit is walking over it.
    m_IsExist = false;
}

void Buff::ModifyDuration(int32_t duration) {
    HOTFIX_HOOK(Method::ModifyDuration, void, this, duration);
    // Counts from the moment the buff was added, not from now: at time 800 a duration of 1000
    // leaves 200. A negative value is not turned into no limit as in Init; it makes the buff count
    // as over.
    m_Duration = duration;
}

void Buff::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    RemoveEffect();
    GenCodeFuncs::RunBuffRemoveCmd(m_Id, *m_Cmd);
}

void Buff::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    m_CurTime += deltaTime;
    // In its last step the buff neither pushes nor ticks. With duration 3000, interval 1000 and
    // steps of 100, the interval commands run at 1000 and 2000 but not at 3000.
    if (m_CurTime >= m_Duration) {
        return;
    }
    if (m_BackAffact != nullptr) {
        m_BackAffact->Update(deltaTime);
    }
    UpdateIntervalTimeFunc(deltaTime);
}

void Buff::AddEffect() {
    HOTFIX_HOOK(Method::AddEffect, void, this);
    // Kept so that RemoveEffect can name the same effect to the view.
    m_BuffEffectSrl = NewBuffEffectSrl();
    ShowEffect(m_Target->Srl(), m_BuffEffectSrl, m_BuffConfig->iEffect, m_BuffConfig->iIsEffectScale == 1,
               m_EffectOffsetPos);
}

void Buff::RemoveEffect() {
    HOTFIX_HOOK(Method::RemoveEffect, void, this);
    HideEffect(m_Target->Srl(), m_BuffEffectSrl);
}

void Buff::InitCtrlFlags(const std::vector<int32_t>& ctrlFlags) {
    HOTFIX_HOOK(Method::InitCtrlFlags, void, this, ctrlFlags);
    for (int32_t flag : ctrlFlags) {
        // A 0 in the table stands for no flag and is passed over without a log entry.
        if (flag == 0) continue;
        if (!IsFlagInRange(flag)) {
            // Past bit 31 a shift would wrap onto a real flag (33 would read as Stealth).
            Log::err(fmt::format("buff {0}: control flag {1} is outside 1 to 32 and is skipped", m_Id, flag));
            continue;
        }
        m_CtrlFlags |= FlagBit(flag);
    }
}

void Buff::UpdateIntervalTimeFunc(int32_t deltaTime) {
    HOTFIX_HOOK(Method::UpdateIntervalTimeFunc, void, this, deltaTime);
    if (m_BuffConfig->iBuffType != BUFF_TYPE_INTERVAL) {
        return;
    }
    const int32_t interval = m_BuffConfig->iIntervalTime;
    if (interval <= 0) {
        Log::err(fmt::format("周期性buff间隔时间必须大于等于0 BuffID={0}", m_Id));
        return;
    }
    m_CurIntervalTime += deltaTime;
    if (m_CurIntervalTime >= interval) {
        // The surplus is carried over so that ticks do not drift: with interval 500, a counter of
        // 480 plus a step of 50 runs the commands once and keeps 30. One call runs them at most
        // once, however long the step.
        m_CurIntervalTime -= interval;
        GenCodeFuncs::RunBuffIntervalTimeCmd(m_Id, *m_Cmd);
    }
}

// Runs no removal commands and hides no effect; that is Dispose's part and has to come first.
void Buff::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_Id = 0;
    m_Target = nullptr;
    // From here on Priority and ConflictID must not be called, as they read the row without a null
    // check.
    m_BuffConfig.reset();
    m_Duration = 0;
    m_CtrlFlags = 0;
    m_CurTime = 0;
    m_CurIntervalTime = 0;
    m_BuffEffectSrl = 0;
    m_CurStack = 0;
    Despawn(m_Cmd);
    Despawn(m_BlackBoard);
    Despawn(m_Caster);
    Despawn(m_BackAffact);
    Despawn(m_BuffShield);
    Despawn(m_BattleAttrDataInCaster);
    m_EffectOffsetPos = engine::Vector2::zero();
    m_IsExist = false;
}

}  // namespace game
