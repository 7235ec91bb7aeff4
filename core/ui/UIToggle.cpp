/*
 * Keeps an on/off state in step with its check mark, its group and its subscribers. Clicks and
 * submits pass through InternalToggle into Set, the one place where a change is checked against
 * the group, shown and reported. Loading writes the state directly, and OnEnable and Start then
 * bring the check mark to it without a fade.
 */
#include "core/ui/UIToggle.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ui/UIToggleGroup.h"
#include "core/ui/UiMethodNumbers.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::Tesk {

using Method = methods::UIToggle;

void UIToggle::UIToggleEvent::AddListener(Listener listener) { m_Listeners.push_back(std::move(listener)); }

// Removes the first equal entry only, so a listener added twice must be removed twice; an unknown
// one is ignored.
void UIToggle::UIToggleEvent::RemoveListener(const Listener& listener) {
    auto found = std::find(m_Listeners.begin(), m_Listeners.end(), listener);
    if (found != m_Listeners.end()) m_Listeners.erase(found);
}

void UIToggle::UIToggleEvent::RemoveAllListeners() { m_Listeners.clear(); }

// Because of the copy, a listener removed during the call is still called this time, and one added
// is first called at the next change.
void UIToggle::UIToggleEvent::Invoke(UIToggle* toggle, bool isOn) {
    const std::vector<Listener> listeners = m_Listeners;  // a listener may add or remove others
    for (const Listener& listener : listeners) listener(toggle, isOn);
}

void UIToggle::Set(bool value, bool sendCallback) {
    HOTFIX_HOOK(Method::Set, void, this, value, sendCallback);
    if (value == m_IsOn) return;
    UIToggleGroup* owner = group();
    // The last toggle that is on refuses to go off unless the group allows it; nothing is shown or
    // reported then.
    if (!value && owner != nullptr && owner->OnlyOneTogglesOn() && !owner->allowSwitchOff()) return;
    // The state changes before the group is told: NotifyToggleOn turns the others off, and each of
    // them may go off only because this one already counts as on. Their reports therefore come
    // before this toggle's own.
    m_IsOn = value;
    if (owner != nullptr && IsActive()) {
        if (m_IsOn) {
            owner->NotifyToggleOn(this);
        } else if (!owner->AnyTogglesOn() && !owner->allowSwitchOff()) {
            m_IsOn = true;
            owner->NotifyToggleOn(this);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    if (sendCallback) onValueChanged.Invoke(this, m_IsOn);
}

void UIToggle::OnEnable() {
    HOTFIX_HOOK(Method::OnEnable, void, this);
    Selectable::OnEnable();
    PlayEffect(true);
}

void UIToggle::Start() {
    HOTFIX_HOOK(Method::Start, void, this);
    PlayEffect(true);
}

void UIToggle::OnDidApplyAnimationProperties() {
    HOTFIX_HOOK(Method::OnDidApplyAnimationProperties, void, this);
    if (graphic) {
        const bool shownOn = !engine::Mathf::Approximately(graphic->canvasRendererAlpha(), 0.0f);
        if (m_IsOn != shownOn) {
            // An animation may write m_IsOn directly, while the check mark's alpha still shows the
            // earlier state. Going back to the shown state first makes Set see a change: with
            // m_IsOn true and alpha 0, it becomes false and Set(true) then runs the group, the
            // fade and the report.
            m_IsOn = shownOn;
            Set(!shownOn, true);
        }
    }
    Selectable::OnDidApplyAnimationProperties();
}

void UIToggle::OnPointerClick(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnPointerClick, void, this, static_cast<int32_t>(eventData.button));
    if (eventData.button != engine::PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void UIToggle::OnSubmit(engine::BaseEventData&) {
    HOTFIX_HOOK(Method::OnSubmit, void, this);
    InternalToggle();
}

void UIToggle::InternalToggle() {
    HOTFIX_HOOK(Method::InternalToggle, void, this);
    // Only player input is held back here; a script that calls Set also changes a disabled toggle.
    if (!IsActive() || !IsInteractable()) return;
    Set(!m_IsOn, true);
}

void UIToggle::PlayEffect(bool instant) {
    HOTFIX_HOOK(Method::PlayEffect, void, this, instant);
    if (!graphic) return;
    graphic->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0.0f : FadeDuration, true);
}

void UIToggle::ReadFields(const engine::FieldReader& fields) {
    Selectable::ReadFields(fields);
    fields.Read("toggleTransition", toggleTransition);
    if (fields.Has("graphic")) graphic = fields.ComponentField<engine::Graphic>("graphic");
    fields.Read("m_IsOn", m_IsOn);
}

std::string UIToggle::TextForm() const { return fmt::format("{0} (Tesk.{1})", name(), TypeName()); }

}  // namespace game::Tesk
