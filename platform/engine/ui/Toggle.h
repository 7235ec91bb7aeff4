#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/EventSystems.h"

namespace engine {

// An on/off UI control: a left click flips it while it is active, enabled and
// interactable. Setting a different value tells the value-changed listeners; setting
// the same value tells nobody.
class Toggle : public Behaviour, public ISerializedFields, public IPointerClickHandler {
public:
    class ToggleEvent {
    public:
        void AddListener(Delegate<void(bool)> listener);
        void RemoveListener(const Delegate<void(bool)>& listener);
        void RemoveAllListeners();
        // Calls the listeners present when it began.
        void Invoke(bool isOn);

    private:
        std::vector<Delegate<void(bool)>> m_Listeners;
    };

    ToggleEvent& onValueChanged() { return m_OnValueChanged; }

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool value);
    // Without telling the listeners.
    void SetIsOnWithoutNotify(bool value) { m_IsOn = value; }

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }

    void OnPointerClick(PointerEventData& eventData) override;
    // {"isOn": bool, "interactable": bool}.
    void ReadFields(const FieldReader& fields) override;

private:
    ToggleEvent m_OnValueChanged;
    bool m_IsOn = false;
    bool m_Interactable = true;
};

}  // namespace engine
