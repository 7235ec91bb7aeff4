#pragma once

// The trajectories that need no state of their own beyond the bullet: standing still
// where the start placement put the bullet, and riding on the caster's muzzle.

#include <cstdint>

#include "battle/weapons/IBulletMovement.h"
#include "core/boot/IClear.h"

namespace game {

// RouteType 0 and 2.
class NoMoveMovement final : public IBulletMovement, public IClear {
public:
    void Init(const BulletMovementData& moveData, IMovingBullet* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;

private:
    IMovingBullet* m_Bullet = nullptr;
};

// RouteType 14: the barrel point every step, also at deltaTime 0.
class FollowCasterMovement final : public IBulletMovement, public IClear {
public:
    void Init(const BulletMovementData& moveData, IMovingBullet* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;

private:
    IMovingBullet* m_Bullet = nullptr;
};

}  // namespace game
