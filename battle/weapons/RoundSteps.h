#pragma once

// The orbit of the round kind, one template for the battle's (RoundMovement) and the
// skill preview's (XRoundMovement): their hooked GetPos place the centre their own way
// and call this step, which reaches the kind's fields as its friend.

#include <cstdint>

#include "battle/weapons/MovementMath.h"
#include "platform/engine/math/Vector2.h"

namespace game::movement {

struct RoundSteps {
    // While the curve time lasts, the clock advanced by deltaTime and the point on the
    // circle about m_RoundCenter: the start direction times the radius, turned by
    // clock x angle speed / 1000 degrees; after it, straight on along the facing.
    template <class Kind>
    static engine::Vector2 Orbit(Kind& kind, int32_t deltaTime) {
        if (kind.m_CurTime < kind.m_CurveTime) {
            kind.m_CurTime = kind.m_CurTime + static_cast<float>(deltaTime);
            const float angle = (kind.m_CurTime * kind.m_AngleSpeed) * 0.001f;
            return kind.m_RoundCenter + Rotate(kind.m_BulletInitDir * kind.m_RoundRadius, angle);
        }
        return Advance(kind.m_Bullet->Pos(), kind.m_Bullet->Dir().normalized(), kind.m_Speed, deltaTime);
    }
};

}  // namespace game::movement
