#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/EventSystems.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Selectable.h"

namespace game::Tesk {

class UIToggleGroup;

// The game's own toggle, placed on the Lua screens' object templates: on or off, a
// check mark that fades with the state, and a group that may keep one toggle on.
class UIToggle : public engine::Selectable, public engine::IPointerClickHandler, public engine::ISubmitHandler {
public:
    enum class ToggleTransition : int32_t { None = 0, Fade = 1 };

    // The subscribers of a change, called in the order they were added.
    class UIToggleEvent {
    public:
        using Listener = engine::Delegate<void(UIToggle*, bool)>;
        void AddListener(Listener listener);
        void RemoveListener(const Listener& listener);
        void RemoveAllListeners();
        // Calls the listeners present when it began; one that throws ends the call.
        void Invoke(UIToggle* toggle, bool isOn);

    private:
        std::vector<Listener> m_Listeners;
    };

    static constexpr float FadeDuration = 0.1f;

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    // The check mark; may be empty.
    engine::Ref<engine::Graphic> graphic;
    UIToggleEvent onValueChanged;

    UIToggleGroup* group() const { return m_Group.get(); }
    void SetGroup(UIToggleGroup* value) { m_Group = value; }

    bool isOn() const { return m_IsOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void Set(bool value) { Set(value, true); }
    void Set(bool value, bool sendCallback);

    void OnEnable() override;
    void Start() override;
    void OnDidApplyAnimationProperties() override;
    // Only the primary button toggles.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnSubmit(engine::BaseEventData& eventData) override;

    // The selectable's fields and {"toggleTransition": 0|1, "graphic": {"object": path},
    // "m_IsOn": bool}.
    void ReadFields(const engine::FieldReader& fields) override;

    // "name (Tesk.Type)", as logs show a component.
    std::string TextForm() const;

private:
    void InternalToggle();
    void PlayEffect(bool instant);

    engine::Ref<UIToggleGroup> m_Group;
    bool m_IsOn = false;
};

}  // namespace game::Tesk
