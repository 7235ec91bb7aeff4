#pragma once

// An entity drawn by an animator: plays its states at the battle speed, pauses it, and
// flashes every sprite under the object on a hit.

#include <cstdint>
#include <string>

#include "battle/view/HitEffectTweenList.h"
#include "battle/view/IEntityAnimCtrl.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"

namespace game {

class EntityAnimatorAnimCtrl final : public IEntityAnimCtrl {
public:
    EntityAnimatorAnimCtrl();

    void Init(EntityBase* entity) override;
    void Clear() override;
    void Update(int32_t deltaTime) override;
    void UpdateInPlace(int32_t deltaTime) override;
    // The clip length in whole ms, or 0.
    int32_t PlayAnim(const std::string& aniName);
    // Pauses (speed 0) or resumes (the chosen battle speed).
    void Parse(bool isParse);
    void ShowHitEffectAnim();
    void OnTimeSclaeChanged(float timeScale);

    engine::Animator* Animator() const { return m_Animator.get(); }

private:
    engine::Ref<engine::Animator> m_Animator;
    HitEffectTweenList m_HitEffectTweens;
    engine::Delegate<void(float)> m_OnTimeSclaeChanged;
    bool m_IsPause = false;
};

}  // namespace game
