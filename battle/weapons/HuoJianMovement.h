#pragma once

#include <cstdint>

#include "battle/weapons/IBulletMovement.h"
#include "core/boot/IClear.h"

namespace game {

class IFighter;

// RouteType 3, the homing rocket: each step it flies along its facing turned toward the
// target locked at Init by at most BulletAngleSpeed x dt / 1000 degrees. The turned
// direction is not kept: the rocket turns only through the bullet's facing, which its
// direction rule reports. Without its target (none, or the object now carries another
// serial) it flies straight on.
class HuoJianMovement final : public IBulletMovement, public IClear {
public:
    void Init(const BulletMovementData& moveData, IMovingBullet* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;

private:
    float m_MoveSpeed = 0.0f;
    float m_AngleSpeed = 0.0f;
    uint32_t m_TargetSrl = 0;
    IFighter* m_Target = nullptr;
    IMovingBullet* m_Bullet = nullptr;
};

}  // namespace game
