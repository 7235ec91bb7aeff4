#pragma once

// Binds an on-screen joystick widget to the process-wide steering state
// (`game::ShipJoystick`): a move start sets `IsOn`, each move stores the move's
// direction as a unit vector (the drag's length never changes the speed), the move end
// clears both. While the own galaxy fleet is restrained, a start is refused with a toast
// and moves leave the direction as it is. The battle's bottom panel and the galaxy
// overlay each make one; disposing either clears the shared state.

#include <functional>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "ui/framework/FloatingJoystick.h"

namespace UI {

class UIJoystickPanel {
public:
    // Whether the own galaxy fleet carries the restrain buff; the galaxy world installs it,
    // and with nothing installed (no galaxy room) steering is never refused.
    using RestrainCheck = std::function<bool()>;
    static void SetRestrainCheck(RestrainCheck check) { s_RestrainCheck = std::move(check); }

    static engine::Vector2 Delta();
    static void SetDelta(engine::Vector2 value);
    static bool IsOn();
    static void SetIsOn(bool value);

    UIJoystickPanel() = default;
    UIJoystickPanel(const UIJoystickPanel&) = delete;
    UIJoystickPanel& operator=(const UIJoystickPanel&) = delete;

    void Init(engine::Transform* node);
    void SetActive(bool active);
    void Dispose();

    engine::Transform* transform() const { return m_Transform.get(); }
    FloatingJoystick* joystick() const { return m_Joystick.get(); }

    void OnMoveStartHandler();
    void OnMoveHandler(engine::Vector2 delta);
    void OnMoveEndHandler();

private:
    static bool Restrained();

    static inline RestrainCheck s_RestrainCheck;
    engine::Ref<engine::Transform> m_Transform;
    engine::Ref<FloatingJoystick> m_Joystick;
};

}  // namespace UI
