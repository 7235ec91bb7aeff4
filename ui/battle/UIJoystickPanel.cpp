/*
 * Feeds one joystick widget's events into the steering state that ShipJoystick shares across the
 * process. Init subscribes three handlers and Dispose removes the same three. The delegates carry
 * this object's address, so Dispose must run before the panel is destroyed.
 */
#include "ui/battle/UIJoystickPanel.h"

#include <cmath>

#include "battle/units/ShipJoystick.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/GameObject.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/UiBattleMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::UIJoystickPanel;

}  // namespace

engine::Vector2 UIJoystickPanel::Delta() { return game::ShipJoystick::Delta(); }
void UIJoystickPanel::SetDelta(engine::Vector2 value) { game::ShipJoystick::SetDelta(value); }
bool UIJoystickPanel::IsOn() { return game::ShipJoystick::IsOn(); }
void UIJoystickPanel::SetIsOn(bool value) { game::ShipJoystick::SetIsOn(value); }

bool UIJoystickPanel::Restrained() { return s_RestrainCheck && s_RestrainCheck(); }

void UIJoystickPanel::Init(engine::Transform* node) {
    HOTFIX_HOOK(Method::Init, void, this);
    m_Transform = node;
    // Init on another node needs a Dispose first: replacing m_Joystick loses the only handle
    // through which the old widget's handlers can be removed.
    m_Joystick = node != nullptr ? node->GetComponent<FloatingJoystick>() : nullptr;
    if (!m_Joystick) return;
    m_Joystick->onMoveStart.Add(ENGINE_DELEGATE(this, &UIJoystickPanel::OnMoveStartHandler));
    m_Joystick->onMove.Add(ENGINE_DELEGATE(this, &UIJoystickPanel::OnMoveHandler));
    m_Joystick->onMoveEnd.Add(ENGINE_DELEGATE(this, &UIJoystickPanel::OnMoveEndHandler));
}

void UIJoystickPanel::SetActive(bool active) {
    HOTFIX_HOOK(Method::SetActive, void, this, active);
    if (m_Transform) m_Transform->gameObject()->SetActive(active);
}

void UIJoystickPanel::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    // The shared state is cleared ahead of the early return, so it happens even without a widget.
    // After a disposal in mid-drag no end event reaches this panel to do it.
    SetDelta(engine::Vector2(0.0f, 0.0f));
    SetIsOn(false);
    if (!m_Joystick) return;
    m_Joystick->onMoveStart.Remove(ENGINE_DELEGATE(this, &UIJoystickPanel::OnMoveStartHandler));
    m_Joystick->onMove.Remove(ENGINE_DELEGATE(this, &UIJoystickPanel::OnMoveHandler));
    m_Joystick->onMoveEnd.Remove(ENGINE_DELEGATE(this, &UIJoystickPanel::OnMoveEndHandler));
}

void UIJoystickPanel::OnMoveStartHandler() {
    HOTFIX_HOOK(Method::OnMoveStartHandler, void, this);
    if (Restrained()) {
        game::LuaScriptManager::Instance().Toast(Lang("Galaxy_Confine_Operate_tip"));
        return;
    }
    SetIsOn(true);
}

void UIJoystickPanel::OnMoveHandler(engine::Vector2 delta) {
    HOTFIX_HOOK(Method::OnMoveHandler, void, this, delta);
    if (Restrained()) return;
    // The threshold avoids dividing by a length of zero. A drag of (3, 4) has length 5 and is
    // stored as (0.6, 0.8).
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    SetDelta(length > 0.00001f ? engine::Vector2(delta.x / length, delta.y / length) : engine::Vector2(0.0f, 0.0f));
}

void UIJoystickPanel::OnMoveEndHandler() {
    HOTFIX_HOOK(Method::OnMoveEndHandler, void, this);
    // No restrain test here: a release must stop the steering even if the restraint began during
    // the drag.
    SetIsOn(false);
    SetDelta(engine::Vector2(0.0f, 0.0f));
}

}  // namespace UI
