/*
 * Turns the changes of separate check boxes into one callback for the whole group. Awake attaches
 * one listener to each box; a change then runs from the box's own event through
 * Toggle_onValueChanged to CallEvent, which looks up the index and calls onValueChanged. Setting
 * many boxes at once shuts that last step for the duration of the call.
 */
#include "core/ui/UICheckBoxGroup.h"

#include <algorithm>

#include "core/ui/UiMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::Tesk {

using Method = methods::UICheckBoxGroup;

void UICheckBoxGroup::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    UIToggleGroup::Awake();
    for (UIToggle* toggle : LiveToggles()) toggle->onValueChanged.AddListener(Listener());
    // Reached only when the base Awake has not thrown, so OnDestroy removes listeners only where
    // they were added.
    m_Listening = true;
}

void UICheckBoxGroup::OnDestroy() {
    if (!m_Listening) return;
    for (UIToggle* toggle : LiveToggles()) toggle->onValueChanged.RemoveListener(Listener());
}

void UICheckBoxGroup::NotifyToggleOn(UIToggle* toggle) {
    HOTFIX_HOOK(Method::NotifyToggleOn, void, this, toggle);
    ValidateToggleIsInGroup(toggle);
}

void UICheckBoxGroup::SetOn(const std::vector<bool>& state) {
    HOTFIX_HOOK(Method::SetOnAll, void, this, state);
    m_triggerevent = false;
    // Reports are switched on again when the scope ends, also when a box's own subscriber throws.
    struct Rearm {
        bool& trigger;
        ~Rearm() { trigger = true; }
    } rearm{m_triggerevent};
    // Three states for five boxes set the first three and leave the last two alone.
    const size_t count = std::min(state.size(), Toggles.size());
    for (size_t i = 0; i < count; ++i) {
        if (UIToggle* toggle = Toggles[i].get()) toggle->Set(state[i], true);
    }
}

void UICheckBoxGroup::SetOn(int32_t toggleidx, bool isOn) {
    HOTFIX_HOOK(Method::SetOnIndex, void, this, toggleidx, isOn);
    if (toggleidx < 0 || static_cast<size_t>(toggleidx) >= Toggles.size()) return;
    if (UIToggle* toggle = Toggles[static_cast<size_t>(toggleidx)].get()) toggle->Set(isOn, true);
}

void UICheckBoxGroup::Toggle_onValueChanged(UIToggle* toggle, bool isOn) {
    HOTFIX_HOOK(Method::Toggle_onValueChanged, void, this, toggle, isOn);
    CallEvent(toggle);
}

void UICheckBoxGroup::CallEvent(UIToggle* toggle) {
    HOTFIX_HOOK(Method::CallEvent, void, this, toggle);
    if (!m_triggerevent || !onValueChanged) return;
    auto found = std::find_if(Toggles.begin(), Toggles.end(),
                              [toggle](const engine::Ref<UIToggle>& t) { return t.get() == toggle; });
    // The index counts empty entries too: in a list of a box, an empty entry and a box, the last
    // one reports 2.
    const auto index = found == Toggles.end() ? -1 : static_cast<int32_t>(found - Toggles.begin());
    onValueChanged(gameObject(), index, toggle->isOn());
}

// RemoveListener finds a listener by equality, so adding and removing must both build it here.
UIToggle::UIToggleEvent::Listener UICheckBoxGroup::Listener() {
    return ENGINE_DELEGATE(this, &UICheckBoxGroup::Toggle_onValueChanged);
}

}  // namespace game::Tesk
