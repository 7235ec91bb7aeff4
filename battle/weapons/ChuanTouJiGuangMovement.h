#pragma once

#include <cstdint>

#include "battle/weapons/IBulletMovement.h"
#include "core/boot/IClear.h"

namespace game {

class RectShape;

// RouteType 4, the piercing laser: the bullet sits at the barrel point and its
// rectangle points along the bullet's facing with the beam's full length from the first
// step, while the drawn beam grows to that length at the trajectory's speed. Needs a
// rectangle hit shape; without one it is logged, stays where it is and draws nothing.
class ChuanTouJiGuangMovement final : public IBulletMovement, public IClear {
public:
    void Init(const BulletMovementData& moveData, IMovingBullet* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;

private:
    IMovingBullet* m_Bullet = nullptr;
    float m_MoveSpeed = 0.0f;
    // Seconds.
    float m_TotalTime = 0.0f;
    float m_CurTime = 0.0f;
    float m_Length = 0.0f;
    RectShape* m_Shape = nullptr;
};

}  // namespace game
