/*
 * Copies the bullet's facing once in Init and returns that copy at each step, so later turns of
 * the bullet do not show here and the step time has no effect.
 */
#include "preview/movements/XBulletDirNone.h"

#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMethodNumbers.h"
#include "preview/XBulletLogic.h"

namespace game::NerroBattle {

using Method = methods::XBulletDirNone;

void XBulletDirNone::Init(XBulletLogic* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, bullet);
    m_BulletDir = bullet != nullptr ? bullet->Dir() : engine::Vector2::zero();
}

engine::Vector2 XBulletDirNone::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    return m_BulletDir;
}

void XBulletDirNone::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_BulletDir = engine::Vector2::zero();
}

}  // namespace game::NerroBattle
