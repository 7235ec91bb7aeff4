#pragma once

// LineDiffusionBezier 12 (its own direction rule 12): flies along its facing for
// 1000 ms, turns towards ShowSkillBattle::kTargetPos flying straight at it while its
// facing follows the way it moves, and once that facing lies within 5 degrees of the line
// it goes on to the target on a sine wave of amplitude 2 and 1 radian per second. Each
// phase change costs the step in which it happens.

#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"
#include "preview/movements/IXBulletMovement.h"
#include "preview/movements/XSineApproach.h"

namespace game::movement {
struct LineDiffusionBezierSteps;
}

namespace game::NerroBattle {

class XLineDiffusionBezierMovement final : public IXBulletMovement, public IXBulletDirChangement, public IClear {
public:
    enum class EState : int32_t { None = 0, Line = 1, Line2Target = 2, Sin = 3 };

    // The wave of every bullet (see docs/preview.md).
    static constexpr int32_t kSinAmplitude = 2;
    static constexpr float kSinFrequency = 1.0f;

    void Init(const BulletMovementData& moveData, XBulletLogic* bullet) override;
    // The movement's own Init prepares everything.
    void Init(XBulletLogic* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    engine::Vector2 GetDir(int32_t deltaTime) override;
    void Clear() override;

    void ChangeState(EState state);

    EState State() const { return m_State; }

    friend struct movement::LineDiffusionBezierSteps;
    float CurTime() const { return m_CurTime; }

private:
    // Ms.
    int32_t m_LineTime = 1000;
    XBulletLogic* m_Bullet = nullptr;
    // Ms on the line, seconds on the wave.
    float m_CurTime = 0.0f;
    engine::Vector2 m_BulletInitDir;
    float m_MoveSpeed = 0.0f;
    engine::Vector2 m_TargetPos;
    EState m_State = EState::None;
    engine::Vector2 m_MoveDir;
    engine::Vector2 m_LastPos;
    XSineApproach m_Sine;
};

}  // namespace game::NerroBattle
