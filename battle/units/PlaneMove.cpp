/*
 * Computes where a plane form goes next and which way it faces. The steering part keeps a target
 * point and a turn rate, and GetPos derives the next position from the form's current position and
 * facing without storing anything. The facing part compares the form's position with the one it
 * remembered and returns the direction between them. Both read the form through the pointer given
 * to Init, so Init has to run before any query and Clear ends their use.
 */
#include "battle/units/PlaneMove.h"

#include "battle/units/PlaneBase.h"
#include "battle/units/PlaneMethodNumbers.h"
#include "battle/core/VectorRotate.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void PlaneMove::Init(PlaneBase* plane) {
    HOTFIX_HOOK(methods::PlaneMove::Init, void, this, plane);
    m_Plane = plane;
    m_AngleSpeed = plane->Config() ? static_cast<float>(plane->Config()->iAngleSpeed) : 0.0f;
}

void PlaneMove::SetTargetPos(engine::Vector2 targetPos) {
    HOTFIX_HOOK(methods::PlaneMove::SetTargetPos, void, this, targetPos);
    m_TargetPos = targetPos;
}

engine::Vector2 PlaneMove::GetPos(int32_t deltaTime, float speed) const {
    HOTFIX_HOOK(methods::PlaneMove::GetPos, engine::Vector2, const_cast<PlaneMove*>(this), deltaTime, speed);
    const engine::Vector2 pos = m_Plane->Pos();
    if (deltaTime <= 0 || !m_Plane->CheckIsCanMove()) {
        return pos;
    }
    const engine::Vector2 to = m_TargetPos - pos;
    const engine::Vector2 d = m_Plane->Dir();
    // An exact reversal counts as counter-clockwise.
    const float angle = engine::Vector2::SignedAngle(d, to);
    const float maxTurn = m_AngleSpeed * static_cast<float>(deltaTime) * 0.001f;
    engine::Vector2 step;
    if (engine::Mathf::Abs(angle) < maxTurn) {
        step = to.normalized();
    } else {
        // At 90 degrees off, 90 degrees per second and 100 ms, the whole turn takes 1000 ms, so t
        // is 0.1 and the step heads 9 degrees round from the facing.
        float turnTime = engine::Mathf::Abs(angle) / m_AngleSpeed * 1000.0f;
        // Negated so that NaN is caught too: with the angle and the angle speed both 0 the
        // division gives 0 / 0, and the form then flies straight on.
        if (!(turnTime >= 0.01f)) {
            turnTime = static_cast<float>(deltaTime);
        }
        const float t = engine::Mathf::Clamp(static_cast<float>(deltaTime) / turnTime, 0.0f, 1.0f);
        step = RotateByDegrees(d, angle * t);
    }
    return pos + step * (static_cast<float>(deltaTime) * speed * 0.001f);
}

void PlaneMove::Clear() {
    HOTFIX_HOOK(methods::PlaneMove::Clear, void, this);
    m_Plane = nullptr;
    m_AngleSpeed = 0.0f;
}

void PlaneDirChange::Init(PlaneBase* plane) {
    HOTFIX_HOOK(methods::PlaneDirChange::Init, void, this, plane);
    m_Plane = plane;
    m_LastPos = plane->Pos();
}

engine::Vector2 PlaneDirChange::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(methods::PlaneDirChange::GetDir, engine::Vector2, this, deltaTime);
    const engine::Vector2 pos = m_Plane->Pos();
    // m_LastPos is left as it is here, so moves shorter than 0.00001 units add up until together
    // they give a direction.
    if ((m_LastPos - pos).sqrMagnitude() < 1e-10f) {
        return m_Plane->Dir();
    }
    const engine::Vector2 moved = pos - m_LastPos;
    m_LastPos = pos;
    return moved.normalized();
}

void PlaneDirChange::Clear() {
    HOTFIX_HOOK(methods::PlaneDirChange::Clear, void, this);
    m_Plane = nullptr;
    m_LastPos = engine::Vector2::zero();
}

}  // namespace game
