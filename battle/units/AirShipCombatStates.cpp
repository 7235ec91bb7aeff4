/*
 * Runs the combat states of a ship's AI, each of which moves the ship through SetPosAndDir and
 * asks for its successor by name through Change. The usual path goes from separation to target
 * selection, approach and circling; a collision, the joystick or a lost target leads away from it
 * and back. The states share m_Context, which carries the target's serial and the turning sense
 * that a bounce leaves for the circling state. A mother ship also passes its target on to its
 * sub-ships. Code that calls Change stops there for the tick, so a state being left does not move
 * the ship as well.
 */
#include "battle/units/AirShipCombatStates.h"

#include "battle/core/IFighter.h"
#include <cmath>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/RandomUtils.h"
#include "battle/core/RelationManager.h"
#include "battle/units/AirShipAIContext.h"
#include "battle/units/AirShipData.h"
#include "battle/units/AirShipLogic.h"
#include "battle/units/UnitsMethodNumbers.h"
#include "battle/core/VectorRotate.h"
#include "battle/weapons/BuffComponent.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVSubShipConfig.h"
#include "core/log/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

// ECtrlFlag LimitMove.
constexpr int32_t kLimitMove = 2;

// Speed is in units per second and deltaTime in milliseconds, hence the factor 0.001: speed 4 over
// 50 ms covers 0.2 units when dir has length 1.
engine::Vector2 Ahead(engine::Vector2 pos, engine::Vector2 dir, float speed, int32_t deltaTime) {
    return pos + ((dir * speed) * static_cast<float>(deltaTime)) * 0.001f;
}

// Gives 0 for exactly 0, so a ship standing precisely on its circle is pushed neither in nor out.
float SignOf(float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); }

// Null for a ship that is not an AirShipLogic. The states take this to mean there are no sub-ships
// to command and skip those steps.
AirShipLogic* AsMother(AirShipBase& ship) { return dynamic_cast<AirShipLogic*>(&ship); }

}  // namespace

// AirShipSeparationState

void AirShipSeparationState::Leave() const {
    // Under Follow the ship must bypass target selection: outside PVE the search there logs an
    // error for this tactic and finds nothing.
    Change(Ship().Tactics() == EShipTactics::Follow ? "FollowTeammateState" : "SelectTargetState");
}

void AirShipSeparationState::Enter() {
    HOTFIX_HOOK(methods::AirShipSeparationState::Enter, void, this);
    m_Time = 0.0f;
    m_CurTime = 0;
    // Drops any earlier target so that the selection after the separation starts afresh.
    m_Context->TargetSrl = 0;
    AirShipLogic* mother = AsMother(Ship());
    if (mother == nullptr || mother->SubShipList().empty()) {
        Leave();
        return;
    }
    // The list holds serials, so the ship is looked up in the registry and may be missing there.
    // The first sub-ship alone sets the duration; if it or its row is missing, m_Time stays 0.
    auto* first = Registry() != nullptr
                      ? dynamic_cast<AirShipBase*>(Registry()->GetAirShipBySrl(mother->SubShipList().front()))
                      : nullptr;
    if (first != nullptr) {
        if (CSV::CSVSubShipConfig::Ptr row = CSV::CSVSubShipConfig::Get(first->AirShipData()->SubShipID)) {
            m_Time = static_cast<float>(row->iTime);
        }
    }
}

void AirShipSeparationState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::AirShipSeparationState::Update, void, this, deltaTime);
    // The time is tested before it is advanced, so the step that crosses the limit still moves the
    // ship. With m_Time 100 and steps of 40 the ship moves at 0, 40 and 80 and leaves at 120; with
    // m_Time 0 it moves once.
    if (static_cast<float>(m_CurTime) > m_Time) {
        Leave();
        return;
    }
    m_CurTime += deltaTime;
    AirShipBase& ship = Ship();
    ship.SetPosAndDir(Ahead(ship.Pos(), ship.Dir(), m_Speed, deltaTime), ship.Dir());
}

// AirShipSelectTargetState

void AirShipSelectTargetState::Enter() {
    HOTFIX_HOOK(methods::AirShipSelectTargetState::Enter, void, this);
    if (AirShipLogic* mother = AsMother(Ship())) {
        // The tactic is copied on entry and used for the whole stay, so a change made meanwhile
        // takes effect on the next entry. Only Master and Supply seek a target of their own kind;
        // other tactics take the plain nearest one.
        m_Tactics = mother->Tactics();
        m_UseTacticsAttackTargetSrl = m_Tactics == EShipTactics::Master || m_Tactics == EShipTactics::Supply;
    }
    // SelectTarget comes first because it may itself have switched to BuildupState; its false
    // result then stops a second change from being requested here.
    if (SelectTarget() && Target() != nullptr) {
        Change("ApproachTargetState");
    }
}

void AirShipSelectTargetState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::AirShipSelectTargetState::Update, void, this, deltaTime);
    if (!SelectTarget()) {
        return;
    }
    // The joystick outranks a found target, so a player steering the ship is not pulled into the
    // approach.
    if (CheckJoystickReady()) {
        Change("JoystickAIState");
    } else if (Target() != nullptr) {
        Change("ApproachTargetState");
    }
}

bool AirShipSelectTargetState::SelectTarget() {
    // A target that still resolves is kept, so the ship does not hop to another enemy that happens
    // to come nearer.
    if (Target() != nullptr) {
        return true;
    }
    const uint32_t target = GetTacticsAndNearestTarget();
    AirShipBase& ship = Ship();
    AirShipLogic* mother = AsMother(ship);
    if (m_UseTacticsAttackTargetSrl) {
        if (target == 0) {
            // Two cases of "nothing found" are kept apart. If such a target was found before, the
            // tactic is used up and the ship falls back to Free; if none was ever found, it stays
            // here and goes on looking.
            if (m_HadFindTacticsTarget) {
                ship.SetTactics(EShipTactics::Free);
                ship.SetAttackPriorityTargetSrl(0);
                Change("BuildupState");
                return false;
            }
            return true;
        }
        // Only Clear resets this flag, so it survives leaving the state. That is how a target lost
        // during approach or circling is noticed when the ship comes back here.
        m_HadFindTacticsTarget = true;
        m_Context->TargetSrl = target;
        ship.SetAttackPriorityTargetSrl(target);
        if (mother != nullptr) mother->SetSubShipsTargetSrl(target, true);
        return true;
    }
    // A target of 0 is stored as well, which clears the old one for this ship and its sub-ships.
    // The priority serial is reset because a freely chosen target has no claim to priority.
    m_Context->TargetSrl = target;
    ship.SetAttackPriorityTargetSrl(0);
    if (mother != nullptr) mother->SetSubShipsTargetSrl(target, false);
    return true;
}

uint32_t AirShipSelectTargetState::GetTacticsAndNearestTarget() const {
    HOTFIX_HOOK(methods::AirShipSelectTargetState::GetTacticsAndNearestTarget, uint32_t,
                const_cast<AirShipSelectTargetState*>(this));
    FighterLogicColletion* registry = Registry();
    if (registry == nullptr) {
        return 0;
    }
    AirShipBase& ship = Ship();
    ListRecycle<IFighter*> candidates;
    // In PVE all monsters are candidates whatever the tactic. Otherwise they are ships of the
    // opposing faction, fetched with the tactic as a further argument.
    if (AirShipBattleMgr::Instance().BattleType() == EBattleType::PVE) {
        registry->GetMonsters(candidates);
    } else if (m_Tactics == EShipTactics::Follow) {
        Log::err("跟随战术是不应该走到寻找目标的AI逻辑中的!!!");
        return 0;
    } else {
        registry->GetAirShipByFaction(RelationManager::CalFaction(ship.FactionType(), ERelationType::Enemy), m_Tactics,
                                      candidates);
    }
    uint32_t nearest = 0;
    float nearestSqr = 0.0f;
    for (int32_t i = 0; i < candidates.Count(); ++i) {
        const float sqr = (candidates[i]->Pos() - ship.Pos()).sqrMagnitude();
        // Serial 0 stands for "none yet", so the first candidate is taken whatever its distance.
        // Squared distances give the same order without a root, and on a tie the earlier one
        // stays: of 25, 9 and 9 the second wins.
        if (nearest == 0 || sqr < nearestSqr) {
            nearest = candidates[i]->Srl();
            nearestSqr = sqr;
        }
    }
    return nearest;
}

void AirShipSelectTargetState::Clear() {
    HOTFIX_HOOK(methods::AirShipSelectTargetState::Clear, void, this);
    AirShipAIState::Clear();
    m_Tactics = EShipTactics::Free;
    m_UseTacticsAttackTargetSrl = false;
    m_HadFindTacticsTarget = false;
}

// AirShipApproachTargetState

void AirShipApproachTargetState::Enter() {
    HOTFIX_HOOK(methods::AirShipApproachTargetState::Enter, void, this);
    if (Target() == nullptr) {
        Change("BuildupState");
    }
}

void AirShipApproachTargetState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::AirShipApproachTargetState::Update, void, this, deltaTime);
    IFighter* target = TargetToEngage();
    if (target == nullptr) {
        return;
    }
    AirShipBase& ship = Ship();
    // The ring is 2 units wide on either side of the path radius: with radius 20, circling starts
    // at distances between 18 and 22. Without this margin a ship moving in steps could jump back
    // and forth over the exact radius.
    if (std::fabs(engine::Vector2::Distance(target->Pos(), ship.Pos()) - m_CirlePathRadius) < 2.0f) {
        Change("RotateTargetState");
        return;
    }
    const engine::Vector2 dir = GetDir(*target, deltaTime);
    ship.SetPosAndDir(GetPos(*target, deltaTime), dir);
}

engine::Vector2 AirShipApproachTargetState::GetPos(const IFighter& target, int32_t deltaTime) const {
    HOTFIX_HOOK(methods::AirShipApproachTargetState::GetPos, engine::Vector2,
                const_cast<AirShipApproachTargetState*>(this), const_cast<IFighter*>(&target), deltaTime);
    const AirShipBase& ship = Ship();
    const engine::Vector2 toTarget = target.Pos() - ship.Pos();
    // The sign makes one formula serve both directions. With radius 20, a ship at distance 25 gets
    // +1 and closes in, while one at 15 gets -1 and backs away along the same line.
    const float side = SignOf(toTarget.sqrMagnitude() - m_CirlePathRadius * m_CirlePathRadius);
    return ship.Pos() +
           (((toTarget.normalized() * side) * m_RotateTargetMoveSpeed) * static_cast<float>(deltaTime)) * 0.001f;
}

// AirShipRotateTargetState

void AirShipRotateTargetState::OnInit() {
    HOTFIX_HOOK(methods::AirShipRotateTargetState::OnInit, void, this);
    m_CheckFighterTypes = {EFighterType::Bullet};
    m_InCheckRangeFighters.Clear();
}

void AirShipRotateTargetState::Enter() {
    HOTFIX_HOOK(methods::AirShipRotateTargetState::Enter, void, this);
    m_CurCheckTime = 0;
    IFighter* target = Target();
    if (target == nullptr) {
        Change("BuildupState");
        return;
    }
    // Checked before a direction is chosen, because the bounce sets a turning sense of its own,
    // which the next entry into this state picks up.
    if (IsBlockedByCollision()) {
        Change("CollideAIState");
        return;
    }
    m_AlarmCheckerConfig = CSV::CSVAlarmCheckerConfig::Get(m_AlarmCheckerID);
    if (!m_AlarmCheckerConfig) {
        Log::err(fmt::format("CSVAlarmCheckerConfig has no row {0}: ship {1} circles without the bullet alarm",
                             m_AlarmCheckerID, Ship().ConfigID()));
    }
    // The turning sense comes from the first source that gives one: bullets nearby, then the last
    // bounce, then the side the ship is on. The last never gives 0, so m_RotateClock is settled
    // before GetDestPos uses it.
    m_RotateClock = GetRotateDir(*target);
    if (m_RotateClock == 0.0f) {
        m_RotateClock = m_Context->RotateClockByCollide;
    }
    if (m_RotateClock == 0.0f) {
        m_RotateClock = Ship().Pos().x < target->Pos().x ? -1.0f : 1.0f;
    }
    m_DestPos = GetDestPos(*target);
}

void AirShipRotateTargetState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::AirShipRotateTargetState::Update, void, this, deltaTime);
    IFighter* target = TargetToEngage();
    if (target == nullptr) {
        return;
    }
    AirShipBase& ship = Ship();
    const float distanceSqr = (target->Pos() - ship.Pos()).sqrMagnitude();
    const float minSqr = m_CircleRangeMin * m_CircleRangeMin;
    const float maxSqr = m_CircleRangeMax * m_CircleRangeMax;
    // The margin of 1 applies to squared distances. With a band of 10 to 20 the ship leaves below
    // 99 or above 401, so at about 9.95 or 20.02 units, and small overshoots do not end the
    // circling.
    if ((distanceSqr < minSqr && std::fabs(distanceSqr - minSqr) > 1.0f) ||
        (distanceSqr > maxSqr && std::fabs(distanceSqr - maxSqr) > 1.0f)) {
        Change("ApproachTargetState");
        return;
    }
    // Must run before GetPos, as it may turn the circling round and replace the waypoint that
    // GetPos steers for.
    UpdateCheckRotateDir(*target, deltaTime);
    const engine::Vector2 dir = GetDir(*target, deltaTime);
    ship.SetPosAndDir(GetPos(*target, deltaTime), dir);
}

void AirShipRotateTargetState::Exit() {
    HOTFIX_HOOK(methods::AirShipRotateTargetState::Exit, void, this);
    // The sense left by a bounce is good for one stay only; without this reset a later entry would
    // reuse it.
    m_Context->RotateClockByCollide = 0.0f;
}

float AirShipRotateTargetState::GetRotateDir(const IFighter& target) {
    HOTFIX_HOOK(methods::AirShipRotateTargetState::GetRotateDir, float, this, const_cast<IFighter*>(&target));
    FighterLogicColletion* registry = Registry();
    if (!m_AlarmCheckerConfig || registry == nullptr) {
        return 0.0f;
    }
    const AirShipBase& ship = Ship();
    // The buffer is a member reused between scans. It is emptied before filling so old hits are
    // not counted again, and after counting so that no bullet pointers are held until the next
    // scan.
    m_InCheckRangeFighters.Clear();
    registry->GetFightersInRangeByType(ship.Pos(), m_AlarmCheckerConfig->fViewRange,
                                       RelationManager::CalFaction(ship.FactionType(), ERelationType::Enemy),
                                       m_CheckFighterTypes, m_InCheckRangeFighters, false);
    const engine::Vector2 line = target.Pos() - ship.Pos();
    int32_t right = 0;
    int32_t left = 0;
    for (int32_t i = 0; i < m_InCheckRangeFighters.Count(); ++i) {
        const engine::Vector2 bullet = m_InCheckRangeFighters[i]->Pos() - ship.Pos();
        // The sign of the cross product tells the side: with the target straight up at (0, 10), a
        // bullet at (3, 0) gives 30 and counts as right. A bullet exactly on the line counts as
        // left.
        if (line.y * bullet.x - line.x * bullet.y > 0.0f) {
            ++right;
        } else {
            ++left;
        }
    }
    m_InCheckRangeFighters.Clear();
    const int32_t alarm = m_AlarmCheckerConfig->iAlarmNum;
    // Below or at the alarm number the scan has no say and returns 0. With an alarm of 3, counts
    // of 5 right and 2 left give 1, 3 and 3 give 0, and 4 and 4 give -1, as a tie falls to the
    // left.
    if (right > alarm || left > alarm) {
        return right > left ? 1.0f : -1.0f;
    }
    return 0.0f;
}

void AirShipRotateTargetState::UpdateCheckRotateDir(const IFighter& target, int32_t deltaTime) {
    if (!m_AlarmCheckerConfig) {
        return;
    }
    m_CurCheckTime += deltaTime;
    if (m_CurCheckTime < m_AlarmCheckerConfig->iCheckInterval) {
        return;
    }
    // Keeps the remainder, so the checks hold their average pace even when steps do not divide the
    // interval evenly.
    m_CurCheckTime -= m_AlarmCheckerConfig->iCheckInterval;
    const float sense = GetRotateDir(target);
    // A result of 0 means no alarm and keeps the present sense. The waypoint is replaced only on a
    // real reversal, so repeated alarms from the same side do not make the ship swerve.
    if (sense != 0.0f && sense != m_RotateClock) {
        m_RotateClock = sense;
        m_DestPos = GetDestPos(target);
    }
}

engine::Vector2 AirShipRotateTargetState::GetDestPos(const IFighter& target) const {
    HOTFIX_HOOK(methods::AirShipRotateTargetState::GetDestPos, engine::Vector2,
                const_cast<AirShipRotateTargetState*>(this), const_cast<IFighter*>(&target));
    // The waypoint lies on the ship's own bearing from the target, turned by the interval in the
    // current sense, at a random radius within the band. Circling is thus a chain of short
    // straight legs whose distance varies.
    const engine::Vector2 away = (Ship().Pos() - target.Pos()).normalized();
    const engine::Vector2 turned = RotateByDegrees(away, m_RotateClock * m_CircleRangeInterval);
    const float radius = RandomUtils::RandomRange(m_CircleRangeMin, m_CircleRangeMax);
    return target.Pos() + turned * radius;
}

engine::Vector2 AirShipRotateTargetState::GetPos(const IFighter& target, int32_t deltaTime) {
    HOTFIX_HOOK(methods::AirShipRotateTargetState::GetPos, engine::Vector2, this, const_cast<IFighter*>(&target),
                deltaTime);
    const AirShipBase& ship = Ship();
    // A buff that limits movement holds the ship in place, but Update still passes the new facing,
    // so it can go on turning.
    if (!ship.CheckIsCanMove()) {
        return ship.Pos();
    }
    // Within 1 unit the waypoint counts as reached and the next one is drawn. It is a fixed point
    // in the world, so a moving target affects the path only when a new waypoint is picked.
    if ((m_DestPos - ship.Pos()).sqrMagnitude() < 1.0f) {
        m_DestPos = GetDestPos(target);
    }
    const engine::Vector2 toward = (m_DestPos - ship.Pos()).normalized();
    return ship.Pos() + ((toward * static_cast<float>(deltaTime)) * airShipData->RotateTargetMoveSpeed) * 0.001f;
}

void AirShipRotateTargetState::Clear() {
    HOTFIX_HOOK(methods::AirShipRotateTargetState::Clear, void, this);
    AirShipAIState::Clear();
    m_AlarmCheckerConfig.reset();
    m_InCheckRangeFighters.Clear();
}

// AirShipCollideAIState

void AirShipCollideAIState::Enter() {
    HOTFIX_HOOK(methods::AirShipCollideAIState::Enter, void, this);
    AirShipBase& ship = Ship();
    // The result is used as milliseconds, so faster ships bounce for longer: speed 5 with a
    // parameter of 100 gives 500 ms.
    m_Duration = airShipData->MoveSpeed * CSV::CSVGlobalParam::GetNumberByKey("PvPVelocityConvertTimeParam");
    const AirShipBase* other = m_Context->CollideAirShip;
    // Straight away from the other ship. If none is recorded the direction is zero, so the ship
    // waits out the time on the spot while still turning.
    m_MoveDir = other != nullptr ? (ship.Pos() - other->Pos()).normalized() : engine::Vector2::zero();
    m_CurTime = 0.0f;
    m_MoveSpeed = airShipData->MoveSpeed * m_CollideVelocityScale;
    if (IFighter* target = Target()) {
        const engine::Vector2 t = target->Pos();
        const engine::Vector2 o = ship.Pos();
        // The same side test as for bullets in GetRotateDir, applied to the bounce direction. With
        // the target at (0, 10) from the ship and a bounce along (1, 0) it gives 10 and so a sense
        // of 1, which the circling state uses if bullets do not decide.
        m_Context->RotateClockByCollide = (t.y - o.y) * m_MoveDir.x - (t.x - o.x) * m_MoveDir.y > 0.0f ? 1.0f : -1.0f;
    }
    if (BuffComponent* buffs = ship.GetBuffCmp()) {
        if (Buff* bounce = buffs->AddBuff(BOUNCE_BUFF_ID, nullptr)) {
            // The buff's duration is set to that of this bounce, rounded up so that a fraction of
            // a millisecond does not end it early.
            bounce->ModifyDuration(engine::Mathf::CeilToInt(m_Duration));
        }
    }
}

void AirShipCollideAIState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::AirShipCollideAIState::Update, void, this, deltaTime);
    m_CurTime += static_cast<float>(deltaTime);
    // Time is added before the test, so the step that reaches the limit no longer moves the ship.
    // It is also tested first: when the bounce ends, circling is requested even if the joystick is
    // in use.
    if (m_CurTime >= m_Duration) {
        Change("RotateTargetState");
        return;
    }
    if (CheckJoystickReady()) {
        Change("JoystickAIState");
        return;
    }
    IFighter* target = Target();
    if (target == nullptr) {
        Change("BuildupState");
        return;
    }
    AirShipBase& ship = Ship();
    const engine::Vector2 dir = GetDir(*target, deltaTime);
    // Movement and facing are separate here: the ship drifts along the bounce direction while its
    // facing is worked out from the target.
    ship.SetPosAndDir(Ahead(ship.Pos(), m_MoveDir, m_MoveSpeed, deltaTime), dir);
}

// AirShipBuildupState

void AirShipBuildupState::Enter() {
    HOTFIX_HOOK(methods::AirShipBuildupState::Enter, void, this);
    // Both the ship and its sub-ships forget the target, so none of them goes on with one that
    // this state has given up.
    m_Context->TargetSrl = 0;
    if (AirShipLogic* mother = AsMother(Ship())) {
        mother->SetSubShipsTargetSrl(0, false);
    }
}

void AirShipBuildupState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::AirShipBuildupState::Update, void, this, deltaTime);
    AirShipLogic* mother = AsMother(Ship());
    // Only a mother ship can answer whether the build-up is ready; for any other ship this state
    // requests no change.
    if (mother != nullptr && mother->CheckBuildupReady()) {
        Change("SelectTargetState");
    }
}

// AirShipJoystickAIState

void AirShipJoystickAIState::Enter() {
    HOTFIX_HOOK(methods::AirShipJoystickAIState::Enter, void, this);
    airShip = &Ship();
    Conf = CSV::CSVAirShipConfig::Get(airShip->ConfigID());
}

void AirShipJoystickAIState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::AirShipJoystickAIState::Update, void, this, deltaTime);
    AirShipBase& ship = Ship();
    // The ship refreshes this flag before it runs the AI, so letting go of the stick ends the
    // state in the same tick.
    if (!ship.JoystickAIStateIsOn()) {
        Change("BuildupState");
        return;
    }
    // The length of the stick vector scales the speed: at MoveSpeed 6, a push of (0.5, 0) over 100
    // ms moves the ship 0.3 units.
    const engine::Vector2 pos =
        ship.Pos() + ((airShipData->MoveSpeed * ship.JoystickDelta()) * static_cast<float>(deltaTime)) * 0.001f;
    IFighter* target = Target();
    // With a target the ship can be steered one way while its facing still follows the target;
    // only without one does the stick decide the facing.
    const engine::Vector2 dir = target != nullptr ? GetDir(*target, deltaTime) : JoystickDir(deltaTime);
    ship.SetPosAndDir(pos, dir);
}

engine::Vector2 AirShipJoystickAIState::JoystickDir(int32_t deltaTime) const {
    const engine::Vector2 delta = Ship().JoystickDelta();
    const engine::Vector2 dir = Ship().Dir();
    // The first test guards the angle, which has no meaning when either vector is zero. The second
    // ends the turn: within 1 degree the stick's direction is taken over at once, and beyond that
    // the ship turns step by step.
    if (std::sqrt(delta.sqrMagnitude() * dir.sqrMagnitude()) < 1e-15f || engine::Vector2::Angle(delta, dir) <= 1.0f) {
        return delta;
    }
    return TurnTowards(delta, deltaTime);
}

void AirShipJoystickAIState::Clear() {
    HOTFIX_HOOK(methods::AirShipJoystickAIState::Clear, void, this);
    AirShipAIState::Clear();
    // Lets go of the ship and the config row so that a cleared state does not keep pointing at a
    // ship from an earlier use; Enter sets both again.
    airShip = nullptr;
    Conf.reset();
}

}  // namespace game
