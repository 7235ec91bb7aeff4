#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class KeyCode : int32_t {
    None = 0,
    Escape = 27,
    Space = 32,
    E = 101,
    K = 107,
    L = 108,
    Alpha0 = 48,
    Alpha1 = 49,
    Alpha2 = 50,
    Alpha3 = 51,
    Alpha4 = 52,
    Alpha5 = 53,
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
    // Whether the key is held in the current frame (held down, or gone down in this frame).
    static bool GetKey(KeyCode key);
    // The key goes down in the next frame (in the current one when called inside a frame).
    static void PressKey(KeyCode key);
    // The key stays held from now until ReleaseKey.
    static void HoldKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Whether mouse button 0 (left), 1 (right) or 2 (middle) went down in the current frame.
    static bool GetMouseButtonDown(int32_t button);
    // The value of a virtual axis ("Mouse ScrollWheel": the wheel's turn) in the current
    // frame; 0 unless something moved it.
    static float GetAxis(const std::string& axisName);
    // The axis reads `value` in the next frame only (in the current one when called inside a
    // frame), as a wheel's turn does.
    static void MoveAxis(const std::string& axisName, float value);
    static void ResetForTests();
};

}  // namespace engine
