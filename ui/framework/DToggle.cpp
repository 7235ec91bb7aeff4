/*
 * Keeps a toggle's look in step with its value. Awake subscribes OnChangeIsOn to the value-changed
 * event, and Start calls it once directly, because the initial state comes without a change. After
 * that a click passes through the engine's toggle, whose event leads back to OnChangeIsOn, and the
 * whole look is set there from the one value. ReadFields supplies the objects it works on.
 */
#include "ui/framework/DToggle.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UISound.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace game {
namespace {

using Method = methods::DToggle;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<DToggle>("DToggle");
    return true;
}();

void ShowEach(const std::vector<engine::Ref<engine::GameObject>>& objects, bool show) {
    for (const auto& object : objects) {
        if (object) object->SetActive(show);
    }
}

template <class T>
std::vector<engine::Ref<T>> Refs(const std::vector<T*>& items) {
    return {items.begin(), items.end()};
}

}  // namespace

void DToggle::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    onValueChanged().AddListener(ENGINE_DELEGATE(this, &DToggle::OnChangeIsOn));
}

void DToggle::Start() {
    HOTFIX_HOOK(Method::Start, void, this);
    // A toggle that starts on also fires onToggleSelectHandler here, so listeners added before
    // Start hear of the initial selection.
    OnChangeIsOn(isOn());
}

void DToggle::OnPointerClick(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnPointerClick, void, this);
    // The sound does not depend on whether the click then changes the value.
    UISound::PlayClickSound(soundId);
    Toggle::OnPointerClick(eventData);
}

void DToggle::OnChangeIsOn(bool value) {
    HOTFIX_HOOK(Method::OnChangeIsOn, void, this, value);
    // Listeners run before the look is updated, so the objects, label and icon still show the
    // earlier state to them.
    if (value) onToggleSelectHandler.Invoke();
    if (myElement.layoutElement) {
        // With selectedTrans 180 wide and notSelectedTrans 120, turning on sets a minimum width of
        // 180. If the state has no rectangle, the width stays as it was.
        const engine::Ref<engine::RectTransform>& sized = value ? myElement.selectedTrans : myElement.notSelectedTrans;
        if (sized) myElement.layoutElement->SetMinWidth(sized->rect().width);
    }
    // The order matters for an object in both lists: the second call wins, so it is hidden when
    // on.
    ShowEach(selectedShowList, value);
    ShowEach(notSelectedShowList, !value);
    if (Obj) Obj->SetActive(value);
    if (Label) Label->SetColor(value ? OnColor : NotOnColor);
    if (Icon) Icon->SetSprite(value ? OnIcon.get() : NotOnIcon.get());
}

void DToggle::ReadFields(const engine::FieldReader& fields) {
    Toggle::ReadFields(fields);
    fields.Read("soundId", soundId);
    // The Has tests leave a member untouched when the template does not name it; a named list
    // replaces the whole vector.
    if (fields.Has("selectedShowList")) selectedShowList = Refs(fields.ObjectListField("selectedShowList"));
    if (fields.Has("notSelectedShowList")) notSelectedShowList = Refs(fields.ObjectListField("notSelectedShowList"));
    if (fields.Has("Icon")) Icon = fields.ComponentField<engine::Image>("Icon");
    if (fields.Has("OnIcon")) OnIcon = fields.AssetField<engine::Sprite>("OnIcon");
    if (fields.Has("NotOnIcon")) NotOnIcon = fields.AssetField<engine::Sprite>("NotOnIcon");
    if (fields.Has("Label")) Label = fields.ComponentField<engine::Text>("Label");
    if (fields.Has("Obj")) Obj = fields.ObjectField("Obj");
    fields.Read("OnColor", OnColor);
    fields.Read("NotOnColor", NotOnColor);
    if (fields.Has("layoutElement"))
        myElement.layoutElement = fields.ComponentField<engine::LayoutElement>("layoutElement");
    if (fields.Has("selectedTrans"))
        myElement.selectedTrans = fields.ComponentField<engine::RectTransform>("selectedTrans");
    if (fields.Has("notSelectedTrans")) {
        myElement.notSelectedTrans = fields.ComponentField<engine::RectTransform>("notSelectedTrans");
    }
}

}  // namespace game

LUA_BINDING(DToggle) {
    using game::DToggle;
    using Event = engine::Button::ButtonClickedEvent;
    lua::Class<engine::Toggle, engine::Behaviour>(state, "Toggle")
        .Property("isOn", &engine::Toggle::isOn, &engine::Toggle::SetIsOn)
        .Property("interactable", &engine::Toggle::interactable, &engine::Toggle::SetInteractable);
    // A script that calls OnChangeIsOn gets the look of the given value, and the select event for
    // true, while isOn stays unchanged.
    lua::Class<DToggle, engine::Toggle>(state, "DToggle")
        .Field("soundId", &DToggle::soundId)
        .Property("OnToggleSelectHandler", [](DToggle& toggle) -> Event& { return toggle.onToggleSelectHandler; })
        .Method<&DToggle::OnChangeIsOn>("OnChangeIsOn");
}
