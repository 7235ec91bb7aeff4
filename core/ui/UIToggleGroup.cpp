/*
 * Holds a list of toggles and, in its basic form, lets one of them be on at a time. Awake makes
 * the group known to its toggles; from then on an active toggle that turns on calls
 * NotifyToggleOn, which sends the others through their own Set, and that asks the group back
 * whether they may go off. The queries and loops work on a fresh list of the live toggles, so a
 * subscriber that edits Toggles does not disturb a running loop.
 */
#include "core/ui/UIToggleGroup.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/ui/UiMethodNumbers.h"
#include "core/util/Exceptions.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::Tesk {

using Method = methods::UIToggleGroup;

void UIToggleGroup::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    if (std::any_of(Toggles.begin(), Toggles.end(), [](const engine::Ref<UIToggle>& t) { return !t; })) {
        throw std::runtime_error("UIToggleGroup Error! Some Element Is Invalid.");
    }
    for (UIToggle* toggle : LiveToggles()) toggle->SetGroup(this);
}

void UIToggleGroup::NotifyToggleOn(UIToggle* toggle) {
    HOTFIX_HOOK(Method::NotifyToggleOn, void, this, toggle);
    ValidateToggleIsInGroup(toggle);
    // `toggle` must already be on. With A on and B just turned on, two count as on and A may go
    // off; were B still off, A would be the only one and would refuse.
    for (UIToggle* other : LiveToggles()) {
        if (other != toggle) other->Set(false, true);
    }
}

void UIToggleGroup::ValidateToggleIsInGroup(UIToggle* toggle) {
    HOTFIX_HOOK(Method::ValidateToggleIsInGroup, void, this, toggle);
    const std::vector<UIToggle*> toggles = LiveToggles();
    // Membership means being in Toggles, not having this group set: a toggle attached by SetGroup
    // alone fails here. A null toggle raises the same exception with an empty name.
    if (toggle == nullptr || std::find(toggles.begin(), toggles.end(), toggle) == toggles.end()) {
        throw ArgumentException(fmt::format("Toggle {0} is not part of ToggleGroup {1}",
                                            toggle != nullptr ? toggle->TextForm() : "", TextForm()));
    }
}

bool UIToggleGroup::AnyTogglesOn() {
    HOTFIX_HOOK(Method::AnyTogglesOn, bool, this);
    const std::vector<UIToggle*> toggles = LiveToggles();
    return std::any_of(toggles.begin(), toggles.end(), [](UIToggle* t) { return t->isOn(); });
}

bool UIToggleGroup::OnlyOneTogglesOn() {
    HOTFIX_HOOK(Method::OnlyOneTogglesOn, bool, this);
    const std::vector<UIToggle*> toggles = LiveToggles();
    // False for an empty group as well as for two or more toggles on.
    return std::count_if(toggles.begin(), toggles.end(), [](UIToggle* t) { return t->isOn(); }) == 1;
}

std::vector<UIToggle*> UIToggleGroup::ActiveToggles() {
    HOTFIX_HOOK(Method::ActiveToggles, std::vector<UIToggle*>, this);
    // Goes by the on state alone, so a toggle on an inactive object is included.
    std::vector<UIToggle*> on = LiveToggles();
    on.erase(std::remove_if(on.begin(), on.end(), [](UIToggle* t) { return !t->isOn(); }), on.end());
    return on;
}

void UIToggleGroup::SetAllTogglesOff() {
    HOTFIX_HOOK(Method::SetAllTogglesOff, void, this);
    const bool allowed = m_AllowSwitchOff;
    // Without this the last toggle would refuse to go off. The former setting comes back at the
    // end of the scope, also when a subscriber throws.
    m_AllowSwitchOff = true;
    struct Restore {
        UIToggleGroup& group;
        bool allowed;
        ~Restore() { group.m_AllowSwitchOff = allowed; }
    } restore{*this, allowed};
    for (UIToggle* toggle : LiveToggles()) toggle->Set(false, true);
}

void UIToggleGroup::ReadFields(const engine::FieldReader& fields) {
    if (fields.Has("Toggles")) {
        Toggles.clear();
        for (UIToggle* toggle : fields.ComponentListField<UIToggle>("Toggles")) Toggles.emplace_back(toggle);
    }
    fields.Read("m_AllowSwitchOff", m_AllowSwitchOff);
}

std::string UIToggleGroup::TextForm() const { return fmt::format("{0} (Tesk.{1})", name(), TypeName()); }

// Skips empty entries, so a position in the result can differ from the one in Toggles; anything
// that reports an index must search Toggles itself.
std::vector<UIToggle*> UIToggleGroup::LiveToggles() const {
    std::vector<UIToggle*> toggles;
    for (const engine::Ref<UIToggle>& toggle : Toggles) {
        if (toggle) toggles.push_back(toggle.get());
    }
    return toggles;
}

}  // namespace game::Tesk
