#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/ui/EventSystems.h"

namespace engine {

class Image;

// A clickable UI control. Headless nobody taps it: tests and tools call Click(), or
// inject pointers. Its press, release, enter and exit handling only tracks whether
// the pointer is down on it and inside it; subclasses extend those steps.
class Button : public Behaviour,
               public IPointerClickHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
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
    // Replaces the click event (its listeners with it).
    void SetOnClick(ButtonClickedEvent event) { m_OnClick = std::move(event); }

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }

    // A tap: fires onClick when the button is active, enabled and interactable.
    void Click();
    // A left-button click of the event system is a tap.
    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    // The image the button shows: the one on its own object (null when it has none).
    Image* image() const;

    bool isPointerDown() const { return m_IsPointerDown; }
    bool isPointerInside() const { return m_IsPointerInside; }

private:
    ButtonClickedEvent m_OnClick;
    bool m_Interactable = true;
    bool m_IsPointerDown = false;
    bool m_IsPointerInside = false;
};

}  // namespace engine
