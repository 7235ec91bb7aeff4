#pragma once

// The three direction rules that are not a trajectory of their own: keep the start
// direction, always face the target, face the way the bullet moved.

#include "battle/weapons/IBulletDirChangement.h"
#include "core/boot/IClear.h"

namespace game {

class BulletDirNone final : public IBulletDirChangement, public IClear {
public:
    void Init(IMovingBullet* bullet) override;
    engine::Vector2 GetDir(int32_t deltaTime) override;
    void Clear() override;

private:
    engine::Vector2 m_BulletDir;
};

// Towards the target while it is registered; the bullet's direction otherwise.
class BulletDirAlwaysFaceTarget final : public IBulletDirChangement, public IClear {
public:
    void Init(IMovingBullet* bullet) override;
    engine::Vector2 GetDir(int32_t deltaTime) override;
    void Clear() override;

private:
    IMovingBullet* m_Bullet = nullptr;
};

// Along the last displacement; the bullet's direction while it stands.
class BulletDirFaceMoveDir final : public IBulletDirChangement, public IClear {
public:
    void Init(IMovingBullet* bullet) override;
    engine::Vector2 GetDir(int32_t deltaTime) override;
    void Clear() override;

private:
    IMovingBullet* m_Bullet = nullptr;
    engine::Vector2 m_LastPos;
};

}  // namespace game
