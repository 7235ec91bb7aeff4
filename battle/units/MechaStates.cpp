/*
 * Drives the robot form step by step: patrol until something is found, close in, fight, back away,
 * or circle a target. A state acts no further once it has called ChangeState, so the method ends
 * there. Two serials on the plane are shared between the states: AttackTargetSrl is what it shoots
 * at, RotateTargetSrl what it circles, and the two may differ. Serials are looked up again when
 * needed, since a fighter can vanish between steps. The fighting states share skill use, aiming
 * and animation in MechaBaseState.
 */
#include "battle/units/MechaStates.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IFighter.h"
#include "battle/core/RandomUtils.h"
#include "battle/core/RelationManager.h"
#include "battle/core/SceneLogicCtrl.h"
#include "battle/units/PlaneBase.h"
#include "battle/units/PlaneAnimation.h"
#include "battle/units/PlaneData.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/PlaneStateMethodNumbers.h"
#include "battle/units/RunPresenter.h"
#include "battle/core/VectorRotate.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

constexpr int32_t kCheckAngleInterval = 500;
constexpr float kReAimAngle = 30.0f;
constexpr float kRingReach = 2.0f;

FighterLogicColletion* Registry() { return AirShipBattleMgr::Instance().GetFighterLogicCollection(); }

IFighter* Registered(uint32_t srl) {
    IFighter* fighter = nullptr;
    FighterLogicColletion* registry = Registry();
    return registry != nullptr && registry->TryGetFighter(srl, fighter) ? fighter : nullptr;
}

const CSV::CSVMechaBehaviorArgsConfig* Behaviour(const PlaneBase& form) { return form.AiConfig().get(); }

// A hostile target closer than the range (squared distances, strict).
bool HostileWithin(const PlaneBase& form, const IFighter& target, float range) {
    // At range 10 a distance of 10 does not count (100 < 100 is false), and range 0, the fallback
    // without a behaviour row, matches nothing.
    return (target.Pos() - form.Pos()).sqrMagnitude() < range * range && target.FactionType() != form.FactionType();
}

// Answers true when the registry or the plane data is missing, so a robot is held back only by a
// no for its owner.
bool NomalAttack(const PlaneBase& form) {
    FighterLogicColletion* registry = Registry();
    return registry == nullptr || form.PlaneData() == nullptr || registry->GetNomalAttack(form.PlaneData()->OwnerSrl());
}

// The side a robot faces toward a direction: right when it points right, else left.
engine::Vector2 FacingOf(engine::Vector2 toTarget) {
    return toTarget.x > 0.0f ? engine::Vector2::right() : engine::Vector2::left();
}

}  // namespace

// MechaPatrolState

void MechaPatrolState::Enter() {
    HOTFIX_HOOK(methods::MechaPatrolState::Enter, void, this);
    PlaneBaseState::Enter();
    if (LandIfLanding()) {
        return;
    }
    // FindEnemy has already changed the state here; going on would pick a patrol point and start
    // the idle animation for a state that was left.
    if (FindEnemy()) {
        return;
    }
    NextPatrolPoint(m_targetPos);
    PlaneAnimation::Play(*m_Plane, Behaviour(*m_Plane) ? Behaviour(*m_Plane)->sIdle : std::nullopt, true,
                         PlaneAnimation::IdleTrack);
}

void MechaPatrolState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::MechaPatrolState::Update, void, this, deltaTime);
    if (!m_Plane->CheckIsCanMove() || LandIfLanding()) {
        return;
    }
    PatrolToward(m_targetPos, deltaTime);
    if (!m_Plane->CheckTargetSrlIsExist()) {
        FindEnemy();
    }
}

bool MechaPatrolState::FindEnemy() {
    if (!FindAttackTarget(0.0f)) {
        return false;
    }
    ChangeState("PursueEnemyState");
    return true;
}

// MechaPursueEnemyState

void MechaPursueEnemyState::Enter() {
    HOTFIX_HOOK(methods::MechaPursueEnemyState::Enter, void, this);
    PlaneBaseState::Enter();
    // A running cast keeps its own animation; the move animation would replace it on the action
    // track.
    if (m_Plane->GetSkillCmp() != nullptr && m_Plane->GetSkillCmp()->CheckSkillInCasting()) {
        return;
    }
    if (LandIfLanding()) {
        return;
    }
    PlaneAnimation::Play(*m_Plane, Behaviour(*m_Plane) ? Behaviour(*m_Plane)->sMove : std::nullopt, true,
                         PlaneAnimation::ActionTrack);
}

void MechaPursueEnemyState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::MechaPursueEnemyState::Update, void, this, deltaTime);
    IFighter* target = PursueAttackTarget(deltaTime);
    if (target == nullptr) {
        return;
    }
    int32_t skillID = 0;
    SkillComponent* skills = m_Plane->GetSkillCmp();
    // A usable skill wins over keeping distance: the avoid range is tested only while no skill
    // fits the target. The skill is not cast here, only found.
    if (skills != nullptr && skills->TryGetValidSkillByTarget(*target, skillID)) {
        ChangeState(NomalAttack(*m_Plane) ? "AttackState" : "MechaNotAllowedState");
        return;
    }
    if (HostileWithin(*m_Plane, *target, Behaviour(*m_Plane) ? Behaviour(*m_Plane)->fAvoidRange : 0.0f)) {
        ChangeState("AvoidState");
    }
}

// MechaBaseState

void MechaBaseState::Enter() {
    HOTFIX_HOOK(methods::MechaBaseState::Enter, void, this);
    PlaneBaseState::Enter();
    m_CurSkillAnim.clear();
    // The listener lives from Enter to Exit; without the matching Exit the event would go on
    // calling a state that is no longer active.
    GameEventCenter::Instance().RegisterEvent(GameEventID::BulletTargetChanged,
                                              ENGINE_DELEGATE(this, &MechaBaseState::OnBulletTargetChanged));
}

void MechaBaseState::Exit() {
    HOTFIX_HOOK(methods::MechaBaseState::Exit, void, this);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::BulletTargetChanged,
                                                ENGINE_DELEGATE(this, &MechaBaseState::OnBulletTargetChanged));
}

void MechaBaseState::OnBulletTargetChanged(uint32_t ownerSrl, uint32_t targetSrl) {
    HOTFIX_HOOK(methods::MechaBaseState::OnBulletTargetChanged, void, this, ownerSrl, targetSrl);
    if (m_Plane == nullptr || ownerSrl != m_Plane->Plane()->Srl()) {
        return;
    }
    m_Plane->AttackTargetSrl = targetSrl;
    if (IFighter* target = Registered(targetSrl)) {
        SetDirAndPlayAnim(target, true);
    }
}

// The target must not be null. AttackTargetSrl is set before the cast is tried and stays set when
// it fails. The animation comes after the cast because SetDirAndPlayAnim finds the skill row
// through CastingSkillID.
bool MechaBaseState::UseSkill(int32_t skillID, IFighter* target) {
    HOTFIX_HOOK(methods::MechaBaseState::UseSkill, bool, this, skillID, target);
    m_Plane->AttackTargetSrl = target->Srl();
    SkillComponent* skills = m_Plane->GetSkillCmp();
    if (skills == nullptr || !skills->UseSkillByID(skillID, target->Srl())) {
        return false;
    }
    SetDirAndPlayAnim(target, false);
    return true;
}

// Angle off the horizontal, 0 to 90, the same for up and down: a target at (3, 4) from the robot
// gives about 53, and so does (-3, -4).
float MechaBaseState::GetDirTargetAngle(const IFighter& target) const {
    HOTFIX_HOOK(methods::MechaBaseState::GetDirTargetAngle, float, const_cast<MechaBaseState*>(this),
                const_cast<IFighter*>(&target));
    const engine::Vector2 v = (target.Pos() - m_Plane->Pos()).normalized();
    return engine::Vector2::Angle(v, FacingOf(v));
}

// Turns the robot to the target's side, even when no skill row is found, then builds the animation
// name. A base name ending in '_' gets a direction word and a step of 30 degrees: with a base of
// fire_, a target 40 degrees up gives fire_up30, 80 degrees down gives fire_down90, and one within
// 15 degrees of level gives fire_0. Other base names are used as they are.
void MechaBaseState::SetDirAndPlayAnim(IFighter* target, bool isChangeTarget) {
    HOTFIX_HOOK(methods::MechaBaseState::SetDirAndPlayAnim, void, this, target, isChangeTarget);
    const engine::Vector2 v = (target->Pos() - m_Plane->Pos()).normalized();
    const engine::Vector2 facing = FacingOf(v);
    m_Plane->SetDir(facing);
    SkillComponent* skills = m_Plane->GetSkillCmp();
    CSV::CSVSkillConfig_N::Ptr skill =
        skills != nullptr ? CSV::CSVSkillConfig_N::Get(skills->CastingSkillID()) : nullptr;
    if (!skill) {
        // Nothing cast yet (a bullet of the aircraft form may turn the robot): no animation.
        return;
    }
    const std::string base = skill->sAnimName.value_or(std::string());
    std::string name = base;
    if (!base.empty() && base.back() == '_') {
        const float angle = engine::Vector2::Angle(v, facing);
        const bool degenerate = engine::Mathf::Sqrt(v.sqrMagnitude() * facing.sqrMagnitude()) < 1e-15f;
        const char* word = v.y > 0.0f ? "up" : (v.y < 0.0f ? "down" : "");
        int32_t number = 0;
        // The bounds lie halfway between the steps 0, 30, 60 and 90, and each belongs to the lower
        // step: 45 gives 30, 46 gives 60.
        if (degenerate || angle <= 15.0f || angle > 90.0f) {
            word = "";
        } else if (angle <= 45.0f) {
            number = 30;
        } else if (angle <= 75.0f) {
            number = 60;
        } else {
            number = 90;
        }
        name = fmt::format("{0}{1}{2}", base, word, number);
    }
    if (name == m_CurSkillAnim) {
        return;
    }
    const uint32_t srl = m_Plane->Plane()->Srl();
    const float endTime = static_cast<float>(skill->iAnimTime) / 1000.0f;
    RunPresenter(EBattleFieldPresenterFunc::SpinePlayAnimation, srl, name, false, PlaneAnimation::IdleTrack,
                 PlaneAnimation::NoEndTime);
    const std::string start = skill->sStartAnim.value_or(std::string());
    // A change of target leaves out the start animation and puts the aimed one on the track at
    // once. A new cast plays the start animation first and queues the aimed one behind it on the
    // same track.
    if (isChangeTarget || start.empty()) {
        RunPresenter(EBattleFieldPresenterFunc::SpinePlayAnimation, srl, name, true, PlaneAnimation::ActionTrack,
                     endTime);
    } else {
        RunPresenter(EBattleFieldPresenterFunc::SpinePlayAnimation, srl, start, false, PlaneAnimation::ActionTrack,
                     PlaneAnimation::NoEndTime);
        RunPresenter(EBattleFieldPresenterFunc::SpineAddAnimation, srl, name, true, PlaneAnimation::ActionTrack, 0.0f,
                     endTime);
    }
}

bool MechaBaseState::IsCasting() const {
    return m_Plane->GetSkillCmp() != nullptr && m_Plane->GetSkillCmp()->CheckSkillInCasting();
}

// Re-aims during a cast. Time is collected until it reaches 500, and the call after that does the
// check and resets it: with 100 ms steps five calls count and the sixth checks. With counterFirst
// the time runs on without a target; otherwise the count stands still until the target is back.
void MechaBaseState::CheckAngle(int32_t deltaTime, bool counterFirst) {
    HOTFIX_HOOK(methods::MechaBaseState::CheckAngle, void, this, deltaTime, counterFirst);
    IFighter* target = Registered(m_Plane->AttackTargetSrl);
    if (!counterFirst && target == nullptr) {
        return;
    }
    if (m_LastCheckAngleTime < kCheckAngleInterval) {
        m_LastCheckAngleTime += deltaTime;
        return;
    }
    m_LastCheckAngleTime = 0;
    if (target == nullptr) {
        return;
    }
    const float angle = GetDirTargetAngle(*target);
    // m_LastAngle moves only when a re-aim happens, so small changes add up: from 0, an angle of
    // 20 does nothing and a later 35 re-aims.
    if (engine::Mathf::Abs(angle - m_LastAngle) >= kReAimAngle) {
        m_LastAngle = angle;
        SetDirAndPlayAnim(target, true);
    }
}

// Shooting for the states that move around a ring. While a cast runs only the aim is followed;
// otherwise a skill and a target are looked up, and that target may be another fighter than the
// one circled.
void MechaBaseState::FightWhileCircling(int32_t deltaTime) {
    if (IsCasting()) {
        CheckAngle(deltaTime, false);
        return;
    }
    int32_t skillID = 0;
    IFighter* target = nullptr;
    SkillComponent* skills = m_Plane->GetSkillCmp();
    if (skills != nullptr && skills->TryGetValidSkillInfoInSkillRange(skillID, target, m_Plane->AttackTargetSrl, 0) &&
        target != nullptr) {
        m_Plane->AttackTargetSrl = target->Srl();
        UseSkill(skillID, target);
    }
}

// MechaAttackState

void MechaAttackState::Enter() {
    HOTFIX_HOOK(methods::MechaAttackState::Enter, void, this);
    MechaBaseState::Enter();
    m_CurOutFightTime = 0;
    m_OutFightTime = engine::Mathf::ToInt32Truncate(CSV::CSVGlobalParam::GetNumberByKey("MechaOutOfWar"));
}

// The order of the tests matters: a running cast goes on even if the target has gone, then come a
// lost target, a target too close, and a usable skill. The time out of fight grows only when a
// step passes all of these: with a limit of 3000 and 100 ms steps, the thirtieth such step without
// a skill in between goes back to patrol.
void MechaAttackState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::MechaAttackState::Update, void, this, deltaTime);
    if (deltaTime <= 0) {
        return;
    }
    if (IsCasting()) {
        CheckAngle(deltaTime, true);
        return;
    }
    if (!m_Plane->CheckTargetSrlIsExist()) {
        m_Plane->AttackTargetSrl = 0;
        ChangeState("PatrolState");
        return;
    }
    IFighter* target = m_Plane->GetAttackTarget();
    if (HostileWithin(*m_Plane, *target, Behaviour(*m_Plane) ? Behaviour(*m_Plane)->fAvoidRange : 0.0f)) {
        ChangeState("AvoidState");
        return;
    }
    int32_t skillID = 0;
    IFighter* skillTarget = nullptr;
    SkillComponent* skills = m_Plane->GetSkillCmp();
    if (skills != nullptr && skills->TryGetValidSkillInfoInSkillRange(skillID, skillTarget, 0, 0) &&
        skillTarget != nullptr) {
        m_CurOutFightTime = 0;
        OnValidSkill(skillID, skillTarget);
        return;
    }
    m_CurOutFightTime += deltaTime;
    if (m_CurOutFightTime >= m_OutFightTime) {
        ChangeState("PatrolState");
    }
}

void MechaAttackState::OnValidSkill(int32_t skillID, IFighter* target) {
    HOTFIX_HOOK(methods::MechaAttackState::OnValidSkill, void, this, skillID, target);
    UseSkill(skillID, target);
}

void MechaAttackState::Clear() {
    HOTFIX_HOOK(methods::MechaAttackState::Clear, void, this);
    MechaBaseState::Clear();
    m_LastAngle = 0.0f;
    m_LastCheckAngleTime = 0;
}

// Does nothing, so a usable skill is seen but not cast here.
void MechaNotAllowedState::OnValidSkill(int32_t skillID, IFighter* target) {
    HOTFIX_HOOK(methods::MechaNotAllowedState::OnValidSkill, void, this, skillID, target);
}

// MechaAvoidState

void MechaAvoidState::Enter() {
    HOTFIX_HOOK(methods::MechaAvoidState::Enter, void, this);
    MechaBaseState::Enter();
    if (!IsCasting()) {
        PlaneAnimation::Play(*m_Plane, Behaviour(*m_Plane) ? Behaviour(*m_Plane)->sBack : std::nullopt, true,
                             PlaneAnimation::ActionTrack);
    }
}

// Backs straight down until the target is at least fOutRange away, shooting on the way. That range
// needs to exceed the fAvoidRange that leads here: with 10 to enter and 8 to leave, a target at 9
// would send the robot to and fro between two states.
void MechaAvoidState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::MechaAvoidState::Update, void, this, deltaTime);
    if (!m_Plane->CheckIsCanMove()) {
        return;
    }
    if (!m_Plane->CheckTargetSrlIsExist()) {
        ChangeState("PatrolState");
        return;
    }
    IFighter* target = m_Plane->GetAttackTarget();
    const float outSpeed = m_Plane->Config() ? m_Plane->Config()->fOutSpeed : 0.0f;
    const float step = outSpeed * static_cast<float>(deltaTime) * 0.001f;
    const SceneLogicCtrl* scene = AirShipBattleMgr::Instance().GetSceneLogicCtrl();
    const float bottom = scene != nullptr ? scene->BottomLeft().y : m_Plane->Pos().y - step;
    const engine::Vector2 pos = m_Plane->Pos();
    // Only y changes. From y 12 with a step of 10 and a floor of 5 the robot stops at 5, not 2.
    const engine::Vector2 next(pos.x, engine::Mathf::Max(pos.y - step, bottom));
    SetEntityPos(next);
    const float outRange = Behaviour(*m_Plane) ? Behaviour(*m_Plane)->fOutRange : 0.0f;
    if ((target->Pos() - next).sqrMagnitude() < outRange * outRange) {
        int32_t skillID = 0;
        SkillComponent* skills = m_Plane->GetSkillCmp();
        if (skills != nullptr && skills->TryGetValidSkillByTarget(*target, skillID)) {
            UseSkill(skillID, target);
        }
        return;
    }
    ChangeState(NomalAttack(*m_Plane) ? "AttackState" : "MechaNotAllowedState");
}

// MechaRotatePatrolState

void MechaRotatePatrolState::Enter() {
    HOTFIX_HOOK(methods::MechaRotatePatrolState::Enter, void, this);
    PlaneBaseState::Enter();
    if (LandIfLanding()) {
        return;
    }
    if (RingSearch()) {
        ChangeState("PursueEnemyState");
        return;
    }
    m_ViewRange = Behaviour(*m_Plane) ? Behaviour(*m_Plane)->fViewRange : 0.0f;
    NextPatrolPoint(m_TargetPos);
    PlaneAnimation::Play(*m_Plane, Behaviour(*m_Plane) ? Behaviour(*m_Plane)->sIdle : std::nullopt, true,
                         PlaneAnimation::IdleTrack);
}

void MechaRotatePatrolState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::MechaRotatePatrolState::Update, void, this, deltaTime);
    if (!m_Plane->CheckIsCanMove() || LandIfLanding()) {
        return;
    }
    if (!m_Plane->CheckTargetSrlIsExist() && RingSearch()) {
        ChangeState("PursueEnemyState");
        return;
    }
    PatrolToward(m_TargetPos, deltaTime);
}

void MechaRotatePatrolState::Clear() {
    HOTFIX_HOOK(methods::MechaRotatePatrolState::Clear, void, this);
    PlaneBaseState::Clear();
    m_ViewRange = 0.0f;
    m_TargetPos = engine::Vector2::zero();
}

// Looks around the robot for hostile monsters and ships and makes one of them, taken at random,
// the centre to circle. Only RotateTargetSrl is written, and a failed search leaves the old centre
// in place.
bool MechaRotatePatrolState::RingSearch() {
    HOTFIX_HOOK(methods::MechaRotatePatrolState::RingSearch, bool, this);
    FighterLogicColletion* registry = Registry();
    if (registry == nullptr) {
        return false;
    }
    ListRecycle<IFighter*> found;
    registry->GetFightersInRangeByType(m_Plane->Pos(), m_ViewRange,
                                       RelationManager::CalFaction(m_Plane->FactionType(), ERelationType::Enemy),
                                       {EFighterType::Monster, EFighterType::AirShip}, found, true);
    if (found.Count() == 0) {
        return false;
    }
    m_Plane->RotateTargetSrl = found[RandomUtils::RandomRange(0, found.Count() - 1)]->Srl();
    return true;
}

// MechaApproachTargetState

void MechaApproachTargetState::Enter() {
    HOTFIX_HOOK(methods::MechaApproachTargetState::Enter, void, this);
    MechaBaseState::Enter();
    m_LastCheckAngleTime = 0;
    m_LastAngle = 0.0f;
    m_CirlePathRadius = Behaviour(*m_Plane) ? static_cast<float>(Behaviour(*m_Plane)->iCircleRange) : 0.0f;
}

// Moves straight to the ring of radius iCircleRange around the circled fighter, from either side.
// With radius 50, a robot at distance 60 moves in, one at 40 moves out, and one at 49 is within 2
// of the ring and starts circling.
void MechaApproachTargetState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::MechaApproachTargetState::Update, void, this, deltaTime);
    if (!m_Plane->CheckIsCanMove()) {
        return;
    }
    const IFighter* circled = Registered(m_Plane->RotateTargetSrl);
    if (circled == nullptr) {
        ChangeState("PatrolState");
        return;
    }
    const engine::Vector2 pos = m_Plane->Pos();
    const float distance = engine::Vector2::Distance(circled->Pos(), pos);
    if (engine::Mathf::Abs(distance - m_CirlePathRadius) < kRingReach) {
        ChangeState("RotateTargetState");
        return;
    }
    const engine::Vector2 u = (circled->Pos() - pos).normalized();
    const float sq = distance * distance;
    const float radiusSq = m_CirlePathRadius * m_CirlePathRadius;
    const float sense = sq > radiusSq ? 1.0f : (sq < radiusSq ? -1.0f : 0.0f);
    const engine::Vector2 heading = u * sense;
    // Set before fighting: using a skill turns the robot left or right, which this heading would
    // undo if it came later.
    SetEntityDir(heading);
    SetEntityPos(pos + ((heading * m_Plane->Speed()) * static_cast<float>(deltaTime)) * 0.001f);
    FightWhileCircling(deltaTime);
}

// MechaRotateTargetState

void MechaRotateTargetState::Enter() {
    HOTFIX_HOOK(methods::MechaRotateTargetState::Enter, void, this);
    MechaBaseState::Enter();
    if (LandIfLanding()) {
        return;
    }
    m_CurCheckTime = 0;
    m_LastCheckAngleTime = 0;
    m_LastAngle = 0.0f;
    const CSV::CSVMechaBehaviorArgsConfig* row = Behaviour(*m_Plane);
    m_CircleRangeMax = row ? static_cast<float>(row->iCircleRangeMax) : 0.0f;
    m_CircleRangeMin = row ? static_cast<float>(row->iCircleRangeMin) : 0.0f;
    m_CircleRangeInterval = row ? row->fCircleRangeInterval : 0.0f;
    m_AlarmCheckerID = row ? row->iCheckerId : 0;
    m_InCheckRangeFighters.Clear();
    if (Registered(m_Plane->RotateTargetSrl) == nullptr) {
        ChangeState("PatrolState");
        return;
    }
    // Loaded before CalBulletAlarm, which reads it; without the row the alarm stays 0 and the
    // robot holds its place while it shoots.
    m_AlarmCheckerConfig = CSV::CSVAlarmCheckerConfig::Get(m_AlarmCheckerID);
    if (!m_AlarmCheckerConfig) {
        Log::err(fmt::format("CSVAlarmCheckerConfig has no row {0}: the robot circles without its bullet alarm",
                             m_AlarmCheckerID));
    }
    // The order is fixed: NewRingPoint turns by m_RotateClock, so the alarm has to be known first.
    m_RotateClock = CalBulletAlarm();
    m_DestPos = NewRingPoint();
}

void MechaRotateTargetState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::MechaRotateTargetState::Update, void, this, deltaTime);
    if (!m_Plane->CheckIsCanMove() || LandIfLanding()) {
        return;
    }
    const IFighter* circled = Registered(m_Plane->RotateTargetSrl);
    if (circled == nullptr) {
        ChangeState("PatrolState");
        return;
    }
    const float d2 = (circled->Pos() - m_Plane->Pos()).sqrMagnitude();
    const float min2 = m_CircleRangeMin * m_CircleRangeMin;
    const float max2 = m_CircleRangeMax * m_CircleRangeMax;
    // Leaves only when clearly off the ring. The slack of 1 is on squared distances: with limits
    // 10 and 20 the robot stays for squares from 99 to 401, about 9.95 to 20.02.
    if ((d2 < min2 && engine::Mathf::Abs(d2 - min2) > 1.0f) || (d2 > max2 && engine::Mathf::Abs(d2 - max2) > 1.0f)) {
        ChangeState("PursueEnemyState");
        return;
    }
    if (m_AlarmCheckerConfig) {
        m_CurCheckTime += deltaTime;
        if (m_CurCheckTime >= m_AlarmCheckerConfig->iCheckInterval) {
            // Keeps the remainder so the checks hold their pace: at an interval of 200, 190 plus a
            // 33 ms step is 223 and leaves 23.
            m_CurCheckTime -= m_AlarmCheckerConfig->iCheckInterval;
            const float alarm = CalBulletAlarm();
            // Exact comparison works because the alarm is one of 0, 1 and -1. An unchanged alarm
            // keeps the present point.
            if (alarm != m_RotateClock) {
                m_RotateClock = alarm;
                m_DestPos = NewRingPoint();
            }
        }
    }
    // At 0 the robot stands still. Otherwise it heads for its point and, once within 1 of it,
    // takes the next one further round, so short hops make up the circling.
    if (m_RotateClock != 0.0f) {
        if ((m_DestPos - m_Plane->Pos()).sqrMagnitude() < 1.0f) {
            m_DestPos = NewRingPoint();
        }
        const engine::Vector2 dir = (m_DestPos - m_Plane->Pos()).normalized();
        SetEntityPos(m_Plane->Pos() + ((dir * static_cast<float>(deltaTime)) * m_Plane->Speed()) * 0.001f);
    }
    FightWhileCircling(deltaTime);
}

// Gathers the enemy fighters of m_CheckFighterTypes around the robot and turns them into a
// direction of travel. Only positions go to AlarmOf, and the list is emptied before returning, so
// no fighter pointer is kept for the next step.
float MechaRotateTargetState::CalBulletAlarm() {
    HOTFIX_HOOK(methods::MechaRotateTargetState::CalBulletAlarm, float, this);
    const IFighter* circled = Registered(m_Plane->RotateTargetSrl);
    FighterLogicColletion* registry = Registry();
    m_InCheckRangeFighters.Clear();
    if (circled == nullptr || registry == nullptr || !m_AlarmCheckerConfig) {
        return 0.0f;
    }
    const engine::Vector2 o = m_Plane->Pos();
    registry->GetFightersInRangeByType(o, m_AlarmCheckerConfig->fViewRange,
                                       RelationManager::CalFaction(m_Plane->FactionType(), ERelationType::Enemy),
                                       m_CheckFighterTypes, m_InCheckRangeFighters, true);
    std::vector<engine::Vector2> bullets;
    for (int32_t i = 0; i < m_InCheckRangeFighters.Count(); ++i) {
        bullets.push_back(m_InCheckRangeFighters[i]->Pos());
    }
    m_InCheckRangeFighters.Clear();
    return AlarmOf(circled->Pos(), o, bullets, m_AlarmCheckerConfig->iAlarmNum);
}

// Splits the bullets by the line from the robot to the circled fighter. Neither side above
// alarmNum gives 0; else 1 when the right side has more, and -1 otherwise. With alarmNum 3, 5
// right and 2 left give 1, 3 and 3 give 0, and 4 and 4 give -1.
float MechaRotateTargetState::AlarmOf(engine::Vector2 circled, engine::Vector2 own,
                                      const std::vector<engine::Vector2>& bullets, int32_t alarmNum) {
    HOTFIX_HOOK(methods::MechaRotateTargetState::AlarmOf, float, circled, own, bullets, alarmNum);
    const engine::Vector2 t = circled;
    const engine::Vector2 o = own;
    int32_t right = 0;
    int32_t left = 0;
    for (const engine::Vector2 b : bullets) {
        // Sign of the cross product. With the robot at (0, 0) and the circled fighter at (0, 10),
        // a bullet at (1, 5) gives 10 and is right; one exactly on the line gives 0 and counts as
        // left.
        if ((t.y - o.y) * (b.x - o.x) - (t.x - o.x) * (b.y - o.y) > 0.0f) {
            ++right;
        } else {
            ++left;
        }
    }
    if (right <= alarmNum && left <= alarmNum) {
        return 0.0f;
    }
    return right > left ? 1.0f : -1.0f;
}

// Takes the robot's present bearing from the centre, turns it by the clock times
// fCircleRangeInterval degrees and goes out a random distance between the two limits. With an
// interval of 20, clock 1 turns by 20, clock -1 by -20, and clock 0 keeps the bearing. Without a
// centre it is the robot's own position.
engine::Vector2 MechaRotateTargetState::NewRingPoint() const {
    HOTFIX_HOOK(methods::MechaRotateTargetState::NewRingPoint, engine::Vector2,
                const_cast<MechaRotateTargetState*>(this));
    const IFighter* circled = Registered(m_Plane->RotateTargetSrl);
    if (circled == nullptr) {
        return m_Plane->Pos();
    }
    const engine::Vector2 w =
        RotateByDegrees((m_Plane->Pos() - circled->Pos()).normalized(), m_RotateClock * m_CircleRangeInterval);
    const float r = RandomUtils::RandomRange(m_CircleRangeMin, m_CircleRangeMax);
    return circled->Pos() + w * r;
}

void MechaRotateTargetState::Clear() {
    HOTFIX_HOOK(methods::MechaRotateTargetState::Clear, void, this);
    MechaBaseState::Clear();
    // Drops the row and the fighter pointers so that a state used again starts without them.
    m_AlarmCheckerConfig = nullptr;
    m_InCheckRangeFighters.Clear();
}

}  // namespace game
