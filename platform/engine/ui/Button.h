#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/ui/EventSystems.h"

namespace engine {

// A clickable UI control. Headless nobody taps it: tests and tools call Click().
class Button : public Behaviour, public IPointerClickHandler {
public:
    // The listeners of a click, called in the order they were added.
    class ButtonClickedEvent {
    public:
        void AddListener(Delegate<void()> listener);
        void RemoveListener(const Delegate<void()>& listener);
        void RemoveAllListeners();
        // Calls the listeners present when it began; one that throws ends the call.
        void Invoke();

    private:
        std::vector<Delegate<void()>> m_Listeners;
    };

    ButtonClickedEvent& onClick() { return m_OnClick; }

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }

    // A tap: fires onClick when the button is active, enabled and interactable.
    void Click();
    // A left-button click of the event system is a tap.
    void OnPointerClick(PointerEventData& eventData) override;

private:
    ButtonClickedEvent m_OnClick;
    bool m_Interactable = true;
};

}  // namespace engine
