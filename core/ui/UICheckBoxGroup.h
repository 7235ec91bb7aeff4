#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/ui/UIToggleGroup.h"
#include "platform/engine/GameObject.h"

namespace game::Tesk {

// Independent check boxes that report every change with the index of the box.
class UICheckBoxGroup : public UIToggleGroup {
public:
    UICheckBoxGroup() { m_AllowSwitchOff = true; }

    // (the group's object, index of the box in Toggles or -1, its state).
    std::function<void(engine::GameObject*, int32_t, bool)> onValueChanged;

    // The group's creation, then it listens to every box.
    void Awake() override;
    void OnDestroy() override;
    // Only checks that the box is in the group: the others keep their state.
    void NotifyToggleOn(UIToggle* toggle) override;

    // The boxes that both lists reach take the states, without reports through the
    // group (the boxes' own subscribers still hear of it).
    void SetOn(const std::vector<bool>& state);
    // One box, reported when its state changes; nothing for an index outside the list.
    void SetOn(int32_t toggleidx, bool isOn);

private:
    void Toggle_onValueChanged(UIToggle* toggle, bool isOn);
    void CallEvent(UIToggle* toggle);
    UIToggle::UIToggleEvent::Listener Listener();

    bool m_triggerevent = true;
    bool m_Listening = false;
};

}  // namespace game::Tesk
