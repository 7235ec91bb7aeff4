#pragma once

// The trajectory of route types 0 and 2: the bullet stays where it started.

#include "core/boot/IClear.h"
#include "preview/movements/IXBulletMovement.h"

namespace game::NerroBattle {

class XNoMoveMovement final : public IXBulletMovement, public IClear {
public:
    void Init(const BulletMovementData& moveData, XBulletLogic* bullet) override;
    engine::Vector2 GetPos(int32_t deltaTime) override;
    void Clear() override;

private:
    XBulletLogic* m_Bullet = nullptr;
};

}  // namespace game::NerroBattle
