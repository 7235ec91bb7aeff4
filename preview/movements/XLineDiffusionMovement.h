#pragma once

// LineDiffusion 9 (its own direction rule 9): speeds up along its facing for
// SpecialTrajectoryParam[0] ms, slows down until [1] ms have passed (the slowing is
// measured against the speeding-up time, so it stands still once that has passed), pauses
// [2] ms, then flies to ShowSkillBattle::kTargetPos straight, when the line to it lies
// within [7] degrees of the cannon's direction, or else on a sine wave drawn from
// [3]-[6]. Each phase change costs the step in which it happens. It faces the target
// from its set-up, and the way it moves on the wave.

#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"
#include "preview/movements/IXBulletMovement.h"
#include "preview/movements/XSineApproach.h"

namespace game::NerroBattle {

class XLineDiffusionMovement final : public IXBulletMovement, public IXBulletDirChangement, public IClear {
public:
    enum class EState : int32_t {
        Curve2Target = 0,
        Line2Target = 1,
        Static = 2,
        FixedDirAccelerate = 3,
        FixedDirRetard = 4,
        Line = 5,
    };

    void Init(const BulletMovementData& moveData, XBulletLogic* bullet) override;
    // The movement's own Init prepares everything.
    void Init(XBulletLogic* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    engine::Vector2 GetDir(int32_t deltaTime) override;
    void Clear() override;

    void ChangeState(EState state);

    EState State() const { return m_State; }
    float CurTime() const { return m_CurTime; }
    const XDrawnSineApproach& Sine() const { return m_Sine; }

private:
    // Ms.
    float m_AccelerateTime = 0.0f;
    float m_RetardTime = 0.0f;
    float m_StaticTime = 0.0f;
    XDrawnSineApproach m_Sine;
    float m_MoveSpeed = 0.0f;
    XBulletLogic* m_Bullet = nullptr;
    engine::Vector2 m_TargetPos;
    // Ms in the ramps and the pause, seconds on the wave.
    float m_CurTime = 0.0f;
    engine::Vector2 m_BulletInitDir;
    engine::Vector2 m_MoveDir;
    EState m_State = EState::FixedDirAccelerate;
    engine::Vector2 m_CannonDir;
    engine::Vector2 m_LastPos;
    engine::Vector2 m_InitTargetPos;
};

}  // namespace game::NerroBattle
