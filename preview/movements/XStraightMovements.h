#pragma once

// Three trajectories without curve maths: the straight shot along its start direction
// (route type 1), the rocket aimed once at the preview's target point (3) and the bullet
// glued to its cannon's muzzle (14).

#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"
#include "preview/movements/IXBulletMovement.h"

namespace game::NerroBattle {

// ZhiXian 1. With SpecialTrajectoryParam[0] whole part 1 the bullet is shown at the
// muzzle on its first step without advancing; otherwise it moves from its start at once.
class XLineNoLockTargetMovement final : public IXBulletMovement, public IClear {
public:
    void Init(const BulletMovementData& moveData, XBulletLogic* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;

private:
    engine::Vector2 m_Dir;
    float m_Speed = 0.0f;
    XBulletLogic* m_Bullet = nullptr;
    bool m_FirstMove = true;
    bool m_BulletShowInBarrelPos = false;
};

// HuoJian 3: along the line from its start towards ShowSkillBattle::kTargetPos, on past
// the point.
class XHuoJianMovement final : public IXBulletMovement, public IClear {
public:
    void Init(const BulletMovementData& moveData, XBulletLogic* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;

private:
    float m_MoveSpeed = 0.0f;
    XBulletLogic* m_Bullet = nullptr;
    engine::Vector2 m_TargetPos;
    engine::Vector2 m_BulletInitDir;
};

// FollowCater 14: at the muzzle point of the caster's current barrel, every step.
class XFollowCasterMovement final : public IXBulletMovement, public IClear {
public:
    void Init(const BulletMovementData& moveData, XBulletLogic* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;

private:
    XBulletLogic* m_Bullet = nullptr;
};

}  // namespace game::NerroBattle
