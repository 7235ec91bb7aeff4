#pragma once

// The state machine of the Bezier rockets, one template for the battle's rockets
// (HuoJianBezierMovement) and the skill preview's (XHuoJianBezierMovement): the curve
// toward the end point, the aim turn when the curve is used up or its target lost, then
// the straight flight at the last curve speed. A rocket's hooked GetPos, GetDir and
// ChangeState call these steps with what differs between the two (where the curve ends);
// the steps reach the rocket's fields as its friend and call its hooked ChangeState and
// GetBezierPositions, so a patch of those is still reached where the design calls them.

#include <cstdint>
#include <optional>

#include "battle/weapons/MovementMath.h"
#include "platform/engine/math/Vector2.h"

namespace game::movement {

struct BezierRocketSteps {
    // The position after deltaTime ms from pos (deltaTime > 0). curveEnd() is the curve's
    // end for this step, or nothing when the rocket lost its target: it then turns to aim
    // from where it is.
    template <class Rocket, class CurveEnd>
    static engine::Vector2 Pos(Rocket& rocket, engine::Vector2 pos, int32_t deltaTime, CurveEnd curveEnd) {
        using EState = typename Rocket::EState;
        switch (rocket.m_State) {
            case EState::Aim:
            case EState::FixedDir:
                rocket.m_NoTargetSpeed = StraightSpeed(rocket.m_NoTargetSpeed, rocket.m_MoveSpeed);
                return Advance(pos, rocket.m_Bullet->Dir(), rocket.m_NoTargetSpeed, deltaTime);
            case EState::Bezier: {
                const std::optional<engine::Vector2> end = curveEnd();
                if (!end) {
                    rocket.ChangeState(EState::Aim);
                    return pos;
                }
                if (rocket.m_CurTime >= rocket.m_BezierTotalTime) {
                    rocket.ChangeState(EState::Aim);
                    return *end;
                }
                rocket.m_CurTime = rocket.m_CurTime + deltaTime;
                engine::Vector2 p0, p1, p2, p3;
                rocket.GetBezierPositions(*end, p0, p1, p2, p3);
                return CurvePoint(p0, p1, p2, p3, rocket.m_CurTime, rocket.m_BezierTotalTime, pos, deltaTime,
                                  rocket.m_NoTargetSpeed);
            }
            case EState::None: break;
        }
        return pos;
    }

    // The facing after deltaTime ms: the aim turn, or the curve's tangent toward
    // curveEnd(), or the final direction.
    template <class Rocket, class CurveEnd>
    static engine::Vector2 Dir(Rocket& rocket, int32_t deltaTime, CurveEnd curveEnd) {
        using EState = typename Rocket::EState;
        if (rocket.m_State == EState::Aim) {
            engine::Vector2 facing;
            if (AimStep(rocket.m_AimStartDir, rocket.m_AimEndDir, rocket.m_AimTotalTime, rocket.m_CurTime, deltaTime,
                        facing)) {
                return facing;
            }
            rocket.ChangeState(EState::FixedDir);
            return rocket.m_AimEndDir;
        }
        if (rocket.m_State == EState::Bezier) {
            rocket.m_CurTime = rocket.m_CurTime + deltaTime;
            engine::Vector2 p0, p1, p2, p3;
            rocket.GetBezierPositions(curveEnd(), p0, p1, p2, p3);
            return CurveFacing(p0, p1, p2, p3, rocket.m_CurTime, rocket.m_BezierTotalTime);
        }
        return rocket.m_AimEndDir;
    }

    // Enters the state; the aim turn starts from the bullet's pose toward the last end.
    template <class Rocket>
    static void Enter(Rocket& rocket, typename Rocket::EState state) {
        if (state == Rocket::EState::Aim) {
            BeginAim(rocket.m_TargetPos, rocket.m_Bullet->Pos(), rocket.m_Bullet->Dir(), rocket.m_AngleSpeed,
                     rocket.m_AimStartDir, rocket.m_AimEndDir, rocket.m_AimTotalTime, rocket.m_CurTime);
        }
        rocket.m_State = state;
    }
};

}  // namespace game::movement
