#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/math/Vector2.h"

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

// A finger's phase in a frame, as a device reports it. Headless input never cancels a
// touch; the phase is there for readers that treat an end and a cancel alike.
enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int32_t fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Stationary;
    // How far it moved in this frame; zero in the frame it began.
    Vector2 deltaPosition;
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
    // frame; the held value (SetAxis) or 0 unless something moved it.
    static float GetAxis(const std::string& axisName);
    // The axis reads `value` in the next frame only (in the current one when called inside a
    // frame), as a wheel's turn does.
    static void MoveAxis(const std::string& axisName, float value);
    // A held axis ("Horizontal", "Vertical": keys or a stick held down): it reads `value`
    // in every frame until set again, except in a frame where MoveAxis moved it.
    static void SetAxis(const std::string& axisName, float value);
    static void ResetForTests();
    // The touches of the current frame as a device reports them, in finger id order: every
    // finger down, and a finger lifted in this frame with phase Ended (gone in the next
    // frame). The event system's touches leave the lifted finger out.
    static int32_t touchCount();
    // An index outside the touches is logged and answers an empty touch.
    static Touch GetTouch(int32_t index);
};

}  // namespace engine
