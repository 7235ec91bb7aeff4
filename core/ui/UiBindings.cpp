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

const bool kRegistered = [] {
    engine::ComponentFactory::Register<game::Tesk::UIToggle>("UIToggle");
    engine::ComponentFactory::Register<game::Tesk::UICheckBoxGroup>("UICheckBoxGroup");
    engine::ComponentFactory::Register<game::UITest>("UITest");
    engine::ComponentFactory::Register<game::Tesk::widget::UIPrefabLocator>("UIPrefabLocator");
    return true;
}();

void BindGameTools(lua::State& state) {
    using game::GameTools::GameTools;
    lua::Class<GameTools>(state, "GameTools.GameTools")
        .Constant("targetTag", std::string(GameTools::targetTag))
        .StaticProperty("LiuhaipingHeight", &GameTools::LiuhaipingHeight)
        .StaticFunction("SetPanelSizeDelta", &GameTools::SetPanelSizeDelta)
        .StaticFunction("SetSizeDeltaByUIRoot", &GameTools::SetSizeDeltaByUIRoot)
        .StaticFunction("SetBlackMaskEnable", &GameTools::SetBlackMaskEnable)
        .StaticFunction("AdaptivePanel", &GameTools::AdaptivePanel)
        .StaticFunction("FormatNumber", [](int64_t num) { return GameTools::FormatNumber(num); })
        .StaticFunction("FormatTime", &GameTools::FormatTime);
}

void BindToggles(lua::State& state) {
    using game::Tesk::UICheckBoxGroup;
    using game::Tesk::UIToggle;
    using game::Tesk::UIToggleGroup;
    using Event = UIToggle::UIToggleEvent;
    lua::Class<UIToggle, engine::Selectable>(state, "Tesk.UIToggle")
        .Property("isOn", &UIToggle::isOn, &UIToggle::SetIsOn)
        .Method(
            "Set", [](UIToggle& toggle, bool value) { toggle.Set(value); },
            [](UIToggle& toggle, bool value, bool sendCallback) { toggle.Set(value, sendCallback); })
        .Property("group", &UIToggle::group, &UIToggle::SetGroup)
        .Field("toggleTransition", &UIToggle::toggleTransition)
        .Property(
            "graphic", [](const UIToggle& toggle) { return toggle.graphic.get(); },
            [](UIToggle& toggle, engine::Graphic* graphic) { toggle.graphic = graphic; })
        .Property("onValueChanged", [](UIToggle& toggle) -> Event& { return toggle.onValueChanged; });
    lua::Enum<UIToggle::ToggleTransition>(state, "Tesk.UIToggle.ToggleTransition")
        .Value("None", UIToggle::ToggleTransition::None)
        .Value("Fade", UIToggle::ToggleTransition::Fade);
    lua::Class<Event>(state, "Tesk.UIToggle.UIToggleEvent")
        .Method(
            "AddListener",
            [](Event& event, std::function<void(UIToggle*, bool)> listener) { event.AddListener(std::move(listener)); })
        .Method("RemoveAllListeners", &Event::RemoveAllListeners)
        .Method("Invoke", &Event::Invoke);
    lua::Class<UIToggleGroup, engine::Behaviour>(state, "Tesk.UIToggleGroup")
        .Field("Toggles", &UIToggleGroup::Toggles)
        .Property("allowSwitchOff", &UIToggleGroup::allowSwitchOff, &UIToggleGroup::SetAllowSwitchOff)
        .Method("NotifyToggleOn", &UIToggleGroup::NotifyToggleOn)
        .Method("AnyTogglesOn", &UIToggleGroup::AnyTogglesOn)
        .Method("OnlyOneTogglesOn", &UIToggleGroup::OnlyOneTogglesOn)
        .Method("ActiveToggles", &UIToggleGroup::ActiveToggles)
        .Method("SetAllTogglesOff", &UIToggleGroup::SetAllTogglesOff);
    lua::Class<UICheckBoxGroup, UIToggleGroup>(state, "Tesk.UICheckBoxGroup")
        .Field("onValueChanged", &UICheckBoxGroup::onValueChanged)
        .Method(
            "SetOn", [](UICheckBoxGroup& group, std::vector<bool> states) { group.SetOn(states); },
            [](UICheckBoxGroup& group, int32_t toggleidx, bool isOn) { group.SetOn(toggleidx, isOn); });
    lua::Class<game::Tesk::widget::UIPrefabLocator, engine::Behaviour>(state, "Tesk.widget.UIPrefabLocator")
        .Field("Prefabs", &game::Tesk::widget::UIPrefabLocator::Prefabs);
}

}  // namespace

LUA_BINDING(ScreenWidgets) {
    game::BindUiGraphicClasses(state);
    BindGameTools(state);
    BindToggles(state);
}
