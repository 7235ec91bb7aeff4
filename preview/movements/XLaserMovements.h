#pragma once

// The beams that grow: the piercing laser (route type 4) from the muzzle along the
// bullet's facing to the length of its rectangle hit shape, and the connecting laser (5)
// from the barrel to the preview's target point, where it stays. The bullet stands at
// the beam's start; the beam goes to the bullet's laser view every step. Their clocks
// count seconds. A speed of 0 never grows the beam.

#include <cstdint>

#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"
#include "preview/movements/IXBulletMovement.h"

namespace game::NerroBattle {

// ChuanTouJiGuang 4. Without a rectangle hit shape it is logged, the bullet keeps its
// position and no beam is drawn.
class XChuanTouJiGuangMovement final : public IXBulletMovement, public IClear {
public:
    void Init(const BulletMovementData& moveData, XBulletLogic* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;

private:
    XBulletLogic* m_Bullet = nullptr;
    float m_MoveSpeed = 0.0f;
    float m_TotalTime = 0.0f;
    float m_CurTime = 0.0f;
    float m_Length = 0.0f;
    bool m_HasLength = false;
};

// LianJieJiGuang 5: the growth time is fixed at set-up from the barrel's distance to the
// target, so the beam reaches the target when it has passed even if the barrel moves.
class XLianJieJiGuangMovement final : public IXBulletMovement, public IClear {
public:
    void Init(const BulletMovementData& moveData, XBulletLogic* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;

    // Restarts the growth from the barrel where it is now.
    void ResetMove();
    // Advances the growth and hands the beam to the view.
    void UpdateMove(int32_t deltaTime);

private:
    XBulletLogic* m_Bullet = nullptr;
    float m_MoveSpeed = 0.0f;
    float m_TotalTime = 0.0f;
    float m_CurTime = 0.0f;
    engine::Vector2 m_TargetPos;
};

}  // namespace game::NerroBattle
