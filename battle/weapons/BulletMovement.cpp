#include "battle/weapons/BulletMovement.h"

#include "battle/weapons/IMovingBullet.h"

namespace game {

// Until the trajectories land the holder keeps its bullet where it is and as it faces.
void BulletMovement::Init(const BulletMovementData&, IMovingBullet* bullet) { m_Bullet = bullet; }

engine::Vector2 BulletMovement::GetPos(int32_t) { return m_Bullet->Pos(); }

engine::Vector2 BulletMovement::GetDir(int32_t) { return m_Bullet->Dir(); }

void BulletMovement::Clear() { m_Bullet = nullptr; }

}  // namespace game
