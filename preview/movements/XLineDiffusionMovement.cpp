/*
 * Sends a bullet towards its target with rising and then falling speed, lets it rest, and then
 * finishes the flight straight or on a sine wave. GetPos runs the phase named by m_State and calls
 * ChangeState when that phase is over, which sets the direction for the next one and restarts the
 * clock. A step that changes the phase returns the old position. GetDir reports the stored
 * direction except on the wave, where the facing has to be measured.
 */
#include "preview/movements/XLineDiffusionMovement.h"

#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/DiffusionPieces.h"
#include "battle/weapons/MovementMath.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/ShowSkillBattle.h"
#include "preview/XBulletLogic.h"
#include "preview/movements/XMovementMath.h"

namespace game::NerroBattle {

namespace {
using Method = methods::XLineDiffusionMovement;
constexpr const char* kKind = "XLineDiffusionMovement";
}  // namespace

void XLineDiffusionMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    XSkillCaster* caster = bullet->Caster();
    // Stored at set-up and used only when the pause ends, to decide between line and wave; later
    // turns of the cannon have no effect on that.
    m_CannonDir = caster != nullptr ? caster->GetCannonDir() : bullet->Dir();
    m_MoveSpeed = DrawMoveSpeed(moveData);
    m_AccelerateTime = movement::SpecialParam(moveData, 0, kKind);
    m_RetardTime = movement::SpecialParam(moveData, 1, kKind);
    m_StaticTime = movement::SpecialParam(moveData, 2, kKind);
    m_Sine.Read(moveData, 3, kKind);
    m_TargetPos = ShowSkillBattle::kTargetPos;
    // A separate copy for EState::Line, which aims at the target as it was at set-up, while
    // Line2Target and the wave use m_TargetPos. Both hold the same point here.
    m_InitTargetPos = m_TargetPos;
    // Fixed from the start position, this becomes the reported facing for the first three phases,
    // whatever way the bullet pointed when it was fired.
    m_BulletInitDir = (m_TargetPos - bullet->Pos()).normalized();
    m_LastPos = bullet->Pos();
    ChangeState(EState::FixedDirAccelerate);
}

void XLineDiffusionMovement::Init(XBulletLogic* bullet) { HOTFIX_HOOK(Method::InitDir, void, this, bullet); }

void XLineDiffusionMovement::ChangeState(EState state) {
    HOTFIX_HOOK(Method::ChangeState, void, this, state);
    const engine::Vector2 pos = m_Bullet->Pos();
    switch (state) {
        case EState::Curve2Target: m_Sine.Enter(pos, m_TargetPos, m_MoveDir); break;
        case EState::Line2Target: m_MoveDir = (m_TargetPos - pos).normalized(); break;
        case EState::Line: m_MoveDir = (m_InitTargetPos - pos).normalized(); break;
        // The three opening phases share one direction, so the facing does not jump between
        // speeding up, slowing down and resting.
        case EState::Static:
        case EState::FixedDirAccelerate:
        case EState::FixedDirRetard: m_MoveDir = m_BulletInitDir; break;
    }
    // Reset after the wave or direction is prepared and before the next step, so time left over
    // from one phase does not shorten the next.
    m_CurTime = 0.0f;
    m_State = state;
}

engine::Vector2 XLineDiffusionMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    const engine::Vector2 pos = m_Bullet->Pos();
    if (deltaTime <= 0) return pos;
    switch (m_State) {
        case EState::FixedDirAccelerate: {
            engine::Vector2 next;
            // A false result means the speeding-up time is used up; next is then ignored and the
            // bullet stays put for this step.
            if (movement::SpeedUpStep(m_CurTime, m_AccelerateTime, m_MoveSpeed, pos, m_Bullet->Dir(), deltaTime,
                                      next)) {
                return next;
            }
            ChangeState(EState::FixedDirRetard);
            return pos;
        }
        case EState::FixedDirRetard: {
            // Tested before the clock moves on: with a time of 500 and steps of 200, the bullet
            // still moves at 200, 400 and 600, and the fourth call begins the rest.
            if (m_CurTime >= m_RetardTime) {
                ChangeState(EState::Static);
                return pos;
            }
            m_CurTime = m_CurTime + static_cast<float>(deltaTime);
            const float k = engine::Mathf::Clamp(m_CurTime / m_AccelerateTime, 0.0f, 1.0f);
            return movement::Advance(pos, m_Bullet->Dir(), m_MoveSpeed * (1.0f - k), deltaTime);
        }
        case EState::Static:
            // The step that ends the rest also returns the unchanged position, so the new flight
            // begins with the following call.
            if (!movement::HoldStep(m_CurTime, m_StaticTime, deltaTime)) {
                ChangeState(m_Sine.Straight(pos, m_TargetPos, m_CannonDir) ? EState::Line2Target
                                                                           : EState::Curve2Target);
            }
            return pos;
        case EState::Curve2Target: return m_Sine.Step(deltaTime, m_CurTime, m_MoveDir, m_MoveSpeed);
        case EState::Line2Target:
        // Both straight phases move alike and differ only in the direction ChangeState gave them;
        // it is not aimed again on the way.
        case EState::Line: return movement::AdvanceInMs(pos, m_MoveDir, m_MoveSpeed, deltaTime);
    }
    return pos;
}

engine::Vector2 XLineDiffusionMovement::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    return m_State == EState::Curve2Target ? FacingByMovement(*m_Bullet, m_LastPos) : m_MoveDir;
}

void XLineDiffusionMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_AccelerateTime = 0.0f;
    m_RetardTime = 0.0f;
    m_StaticTime = 0.0f;
    m_Sine.Clear();
    m_MoveSpeed = 0.0f;
    m_Bullet = nullptr;
    m_TargetPos = engine::Vector2::zero();
    m_CurTime = 0.0f;
    m_BulletInitDir = engine::Vector2::zero();
    m_MoveDir = engine::Vector2::zero();
    // Matches the phase Init enters, so a cleared object does not keep the phase in which its last
    // flight ended.
    m_State = EState::FixedDirAccelerate;
    m_CannonDir = engine::Vector2::zero();
    m_LastPos = engine::Vector2::zero();
    m_InitTargetPos = engine::Vector2::zero();
}

}  // namespace game::NerroBattle
