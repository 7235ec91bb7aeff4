#pragma once

// FanSheJiguang 7, the reflecting laser: traced afresh every step from the muzzle along
// the bullet's facing, at its full length, mirrored off the colliders of the "Shield"
// layer up to four times; the fifth segment runs its residual length straight through.
// The bullet's hit shape becomes one rectangle per segment and the points go to its
// laser view. Needs the reflecting-laser hit shape: without it the error is logged, the
// bullet keeps its position and no beam is drawn.

#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"
#include "preview/movements/IXBulletMovement.h"

namespace game {
class RectListShape_FanSheJiGuang;
}

namespace game::NerroBattle {

class XFanSheJiGuangMovement final : public IXBulletMovement, public IClear {
public:
    void Init(const BulletMovementData& moveData, XBulletLogic* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;

private:
    float m_TotalLength = 0.0f;
    float m_ResidualLength = 0.0f;
    XBulletLogic* m_Bullet = nullptr;
    // The bullet's own shape, borrowed.
    RectListShape_FanSheJiGuang* m_Shape = nullptr;
};

}  // namespace game::NerroBattle
