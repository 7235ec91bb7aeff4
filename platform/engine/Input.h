#pragma once

#include <cstdint>

namespace engine {

enum class KeyCode : int32_t { None = 0, Escape = 27, Space = 32, E = 101, K = 107, L = 108, Alpha1 = 49, Alpha2 = 50 };

// Keys of a device keyboard. Headless nothing is typed: tests and tools press keys.
class Input {
public:
    // Whether the key went down in the current frame.
    static bool GetKeyDown(KeyCode key);
    // The key goes down in the next frame (in the current one when called inside a frame).
    static void PressKey(KeyCode key);
    static void ResetForTests();
};

}  // namespace engine
