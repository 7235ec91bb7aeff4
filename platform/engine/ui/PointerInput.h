#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/EventSystems.h"

namespace engine {

// Touches and the mouse as a device reports them, injected by tests and tools.
// Positions are screen pixels, origin bottom-left. The actions queue up and the
// event system applies them in order at its step of the next frame (of the current
// frame when injected before that step), so a down and an up queued between two
// frames are a click in the next one.
//
// A pointer id of 0 and up is a finger: it exists from its down to its up. A negative
// id is a mouse: it may move without a button down (hovering) and stays after an up.
class PointerInput {
public:
    using InputButton = PointerEventData::InputButton;
    static constexpr int32_t kMousePointerId = -1;

    enum class Phase : int32_t { Down = 0, Move = 1, Up = 2 };
    struct Action {
        Phase phase = Phase::Move;
        int32_t pointerId = 0;
        Vector2 position;
        InputButton button = InputButton::Left;
    };

    static void Down(int32_t pointerId, Vector2 position, InputButton button = InputButton::Left);
    static void Move(int32_t pointerId, Vector2 position);
    static void Up(int32_t pointerId, Vector2 position);

    // The queued actions, oldest first; the queue is empty afterwards.
    static std::vector<Action> TakeQueued();
    static bool HasQueued();
    static void ResetForTests();
};

}  // namespace engine
