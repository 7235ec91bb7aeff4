#pragma once

#include <cstdint>

namespace engine {

enum class KeyCode : int32_t { None = 0, Space = 32, K = 107, L = 108 };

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
