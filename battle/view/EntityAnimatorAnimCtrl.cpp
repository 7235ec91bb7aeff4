/*
 * Drives an animator at the battle's time scale and runs the hit flash beside it. Init finds the
 * animator, subscribes to speed changes and builds the flash tweens; Clear undoes all three so the
 * controller can serve another entity. Each method that touches the tweens then refreshes the
 * running flag, because EntityAnimCom uses that flag to decide whether updates are needed.
 */
#include "battle/view/EntityAnimatorAnimCtrl.h"

#include <cmath>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityBase.h"
#include "core/log/Log.h"
#include "core/pool/GetComponentCache.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::EntityAnimatorAnimCtrl;

// The delegate is built once and kept, so Clear removes the very one that Init added.
EntityAnimatorAnimCtrl::EntityAnimatorAnimCtrl()
    : m_OnTimeSclaeChanged(ENGINE_DELEGATE(this, &EntityAnimatorAnimCtrl::OnTimeSclaeChanged)) {}

void EntityAnimatorAnimCtrl::Init(EntityBase* entity) {
    HOTFIX_HOOK(Method::Init, void, this, entity);
    AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
    m_Animator = GetComponentCache::GetComponentInChildrenInCache<engine::Animator>(entity->CacheTransform());
    battle.OnTimeScaleChanged += m_OnTimeSclaeChanged;
    if (engine::Animator* animator = m_Animator.get()) {
        animator->SetEnabled(true);
        // Speed changes are heard only from now on, so the current battle speed has to be fetched
        // here.
        animator->SetSpeed(battle.GetRealTimeScale());
    }
    m_HitEffectTweens.Make(entity);
    m_Running.Set(m_HitEffectTweens.IsRunning());
}

void EntityAnimatorAnimCtrl::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // Only the flag is reset; the next Init sets the speed of its own animator.
    m_IsPause = false;
    // Unsubscribed even when the animator went with its object: a pooled controller
    // must hear no speed change.
    AirShipBattleMgr::Instance().OnTimeScaleChanged -= m_OnTimeSclaeChanged;
    if (engine::Animator* animator = m_Animator.get()) {
        animator->SetEnabled(false);
    }
    m_Animator = nullptr;
    m_HitEffectTweens.Release();
    m_Running.Set(false);
}

// Takes the separate, patchable steps; UpdateInPlace does the same work in one call when no patch
// is installed.
void EntityAnimatorAnimCtrl::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    m_HitEffectTweens.Update(deltaTime);
    m_Running.Set(m_HitEffectTweens.IsRunning());
}

void EntityAnimatorAnimCtrl::UpdateInPlace(int32_t deltaTime) {
    m_Running.Set(m_HitEffectTweens.UpdateInPlace(deltaTime));
}

int32_t EntityAnimatorAnimCtrl::PlayAnim(const std::string& aniName) {
    HOTFIX_HOOK(Method::PlayAnim, int32_t, this, aniName);
    engine::Animator* animator = m_Animator.get();
    if (aniName.empty() || animator == nullptr) {
        return 0;
    }
    // The name is matched against clips but played as a state, so a state must bear the same name
    // as its clip.
    for (const engine::Animator::Clip& clip : animator->animationClips()) {
        if (clip.name == aniName) {
            animator->Play(aniName);
            // Fractions are cut off: 0.3337 s gives 333. The length is not adjusted for the
            // animator's speed.
            return static_cast<int32_t>(std::floor(clip.length * 1000.0f));
        }
    }
    Log::err("动画未在当前的Animator中找到，  aniName  " + aniName + "!!!");
    return 0;
}

void EntityAnimatorAnimCtrl::Parse(bool isParse) {
    HOTFIX_HOOK(Method::Parse, void, this, isParse);
    // A repeated request changes nothing, so the speed is set only when the pause state flips.
    if (isParse == m_IsPause) {
        return;
    }
    m_IsPause = isParse;
    if (engine::Animator* animator = m_Animator.get()) {
        // Resuming reads the battle speed anew, so a change made during the pause is picked up.
        animator->SetSpeed(isParse ? 0.0f : AirShipBattleMgr::Instance().GetRealTimeScale());
    }
}

void EntityAnimatorAnimCtrl::ShowHitEffectAnim() {
    HOTFIX_HOOK(Method::ShowHitEffectAnim, void, this);
    m_HitEffectTweens.Play();
    m_Running.Set(m_HitEffectTweens.IsRunning());
}

void EntityAnimatorAnimCtrl::OnTimeSclaeChanged(float timeScale) {
    HOTFIX_HOOK(Method::OnTimeSclaeChanged, void, this, timeScale);
    if (engine::Animator* animator = m_Animator.get()) {
        animator->SetSpeed(timeScale);
    }
}

}  // namespace game
