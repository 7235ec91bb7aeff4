#pragma once

// The hit flash of one sprite: from white toward the flash colour and back, each
// phase 1.6 s of update time divided by the current battle speed. A hit during a
// running flash restarts it from white. Pooled; its Clear leaves the sprite white.

#include <cstdint>

#include "battle/core/IUpdate.h"
#include "core/boot/IClear.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"

namespace game {

enum class EHitTweenerState : int32_t { None = 0, White2Red = 1, Red2White = 2 };

class HitEffectTween final : public IClear, public IUpdate {
public:
    void Init(engine::SpriteRenderer* spriteRenderer);
    void Play();
    void Update(int32_t deltaTime) override;
    // Update's body, for a caller that runs it in place while no method patch is installed.
    void UpdateInPlace(int32_t deltaTime);
    void CompleteTween();
    void Clear() override;

    EHitTweenerState TweenerState() const { return m_TweenerState; }

private:
    void SetColor(engine::Color color);

    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    int32_t m_PassedTime = 0;
    EHitTweenerState m_TweenerState = EHitTweenerState::None;
};

}  // namespace game
