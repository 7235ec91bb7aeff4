#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class KeyCode : int32_t {
    None = 0,
    Escape = 27,
    Space = 32,
    E = 101,
    K = 107,
    L = 108,
    Alpha1 = 49,
    Alpha2 = 50,
    Mouse0 = 323,
    Mouse1 = 324,
    Mouse2 = 325
};

// Keys of a device keyboard and the mouse buttons. Headless nothing is typed: tests and
// tools press keys and buttons.
class Input {
public:
    // Whether the key went down in the current frame.
    static bool GetKeyDown(KeyCode key);
    // The key goes down in the next frame (in the current one when called inside a frame).
    static void PressKey(KeyCode key);
    // Whether mouse button 0 (left), 1 (right) or 2 (middle) went down in the current frame.
    static bool GetMouseButtonDown(int32_t button);
    // A named axis ("Horizontal", "Vertical") in [-1, 1]: headless, the raw value last
    // set, 0 for an axis never set.
    static float GetAxis(std::string_view name);
    static void SetAxis(const std::string& name, float value);
    static void ResetForTests();
};

}  // namespace engine
