#pragma once

// The on-screen joystick's steering state, process-wide: the direction (a unit vector,
// or (0, 0) when not steering) and whether the player is steering. The battle's and the
// galaxy's joystick parts write it; the local player's defending main ship reads the
// direction every step and the cameras read the flag. It lives here, below the screens,
// so the ships and cameras need not know them.

#include "platform/engine/math/Vector2.h"

namespace game {

class ShipJoystick {
public:
    static engine::Vector2 Delta() { return s_Delta; }
    static void SetDelta(engine::Vector2 delta) { s_Delta = delta; }
    static bool IsOn() { return s_IsOn; }
    static void SetIsOn(bool isOn) { s_IsOn = isOn; }

private:
    static inline engine::Vector2 s_Delta;
    static inline bool s_IsOn = false;
};

}  // namespace game
