#pragma once

#include <cstdint>

#include "battle/weapons/IBulletMovement.h"
#include "core/boot/IClear.h"

namespace game {

namespace movement {
struct RoundSteps;
}

// RouteType 13: circles its centre (the caster's position plus the skill's first
// bullet offset, followed while the caster lives when the second parameter is 1) at
// BulletAngleSpeed for SpecialTrajectoryParam[0] ms, starting on the circle along its
// start direction, then leaves along its facing at its speed.
class RoundMovement final : public IBulletMovement, public IClear {
public:
    void Init(const BulletMovementData& moveData, IMovingBullet* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;

private:
    friend struct movement::RoundSteps;

    float m_CurveTime = 0.0f;
    IMovingBullet* m_Bullet = nullptr;
    float m_CurTime = 0.0f;
    engine::Vector2 m_BulletInitDir;
    engine::Vector2 m_RoundCenter;
    float m_AngleSpeed = 0.0f;
    float m_Speed = 0.0f;
    float m_RoundRadius = 0.0f;
    bool m_IsFollow = false;
};

}  // namespace game
