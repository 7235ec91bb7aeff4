/*
 * Moves a ship along with a teammate chosen by the Follow tactics, using two states that hand over
 * to each other. The first steers towards a point behind the teammate until the ship is near and
 * faces nearly the same way; the second then drifts between random points around that spot and
 * hands back when distance or facing goes out of limits. Both resolve the teammate through the
 * fighter registry and check that it still exists before using it in an update. When it is gone,
 * GiveUp clears the follow settings and returns the ship to target selection.
 */
#include "battle/units/AirShipFollowStates.h"

#include "battle/core/IFighter.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/RandomUtils.h"
#include "battle/units/AirShipLogic.h"
#include "battle/units/UnitsMethodNumbers.h"
#include "battle/core/VectorRotate.h"
#include "battle/weapons/BuffComponent.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

// In degrees, and shared by both states: up to 10 counts as aligned, anything above sends the ship
// back to catching up.
constexpr float kFollowAngle = 10.0f;

}  // namespace

// AirShipFollowStateBase

void AirShipFollowStateBase::OnInit() {
    HOTFIX_HOOK(methods::AirShipFollowStateBase::OnInit, void, this);
    m_OwnShipLogic = dynamic_cast<AirShipLogic*>(&Ship());
    // Read once here, so a later change of the followed serial is not seen until OnInit runs
    // again.
    m_TacticsFollowShipSrl = Ship().TacticsFollowShipSrl();
    m_AirShipList.Clear();
    m_OwnShipConfig = CSV::CSVAirShipConfig::Get(Ship().ConfigID());
}

// Matches on the server serial but stores the teammate's Srl, the key that FollowShipExists later
// gives the registry. Without a registry or a match, m_FindFollowShip keeps its value, so callers
// test that flag afterwards.
void AirShipFollowStateBase::FindFollowShip() {
    FighterLogicColletion* registry = Registry();
    if (registry == nullptr) {
        return;
    }
    m_AirShipList.Clear();
    registry->GetAirShipByFaction(Ship().FactionType(), m_AirShipList);
    for (int32_t i = 0; i < m_AirShipList.Count(); ++i) {
        auto* mother = dynamic_cast<AirShipLogic*>(m_AirShipList[i]);
        if (mother != nullptr && mother->ServerSrl() == m_TacticsFollowShipSrl) {
            m_FollowTeammate = mother;
            m_FollowTeammateSrl = mother->Srl();
            m_FindFollowShip = true;
            break;
        }
    }
    // The list is only scratch space; emptying it keeps no ship pointers between calls.
    m_AirShipList.Clear();
}

// Has to be true before an update dereferences m_FollowTeammate. The serial must still lead to the
// very same object, and that object must report that it exists.
bool AirShipFollowStateBase::FollowShipExists() const {
    // By serial: the followed ship returned to its pool may already serve another ship.
    IFighter* found = nullptr;
    FighterLogicColletion* registry = Registry();
    return m_FollowTeammate != nullptr && registry != nullptr && registry->TryGetFighter(m_FollowTeammateSrl, found) &&
           found == m_FollowTeammate && found->IsExist();
}

// Resets tactics, followed serial and heal priority before the state change, so target selection
// starts without them. Callers return right after it.
void AirShipFollowStateBase::GiveUp() {
    AirShipBase& ship = Ship();
    ship.SetTactics(EShipTactics::Free);
    ship.SetTacticsFollowShipSrl(0);
    ship.SetHealTargetPrioritySrl(0);
    Change("SelectTargetState");
}

// Without a design row the range is 0, and the follow point then falls on the teammate itself.
float AirShipFollowStateBase::FollowCircleRange() const {
    return m_OwnShipConfig ? static_cast<float>(m_OwnShipConfig->iFollowCircleRange) : 0.0f;
}

// Lies behind the teammate, against its facing: at (10, 0) facing (1, 0) with a range of 3, the
// point is (7, 0).
engine::Vector2 AirShipFollowStateBase::FollowPoint() const {
    return m_FollowTeammate->Pos() - m_FollowTeammate->Dir().normalized() * FollowCircleRange();
}

void AirShipFollowStateBase::Exit() {
    HOTFIX_HOOK(methods::AirShipFollowStateBase::Exit, void, this);
    if (BuffComponent* buffs = Ship().GetBuffCmp()) {
        buffs->RemoveBuff(FOLLOW_BUFF_ID);
    }
    // Forgets the teammate, so each state has to look it up again after being entered.
    m_FollowTeammate = nullptr;
    m_FollowTeammateSrl = 0;
    m_FindFollowShip = false;
}

void AirShipFollowStateBase::Clear() {
    HOTFIX_HOOK(methods::AirShipFollowStateBase::Clear, void, this);
    AirShipAIState::Clear();
    m_AirShipList.Clear();
    m_OwnShipLogic = nullptr;
    m_TacticsFollowShipSrl = 0;
}

// AirShipFollowTeammateState

void AirShipFollowTeammateState::FindAndHold() {
    FindFollowShip();
    if (!m_FindFollowShip) {
        return;
    }
    // Reached only with a teammate found, so the pointer is valid here.
    Ship().SetHealTargetPrioritySrl(m_FollowTeammate->Srl());
    if (BuffComponent* buffs = Ship().GetBuffCmp()) {
        if (Buff* hold = buffs->AddBuff(FOLLOW_BUFF_ID, nullptr)) {
            // The largest int32 value, so that the buff lasts until Exit removes it and does not
            // run out during the follow.
            hold->ModifyDuration(2147483647);
        }
    }
}

void AirShipFollowTeammateState::Enter() {
    HOTFIX_HOOK(methods::AirShipFollowTeammateState::Enter, void, this);
    FindAndHold();
}

void AirShipFollowTeammateState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::AirShipFollowTeammateState::Update, void, this, deltaTime);
    if (!m_FindFollowShip) {
        // Tries again on each update until the teammate is found; the ship does not move in such
        // an update.
        FindAndHold();
        return;
    }
    if (!FollowShipExists()) {
        GiveUp();
        return;
    }
    const engine::Vector2 dir = GetDir(*m_FollowTeammate, deltaTime);
    Ship().SetPosAndDir(GetNewPos(deltaTime), dir);
    // Checked after the move, so the new position and facing decide the handover.
    if (CheckIsInFollowRange()) {
        Change("FollowTeammateFreeState");
    }
}

engine::Vector2 AirShipFollowTeammateState::GetNewPos(int32_t deltaTime) const {
    HOTFIX_HOOK(methods::AirShipFollowTeammateState::GetNewPos, engine::Vector2,
                const_cast<AirShipFollowTeammateState*>(this), deltaTime);
    const AirShipBase& ship = Ship();
    const engine::Vector2 toPoint = FollowPoint() - ship.Pos();
    const float sqr = toPoint.sqrMagnitude();
    // Comparing the square with 1 equals comparing the distance with 1, without a root. Farther
    // than one unit the ship moves towards the point, nearer it moves away, and at exactly one
    // unit it stays.
    const float side = sqr > 1.0f ? 1.0f : (sqr < 1.0f ? -1.0f : 0.0f);
    const engine::Vector2 step = toPoint.normalized() * side;
    // The factor 0.001 turns deltaTime from milliseconds into seconds: a speed of 4 over 50 ms
    // moves the ship 0.2 units.
    return ship.Pos() + ((step * m_RotateTargetMoveSpeed) * static_cast<float>(deltaTime)) * 0.001f;
}

bool AirShipFollowTeammateState::CheckIsInFollowRange() const {
    HOTFIX_HOOK(methods::AirShipFollowTeammateState::CheckIsInFollowRange, bool,
                const_cast<AirShipFollowTeammateState*>(this));
    const AirShipBase& ship = Ship();
    if (engine::Vector2::Distance(ship.Pos(), m_FollowTeammate->Pos()) > FollowCircleRange()) {
        return false;
    }
    // A degenerate facing measures 0 degrees: only the distance counts then.
    return engine::Vector2::Angle(ship.Dir(), m_FollowTeammate->Dir()) <= kFollowAngle;
}

// AirShipFollowTeammateFreeState

void AirShipFollowTeammateFreeState::Enter() {
    HOTFIX_HOOK(methods::AirShipFollowTeammateFreeState::Enter, void, this);
    FindFollowShip();
    if (!m_FindFollowShip) {
        GiveUp();
        return;
    }
    // Needs the teammate found above, since the point is computed from its position and facing.
    m_TargetPos = GetTargetPos();
}

void AirShipFollowTeammateFreeState::Update(int32_t deltaTime) {
    HOTFIX_HOOK(methods::AirShipFollowTeammateFreeState::Update, void, this, deltaTime);
    if (!m_FindFollowShip) {
        FindFollowShip();
        return;
    }
    if (!FollowShipExists()) {
        GiveUp();
        return;
    }
    AirShipBase& ship = Ship();
    const engine::Vector2 dir = GetDir(*m_FollowTeammate, deltaTime);
    const engine::Vector2 toward = (m_TargetPos - ship.Pos()).normalized();
    ship.SetPosAndDir(ship.Pos() + ((toward * m_Speed) * static_cast<float>(deltaTime)) * 0.001f, dir);
    const bool turnedAway = engine::Vector2::Angle(ship.Dir(), m_FollowTeammate->Dir()) > kFollowAngle;
    // The extra unit keeps the states from flipping at the border: with a range of 3, this state
    // is entered at 3 or less and left only beyond 4.
    const bool farAway = engine::Vector2::Distance(ship.Pos(), m_FollowTeammate->Pos()) > FollowCircleRange() + 1.0f;
    if (turnedAway || farAway) {
        Change("FollowTeammateState");
        return;
    }
    // Arrival is accepted within half a unit, as a step can overshoot the exact point; a new one
    // is then drawn.
    if (engine::Vector2::Distance(ship.Pos(), m_TargetPos) <= 0.5f) {
        m_TargetPos = GetTargetPos();
    }
}

// Turns the teammate's facing by a random angle, scales it by a random whole length and adds it to
// the follow point. The point is fixed when drawn and does not move with the teammate.
engine::Vector2 AirShipFollowTeammateFreeState::GetTargetPos() const {
    HOTFIX_HOOK(methods::AirShipFollowTeammateFreeState::GetTargetPos, engine::Vector2,
                const_cast<AirShipFollowTeammateFreeState*>(this));
    const int32_t k = RandomUtils::RandomRange(1, 2);
    const int32_t a = RandomUtils::RandomRange(0, 360);
    const engine::Vector2 d = m_FollowTeammate->Dir().normalized();
    return RotateByDegrees(d * static_cast<float>(k), static_cast<float>(a)) +
           (m_FollowTeammate->Pos() - d * FollowCircleRange());
}

}  // namespace game
