/*
 * Feeds two inputs, pointer events and the movement axes, into the same three steps: OnDown,
 * OnDragDelta and OnUp. IsPointerDown gives the pointer priority, as Update does nothing while it
 * is set; state tracks only the axis path, and the pointer handlers leave it alone. Each step
 * calls its subscribers before it touches the images. Awake has to measure the ring before it
 * moves, because the radius and the resting position used everywhere else come from there.
 */
#include "ui/framework/FloatingJoystick.h"

#include <cmath>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::FloatingJoystick;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<FloatingJoystick>("FloatingJoystick");
    return true;
}();

engine::RectTransform* RectOf(const engine::Ref<engine::Image>& image) {
    // Null for an unset image as well as for a transform of another kind, so callers test the
    // result once.
    return image ? dynamic_cast<engine::RectTransform*>(image->transform()) : nullptr;
}

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

void FloatingJoystick::ReadFields(const engine::FieldReader& fields) {
    background = fields.ComponentField<engine::Image>("background");
    semicircle = fields.ComponentField<engine::Image>("semicircle");
    thumb = fields.ComponentField<engine::Image>("thumb");
    fields.Read("Percent", Percent);
    fields.Read("mJoystickSettingType", mJoystickSettingType);
}

void FloatingJoystick::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    if (engine::RectTransform* ring = RectOf(background)) {
        mDefault = ring->anchoredPosition();
        Radius = ring->rect().width * 0.5f;
    }
    // Also reached when there is no ring at all, since Radius then keeps its initial 0. Axis input
    // still reports moves, but the knob stays at the centre.
    if (Radius <= 0.0f) {
        engine::Debug::LogErrorFormat("FloatingJoystick {0}: its ring has no width; pointer drags are ignored", name());
    }
}

void FloatingJoystick::OnEnable() {
    HOTFIX_HOOK(Method::OnEnable, void, this);
    baseRect = dynamic_cast<engine::RectTransform*>(transform());
    Rest();
}

void FloatingJoystick::OnDisable() {
    HOTFIX_HOOK(Method::OnDisable, void, this);
    Rest();
}

// Restores the images only; unlike OnUp, it calls no subscriber.
void FloatingJoystick::Rest() {
    SetShown(background, false);
    SetShown(semicircle, false);
    if (engine::RectTransform* ring = RectOf(background)) ring->SetAnchoredPosition(mDefault);
}

void FloatingJoystick::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    if (IsPointerDown) return;
    const float x = engine::Input::GetAxis("Horizontal");
    const float y = engine::Input::GetAxis("Vertical");
    // Finds the edges of an axis move. The first non-zero frame calls OnDown and then OnDragDelta,
    // later ones only OnDragDelta, and the first frame back at zero calls OnUp once.
    if (x != 0.0f || y != 0.0f) {
        if (state == EState::Up) {
            state = EState::Down;
            OnDown();
        }
        OnDragDelta(x, y);
    } else if (state == EState::Down) {
        state = EState::Up;
        OnUp();
    }
}

void FloatingJoystick::OnPointerDown(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnPointerDown, void, this);
    IsPointerDown = true;
    // The ring is moved before OnDown shows it, so it appears in place. With other types it stays
    // at its resting position.
    if (mJoystickSettingType == 0) {
        if (engine::RectTransform* ring = RectOf(background)) {
            ring->SetAnchoredPosition(ScreenPointToAnchoredPosition(eventData.position()));
        }
    }
    OnDown();
}

void FloatingJoystick::OnDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnDrag, void, this);
    if (Radius <= 0.0f) return;  // a drag in units of no radius would be infinite
    // Measured from the press position, not from the last event, so each report is the whole
    // offset. With a radius of 100, a finger 50 to the right of the press gives (0.5, 0).
    const engine::Vector2 move = eventData.position() - eventData.pressPosition();
    OnDragDelta(move.x / Radius, move.y / Radius);
}

void FloatingJoystick::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    HOTFIX_HOOK(Method::OnPointerUp, void, this);
    IsPointerDown = false;
    OnUp();
}

void FloatingJoystick::OnDown() {
    HOTFIX_HOOK(Method::OnDown, void, this);
    if (onMoveStart.IsSet()) onMoveStart.Invoke();
    SetShown(background, true);
    SetShown(semicircle, true);
    SetShown(thumb, true);
}

void FloatingJoystick::OnUp() {
    HOTFIX_HOOK(Method::OnUp, void, this);
    if (onMoveEnd.IsSet()) onMoveEnd.Invoke();
    SetShown(semicircle, false);
    SetShown(background, false);
    if (engine::RectTransform* ring = RectOf(background)) ring->SetAnchoredPosition(mDefault);
    if (engine::RectTransform* knob = RectOf(thumb)) knob->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
}

void FloatingJoystick::OnDragDelta(float dx, float dy) {
    HOTFIX_HOOK(Method::OnDragDelta, void, this, dx, dy);
    // Subscribers get the move before it is limited; the rounding and the clamp below affect only
    // the knob.
    if (onMove.IsSet()) onMove.Invoke(engine::Vector2(dx, dy));
    // Rounds down, not towards zero: with a radius of 100, 0.255 gives 25 and -0.255 gives -26.
    engine::Vector2 knob(std::floor(dx * Radius), std::floor(dy * Radius));
    // Shortens the offset but keeps its direction. With a radius of 100, a move of (1.5, 0) puts
    // the knob at 100 instead of 150.
    if (knob.magnitude() > Radius) knob = knob.normalized() * Radius;
    if (engine::RectTransform* knobRect = RectOf(thumb)) knobRect->SetAnchoredPosition(knob);
    const engine::Vector2 direction = engine::Vector2(dx, dy).normalized();
    // Measured from straight up, so an upward move leaves the marker unturned and a move to the
    // right gives a quarter turn.
    const float angle = engine::Vector2::SignedAngle(engine::Vector2(0.0f, 1.0f), direction);
    if (semicircle) semicircle->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, angle));
}

void FloatingJoystick::SetJoystickType(int32_t type) {
    HOTFIX_HOOK(Method::SetJoystickType, void, this, type);
    // Read at the next press; a ring already on screen is not moved.
    mJoystickSettingType = type;
}

float FloatingJoystick::GetPercent() const {
    HOTFIX_HOOK(Method::GetPercent, float, this);
    return Percent;
}

engine::Vector2 FloatingJoystick::ScreenPointToAnchoredPosition(engine::Vector2 screenPoint) const {
    HOTFIX_HOOK(Method::ScreenPointToAnchoredPosition, engine::Vector2, this, screenPoint);
    engine::RectTransform* ring = RectOf(background);
    if (!baseRect || ring == nullptr) return engine::Vector2(0.0f, 0.0f);
    game::UIRoot* root = game::UIRoot::GetInstance();
    engine::Vector2 local;
    // Without a UI root the conversion is made with a null camera.
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *baseRect, screenPoint, root != nullptr ? root->GetUICamera() : nullptr, local)) {
        return engine::Vector2(0.0f, 0.0f);
    }
    const engine::Vector2 size = baseRect->rect().size();
    const engine::Vector2 pivot = baseRect->pivot();
    const engine::Vector2 anchorMax = ring->anchorMax();
    // The local point is relative to the pivot. Adding pivot times size measures it from the lower
    // left corner, and subtracting anchor times size measures it from the ring's anchor. With size
    // 400 x 200, pivot 0.5 and anchor 0, local (50, -20) becomes (250, 80). Only anchorMax is
    // read, so the ring's two anchors must coincide, and its parent must be this object.
    return engine::Vector2(local.x + pivot.x * size.x - anchorMax.x * size.x,
                           local.y + pivot.y * size.y - anchorMax.y * size.y);
}

}  // namespace UI

LUA_BINDING(FloatingJoystick) {
    using UI::FloatingJoystick;
    // OnDragDelta is open to Lua, so a script can report a move directly; such a call neither
    // shows the ring nor changes state.
    lua::Class<FloatingJoystick, engine::Behaviour>(state, "FloatingJoystick")
        .Method<&FloatingJoystick::SetJoystickType>("SetJoystickType")
        .Method<&FloatingJoystick::GetPercent>("GetPercent")
        .Method<&FloatingJoystick::OnDragDelta>("OnDragDelta");
}
