#pragma once

// The on-screen joystick's current deflection, (0, 0) when released. The battle screen's
// joystick writes it; the local player's defending main ship reads it every step. It
// lives here, below the screens, so the ships need not know them.

#include "platform/engine/math/Vector2.h"

namespace game {

class ShipJoystick {
public:
    static engine::Vector2 Delta() { return s_Delta; }
    static void SetDelta(engine::Vector2 delta) { s_Delta = delta; }

private:
    static inline engine::Vector2 s_Delta;
};

}  // namespace game
