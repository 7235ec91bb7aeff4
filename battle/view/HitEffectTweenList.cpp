/*
 * Runs one flash tween for each live sprite renderer below an entity. Make fills a pooled list,
 * Play starts all its tweens together, the updates step those not at rest, and Release returns
 * everything. Before Make and after Release the list is null, which every method accepts as having
 * no tweens.
 */
#include "battle/view/HitEffectTweenList.h"

#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityBase.h"
#include "core/pool/GetComponentCache.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

// A tween at rest does nothing in its Update, unless a patch replaces it.
bool TweenRests(const HitEffectTween& tween) {
    return tween.TweenerState() == EHitTweenerState::None &&
           HOTFIX_PATCH_OF(methods::HitEffectTween::Update) == nullptr;
}

}  // namespace

using Method = methods::HitEffectTweenList;

void HitEffectTweenList::Make(EntityBase* entity) {
    HOTFIX_HOOK(Method::Make, void, this, entity);
    // A repeated Make first returns the earlier tweens, which would otherwise be lost to their
    // pool.
    Release();
    m_HitEffectTweens = Pools().SpawnClass<ListRecycle<HitEffectTween*>>();
    for (const auto& renderer :
         GetComponentCache::GetComponentsInChildrenInCache<engine::SpriteRenderer>(entity->CacheTransform())) {
        // A cached reference may have outlived its renderer; such an entry gets no tween.
        if (engine::SpriteRenderer* live = renderer.get()) {
            auto* tween = Pools().SpawnClass<HitEffectTween>();
            tween->Init(live);
            m_HitEffectTweens->Add(tween);
        }
    }
}

void HitEffectTweenList::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    if (m_HitEffectTweens == nullptr) {
        return;
    }
    // A tween's Update leaves the list as it is.
    for (HitEffectTween* tween : m_HitEffectTweens->List()) {
        if (!TweenRests(*tween)) {
            tween->Update(deltaTime);
        }
    }
}

bool HitEffectTweenList::IsRunning() const {
    HOTFIX_HOOK(Method::IsRunning, bool, const_cast<HitEffectTweenList*>(this));
    return AnyRunning();
}

// Skips the hooks of the list and of its tweens. The result is taken after the step, so a tween
// that finishes in this very step no longer counts as running.
bool HitEffectTweenList::UpdateInPlace(int32_t deltaTime) {
    if (m_HitEffectTweens == nullptr) {
        return false;
    }
    for (HitEffectTween* tween : m_HitEffectTweens->List()) {
        if (tween->TweenerState() != EHitTweenerState::None) {
            tween->UpdateInPlace(deltaTime);
        }
    }
    return AnyRunning();
}

bool HitEffectTweenList::AnyRunning() const {
    if (m_HitEffectTweens == nullptr) {
        return false;
    }
    for (const HitEffectTween* tween : m_HitEffectTweens->List()) {
        if (tween->TweenerState() != EHitTweenerState::None) {
            return true;
        }
    }
    return false;
}

void HitEffectTweenList::Play() {
    HOTFIX_HOOK(Method::Play, void, this);
    // Count is 0 for a null list, so no separate check is needed.
    for (int32_t i = 0; i < Count(); ++i) {
        (*m_HitEffectTweens)[i]->Play();
    }
}

void HitEffectTweenList::Release() {
    HOTFIX_HOOK(Method::Release, void, this);
    if (m_HitEffectTweens == nullptr) {
        return;
    }
    for (int32_t i = 0; i < m_HitEffectTweens->Count(); ++i) {
        Pools().DespawnClass((*m_HitEffectTweens)[i]);
    }
    // Emptied before it goes back, so the pooled list keeps no pointers to tweens that may already
    // serve another entity.
    m_HitEffectTweens->Clear();
    Pools().DespawnClass(m_HitEffectTweens);
    m_HitEffectTweens = nullptr;
}

}  // namespace game
