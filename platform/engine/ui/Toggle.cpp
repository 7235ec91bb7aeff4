#include "platform/engine/ui/Toggle.h"

#include <algorithm>

#include "platform/engine/ComponentFactory.h"

namespace engine {
namespace {

const bool kRegistered = [] {
    ComponentFactory::Register<Toggle>("Toggle");
    return true;
}();

}  // namespace

void Toggle::ToggleEvent::AddListener(Delegate<void(bool)> listener) { m_Listeners.push_back(std::move(listener)); }

void Toggle::ToggleEvent::RemoveListener(const Delegate<void(bool)>& listener) {
    auto found = std::find(m_Listeners.begin(), m_Listeners.end(), listener);
    if (found != m_Listeners.end()) m_Listeners.erase(found);
}

void Toggle::ToggleEvent::RemoveAllListeners() { m_Listeners.clear(); }

void Toggle::ToggleEvent::Invoke(bool isOn) {
    const std::vector<Delegate<void(bool)>> listeners = m_Listeners;  // a listener may add or remove others
    for (const Delegate<void(bool)>& listener : listeners) listener(isOn);
}

void Toggle::SetIsOn(bool value) {
    if (value == m_IsOn) return;
    m_IsOn = value;
    m_OnValueChanged.Invoke(m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (isActiveAndEnabled() && m_Interactable) SetIsOn(!m_IsOn);
}

void Toggle::ReadFields(const FieldReader& fields) {
    fields.Read("isOn", m_IsOn);
    fields.Read("interactable", m_Interactable);
}

}  // namespace engine
