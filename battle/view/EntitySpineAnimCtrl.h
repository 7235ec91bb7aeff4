#pragma once

// An entity drawn by a skeletal animation: sets and queues its animations on tracks,
// follows the battle speed unless paused, and shows the hit flash as a skeleton tint of
// two fixed 1600 ms phases of update time (the battle speed does not shorten them).
// Clearing puts the skeleton back to rest for the pooled object's next use.

#include <cstdint>
#include <string>

#include "battle/view/IEntityAnimCtrl.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/skeleton/SkeletonComponents.h"

namespace game {

class EntitySpineAnimCtrl final : public IEntityAnimCtrl {
public:
    EntitySpineAnimCtrl();

    void Init(EntityBase* entity) override;
    void Clear() override;
    void Update(int32_t deltaTime) override;
    void UpdateInPlace(int32_t deltaTime) override;
    // The animation's duration in whole ms, or 0 when the skeleton lacks it.
    int32_t PlayAnim(const std::string& aniName, bool loop, int32_t trackIndex, float trackEndTime);
    void AddAnim(const std::string& aniName, bool loop, int32_t trackIndex, float delay, float trackEndTime);
    void PauseAnim(bool isParse);
    void ShowHitEffectAnim();
    void OnTimeScaleChanged(float timeScale);
    void ResetSpine();
    void ResetSpineAnimation();

    skeleton::SkeletonAnimation* SkeletonAnimation() const { return m_skAnim.get(); }
    bool IsShowHitEffect() const { return m_Running.IsUp(); }

private:
    void SetSkeletonColor(engine::Color color);
    const skeleton::Animation* FindAnimation(const std::string& aniName) const;

    engine::Ref<skeleton::SkeletonAnimation> m_skAnim;
    engine::Delegate<void(float)> m_OnTimeScaleChanged;
    int32_t m_CurShowHitEffectTime = 0;
    bool m_IsPause = false;
};

}  // namespace game
