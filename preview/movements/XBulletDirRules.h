#pragma once

// The direction rules of direction types 2 and 3: facing the preview's target point at
// every step, and facing the way the bullet moved in its last step.

#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"
#include "preview/movements/IXBulletMovement.h"

namespace game::NerroBattle {

// FaceTargetAlways 2: towards ShowSkillBattle::kTargetPos; (0, 0) on the point itself.
class XBulletDirAlwaysFaceTarget final : public IXBulletDirChangement, public IClear {
public:
    void Init(XBulletLogic* bullet) override;
    engine::Vector2 GetDir(int32_t deltaTime) override;
    void Clear() override;

private:
    XBulletLogic* m_Bullet = nullptr;
    engine::Vector2 m_TargetPos;
};

// FaceRoute 3: from the position of the last move to the bullet's; a step without a
// move keeps the facing the bullet has.
class XBulletDirFaceMoveDir final : public IXBulletDirChangement, public IClear {
public:
    void Init(XBulletLogic* bullet) override;
    engine::Vector2 GetDir(int32_t deltaTime) override;
    void Clear() override;

private:
    XBulletLogic* m_Bullet = nullptr;
    engine::Vector2 m_LastPos;
};

}  // namespace game::NerroBattle
