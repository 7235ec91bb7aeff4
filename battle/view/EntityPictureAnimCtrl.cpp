/*
 * Runs the hit flash of a sprite-drawn entity: the tweens are made at set-up, played on a hit,
 * stepped by either update and released at clearing, and m_Running is refreshed after each of
 * these.
 */
#include "battle/view/EntityPictureAnimCtrl.h"

#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityBase.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::EntityPictureAnimCtrl;

void EntityPictureAnimCtrl::Init(EntityBase* entity) {
    HOTFIX_HOOK(Method::Init, void, this, entity);
    m_HitEffectTweens.Make(entity);
    m_Running.Set(m_HitEffectTweens.IsRunning());
}

void EntityPictureAnimCtrl::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_HitEffectTweens.Release();
    m_Running.Set(false);
}

void EntityPictureAnimCtrl::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    m_HitEffectTweens.Update(deltaTime);
    m_Running.Set(m_HitEffectTweens.IsRunning());
}

void EntityPictureAnimCtrl::UpdateInPlace(int32_t deltaTime) {
    // The step itself returns whether tweens still run, so no separate query follows as in Update.
    m_Running.Set(m_HitEffectTweens.UpdateInPlace(deltaTime));
}

void EntityPictureAnimCtrl::ShowHitEffectAnim() {
    HOTFIX_HOOK(Method::ShowHitEffectAnim, void, this);
    m_HitEffectTweens.Play();
    m_Running.Set(m_HitEffectTweens.IsRunning());
}

}  // namespace game
