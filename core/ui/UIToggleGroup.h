#pragma once

#include <vector>

#include "core/ui/UIToggle.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"

namespace game::Tesk {

// The toggles of one group, listed on the object template; a toggle that turns on
// tells its group. The forms of group derive from it.
class UIToggleGroup : public engine::Behaviour, public engine::ISerializedFields {
public:
    std::vector<engine::Ref<UIToggle>> Toggles;

    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }

    // Raises "UIToggleGroup Error! Some Element Is Invalid." for an empty entry of
    // Toggles, before attaching any; else becomes every toggle's group.
    void Awake() override;

    // Turns every other toggle off; ArgumentException for a toggle outside the group.
    virtual void NotifyToggleOn(UIToggle* toggle);
    bool AnyTogglesOn();
    bool OnlyOneTogglesOn();
    // The toggles that are on, in list order.
    std::vector<UIToggle*> ActiveToggles();
    // Every toggle off, even where switching off is not allowed.
    void SetAllTogglesOff();

    // {"Toggles": [{"object": path}, ...], "m_AllowSwitchOff": bool}.
    void ReadFields(const engine::FieldReader& fields) override;

    // "name (Tesk.Type)", as logs show a component.
    std::string TextForm() const;

protected:
    UIToggleGroup() = default;

    void ValidateToggleIsInGroup(UIToggle* toggle);
    // The live toggles of the list, in order.
    std::vector<UIToggle*> LiveToggles() const;

    bool m_AllowSwitchOff = false;
};

}  // namespace game::Tesk
