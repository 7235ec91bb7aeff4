#pragma once

#include <cstdint>

#include "battle/weapons/IBulletMovement.h"
#include "core/boot/IClear.h"

namespace game {

class RectListShape_FanSheJiGuang;

// RouteType 7, the reflecting laser: from the barrel point along the bullet's facing,
// with its full length at once, mirrored off every shield collider it meets (friend or
// foe) up to four times; the fifth segment runs straight through. The hit shape becomes
// one rectangle per segment. Needs the reflecting-laser shape; without it the laser is
// logged, stays where it is and draws nothing.
class FanSheJiGuangMovement final : public IBulletMovement, public IClear {
public:
    void Init(const BulletMovementData& moveData, IMovingBullet* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;

private:
    float m_TotalLength = 0.0f;
    float m_ResidualLength = 0.0f;
    IMovingBullet* m_Bullet = nullptr;
    RectListShape_FanSheJiGuang* m_Shape = nullptr;
};

}  // namespace game
