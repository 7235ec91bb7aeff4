/*
 * Turns polled touch and mouse input into two particle effects under the panel's transform. Update
 * works as a latch: a release sets m_isUp, and the first frame of a press then moves and plays the
 * touch effect, clears m_isUp and hides the hand effect. The effect nodes and the UI camera are
 * looked up on first use and kept in Refs.
 */
#include "ui/framework/UITouchPanel.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::UITouchPanel;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UITouchPanel>("UITouchPanel");
    return true;
}();

// A failed lookup leaves the cache empty, so the next call searches again and still finds a child
// that appears later.
engine::ParticleSystem* EffectAt(engine::Ref<engine::ParticleSystem>& cache, engine::Transform* root,
                                 const char* name) {
    if (!cache) {
        engine::Transform* node = root->Find(name);
        cache = node != nullptr ? node->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
    }
    return cache.get();
}

}  // namespace

engine::ParticleSystem* UITouchPanel::DragEffect() { return EffectAt(m_dragEffect, transform(), "e_ui_check"); }
engine::ParticleSystem* UITouchPanel::HandEffect() {
    return EffectAt(m_handEffect, transform(), "e_ui_GuidedClick_01");
}

void UITouchPanel::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    m_rect = dynamic_cast<engine::RectTransform*>(transform());
    SetHandEffectShow(false, 99999.0f, 99999.0f);
}

void UITouchPanel::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    const int32_t touches = engine::EventSystem::touchCount();
    // This branch returns before the press test, so a frame with both a release and a press only
    // resets the latch.
    if (touches >= 2 || engine::EventSystem::GetMouseButtonUp()) {
        m_isUp = true;
        return;
    }
    // touches == 1 stays true for as long as one finger is held; m_isUp lets only the first such
    // frame through. Without the effect node the latch stays set and the hand effect is left as it
    // is.
    if ((engine::EventSystem::GetMouseButtonDown() || touches == 1) && DragEffect() != nullptr && m_isUp) {
        SetDragEffectPos();
        PlayEffect();
        m_isUp = false;
        SetHandEffectShow(false, 99999.0f, 99999.0f);
    }
}

void UITouchPanel::SetHandEffectShow(bool isShow, float x, float y) {
    HOTFIX_HOOK(Method::SetHandEffectShow, void, this, isShow, x, y);
    engine::ParticleSystem* hand = HandEffect();
    if (hand == nullptr) return;
    engine::GameObject* handObject = hand->gameObject();
    if (isShow) {
        if (!handObject->activeSelf()) handObject->SetActive(true);
        // x = 300, y = 200 gives (250, 150, 0). The coordinates are read only here, so a call that
        // hides the effect may pass any values.
        handObject->transform()->SetLocalPosition({x - 50.0f, y - 50.0f, 0.0f});
    } else if (handObject->activeSelf()) {
        handObject->SetActive(false);
    }
}

void UITouchPanel::SetDragEffectPos() {
    HOTFIX_HOOK(Method::SetDragEffectPos, void, this);
    // The camera only decides whether to go on: until one is found the effect keeps its last
    // place, and Update still plays it.
    if (GetCamera() == nullptr || !m_rect) return;
    // The root canvas is a screen-space overlay: screen points convert without a camera.
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_rect, engine::EventSystem::pointerPosition(),
                                                                     nullptr, local);
    DragEffect()->transform()->SetLocalPosition({local.x, local.y, 0.0f});
}

void UITouchPanel::PlayEffect() {
    HOTFIX_HOOK(Method::PlayEffect, void, this);
    engine::ParticleSystem* effect = DragEffect();
    // An effect that is still playing is not restarted.
    if (effect != nullptr && !effect->isPlaying()) effect->Play();
}

engine::Camera* UITouchPanel::GetCamera() {
    HOTFIX_HOOK(Method::GetCamera, engine::Camera*, this);
    if (!m_uiCamera) {
        game::UIRoot* root = game::UIRoot::GetInstance();
        m_uiCamera = root != nullptr ? root->GetUICamera() : nullptr;
    }
    return m_uiCamera.get();
}

}  // namespace UI

LUA_BINDING(UITouchPanel) {
    lua::Class<UI::UITouchPanel, engine::Behaviour>(state, "UI.UITouchPanel")
        .Method<&UI::UITouchPanel::SetHandEffectShow>("SetHandEffectShow");
}
