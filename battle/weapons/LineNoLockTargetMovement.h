#pragma once

#include <cstdint>

#include "battle/weapons/IBulletMovement.h"
#include "core/boot/IClear.h"

namespace game {

// RouteType 1: a straight shot along the start direction that locks no target. With
// SpecialTrajectoryParam [1] its first call puts it at the barrel point, and it flies
// from there.
class LineNoLockTargetMovement final : public IBulletMovement, public IClear {
public:
    void Init(const BulletMovementData& moveData, IMovingBullet* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;

private:
    engine::Vector2 m_Dir;
    float m_Speed = 0.0f;
    IMovingBullet* m_Bullet = nullptr;
    bool m_FirstMove = true;
    bool m_BulletShowInBarrelPos = false;
};

}  // namespace game
