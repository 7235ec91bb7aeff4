// The screen tools and the toggle widgets: their object-template names and their Lua
// classes. Both live here so that naming this block (LuaBind_ScreenWidgets), as
// whoever links the core must, keeps the registrations too.

#include "core/ui/GameTools.h"
#include "core/ui/UICheckBoxGroup.h"
#include "core/ui/UIPrefabLocator.h"
#include "core/ui/UITest.h"
#include "core/ui/UIToggle.h"
#include "core/ui/UIToggleGroup.h"
#include "core/ui/UiGraphicClasses.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/lua/Lua.h"

namespace {

// The value is not read: its initializer does the work, entering the names while static objects
// are set up. UIToggleGroup has no entry because its constructor is protected; a template names a
// derived form such as UICheckBoxGroup.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<game::Tesk::UIToggle>("UIToggle");
    engine::ComponentFactory::Register<game::Tesk::UICheckBoxGroup>("UICheckBoxGroup");
    engine::ComponentFactory::Register<game::UITest>("UITest");
    engine::ComponentFactory::Register<game::Tesk::widget::UIPrefabLocator>("UIPrefabLocator");
    return true;
}();

void BindGameTools(lua::State& state) {
    using game::GameTools::GameTools;
    // FormatNumber has two overloads, and the lambda picks the 64-bit one for Lua. Calls from Lua
    // therefore pass the hook numbered FormatNumberLong and not the one for the 32-bit form.
    lua::Class<GameTools>(state, "GameTools.GameTools")
        .Constant("targetTag", std::string(GameTools::targetTag))
        .StaticProperty("LiuhaipingHeight", &GameTools::LiuhaipingHeight)
        .StaticFunction<&GameTools::SetPanelSizeDelta>("SetPanelSizeDelta")
        .StaticFunction<&GameTools::SetSizeDeltaByUIRoot>("SetSizeDeltaByUIRoot")
        .StaticFunction<&GameTools::SetBlackMaskEnable>("SetBlackMaskEnable")
        .StaticFunction<&GameTools::AdaptivePanel>("AdaptivePanel")
        .StaticFunction<[](int64_t num) { return GameTools::FormatNumber(num); }>("FormatNumber")
        .StaticFunction<&GameTools::FormatTime>("FormatTime");
}

void BindToggles(lua::State& state) {
    using game::Tesk::UICheckBoxGroup;
    using game::Tesk::UIToggle;
    using game::Tesk::UIToggleGroup;
    using Event = UIToggle::UIToggleEvent;
    // Assigning isOn and calling Set with one argument both report the change; a script that wants
    // silence passes false as the second argument. Even then, other toggles that the group turns
    // off do report. onValueChanged is handed out by reference, so that AddListener reaches the
    // toggle's own event and not a copy.
    lua::Class<UIToggle, engine::Selectable>(state, "Tesk.UIToggle")
        .Property("isOn", &UIToggle::isOn, &UIToggle::SetIsOn)
        .Method<[](UIToggle& toggle, bool value) { toggle.Set(value); },
                [](UIToggle& toggle, bool value, bool sendCallback) { toggle.Set(value, sendCallback); }>("Set")
        .Property("group", &UIToggle::group, &UIToggle::SetGroup)
        .Field("toggleTransition", &UIToggle::toggleTransition)
        .Property(
            "graphic", [](const UIToggle& toggle) { return toggle.graphic.get(); },
            [](UIToggle& toggle, engine::Graphic* graphic) { toggle.graphic = graphic; })
        .Property("onValueChanged", [](UIToggle& toggle) -> Event& { return toggle.onValueChanged; });
    lua::Enum<UIToggle::ToggleTransition>(state, "Tesk.UIToggle.ToggleTransition")
        .Value("None", UIToggle::ToggleTransition::None)
        .Value("Fade", UIToggle::ToggleTransition::Fade);
    // Lua gets no RemoveListener, so a script can only clear the whole event. That also drops the
    // listener a UICheckBoxGroup added in its Awake, after which the box no longer reports through
    // its group. Invoke calls the subscribers without changing the toggle's state.
    lua::Class<Event>(state, "Tesk.UIToggle.UIToggleEvent")
        .Method<([](Event& event, std::function<void(UIToggle*, bool)> listener) {
            event.AddListener(std::move(listener));
        })>("AddListener")
        .Method<&Event::RemoveAllListeners>("RemoveAllListeners")
        .Method<&Event::Invoke>("Invoke");
    // NotifyToggleOn is virtual, so on a check box group the same Lua call only checks membership
    // and turns nothing off.
    lua::Class<UIToggleGroup, engine::Behaviour>(state, "Tesk.UIToggleGroup")
        .Field("Toggles", &UIToggleGroup::Toggles)
        .Property("allowSwitchOff", &UIToggleGroup::allowSwitchOff, &UIToggleGroup::SetAllowSwitchOff)
        .Method<&UIToggleGroup::NotifyToggleOn>("NotifyToggleOn")
        .Method<&UIToggleGroup::AnyTogglesOn>("AnyTogglesOn")
        .Method<&UIToggleGroup::OnlyOneTogglesOn>("OnlyOneTogglesOn")
        .Method<&UIToggleGroup::ActiveToggles>("ActiveToggles")
        .Method<&UIToggleGroup::SetAllTogglesOff>("SetAllTogglesOff");
    // This onValueChanged is a single function, so assigning it replaces the former one, unlike a
    // toggle's event with its list of subscribers. SetOn takes either a list of states or an index
    // and a state. Indexes count from 0 here and in the callback, so the first box is 0 although a
    // Lua list starts at 1.
    lua::Class<UICheckBoxGroup, UIToggleGroup>(state, "Tesk.UICheckBoxGroup")
        .Field("onValueChanged", &UICheckBoxGroup::onValueChanged)
        .Method<([](UICheckBoxGroup& group, std::vector<bool> states) { group.SetOn(states); }),
                [](UICheckBoxGroup& group, int32_t toggleidx, bool isOn) { group.SetOn(toggleidx, isOn); }>("SetOn");
    lua::Class<game::Tesk::widget::UIPrefabLocator, engine::Behaviour>(state, "Tesk.widget.UIPrefabLocator")
        .Field("Prefabs", &game::Tesk::widget::UIPrefabLocator::Prefabs);
}

}  // namespace

// The name given here is part of LuaBind_ScreenWidgets, so a new name must also be used wherever
// the block is referred to. The functions above are local to this namespace and take effect only
// through these calls.
LUA_BINDING(ScreenWidgets) {
    game::BindUiGraphicClasses(state);
    BindGameTools(state);
    BindToggles(state);
}
