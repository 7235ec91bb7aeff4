/*
 * Gives the ship's AI states their movement numbers, turning, target lookup and collision tests.
 * InitAirShipData comes first: it copies the ship's numbers, keeps two of the speeds a second time
 * for recovery and hands over the shared context. TargetToEngage ties the checks together, looking
 * the target up by the context's serial and changing state where a check calls for it. The
 * collision search leaves the ship it found in that same context, where another state can read it.
 */
#include "battle/units/AirShipAIState.h"

#include "battle/core/IFighter.h"
#include <algorithm>

#include "battle/core/AIFSMMgrBase.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/ShapeBase.h"
#include "battle/units/AirShipAIContext.h"
#include "battle/units/AirShipData.h"
#include "battle/units/AirShipLogic.h"
#include "battle/units/UnitsMethodNumbers.h"
#include "battle/core/VectorRotate.h"
#include "battle/weapons/BuffComponent.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::AirShipAIState;

// ECtrlFlag ColliderDisapear.
constexpr int32_t kColliderDisapear = 4;

}  // namespace

void AirShipAIState::InitAirShipData(game::AirShipData* data, AirShipAIContext* context) {
    HOTFIX_HOOK(Method::InitAirShipData, void, this, data, context);
    // These are copies, so slows change this state alone and leave the ship's data as it is; a
    // later change to the data arrives only with another call.
    m_Speed = data->MoveSpeed;
    m_CirlePathRadius = data->CirlePathRadius;
    m_SelfRotationSpeed = data->SelfRotationSpeed;
    m_CircleRangeMin = data->CircleRangeMin;
    m_CircleRangeMax = data->CircleRangeMax;
    m_RotateTargetMoveSpeed = data->RotateTargetMoveSpeed;
    m_CircleRangeInterval = data->CircleRangeInterval;
    m_CollideVelocityScale = data->CollideVelocityScale;
    m_SubShipID = data->SubShipID;
    m_Context = context;
    airShipData = data;
    m_AlarmCheckerID = data->AlarmCheckID;
    // The untouched originals that RecoverMoveSpeed restores.
    m_InitSpeed = data->MoveSpeed;
    m_InitRotateTargetMoveSpeed = data->RotateTargetMoveSpeed;
}

void AirShipAIState::ReduceMoveSpeedByPct(int32_t pct) {
    HOTFIX_HOOK(Method::ReduceMoveSpeedByPct, void, this, pct);
    // A pct of 20 gives the factor 0.8, so a speed of 2.0 drops to 1.6.
    const float factor = static_cast<float>(pct) * -0.01f + 1.0f;
    m_Speed = factor * m_Speed;
    m_RotateTargetMoveSpeed = factor * m_RotateTargetMoveSpeed;
}

void AirShipAIState::RecoverMoveSpeed() {
    HOTFIX_HOOK(Method::RecoverMoveSpeed, void, this);
    // Restores the full speeds at once, however many slows were applied; one slow cannot be lifted
    // alone.
    m_Speed = m_InitSpeed;
    m_RotateTargetMoveSpeed = m_InitRotateTargetMoveSpeed;
}

engine::Vector2 AirShipAIState::TurnTowards(engine::Vector2 to, int32_t deltaTime) const {
    const engine::Vector2 dir = Ship().Dir();
    const float angle = engine::Vector2::Angle(to, dir);
    // Within this margin the facing is kept, so the ship does not jitter around its goal.
    if (angle <= 1.0f) {
        return dir;
    }
    // The division by 1000 makes the turning speed degrees per 1000 units of deltaTime: 90 with a
    // deltaTime of 50 allows 4.5 degrees.
    const float step = m_SelfRotationSpeed * static_cast<float>(deltaTime) / 1000.0f;
    // The cross product of facing and goal tells the side to turn to: facing (1, 0) with goal (0,
    // 1) gives 1, a positive turn. For an exactly opposite goal it is 0 and the turn is negative.
    const float sign = to.y * dir.x - to.x * dir.y > 0.0f ? 1.0f : -1.0f;
    // Taking the smaller of step and angle stops the turn at the goal instead of swinging past it.
    return RotateByDegrees(dir, sign * std::min(step, angle));
}

engine::Vector2 AirShipAIState::GetDir(const IFighter& target, int32_t deltaTime) const {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, const_cast<AirShipAIState*>(this), const_cast<IFighter*>(&target),
                deltaTime);
    return TurnTowards((target.Pos() - Ship().Pos()).normalized(), deltaTime);
}

AirShipBase* AirShipAIState::CheckCollideOtherShip() {
    HOTFIX_HOOK(Method::CheckCollideOtherShip, AirShipBase*, this);
    FighterLogicColletion* registry = Registry();
    AirShipBase& own = Ship();
    if (registry == nullptr) {
        return nullptr;
    }
    ListRecycle<IFighter*> near;
    registry->GetAirShipColliderTarget(&own, near);
    for (int32_t i = 0; i < near.Count(); ++i) {
        auto* other = dynamic_cast<AirShipBase*>(near[i]);
        // The candidates may include fighters that are not ships, or this ship itself, and neither
        // counts as a collision.
        if (other == nullptr || other == &own || own.ColliderShape() == nullptr) {
            continue;
        }
        if (own.ColliderShape()->CheckCollider(other->ColliderShape())) {
            // Written only on a hit. A miss leaves the earlier ship in place, so callers go by the
            // returned pointer.
            m_Context->CollideAirShip = other;
            return other;
        }
    }
    return nullptr;
}

bool AirShipAIState::IsBlockedByCollision() {
    // The search runs before the flag is looked at, so the context records the touching ship even
    // when the flag lets this one pass.
    if (CheckCollideOtherShip() == nullptr) {
        return false;
    }
    BuffComponent* buffs = Ship().GetBuffCmp();
    // Without a buff component there is no flag to lift the block, so the collision counts.
    return buffs == nullptr || !buffs->HasCtrlFlag(kColliderDisapear);
}

bool AirShipAIState::CheckJoystickReady() const {
    HOTFIX_HOOK(Method::CheckJoystickReady, bool, const_cast<AirShipAIState*>(this));
    return Ship().ShipType() == EAirShipType::MotherShip && Ship().JoystickAIStateIsOn();
}

void AirShipAIState::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    AIFSMBase::Clear();
    // Only the pointer is dropped; the manager owns the context and returns it to the pool.
    m_Context = nullptr;
}

AirShipBase& AirShipAIState::Ship() const { return *static_cast<AirShipBase*>(m_Owner); }

FighterLogicColletion* AirShipAIState::Registry() { return AirShipBattleMgr::Instance().GetFighterLogicCollection(); }

IFighter* AirShipAIState::Target() const {
    IFighter* target = nullptr;
    FighterLogicColletion* registry = Registry();
    // Looking the serial up each time, instead of keeping a pointer, makes a fighter that has left
    // the registry read as no target.
    if (m_Context == nullptr || m_Context->TargetSrl == 0 || registry == nullptr ||
        !registry->TryGetFighter(m_Context->TargetSrl, target)) {
        return nullptr;
    }
    return target;
}

IFighter* AirShipAIState::TargetToEngage() {
    // A ship that may not move stays in its present state and skips the other checks.
    if (!Ship().CheckIsCanMove()) {
        return nullptr;
    }
    IFighter* target = Target();
    // The order sets the priority: a missing target wins over a collision, and a collision over
    // the joystick. The collision search is thus skipped when there is no target.
    if (target == nullptr) {
        Change("BuildupState");
    } else if (IsBlockedByCollision()) {
        Change("CollideAIState");
    } else if (CheckJoystickReady()) {
        Change("JoystickAIState");
    } else {
        return target;
    }
    return nullptr;
}

void AirShipAIState::Change(const std::string& stateName) const { m_StateManager->ChangeState(stateName); }

}  // namespace game
