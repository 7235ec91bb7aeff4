/*
 * Runs one bullet from its spawn to its return to the pool. Init takes private copies of the
 * attribute records, places and aims the bullet, builds its shape, movement and damage checker,
 * and ends with a first update of zero time. Each later Update waits out the start delay, ages the
 * bullet, fires timed events, moves it and then checks for hits. Events cast skills through the
 * owner, found by serial, so they fall silent once the owner is gone. Clear resets the counters
 * that Init relies on being zero.
 */
#include "battle/weapons/BulletLogic.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleAttrDataBase.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/PresenterBridge.h"
#include "battle/core/RandomUtils.h"
#include "battle/core/ShapeBase.h"
#include "battle/core/VectorRotate.h"
#include "battle/weapons/BuffComponent.h"
#include "battle/weapons/BulletEvent.h"
#include "battle/weapons/BulletMethodNumbers.h"
#include "battle/weapons/BulletMovement.h"
#include "battle/weapons/DamageCheckers.h"
#include "battle/weapons/SkillComponent.h"
#include "core/log/Log.h"
#include "core/util/Exceptions.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::BulletLogic;

// Added to every new bullet; a bullet that may be shot down loses it when it starts.
constexpr int32_t kSpawnBuffID = 1;

AirShipBattleMgr& Battle() { return AirShipBattleMgr::Instance(); }
FighterLogicColletion* Registry() { return Battle().GetFighterLogicCollection(); }

// Null both when there is no registry and when the serial is not registered. Callers look fighters
// up again each time instead of keeping pointers across updates.
IFighter* FindFighter(uint32_t srl) {
    FighterLogicColletion* registry = Registry();
    IFighter* fighter = nullptr;
    return registry && registry->TryGetFighter(srl, fighter) ? fighter : nullptr;
}

// Does nothing without a presenter bridge, so the battle logic runs the same with or without a
// view.
template <class... A>
void RunOnView(EBattleFieldPresenterFunc id, const A&... args) {
    if (PresenterBridge* bridge = Battle().GetPresenterBridge()) {
        bridge->Run(id, args...);
    }
}

// Covers an absent list, a negative index and an index past the end, so a skill may fire more
// bullets than it lists offsets or angles for.
template <class T>
T EntryOr(const PooledList<T>& list, int32_t index, T missing) {
    return list && index >= 0 && index < list->Count() ? (*list)[index] : missing;
}

}  // namespace

BulletLogic::BulletLogic() = default;
BulletLogic::~BulletLogic() = default;

void BulletLogic::Init(int32_t index, const game::BulletAttrData& bulletAttrdata,
                       const game::SkillAttrData& skillAttrData, uint32_t ownerSrl, IFighter* caster,
                       uint32_t targetSrl, const std::vector<EFighterType>& damageTargetTypes, float separateAngle,
                       engine::Vector2 initPos, engine::Vector2 initDir, uint32_t bulletBlackSrl, int32_t delayTime) {
    HOTFIX_HOOK(Method::Init, void, this, index, const_cast<game::BulletAttrData*>(&bulletAttrdata),
                const_cast<game::SkillAttrData*>(&skillAttrData), ownerSrl, caster, targetSrl, damageTargetTypes,
                separateAngle, initPos, initDir, bulletBlackSrl, delayTime);
    FighterLogicColletion* registry = Registry();
    m_Srl = registry ? registry->srlGenerator().GenBulletSrl() : 0;
    m_SeparateAngle = separateAngle;

    m_BulletAttrData = TakePooled<game::BulletAttrData>();
    m_BulletAttrData->CopyFrom(bulletAttrdata);
    m_SkillAttrData = TakePooled<game::SkillAttrData>();
    m_SkillAttrData->CopyFrom(skillAttrData);
    m_SkillID = m_SkillAttrData->SkillID;
    m_SkillLevel = m_SkillAttrData->SkillLevel;
    m_SkillConfig = CSV::CSVSkillConfig_N::Get(m_SkillID);
    // Only logged: the bullet goes on without a skill row.
    if (!m_SkillConfig) {
        Log::err(fmt::format("CSVSkillConfig_N has no row {0} for a bullet", m_SkillID));
    }
    m_Index = index;

    m_Caster = TakePooled<SkillCaster>();
    m_Caster->Init(caster);

    m_FactionType = caster ? caster->FactionType() : EFactionType::None;
    m_OwnerSrl = ownerSrl;
    m_InitPos = initPos;
    m_InitDir = initDir;

    // The bullet keeps its own clone of the owner's attributes, so it still has them when the
    // owner leaves. Without an owner or its attributes it starts from the defaults.
    const IFighter* owner = FindFighter(m_OwnerSrl);
    if (owner && owner->BattleAttrData()) {
        m_BattleAttrData.reset(owner->BattleAttrData()->Clone());
    } else {
        m_BattleAttrData = TakePooled<BattleAttrDataBase>();
        m_BattleAttrData->InitDefault();
    }

    AddEvents();

    m_Hp = m_BulletAttrData->Hp;
    m_TargetSrl = targetSrl;
    m_DamageTargetTypes = TakePooledCopy(damageTargetTypes);
    m_IsExist = true;

    m_BuffComponent = TakePooled<BuffComponent>();
    m_BuffComponent->Init(this);
    // Has to be in place before the final Update(0), which may already remove it through
    // CheckDelayTime.
    m_BuffComponent->AddBuff(kSpawnBuffID, nullptr);

    // Position comes before direction, because aiming at the target measures from m_Pos. Both come
    // before the shape and the movement, which are set up from them.
    SetStartPos();
    SetStartDir();

    const BulletDamageCheckerData* checkerData = m_BulletAttrData->DamageCheckerData.get();
    if (checkerData && checkerData->ShapeParam) {
        m_Shape = ShapeBase::Create(checkerData->ShapeType, m_Pos, m_Dir, checkerData->ShapeParam->List());
    }

    m_DelayTime = delayTime;
    m_PassTime = 0;
    m_AcrossCount = m_BulletAttrData->AcrossCount;
    // Read once here, so the attack value stays as it was at firing.
    m_AttackBaseValue = m_Caster->AttackBaseValue();

    if (const BulletMovementData* moveData = m_BulletAttrData->MovementData.get()) {
        m_Movement = TakePooled<BulletMovement>();
        m_Movement->Init(*moveData, this);
    }

    if (checkerData) {
        // The excluded serial is passed on only when HitDecide is 1; otherwise the checker gets 0.
        m_DamageChecker.reset(CreateDamagerChecker(*checkerData, m_BulletAttrData->BulletType,
                                                   checkerData->HitDecide == 1 ? bulletBlackSrl : 0));
    }

    // With a delay of 0 the bullet starts within Init, as 0 >= 0, and already gets one movement
    // step and one hit check of zero time. With a delay of 300 this call only leaves it waiting.
    // It has to stay last, since it uses everything set up above.
    Update(0);
}

// Groups the events by condition, so that a trigger finds its whole list with one lookup. Each
// entry gets its own BulletEvent, because the executed flag belongs to this bullet while the entry
// is shared.
void BulletLogic::AddEvents() {
    HOTFIX_HOOK(Method::AddEvents, void, this);
    for (const game::BulletAttrData::EventCfg& cfg : m_BulletAttrData->EventList()) {
        if (!cfg) continue;
        Pooled<EventList>* list = m_BulletEventDic.Find(cfg->Condition());
        if (!list) {
            m_BulletEventDic.Add(cfg->Condition(), TakePooled<EventList>());
            list = m_BulletEventDic.Find(cfg->Condition());
        }
        auto* event = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<BulletEvent>();
        event->EventCfg = cfg;
        // The list holds plain pointers; Clear gives each event back to the pool.
        event->isExecuted = false;
        (*list)->Add(event);
    }
}

void BulletLogic::ResetTarget(uint32_t targetSrl) {
    HOTFIX_HOOK(Method::ResetTarget, void, this, targetSrl);
    m_TargetSrl = targetSrl;
}

const std::vector<EFighterType>& BulletLogic::DamageTargetTypes() const {
    // Lets the method return a valid reference even after Clear has released the list.
    static const std::vector<EFighterType> kNone;
    return m_DamageTargetTypes ? m_DamageTargetTypes->List() : kNone;
}

engine::Vector2 BulletLogic::GetLocalOffset() const {
    HOTFIX_HOOK(Method::GetLocalOffset, engine::Vector2, const_cast<BulletLogic*>(this));
    return EntryOr(m_SkillAttrData->BulletOffsets, m_Index, engine::Vector2::zero());
}

// Adds the bullet's own angle to the separation angle of the shot: 15 and -5 turn the cannon
// direction by 10 degrees.
engine::Vector2 BulletLogic::CannonDirTurned() const {
    const float angle = EntryOr(m_SkillAttrData->BulletAngles, m_Index, 0.0f) + m_SeparateAngle;
    return RotateByDegrees(m_Caster->GetCannonDir(), angle);
}

// Places the bullet by the trajectory's start type. A random bullet skips that and is put on a
// ring around the barrel, with its direction set here as well.
void BulletLogic::SetStartPos() {
    HOTFIX_HOOK(Method::SetStartPos, void, this);
    if (m_SkillAttrData->IsRandomBullet) {
        const float nearest = EntryOr(m_SkillAttrData->RandomBulletInfo, 2, 0.0f);
        const float farthest = EntryOr(m_SkillAttrData->RandomBulletInfo, 3, 0.0f);
        // Entries 2 and 3 bound the ring: with 2 and 6, a draw of 0.25 gives a radius of 3. The
        // radius is drawn before the angle, and swapping the two draws would change replayed
        // battles.
        m_RoundRadius = nearest + RandomUtils::Random01() * (farthest - nearest);
        const int32_t a = RandomUtils::RandomRange(0, 360);
        const float theta = m_SeparateAngle + static_cast<float>(a);
        // Degrees to radians, pi / 180.
        const float radians = theta * 0.017453292f;
        const engine::Vector2 around(engine::Mathf::Cos(radians), engine::Mathf::Sin(radians));
        m_Pos = m_Caster->GetBarrelPos() + around * m_RoundRadius;
        // The angle that placed the bullet also turns its direction. SetStartDir returns early for
        // random bullets, so this value stands.
        m_Dir = RotateByDegrees(m_Caster->GetCannonDir(), theta);
        return;
    }
    const BulletMovementData* moveData = m_BulletAttrData->MovementData.get();
    switch (moveData ? moveData->StartPosType : EBulletStartPos::None) {
        case EBulletStartPos::ConnonPos: {
            const engine::Vector2 o = GetLocalOffset();
            const engine::Vector2 d = m_Caster->GetCannonDir();
            // Turns the offset into the cannon's frame: o.y runs along the cannon and o.x to its
            // right. With d = (1, 0) and o = (2, 5) the bullet starts at the barrel plus (5, -2).
            m_Pos = m_Caster->GetBarrelPos() + engine::Vector2(d.y * o.x + d.x * o.y, d.y * o.y - d.x * o.x);
            break;
        }
        case EBulletStartPos::TargetPos:
            // A target that is gone leaves the bullet where it is.
            if (const IFighter* target = FindFighter(m_TargetSrl)) {
                m_Pos = target->Pos();
            }
            break;
        case EBulletStartPos::ParentBulletPos: m_Pos = m_InitPos; break;
        default: break;
    }
}

// Needs the final start position. Without movement data, or for a type not listed, the direction
// stays as it is.
void BulletLogic::SetStartDir() {
    HOTFIX_HOOK(Method::SetStartDir, void, this);
    const BulletMovementData* moveData = m_BulletAttrData->MovementData.get();
    if (m_SkillAttrData->IsRandomBullet || !moveData) return;
    switch (static_cast<int32_t>(moveData->DirType)) {
        case 0: m_Dir = engine::Vector2::up(); break;
        case 2:
            if (const IFighter* target = FindFighter(m_TargetSrl)) {
                m_Dir = DirectionTo(m_Pos, target->Pos());
            } else {
                // Without a registered target the bullet leaves along the turned cannon direction.
                m_Dir = CannonDirTurned();
            }
            break;
        case 1:
        case 3:
        case 9:
        case 10:
        case 11:
        case 12: m_Dir = CannonDirTurned(); break;
        case 8:
            // Starts from the direction handed to Init instead of the cannon's, so the bullet can
            // continue the line of whatever fired it.
            m_Dir = RotateByDegrees(m_InitDir, EntryOr(m_SkillAttrData->BulletAngles, m_Index, 0.0f) + m_SeparateAngle);
            break;
        default: break;
    }
}

void BulletLogic::SetPos(engine::Vector2 pos) {
    HOTFIX_HOOK(Method::SetPos, void, this, pos);
    m_Pos = pos;
    // The shape follows before the grid is refiled, so both describe the same place when the
    // registry is told of the move.
    if (m_Shape) m_Shape->SetPos(pos);
    RefileInGrid();
    RunOnView(EBattleFieldPresenterFunc::BulletSyncPos, m_Srl, m_Pos);
}

void BulletLogic::SetDir(engine::Vector2 dir) {
    HOTFIX_HOOK(Method::SetDir, void, this, dir);
    m_Dir = dir;
    if (m_Shape) m_Shape->SetDir(dir);
    RefileInGrid();
    RunOnView(EBattleFieldPresenterFunc::BulletSyncDir, m_Srl, m_Dir);
}

void BulletLogic::RefileInGrid() {
    HOTFIX_HOOK(methods::BulletLogicSteps::RefileInGrid, void, this);
    // A bullet still in its Init is filed in the grid by its registration.
    FighterLogicColletion* registry = Registry();
    IFighter* registered = nullptr;
    // The serial must resolve to this very object; a bullet not yet registered, or a serial held
    // by another fighter, leaves the grid alone.
    if (registry && registry->TryGetFighter(m_Srl, registered) && registered == this) {
        registry->OnFighterMoveOrRotate(this);
    }
}

// The order matters: events fire from the position of the previous step, then the bullet moves,
// and hits are checked at the new position.
void BulletLogic::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    CheckDelayTime(deltaTime);
    if (!m_IsRunning) return;
    UpdateTime(deltaTime);
    // A bullet that has just expired neither moves nor hits in the same update.
    if (!m_IsExist) return;
    ExecuteIntervalTimeEvent(deltaTime);
    ExecuteDelayTimeEvent(deltaTime);
    if (m_Movement) {
        SetPos(m_Movement->GetPos(deltaTime));
        // Asked for after SetPos, so the movement can derive the direction from the step just
        // made.
        SetDir(m_Movement->GetDir(deltaTime));
    }
    if (m_DamageChecker) {
        m_DamageChecker->CheckDamage(deltaTime);
    }
    m_PassTime = 0;
    m_DelayTime = 0;
}

// Holds the bullet back until the delay has passed, then does the one-time start work. With a
// delay of 100 and ticks of 40 it starts on the third tick, at 120; that whole tick then counts as
// flight time, not just the 20 left over.
void BulletLogic::CheckDelayTime(int32_t deltaTime) {
    HOTFIX_HOOK(Method::CheckDelayTime, void, this, deltaTime);
    if (m_IsRunning) return;
    m_PassTime += deltaTime;
    m_IsRunning = m_PassTime >= m_DelayTime;
    if (!m_IsRunning) return;
    // Only bullets that may be attacked lose the spawn buff; the others keep it for their whole
    // flight.
    if (m_BulletAttrData->IsCanAttacked) {
        m_BuffComponent->RemoveBuff(kSpawnBuffID);
    }
    const BulletDamageCheckerData* checkerData = m_BulletAttrData->DamageCheckerData.get();
    // The view is created here and not in Init, so nothing shows during the delay. It precedes the
    // position and direction syncs of the same update.
    RunOnView(EBattleFieldPresenterFunc::CreateBullet, m_FactionType, m_Srl, m_BulletAttrData->EffectID, m_SkillID,
              m_SkillLevel, m_Pos, m_Dir, checkerData ? checkerData->ShapeScale() : 1.0f);
    if (m_BulletAttrData->SummonsType != ESummonsType::None) {
        if (FighterLogicColletion* registry = Registry()) {
            registry->SpawnGravitySummons(m_BulletAttrData->SummonsID, m_BulletAttrData->SummonsType, m_Pos,
                                          m_FactionType);
        }
    }
}

// Counts flight time without the start delay. A BulletLife of 0 ends the bullet on its first
// running update.
void BulletLogic::UpdateTime(int32_t deltaTime) {
    HOTFIX_HOOK(Method::UpdateTime, void, this, deltaTime);
    m_ExistTime += deltaTime;
    // A dead caster matters only to bullets tied to its life; others fly on.
    if (!m_Caster->IsExist() && m_BulletAttrData->IsWithCasterLife) {
        SetDisappear(EBulletDisappearReason::CasterDead);
    }
    if (m_ExistTime >= m_BulletAttrData->BulletLife) {
        SetDisappear(EBulletDisappearReason::TimeOut);
    }
}

// The first event's period drives the whole list. One period is subtracted and the rest carried
// over: with a period of 500 and ticks of 200, the events fire at 600 and 100 remains. They fire
// at most once per update, and a period of 0 fires on every update that gets here.
void BulletLogic::ExecuteIntervalTimeEvent(int32_t deltaTime) {
    HOTFIX_HOOK(Method::ExecuteIntervalTimeEvent, void, this, deltaTime);
    EventList* events = nullptr;
    if (!TryGetBulletEvents(EBulletEventCondition::IntervalTime, events) || events->Count() == 0) return;
    m_EventIntervalTime += deltaTime;
    const int32_t period = (*events)[0]->Param(1);
    if (m_EventIntervalTime >= period) {
        m_EventIntervalTime -= period;
        ExecuteEvents(*events, 0);
    }
}

// Times run from the start of the flight, not from Init. Each event fires once, in the first
// update that reaches its time.
void BulletLogic::ExecuteDelayTimeEvent(int32_t deltaTime) {
    HOTFIX_HOOK(Method::ExecuteDelayTimeEvent, void, this, deltaTime);
    m_EventDelayTime += deltaTime;
    EventList* events = nullptr;
    if (!TryGetBulletEvents(EBulletEventCondition::Delay, events)) return;
    for (int32_t i = 0; i < events->Count(); ++i) {
        BulletEvent* event = (*events)[i];
        if (!event->isExecuted && event->Param(1) <= m_EventDelayTime) {
            // Marked before the cast, so a nested call cannot run the event a second time.
            event->isExecuted = true;
            RunEvent(*event, 0);
        }
    }
}

// Sets list to null when the condition has no events. A list that is found still belongs to the
// dictionary and is valid until Clear.
bool BulletLogic::TryGetBulletEvents(EBulletEventCondition condition, EventList*& list) const {
    HOTFIX_HOOK(Method::TryGetBulletEvents, bool, const_cast<BulletLogic*>(this), condition);
    const Pooled<EventList>* found = m_BulletEventDic.Find(condition);
    list = found ? found->get() : nullptr;
    return list != nullptr;
}

void BulletLogic::ExecuteEvents(const EventList& events, uint32_t blackSrl) {
    HOTFIX_HOOK(Method::ExecuteEvents, void, this, const_cast<EventList*>(&events), blackSrl);
    for (int32_t i = 0; i < events.Count(); ++i) {
        RunEvent(*events[i], blackSrl);
    }
}

// Casts the skill in parameter 0 from the bullet's present position and direction. Nothing happens
// when the owner is gone or has no SkillComponent. blackSrl is the fighter just hit for hit and
// kill events, and 0 for the others.
void BulletLogic::RunEvent(const BulletEvent& event, uint32_t blackSrl) {
    HOTFIX_HOOK(Method::RunEvent, void, this, const_cast<BulletEvent*>(&event), blackSrl);
    IFighter* owner = FindFighter(m_OwnerSrl);
    auto* skills = owner ? dynamic_cast<SkillComponent*>(owner->GetSkillCmp()) : nullptr;
    if (skills) {
        skills->BulletUseSkill(this, event.Param(0), m_TargetSrl, m_Pos, m_Dir, blackSrl);
    }
}

// Only marks the bullet as gone and runs its closing events; its parts stay until Clear. The flag
// falls first, so skills cast by those events already see the bullet as no longer existing.
void BulletLogic::SetDisappear(EBulletDisappearReason reason) {
    HOTFIX_HOOK(Method::SetDisappear, void, this, reason);
    m_IsExist = false;
    ExecuteDisappearEvent(reason);
}

// Only HpZero and TimeOut have events; with CasterDead or None the bullet ends silently.
void BulletLogic::ExecuteDisappearEvent(EBulletDisappearReason reason) {
    HOTFIX_HOOK(Method::ExecuteDisappearEvent, void, this, reason);
    if (!FindFighter(m_OwnerSrl)) return;
    EventList* events = nullptr;
    if (reason == EBulletDisappearReason::HpZero && TryGetBulletEvents(EBulletEventCondition::HpZero, events)) {
        ExecuteEvents(*events, 0);
    } else if (reason == EBulletDisappearReason::TimeOut &&
               TryGetBulletEvents(EBulletEventCondition::TimeOut, events)) {
        ExecuteEvents(*events, 0);
    }
}

// Hit events take precedence: a bullet that has them does not run its Kill events, even when
// targetExisted is false. The target must not be null, as its serial is passed on to the cast
// skills.
void BulletLogic::ExecuteHitEvent(IFighter* target, bool targetExisted) {
    HOTFIX_HOOK(Method::ExecuteHitEvent, void, this, target, targetExisted);
    if (!FindFighter(m_OwnerSrl)) return;
    const uint32_t blackSrl = target->Srl();
    EventList* events = nullptr;
    if (TryGetBulletEvents(EBulletEventCondition::Hit, events)) {
        ExecuteEvents(*events, blackSrl);
    } else if (!targetExisted && TryGetBulletEvents(EBulletEventCondition::Kill, events)) {
        ExecuteEvents(*events, blackSrl);
    }
}

// Each hit costs one point whatever the damage, so Hp counts hits: with 3, the bullet survives two
// and ends on the third. A bullet with 0 ends on its first hit.
void BulletLogic::OnDamage(DamageInfo damageInfo) {
    HOTFIX_HOOK(Method::OnDamage, void, this, damageInfo);
    const int32_t before = m_Hp;
    m_Hp = std::max(m_Hp - 1, 0);
    if (before <= 1) {
        SetDisappear(EBulletDisappearReason::HpZero);
    }
}

// A bullet is an IFighter but has no config id, so code that walks over mixed fighters must not
// ask it for one. GetFightersInView throws in the same way.
int32_t BulletLogic::ConfigID() const {
    HOTFIX_HOOK(Method::ConfigID, int32_t, const_cast<BulletLogic*>(this));
    throw NotImplementedException("子弹不实现IFighter Size接口");
}

void BulletLogic::GetFightersInView(ERelationType, const std::vector<EFighterType>&, ListRecycle<IFighter*>&) {
    HOTFIX_HOOK(Method::GetFightersInView, void, this);
    throw NotImplementedException("BulletLogic.GetFightersInView is not implemented");
}

// Picks the hit test by bullet type; FanWei and BaoPo share the area checker. The caller owns the
// result. An unknown type is logged and gives null, and Update then flies the bullet without hit
// checks.
DamageChecker* BulletLogic::CreateDamagerChecker(const BulletDamageCheckerData& damagerCheckData,
                                                 EBulletType bulletType, uint32_t bulletBlackSrl) {
    HOTFIX_HOOK(Method::CreateDamagerChecker, DamageChecker*, this,
                const_cast<BulletDamageCheckerData*>(&damagerCheckData), bulletType, bulletBlackSrl);
    auto& pools = BrennoAsset::ObjectPoolManager::Instance();
    DamageChecker* checker = nullptr;
    switch (bulletType) {
        case EBulletType::FanWei:
        case EBulletType::BaoPo: checker = pools.SpawnClass<AreaDamageChecker>(); break;
        case EBulletType::ChuanTou: checker = pools.SpawnClass<AcrossDamageChecker>(); break;
        case EBulletType::ZhiJi: checker = pools.SpawnClass<Point2PointChecker>(); break;
        default:
            Log::err(fmt::format("创建DamagerChecker失败 bulletType={0}", static_cast<int32_t>(bulletType)));
            return nullptr;
    }
    checker->Init(damagerCheckData, this, bulletBlackSrl);
    return checker;
}

// Returns the bullet to its unused state. Init does not reset the flight time, the running flag or
// the event timers, so one left out here would carry over into the next bullet.
void BulletLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_AttackPriorityTargetSrl = 0;
    m_HealTargetPrioritySrl = 0;
    m_Srl = 0;
    m_ExistTime = 0;
    m_Pos = engine::Vector2::zero();
    m_Dir = engine::Vector2::zero();
    // The None reason clears the exist flag without running any event.
    SetDisappear(EBulletDisappearReason::None);
    m_TargetSrl = 0;
    // The movement and the checker were set up from records inside m_BulletAttrData, so they are
    // released before it.
    m_Movement.reset();
    m_DamageChecker.reset();
    m_BulletAttrData.reset();
    m_SkillAttrData.reset();
    m_DamageTargetTypes.reset();
    m_BuffComponent.reset();
    if (m_Shape) {
        BrennoAsset::ObjectPoolManager::Instance().DespawnClass(m_Shape);
        m_Shape = nullptr;
    }
    m_Caster.reset();
    m_BattleAttrData.reset();
    m_SkillConfig.reset();
    m_IsRunning = false;
    m_EventIntervalTime = 0;
    m_EventDelayTime = 0;
    m_SeparateAngle = 0;
    for (auto& [condition, events] : m_BulletEventDic) {
        // The lists do not own their events, so each one is returned by hand before its list is
        // emptied and dropped.
        for (BulletEvent* event : events->List()) {
            BrennoAsset::ObjectPoolManager::Instance().DespawnClass(event);
        }
        events->Clear();
    }
    m_BulletEventDic.Clear();
    m_Hp = 0;
    m_AcrossCount = 0;
    m_PassTime = 0;
    m_DelayTime = 0;
    m_RoundRadius = 0;
}

}  // namespace game
