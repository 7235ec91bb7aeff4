/*
 * Keeps a bullet in place by answering its own current position at each step, whatever the elapsed
 * time.
 */
#include "preview/movements/XNoMoveMovement.h"

#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMethodNumbers.h"
#include "preview/XBulletLogic.h"

namespace game::NerroBattle {

using Method = methods::XNoMoveMovement;

void XNoMoveMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, &moveData, bullet);
    m_Bullet = bullet;
}

engine::Vector2 XNoMoveMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    // Before Init and after Clear there is no bullet to ask, so the origin is answered.
    return m_Bullet != nullptr ? m_Bullet->Pos() : engine::Vector2::zero();
}

void XNoMoveMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_Bullet = nullptr;
}

}  // namespace game::NerroBattle
