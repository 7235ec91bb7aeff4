/*
 * Tints one sprite through a two-phase flash driven by a small state machine. Play enters the
 * first phase, the updates advance the time and move on to the second phase and then to rest, and
 * at rest an update returns at once. Init must supply the renderer first; without a live one the
 * states still advance but nothing is tinted.
 */
#include "battle/view/HitEffectTween.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleConst.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/HitFlashColor.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::HitEffectTween;

void HitEffectTween::Init(engine::SpriteRenderer* spriteRenderer) {
    HOTFIX_HOOK(Method::Init, void, this, spriteRenderer);
    m_SpriteRenderer = spriteRenderer;
    m_TweenerState = EHitTweenerState::None;
}

void HitEffectTween::Play() {
    HOTFIX_HOOK(Method::Play, void, this);
    CompleteTween();
    m_PassedTime = 0;
    m_TweenerState = EHitTweenerState::White2Red;
}

void HitEffectTween::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    UpdateInPlace(deltaTime);
}

void HitEffectTween::UpdateInPlace(int32_t deltaTime) {
    if (m_TweenerState == EHitTweenerState::None) {
        return;
    }
    m_PassedTime += deltaTime;
    // A paused battle (speed 0) holds the flash where it is.
    const float timeScale = AirShipBattleMgr::Instance().GetTimeScale();
    // At speed 2 a phase takes 0.8 s, so 400 ms passed gives 0.5.
    const float progress = timeScale == 0.0f ? 0.0f : static_cast<float>(m_PassedTime) * 0.001f / (1.6f / timeScale);
    const bool towardRed = m_TweenerState == EHitTweenerState::White2Red;
    SetColor(HitFlashColor(towardRed, progress));
    if (progress >= 1.0f) {
        // Time beyond the phase's end is dropped, so the next phase starts from zero.
        m_PassedTime = 0;
        m_TweenerState = towardRed ? EHitTweenerState::Red2White : EHitTweenerState::None;
    }
}

void HitEffectTween::CompleteTween() {
    HOTFIX_HOOK(Method::CompleteTween, void, this);
    m_TweenerState = EHitTweenerState::None;
    SetColor(engine::Color::white());
}

void HitEffectTween::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // Must come before the renderer is dropped, or the sprite would keep its tint.
    CompleteTween();
    m_SpriteRenderer = nullptr;
}

void HitEffectTween::SetColor(engine::Color color) {
    if (engine::SpriteRenderer* renderer = m_SpriteRenderer.get()) {
        renderer->SetColor(color);
    }
}

}  // namespace game
