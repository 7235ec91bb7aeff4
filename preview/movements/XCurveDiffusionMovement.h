#pragma once

// CurveDiffusion 10 (its own direction rule 10): spirals out from its start point for
// SpecialTrajectoryParam[3] ms, the radius growing by [0] every [1] ms along its start
// direction turned by [2] degrees every [3] ms, pauses [4] ms, then flies to
// ShowSkillBattle::kTargetPos straight, when the line to it lies within [9] degrees of
// the cannon's direction, or else on a sine wave drawn from [5]-[8]. Each phase change
// costs the step in which it happens. It faces the way it moves while it spirals and on
// the wave.

#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"
#include "preview/movements/IXBulletMovement.h"
#include "preview/movements/XSineApproach.h"

namespace game::NerroBattle {

class XCurveDiffusionMovement final : public IXBulletMovement, public IXBulletDirChangement, public IClear {
public:
    enum class EState : int32_t { Curve2Target = 0, Line2Target = 1, Static = 2, Curve = 3 };

    void Init(const BulletMovementData& moveData, XBulletLogic* bullet) override;
    // The movement's own Init prepares everything.
    void Init(XBulletLogic* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    engine::Vector2 GetDir(int32_t deltaTime) override;
    void Clear() override;

    void ChangeState(EState state);

    EState State() const { return m_State; }

private:
    float m_CurveRadius = 0.0f;
    // Ms.
    float m_CurveRadiusTime = 0.0f;
    // Degrees.
    float m_CurveAngle = 0.0f;
    // Ms.
    float m_CurveTime = 0.0f;
    float m_StaticTime = 0.0f;
    XDrawnSineApproach m_Sine;
    float m_MoveSpeed = 0.0f;
    XBulletLogic* m_Bullet = nullptr;
    engine::Vector2 m_TargetPos;
    // Ms in the spiral and the pause, seconds on the wave.
    float m_CurTime = 0.0f;
    engine::Vector2 m_BulletInitPos;
    engine::Vector2 m_BulletInitDir;
    engine::Vector2 m_MoveDir;
    EState m_State = EState::Curve;
    engine::Vector2 m_CannonDir;
    engine::Vector2 m_LastPos;
    // Degrees per ms.
    float m_CurveAngleSpeed = 0.0f;
    // Units per ms.
    float m_LineSpeed = 0.0f;
};

}  // namespace game::NerroBattle
