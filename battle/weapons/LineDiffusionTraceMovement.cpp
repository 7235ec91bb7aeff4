/*
 * Moves a bullet out along its launch direction and then steers it toward its target at a limited
 * turn rate. GetPos leaves the fan-out to FanOutSteps; afterwards Trace turns the bullet's current
 * facing a little each step, while the two line states keep the m_MoveDir that ChangeState fixed
 * on entry. Losing the target moves Trace to TargetDeadLine, and nothing here leads back. The
 * trajectory Init must run before the other calls, as they use m_Bullet unchecked.
 */
#include "battle/weapons/LineDiffusionTraceMovement.h"

#include "battle/core/IFighter.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/MovementMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::LineDiffusionTraceMovement;

namespace {

constexpr const char* kKind = "LineDiffusionTraceMovement";

}  // namespace

void LineDiffusionTraceMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    m_LastPos = bullet->Pos();
    m_BulletInitDir = bullet->Dir();
    m_MoveSpeed = moveData.GetMoveSpeed();
    m_AngleSpeed = moveData.BulletAngleSpeed;
    m_FanOut.Read(moveData, kKind);
    m_TargetSrl = bullet->TargetSrl();
    // Decided by the serial, not by the lookup: a nonzero serial without a registered fighter
    // still leads to Trace, whose first step then switches to TargetDeadLine.
    m_InitNoTarget = m_TargetSrl == 0;
    if (!m_InitNoTarget) m_Target = movement::FindFighter(m_TargetSrl);
    ChangeState(EState::FixedDirAccelerate);
}

void LineDiffusionTraceMovement::Init(IMovingBullet* bullet) { HOTFIX_HOOK(Method::InitDir, void, this, bullet); }

void LineDiffusionTraceMovement::ChangeState(EState state) {
    HOTFIX_HOOK(Method::ChangeState, void, this, state);
    switch (state) {
        case EState::Static:
        case EState::FixedDirAccelerate:
        case EState::FixedDirRetard:
        case EState::NoTargetLine: m_MoveDir = m_BulletInitDir; break;
        // Freezes the facing the bullet has at the moment of the loss, so it flies on without a
        // bend.
        case EState::TargetDeadLine: m_MoveDir = m_Bullet->Dir(); break;
        // Trace steers from the bullet's facing in each step and does not use m_MoveDir.
        case EState::Trace: break;
    }
    m_CurTime = 0.0f;
    m_State = state;
}

engine::Vector2 LineDiffusionTraceMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    const engine::Vector2 pos = m_Bullet->Pos();
    if (deltaTime <= 0) return pos;
    // The fan-out states hold m_MoveDir at the launch direction, so the bullet's present facing
    // does not enter here.
    const std::optional<engine::Vector2> fanOut = movement::FanOutSteps::Step(
        *this, pos, m_MoveDir, deltaTime, [this] { return m_InitNoTarget ? EState::NoTargetLine : EState::Trace; });
    if (fanOut) return *fanOut;
    switch (m_State) {
        case EState::Static:
        case EState::FixedDirAccelerate:
        case EState::FixedDirRetard: break;
        case EState::Trace: {
            // Checked each step before m_Target is dereferenced. Being registered is enough;
            // unlike IsLiveTarget, this does not ask IsExist.
            if (!movement::IsSameFighter(m_Target, m_TargetSrl)) {
                ChangeState(EState::TargetDeadLine);
                // The bullet keeps its place for this step and moves on along the frozen facing
                // from the next.
                return pos;
            }
            // At 90 degrees per second a 20 ms step turns by at most 1.8 degrees. The result is
            // normalised because its length would otherwise scale the speed.
            const engine::Vector2 turned =
                movement::TurnToward(pos, m_Bullet->Dir(), m_Target->Pos(), m_AngleSpeed, deltaTime).normalized();
            return movement::Advance(pos, turned, m_MoveSpeed, deltaTime);
        }
        case EState::TargetDeadLine:
        case EState::NoTargetLine: return movement::Advance(pos, m_MoveDir, m_MoveSpeed, deltaTime);
    }
    return pos;
}

engine::Vector2 LineDiffusionTraceMovement::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    // The line states do not turn, so the bullet keeps its facing and m_LastPos stays untouched.
    if (m_State == EState::TargetDeadLine || m_State == EState::NoTargetLine) return m_Bullet->Dir();
    return movement::DirectionOfTravel(*m_Bullet, m_LastPos);
}

// Resetting m_Target matters for reuse: Init does not assign it when the target serial is 0.
void LineDiffusionTraceMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_FanOut.Clear();
    m_MoveSpeed = 0.0f;
    m_AngleSpeed = 0.0f;
    m_Bullet = nullptr;
    m_TargetSrl = 0;
    m_Target = nullptr;
    m_CurTime = 0.0f;
    m_BulletInitDir = engine::Vector2::zero();
    m_MoveDir = engine::Vector2::zero();
    m_State = EState::FixedDirAccelerate;
    m_LastPos = engine::Vector2::zero();
    m_InitNoTarget = false;
}

}  // namespace game
