#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystems.h"
#include "platform/engine/ui/Text.h"

namespace game {

// The screens' buttons: the engine's button with a click sound (template field
// "soundId": above 0 a sound id, -11 and below a custom sound id, -10 to 0 silent).
// The sound is a listener of the click event, so a click that is set aside is silent.
class DBaseButton : public engine::Button, public engine::ISerializedFields {
public:
    using ButtonEvent = engine::Button::ButtonClickedEvent;

    int32_t soundId = -1;

    void Awake() override;
    // Every listener of the click event is removed.
    void OnDestroy() override;
    // {"soundId": int}.
    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void PlayClickSound();
};

// A button with a long press: 0.25 s after a press the click is set aside until the
// next press (the release makes no click and no sound) and the long click fires; at
// 0.3 s the long drag fires, and again at the release. The hold updates fire every
// frame of a press.
//
// Its Update has work only from a press until the release and the scheduled handlers are
// done, so the frames call it only then, and at every frame while a patch of Update is
// installed (the button follows the patches' changes).
class DButton : public DBaseButton {
public:
    using UpdateOnDemand = DButton;

    DButton();
    ~DButton() override;

    using ButtonLongClickEvent = ButtonEvent;
    using ButtonLongDragClickEvent = ButtonEvent;
    using ButtonLongClickUpdateEvent = ButtonEvent;
    using ButtonLongClickEndEvent = ButtonEvent;
    using ButtonPointEnterEvent = ButtonEvent;
    using ButtonPointExitEvent = ButtonEvent;

    static constexpr float LONG_PRESS_DUR = 0.25f;
    static constexpr const char* longClickCallback = "executeLongClickHandler";
    static constexpr float LONG_DRAG_DUR = 0.3f;
    static constexpr const char* longDragClickCallback = "executeLongDragClickHandler";

    ButtonLongClickEvent onLongClickHandler;
    ButtonLongDragClickEvent onLongDragClickHandler;
    ButtonLongClickUpdateEvent onLongClickUpdate;
    ButtonLongClickEndEvent onLongClickEndHandler;
    ButtonPointEnterEvent onPointEnterHandler;
    ButtonPointExitEvent onPointExitHandler;
    bool isLongClckTrigger = false;
    bool isLongDragTrigger = false;
    ButtonEvent emptyClick;
    ButtonEvent clickBackup;
    ButtonLongClickEvent longClickFirstHandle;
    bool _isRunning = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void Update() override;
    void OnDestroy() override;

    void executeLongClickHandler();
    void executeLongDragClickHandler();
    // Puts back a click set aside by a long click.
    void releaseLongClick();

private:
    bool Operable() const { return isActiveAndEnabled() && interactable(); }
    void CancelInvokes();
    // Tells the engine whether the next frames' Update has work.
    void KeepUpdateWanted();
    static void FollowUpdatePatches();

    // Scaled game times at which the scheduled handlers run; negative: not scheduled.
    float m_LongClickAt = -1.0f;
    float m_LongDragAt = -1.0f;
};

// Takes pointer clicks and does nothing with them: a click on its object stops there.
class DBlockButtonEvent : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

// A language-text id and the label it belongs to, for the Lua scripts.
class DLangText : public engine::Behaviour, public engine::ISerializedFields {
public:
    std::string textID;
    engine::Ref<engine::Text> tmp;

    // {"textID": string, "tmp": {"object": path}}.
    void ReadFields(const engine::FieldReader& fields) override;
};

// A button that reports its press and its release; the pointer leaving counts as a
// release.
class DPointDownUp : public engine::Button, public engine::ISerializedFields {
public:
    using ButtonPointDownEvent = engine::Button::ButtonClickedEvent;

    int32_t soundId = -1;
    ButtonPointDownEvent onPointDown;
    ButtonPointDownEvent onPointUp;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    // {"soundId": int}.
    void ReadFields(const engine::FieldReader& fields) override;
};

// A button held for `time` seconds fires onPressDown once; a release after that (or
// of a drag) fires onReleaseUp and makes no click.
class DPressDownUp : public engine::Button, public engine::ISerializedFields {
public:
    using ButtonPressDownEvent = engine::Button::ButtonClickedEvent;
    using ButtonReleaseEvent = engine::Button::ButtonClickedEvent;

    int32_t soundId = -1;
    float time = 0.5f;
    float timer = 0.0f;
    bool isPressDown = false;
    bool isLongClick = false;
    ButtonPressDownEvent onPressDown;
    ButtonReleaseEvent onReleaseUp;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void Update() override;
    void OnDestroy() override;
    // {"soundId": int, "time": s}.
    void ReadFields(const engine::FieldReader& fields) override;
};

}  // namespace game
