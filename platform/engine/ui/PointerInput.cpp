/*
 * Collects pointer actions in one shared queue, in call order, until they are taken as a batch.
 */
#include "platform/engine/ui/PointerInput.h"

#include <utility>

namespace engine {
namespace {

std::vector<PointerInput::Action>& Queue() {
    // Built on first call, so it is ready even for a caller running during static initialization.
    static std::vector<PointerInput::Action> queue;
    return queue;
}

}  // namespace

void PointerInput::Down(int32_t pointerId, Vector2 position, InputButton button) {
    Queue().push_back({Phase::Down, pointerId, position, button});
}

void PointerInput::Move(int32_t pointerId, Vector2 position) { Queue().push_back({Phase::Move, pointerId, position}); }

void PointerInput::Up(int32_t pointerId, Vector2 position) { Queue().push_back({Phase::Up, pointerId, position}); }

// Leaves an empty queue behind, so actions added while the batch is applied wait for the next
// call.
std::vector<PointerInput::Action> PointerInput::TakeQueued() { return std::exchange(Queue(), {}); }

bool PointerInput::HasQueued() { return !Queue().empty(); }

void PointerInput::ResetForTests() { Queue().clear(); }

}  // namespace engine
