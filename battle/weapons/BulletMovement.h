#pragma once

// The movement holder of one bullet: the trajectory chosen by the record's RouteType
// and the direction rule chosen by its DirType, which may be the same object (the
// Bezier and diffusion kinds). The bullet asks GetPos, stores the position, then asks
// GetDir. Pooled and owned by its bullet; both parts come from the class pools and go
// back there on Clear. A record that names no trajectory or no direction rule leaves
// that part empty: GetPos then keeps the bullet where it is and GetDir keeps its facing.

#include <cstdint>

#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class BulletMovementData;
class IBulletDirChangement;
class IBulletMovement;
class IMovingBullet;

class BulletMovement : public IClear {
public:
    // CreateMovement, then CreateDirChangement.
    virtual void Init(const BulletMovementData& moveData, IMovingBullet* bullet);
    engine::Vector2 GetPos(int32_t deltaTime);
    engine::Vector2 GetDir(int32_t deltaTime);
    // Both parts back to their pools (the shared object once).
    void Clear() override;

    IBulletMovement* Movement() const { return m_BulletMevement; }
    IBulletDirChangement* DirChangement() const { return m_BulletDirChangement; }

private:
    void CreateMovement(const BulletMovementData& moveData, IMovingBullet* bullet);
    void CreateDirChangement(const BulletMovementData& moveData, IMovingBullet* bullet);

    IMovingBullet* m_Bullet = nullptr;
    IBulletMovement* m_BulletMevement = nullptr;
    IBulletDirChangement* m_BulletDirChangement = nullptr;
    // The same objects as the pools know them.
    IClear* m_MovementItem = nullptr;
    IClear* m_DirChangementItem = nullptr;
};

}  // namespace game
