#pragma once

// The hit tweens of every sprite renderer under an entity's object, shared by the
// animator and the picture controllers. The list and its tweens come from the class
// pools and go back in Release.

#include <cstdint>

#include "battle/view/HitEffectTween.h"
#include "core/pool/ListRecycle.h"

namespace game {

class EntityBase;

class HitEffectTweenList {
public:
    void Make(EntityBase* entity);
    // Updates the tweens that run (all of them while a patch replaces a tween's Update).
    void Update(int32_t deltaTime);
    // Whether a tween runs (is not at rest).
    bool IsRunning() const;
    // Update and then IsRunning, their bodies and each tween's Update run in place: only
    // while no method patch is installed.
    bool UpdateInPlace(int32_t deltaTime);
    void Play();
    // Every tween back to its pool (leaving its sprite white), then the list.
    void Release();

    int32_t Count() const { return m_HitEffectTweens ? m_HitEffectTweens->Count() : 0; }

private:
    bool AnyRunning() const;

    ListRecycle<HitEffectTween*>* m_HitEffectTweens = nullptr;
};

}  // namespace game
