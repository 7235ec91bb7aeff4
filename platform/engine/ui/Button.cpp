/*
 * Turns left clicks and direct taps into calls of the click listeners. Both go through Click, the
 * one place that checks whether the button may fire. The press and hover handlers only set flags,
 * which Click does not consult.
 */
#include "platform/engine/ui/Button.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace engine {

void Button::ButtonClickedEvent::AddListener(Delegate<void()> listener) { m_Listeners.push_back(std::move(listener)); }

// Removes one equal entry per call, so a listener added twice still runs once after a single
// removal.
void Button::ButtonClickedEvent::RemoveListener(const Delegate<void()>& listener) {
    auto found = std::find(m_Listeners.begin(), m_Listeners.end(), listener);
    if (found != m_Listeners.end()) {
        m_Listeners.erase(found);
    }
}

void Button::ButtonClickedEvent::RemoveAllListeners() { m_Listeners.clear(); }

void Button::ButtonClickedEvent::Invoke() {
    const std::vector<Delegate<void()>> listeners = m_Listeners;  // a listener may add or remove others
    // A listener removed by an earlier one in this loop is still called this time.
    for (const Delegate<void()>& listener : listeners) {
        listener();
    }
}

Image* Button::image() const { return gameObject()->GetComponent<Image>(); }

void Button::Click() {
    if (isActiveAndEnabled() && m_Interactable) {
        m_OnClick.Invoke();
    }
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) Click();
}

void Button::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) m_IsPointerDown = true;
}

// No interactable check here: a button switched off while held still clears its flag.
void Button::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) m_IsPointerDown = false;
}

void Button::OnPointerEnter(PointerEventData&) { m_IsPointerInside = true; }

void Button::OnPointerExit(PointerEventData&) { m_IsPointerInside = false; }

}  // namespace engine
