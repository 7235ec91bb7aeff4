#pragma once

// The direction rule of direction types 0 and 1: the bullet keeps the start direction it
// had when its movement was made, for its whole life.

#include "core/boot/IClear.h"
#include "preview/movements/IXBulletMovement.h"

namespace game::NerroBattle {

class XBulletDirNone final : public IXBulletDirChangement, public IClear {
public:
    void Init(XBulletLogic* bullet) override;
    engine::Vector2 GetDir(int32_t deltaTime) override;
    void Clear() override;

private:
    engine::Vector2 m_BulletDir{0.0f, 0.0f};
};

}  // namespace game::NerroBattle
