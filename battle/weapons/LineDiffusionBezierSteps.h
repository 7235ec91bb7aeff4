#pragma once

// The state machine of the line-diffusion Bezier kind, one template for the battle's
// (LineDiffusionBezierMovement) and the skill preview's (XLineDiffusionBezierMovement):
// straight along the start direction for the line time, straight toward the target point
// until the bullet faces it within 5 degrees, then the sine wave. The kinds' hooked
// GetPos, GetDir and ChangeState call these steps with what differs between the two;
// the steps reach the kind's fields as its friend and call its hooked ChangeState and
// its sine approach.

#include <cstdint>

#include "battle/weapons/MovementMath.h"
#include "platform/engine/math/Vector2.h"

namespace game::movement {

struct LineDiffusionBezierSteps {
    // Within this many degrees of the line toward the target the straight approach ends.
    static constexpr float kSinStartAngle = 5.0f;

    // The position after deltaTime ms from pos (deltaTime > 0); the straight start ends
    // only when canLeaveLine.
    template <class Kind>
    static engine::Vector2 Pos(Kind& kind, engine::Vector2 pos, int32_t deltaTime, bool canLeaveLine) {
        using EState = typename Kind::EState;
        switch (kind.m_State) {
            case EState::Line:
                if (kind.m_CurTime >= static_cast<float>(kind.m_LineTime) && canLeaveLine) {
                    kind.ChangeState(EState::Line2Target);
                    return pos;
                }
                kind.m_CurTime += static_cast<float>(deltaTime);
                return Advance(pos, kind.m_Bullet->Dir(), kind.m_MoveSpeed, deltaTime);
            case EState::Line2Target:
                if (UnsignedAngle(kind.m_Bullet->Dir(), kind.m_MoveDir) < kSinStartAngle) {
                    kind.ChangeState(EState::Sin);
                    return pos;
                }
                return Advance(pos, kind.m_MoveDir, kind.m_MoveSpeed, deltaTime);
            case EState::Sin:
                return kind.m_Sine.Step(deltaTime, kind.m_CurTime, kind.m_MoveDir, kind.m_MoveSpeed,
                                        static_cast<float>(Kind::kSinAmplitude), Kind::kSinFrequency);
            case EState::None: break;
        }
        return pos;
    }

    // The facing: the line's direction on the straight start, travel() (the direction of
    // travel) after it.
    template <class Kind, class Travel>
    static engine::Vector2 Dir(Kind& kind, Travel travel) {
        using EState = typename Kind::EState;
        switch (kind.m_State) {
            case EState::Line: return kind.m_MoveDir;
            case EState::Line2Target:
            case EState::Sin: return travel();
            case EState::None: break;
        }
        return kind.m_Bullet->Dir();
    }

    // Enters the state from the bullet's position; refreshTarget() runs before the wave
    // starts toward m_TargetPos. The clock restarts.
    template <class Kind, class RefreshTarget>
    static void Enter(Kind& kind, typename Kind::EState state, RefreshTarget refreshTarget) {
        using EState = typename Kind::EState;
        const engine::Vector2 pos = kind.m_Bullet->Pos();
        switch (state) {
            case EState::Line: kind.m_MoveDir = kind.m_BulletInitDir; break;
            case EState::Line2Target: kind.m_MoveDir = (kind.m_TargetPos - pos).normalized(); break;
            case EState::Sin:
                refreshTarget();
                kind.m_Sine.Enter(pos, kind.m_TargetPos, kind.m_MoveDir);
                break;
            case EState::None: break;
        }
        kind.m_CurTime = 0.0f;
        kind.m_State = state;
    }
};

}  // namespace game::movement
