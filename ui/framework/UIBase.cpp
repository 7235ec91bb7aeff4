/*
 * Drives the life of a screen: Awake prepares the canvas group, panel adaptation and sprite
 * recorder, SetBehaviour or InitAnimations takes the animation list from the helper component, and
 * Show and Hide play that list forwards or backwards. Each animation starts through its own
 * delayed task, so Show and Hide return at once with the time the playback needs. isShow is the
 * shared state: it decides whether the deactivation that ends a Hide still takes place.
 */
#include "ui/framework/UIBase.h"

#include <algorithm>
#include <cmath>

#include "core/events/Timer.h"
#include "core/log/Log.h"
#include "core/lua/LuaGameObjectHelper.h"
#include "core/ui/GameTools.h"
#include "core/util/GameObjectExtensions.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tasks/Task.h"
#include "ui/framework/DLayer.h"
#include "ui/framework/UIAssetsRecorder.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace game {
namespace {

using Method = methods::UIBase;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIBase>("UIBase");
    return true;
}();

tween::UIAnimation* AnimationOf(const engine::Ref<engine::Component>& entry) {
    return dynamic_cast<tween::UIAnimation*>(entry.get());
}

// Rounds to the nearest millisecond instead of truncating: 0.29f is stored slightly below 0.29, so
// a plain cast would give 289 where this gives 290.
int32_t Milliseconds(float seconds) { return static_cast<int32_t>(std::lround(static_cast<double>(seconds) * 1000.0)); }

// A delayed step of the screen, in scaled time; dropped when the animation is gone.
tasks::Task<> PlayAfter(engine::Ref<tween::UIAnimation> animation, float delaySeconds, bool reversal) {
    // The forward direction is set before the wait, the reverse direction only after it, so an
    // animation waiting for its closing start keeps its present direction until it really begins.
    if (!reversal) animation->options.isReversal = false;
    co_await tasks::Delay(Milliseconds(delaySeconds));
    if (!animation) co_return;
    if (reversal) animation->options.isReversal = true;
    animation->Stop();
    animation->Play();
}

}  // namespace

void UIBase::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    AwakeBase();
}

// Carries no patch hook of its own: the hook sits in Awake, so a subclass that calls this from its
// own Awake does not run a patch made for UIBase's Awake.
void UIBase::AwakeBase() {
    canvasGroup = GameObjectExtensions::GetOrAddComponent<engine::CanvasGroup>(gameObject());
    GameTools::GameTools::AdaptivePanel(transform(), false);
    m_AssetsRecorder = GameObjectExtensions::GetOrAddComponent<UIAssetsRecorder>(gameObject());
}

void UIBase::SetBehaviour(const lua::Table& table) {
    HOTFIX_HOOK(Method::SetBehaviour, void, this, table);
    LuaBehaviour::SetBehaviour(table);
    if (auto* helper = GetComponent<LuaGameObjectHelper>()) {
        animations = helper->animations;
        helper->LoadGameObjects(table);
    }
}

void UIBase::InitAnimations() {
    HOTFIX_HOOK(Method::InitAnimations, void, this);
    if (auto* helper = GetComponent<LuaGameObjectHelper>()) animations = helper->animations;
}

void UIBase::SetLayer(UI::DLayer* value) {
    HOTFIX_HOOK(Method::SetLayer, void, this, value);
    layer = value;
}

float UIBase::Show() {
    HOTFIX_HOOK(Method::Show, float, this);
    isShow = true;
    // Activation has to come before PlayAnimation, which skips animations whose object is inactive
    // in the hierarchy; the other way round a hidden screen would open without its animations and
    // return 0.
    gameObject()->SetActive(true);
    const float longest = PlayAnimation();
    if (isShow && canvasGroup) {
        // Undoes what Hide left behind: DeactivateUnlessShown sets alpha to 0 and Hide turns the
        // raycasts off.
        canvasGroup->SetAlpha(1.0f);
        canvasGroup->SetBlocksRaycasts(true);
    }
    if (layer) layer->SetEnabled(true);
    return longest;
}

float UIBase::Hide() {
    HOTFIX_HOOK(Method::Hide, float, this);
    if (!isShow) return 0.0f;
    isShow = false;
    // Input is cut off at once, while the object stays active so that the closing animations can
    // still run.
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(false);
    const float closing = PlayReversalAnimation();
    if (closing > 0.0f) {
        // The callback holds a Ref instead of the bare pointer, so it does nothing if the screen
        // was destroyed before the timer fires. With a closing time of 0.3 s and a Show after 0.1
        // s, the timer finds isShow true and leaves the screen active.
        Zarn::Utils::Timer::In(closing, [self = engine::Ref<UIBase>(this)] {
            if (self) self->DeactivateUnlessShown();
        });
    } else {
        DeactivateUnlessShown();
    }
    if (layer) layer->SetEnabled(false);
    return closing;
}

void UIBase::DeactivateUnlessShown() {
    if (isShow) return;
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    gameObject()->SetActive(false);
}

void UIBase::Remove() {
    HOTFIX_HOOK(Method::Remove, void, this);
    // Gives up the references and queues the recorded sprites; the object itself is neither
    // deactivated nor destroyed here. As the recorder is cleared too, a repeated call does nothing
    // more.
    layer = nullptr;
    if (m_AssetsRecorder) m_AssetsRecorder->Remove();
    m_AssetsRecorder = nullptr;
}

float UIBase::PlayAnimation() {
    HOTFIX_HOOK(Method::PlayAnimation, float, this);
    float longest = 0.0f;
    for (const engine::Ref<engine::Component>& entry : animations) {
        tween::UIAnimation* animation = AnimationOf(entry);
        if (animation == nullptr) {
            Log::err("prefab对应的动画数据丢失, 请检查prefab上绑定的LuaHelpGameObject组件对应的动画资源  prefabName: " +
                     gameObject()->name());
            continue;
        }
        if (!animation->gameObject()->activeInHierarchy()) continue;
        const float delay = animation->options.isDelay ? animation->options.delayTime : 0.0f;
        // The result is the latest end, not the longest duration: 0.2 s delay plus 0.5 s beats an
        // undelayed 0.6 s, giving 0.7 s.
        longest = std::max(longest, delay + animation->options.duration);
        tasks::Forget(PlayAfter(animation, delay, false));
    }
    return longest;
}

float UIBase::PlayReversalAnimation() {
    HOTFIX_HOOK(Method::PlayReversalAnimation, float, this);
    float longest = 0.0f;
    for (const engine::Ref<engine::Component>& entry : animations) {
        // The maximum must be known before any animation starts, hence two passes. This one also
        // counts animations on inactive objects, which the second pass does not play.
        if (tween::UIAnimation* animation = AnimationOf(entry))
            longest = std::max(longest, animation->options.duration);
    }
    for (const engine::Ref<engine::Component>& entry : animations) {
        tween::UIAnimation* animation = AnimationOf(entry);
        if (animation == nullptr || !animation->gameObject()->activeInHierarchy()) continue;
        // Shorter animations start later so that they all end together: with durations of 0.5 s
        // and 0.2 s the delays are 0 and 0.3 s. The opening delay option plays no part here.
        tasks::Forget(PlayAfter(animation, longest - animation->options.duration, true));
    }
    return longest;
}

}  // namespace game

LUA_BINDING(UIBase) {
    using game::UIBase;
    lua::Class<UIBase, game::LuaBehaviour>(state, "UIBase")
        .Property("layer", [](const UIBase& screen) { return screen.layer.get(); })
        .Field("animations", &UIBase::animations)
        .Property("canvasGroup", [](const UIBase& screen) { return screen.canvasGroup.get(); })
        .Field("isShow", &UIBase::isShow)
        .Method<&UIBase::InitAnimations>("InitAnimations")
        .Method<&UIBase::SetLayer>("SetLayer")
        .Method<&UIBase::Show>("Show")
        .Method<&UIBase::Hide>("Hide")
        .Method<&UIBase::Remove>("Remove")
        .Method<&UIBase::PlayAnimation>("PlayAnimation")
        .Method<&UIBase::PlayReversalAnimation>("PlayReversalAnimation");
}
