/*
 * Extends the engine's button with click sounds, hold timing, and press and release events that
 * scripts can listen to. In DButton a press stores two deadlines, Update fires them when due, and
 * release or exit clears them; a long press also swaps the click event for an empty one until the
 * next press. DButton asks the engine for updates through KeepUpdateWanted, which has to follow
 * changes to its running flag and deadlines. DPressDownUp instead adds up frame time while
 * pressed.
 */
#include "ui/framework/DButtons.h"

#include <vector>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Time.h"
#include "platform/engine/UpdateDemand.h"
#include "platform/hotfix/PatchChanges.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UISound.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace game {
namespace {

const bool kRegistered = [] {
    engine::ComponentFactory::Register<DBaseButton>("DBaseButton");
    engine::ComponentFactory::Register<DButton>("DButton");
    engine::ComponentFactory::Register<DBlockButtonEvent>("DBlockButtonEvent");
    engine::ComponentFactory::Register<DLangText>("DLangText");
    engine::ComponentFactory::Register<DPointDownUp>("DPointDownUp");
    engine::ComponentFactory::Register<DPressDownUp>("DPressDownUp");
    return true;
}();

// A negative time means nothing is scheduled. The deadline is cleared before the caller runs its
// handler, so it fires once per scheduling.
bool Due(float& at) {
    if (at < 0.0f || engine::Time::time() < at) return false;
    at = -1.0f;
    return true;
}

// A local static is built at first use, so it is ready for a button constructed at any time. The
// pointers are raw; the DButton constructor and destructor keep the list to living objects.
std::vector<DButton*>& LiveButtons() {
    static std::vector<DButton*> buttons;
    return buttons;
}

}  // namespace

DButton::DButton() {
    // The static is initialised by the first button, so the listener is added once however many
    // buttons follow.
    static const bool listening = (hotfix::AddChangeListener(&DButton::FollowUpdatePatches), true);
    (void)listening;
    LiveButtons().push_back(this);
    KeepUpdateWanted();
}

DButton::~DButton() { std::erase(LiveButtons(), this); }

// Idle buttons have their updates switched off, so when patches change, the living ones must ask
// again or a patched Update would not reach them.
void DButton::FollowUpdatePatches() {
    for (DButton* button : LiveButtons()) button->KeepUpdateWanted();
}

// Call this after changing `_isRunning` or a deadline: without it a pressed button may get no
// Update and its deadlines would pass unnoticed. A patched Update is wanted even when there is no
// work.
void DButton::KeepUpdateWanted() {
    const bool work = _isRunning || m_LongClickAt >= 0.0f || m_LongDragAt >= 0.0f;
    engine::WantUpdate(*this, work || HOTFIX_PATCH_OF(methods::DButton::Update) != nullptr);
}

void DBaseButton::Awake() {
    HOTFIX_HOOK(methods::DBaseButton::Awake, void, this);
    // The sound is a listener on the click event, so when a long press swaps that event, the click
    // sound goes with it.
    onClick().AddListener(ENGINE_DELEGATE(this, &DBaseButton::PlayClickSound));
}

void DBaseButton::OnDestroy() {
    HOTFIX_HOOK(methods::DBaseButton::OnDestroy, void, this);
    onClick().RemoveAllListeners();
}

void DBaseButton::ReadFields(const engine::FieldReader& fields) { fields.Read("soundId", soundId); }

void DBaseButton::PlayClickSound() {
    HOTFIX_HOOK(methods::DBaseButton::PlayClickSound, void, this);
    UISound::PlayClickSound(soundId);
}

void DButton::OnPointerDown(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::DButton::OnPointerDown, void, this);
    DBaseButton::OnPointerDown(eventData);
    _isRunning = true;
    longClickFirstHandle.Invoke();
    m_LongClickAt = engine::Time::time() + LONG_PRESS_DUR;
    m_LongDragAt = engine::Time::time() + LONG_DRAG_DUR;
    KeepUpdateWanted();
    // Puts back the click event that an earlier long press replaced. Doing this at the press
    // rather than the release means a click delivered after OnPointerUp still meets the empty
    // event.
    releaseLongClick();
    isLongDragTrigger = false;
}

void DButton::OnPointerUp(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::DButton::OnPointerUp, void, this);
    DBaseButton::OnPointerUp(eventData);
    _isRunning = false;
    // A release before a deadline cancels it, so a short press triggers neither long handler.
    CancelInvokes();
    if (isLongClckTrigger) onLongClickEndHandler.Invoke();
    // The same event fires twice in a completed long drag: once when the deadline passes and again
    // here. The flag stays set until the next press.
    if (isLongDragTrigger) onLongDragClickHandler.Invoke();
}

void DButton::OnPointerEnter(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::DButton::OnPointerEnter, void, this);
    DBaseButton::OnPointerEnter(eventData);
    onPointEnterHandler.Invoke();
}

void DButton::OnPointerExit(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::DButton::OnPointerExit, void, this);
    DBaseButton::OnPointerExit(eventData);
    // Leaving the button ends the hold, and coming back does not resume it, since OnPointerEnter
    // schedules nothing. The trigger flags are kept, so a later OnPointerUp still sends the end
    // events.
    _isRunning = false;
    onPointExitHandler.Invoke();
    CancelInvokes();
}

void DButton::Update() {
    HOTFIX_HOOK(methods::DButton::Update, void, this);
    // Due clears the deadline before the handler checks Operable, so a deadline that passes while
    // the button is not operable is dropped, not postponed.
    if (Due(m_LongClickAt)) executeLongClickHandler();
    if (Due(m_LongDragAt)) executeLongDragClickHandler();
    // Runs on every update of a held, operable button, from the start of the press and not just
    // after the long click.
    if (Operable() && _isRunning) onLongClickUpdate.Invoke();
    // Comes last because the handlers above may have changed the state; once nothing is pending,
    // this switches the updates off.
    KeepUpdateWanted();
}

void DButton::OnDestroy() {
    HOTFIX_HOOK(methods::DButton::OnDestroy, void, this);
    onClick().RemoveAllListeners();
    DBaseButton::OnDestroy();
}

void DButton::executeLongClickHandler() {
    HOTFIX_HOOK(methods::DButton::executeLongClickHandler, void, this);
    if (!Operable()) return;
    isLongClckTrigger = true;
    // The real event must be saved before the swap, or releaseLongClick would have nothing to
    // restore.
    clickBackup = onClick();
    SetOnClick(emptyClick);
    onLongClickHandler.Invoke();
}

// Unlike the long click, this leaves the click event in place.
void DButton::executeLongDragClickHandler() {
    HOTFIX_HOOK(methods::DButton::executeLongDragClickHandler, void, this);
    if (!Operable()) return;
    isLongDragTrigger = true;
    onLongDragClickHandler.Invoke();
}

void DButton::releaseLongClick() {
    HOTFIX_HOOK(methods::DButton::releaseLongClick, void, this);
    // Without a preceding long click `clickBackup` does not hold the button's event, so restoring
    // it would replace the real one.
    if (!isLongClckTrigger) return;
    SetOnClick(clickBackup);
    clickBackup = emptyClick;
    isLongClckTrigger = false;
}

void DButton::CancelInvokes() {
    m_LongClickAt = -1.0f;
    m_LongDragAt = -1.0f;
    KeepUpdateWanted();
}

void DBlockButtonEvent::OnPointerClick(engine::PointerEventData&) {
    // The click ends here: apart from the hook the handler does nothing with it.
    HOTFIX_HOOK(methods::DBlockButtonEvent::OnPointerClick, void, this);
}

void DLangText::ReadFields(const engine::FieldReader& fields) {
    fields.Read("textID", textID);
    if (fields.Has("tmp")) tmp = fields.ComponentField<engine::Text>("tmp");
}

void DPointDownUp::OnPointerDown(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::DPointDownUp::OnPointerDown, void, this);
    // The sound belongs to the press here, not to the click as in DBaseButton.
    UISound::PlayClickSound(soundId);
    Button::OnPointerDown(eventData);
    onPointDown.Invoke();
}

void DPointDownUp::OnPointerUp(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::DPointDownUp::OnPointerUp, void, this);
    Button::OnPointerUp(eventData);
    onPointUp.Invoke();
}

void DPointDownUp::OnPointerExit(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::DPointDownUp::OnPointerExit, void, this);
    Button::OnPointerExit(eventData);
    // There is no check for a press, so listeners must accept `onPointUp` without a preceding
    // `onPointDown`, and possibly again on a later release.
    onPointUp.Invoke();
}

void DPointDownUp::ReadFields(const engine::FieldReader& fields) { fields.Read("soundId", soundId); }

void DPressDownUp::OnPointerDown(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::DPressDownUp::OnPointerDown, void, this);
    UISound::PlayClickSound(soundId);
    Button::OnPointerDown(eventData);
    isPressDown = true;
    isLongClick = false;
}

void DPressDownUp::Update() {
    HOTFIX_HOOK(methods::DPressDownUp::Update, void, this);
    if (!isPressDown) return;
    // The timer starts from 0 because both release and exit reset it. With `time` 0.5 and frames
    // of 0.2 s it reads 0.2, 0.4 and 0.6, so `onPressDown` fires on the third update;
    // `isLongClick` keeps it from firing again.
    timer += engine::Time::deltaTime();
    if (!isLongClick && timer >= time) {
        isLongClick = true;
        onPressDown.Invoke();
    }
}

void DPressDownUp::OnPointerUp(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::DPressDownUp::OnPointerUp, void, this);
    if (timer > time || eventData.dragging()) {
        onReleaseUp.Invoke();
    } else {
        Button::OnPointerDown(eventData);
    }
    Button::OnPointerUp(eventData);
    // `isLongClick` is left as it is, because OnPointerClick still needs it after the release; the
    // next press clears it.
    isPressDown = false;
    timer = 0.0f;
}

void DPressDownUp::OnPointerClick(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::DPressDownUp::OnPointerClick, void, this);
    // A press that has already fired `onPressDown` does not count as a click too.
    if (!isLongClick) Button::OnPointerClick(eventData);
}

// Leaving drops the hold without invoking `onReleaseUp`. With the timer at 0, a later release
// reports it only if the pointer is dragging.
void DPressDownUp::OnPointerExit(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::DPressDownUp::OnPointerExit, void, this);
    isPressDown = false;
    timer = 0.0f;
    Button::OnPointerExit(eventData);
}

void DPressDownUp::OnDestroy() {
    HOTFIX_HOOK(methods::DPressDownUp::OnDestroy, void, this);
    onClick().RemoveAllListeners();
}

void DPressDownUp::ReadFields(const engine::FieldReader& fields) {
    fields.Read("soundId", soundId);
    fields.Read("time", time);
}

}  // namespace game

LUA_BINDING(DButtons) {
    using Event = engine::Button::ButtonClickedEvent;
    // The properties below return events by reference, so a script adds listeners to the button's
    // own event and not to a copy.
    lua::Class<Event>(state, "Button.ButtonClickedEvent")
        .Method<([](Event& event, std::function<void()> listener) { event.AddListener(std::move(listener)); })>(
            "AddListener")
        .Method<&Event::RemoveAllListeners>("RemoveAllListeners")
        .Method<&Event::Invoke>("Invoke");
    // `onClick` is looked up at each access, because a long press on a DButton changes which event
    // is current.
    lua::Class<engine::Button, engine::Behaviour>(state, "Button")
        .Property("onClick", [](engine::Button& button) -> Event& { return button.onClick(); })
        .Property("interactable", &engine::Button::interactable, &engine::Button::SetInteractable);
    using game::DBaseButton;
    using game::DButton;
    lua::Class<DBaseButton, engine::Button>(state, "DBaseButton").Field("soundId", &DBaseButton::soundId);
    lua::Class<DButton, DBaseButton>(state, "DButton")
        .Property("OnlongClickFirstHandle", [](DButton& button) -> Event& { return button.longClickFirstHandle; })
        .Property("OnLongClickHandler", [](DButton& button) -> Event& { return button.onLongClickHandler; })
        .Property("OnLongDragClickHandler", [](DButton& button) -> Event& { return button.onLongDragClickHandler; })
        .Property("OnLongClickUpdate", [](DButton& button) -> Event& { return button.onLongClickUpdate; })
        .Property("OnLongClickEndHandler", [](DButton& button) -> Event& { return button.onLongClickEndHandler; })
        .Property("OnPointEnterHandler", [](DButton& button) -> Event& { return button.onPointEnterHandler; })
        .Property("OnPointExitHandler", [](DButton& button) -> Event& { return button.onPointExitHandler; })
        .Field("isLongClckTrigger", &DButton::isLongClckTrigger)
        .Field("isLongDragTrigger", &DButton::isLongDragTrigger);
    lua::Class<game::DBlockButtonEvent, engine::Behaviour>(state, "DBlockButtonEvent");
    lua::Class<game::DLangText, engine::Behaviour>(state, "DLangText")
        .Field("textID", &game::DLangText::textID)
        .Property("tmp", [](const game::DLangText& text) { return text.tmp.get(); });
    using game::DPointDownUp;
    lua::Class<DPointDownUp, engine::Button>(state, "DPointDownUp")
        .Field("soundId", &DPointDownUp::soundId)
        .Property("onPointDown", [](DPointDownUp& button) -> Event& { return button.onPointDown; })
        .Property("onPointUp", [](DPointDownUp& button) -> Event& { return button.onPointUp; });
    using game::DPressDownUp;
    // `time` is the hold length in seconds and can be changed by scripts; Update compares against
    // it on each call, so a change affects a press in progress.
    lua::Class<DPressDownUp, engine::Button>(state, "DPressDownUp")
        .Field("soundId", &DPressDownUp::soundId)
        .Field("time", &DPressDownUp::time)
        .Property("onPressDown", [](DPressDownUp& button) -> Event& { return button.onPressDown; })
        .Property("onReleaseUp", [](DPressDownUp& button) -> Event& { return button.onReleaseUp; });
}
