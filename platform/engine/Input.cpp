/*
 * Answers per-frame questions about keys, mouse buttons, axes and touches from static tables that
 * tests and tools fill. One-frame events are stored with the number of the frame they count in, so
 * they expire by comparison with Time::frameCount() and nothing clears them at a frame's end. Held
 * keys and axes stay until they are released or set again. Touches are not stored here: each query
 * builds them from the EventSystem, while Tap feeds the pointer input instead.
 */
#include "platform/engine/Input.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/PointerInput.h"

namespace engine {
namespace {

std::map<KeyCode, int32_t>& DownFrames() {
    static std::map<KeyCode, int32_t> frames;
    return frames;
}

struct AxisMove {
    int32_t frame = 0;
    float value = 0.0f;
};

std::map<std::string, AxisMove>& AxisMoves() {
    static std::map<std::string, AxisMove> moves;
    return moves;
}

std::map<std::string, float>& HeldAxes() {
    static std::map<std::string, float> held;
    return held;
}

// With the count at 7, a press made between frames is stamped 8 and one made inside the frame is
// stamped 7, so both are seen by exactly one frame.
int32_t InputFrame() { return Time::frameCount() + (Engine::IsInFrame() ? 0 : 1); }

std::set<KeyCode>& HeldKeys() {
    static std::set<KeyCode> keys;
    return keys;
}

std::vector<Touch> DeviceTouches() {
    std::vector<Touch> touches;
    for (int32_t i = 0; i < EventSystem::touchCount(); ++i) touches.push_back(EventSystem::GetTouch(i));
    // A finger lifted and pressed again in one frame is down; lifted twice, its last lift counts.
    const std::vector<Touch>& lifted = EventSystem::EndedTouches();
    // Walking backwards meets a finger's latest lift first; its earlier lifts then find the id
    // already in the list and are skipped.
    for (auto ended = lifted.rbegin(); ended != lifted.rend(); ++ended) {
        const bool known = std::any_of(touches.begin(), touches.end(),
                                       [&ended](const Touch& touch) { return touch.fingerId == ended->fingerId; });
        if (!known) touches.push_back(*ended);
    }
    std::stable_sort(touches.begin(), touches.end(),
                     [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
    return touches;
}

}  // namespace

bool Input::GetKey(KeyCode key) { return HeldKeys().contains(key) || GetKeyDown(key); }

// Writes no frame stamp, so GetKeyDown stays false for a key that is only held.
void Input::HoldKey(KeyCode key) { HeldKeys().insert(key); }

void Input::ReleaseKey(KeyCode key) { HeldKeys().erase(key); }

bool Input::GetKeyDown(KeyCode key) {
    auto found = DownFrames().find(key);
    return found != DownFrames().end() && found->second == Time::frameCount();
}

bool Input::GetMouseButtonDown(int32_t button) {
    // The range check comes before the cast, so only Mouse0 to Mouse2 are looked up: button 2
    // gives 325.
    return button >= 0 && button <= 2 &&
           GetKeyDown(static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Mouse0) + button));
}

void Input::PressKey(KeyCode key) { DownFrames()[key] = InputFrame(); }

float Input::GetAxis(const std::string& axisName) {
    auto found = AxisMoves().find(axisName);
    // A move wins over the held value for its frame, even a move of 0.
    if (found != AxisMoves().end() && found->second.frame == Time::frameCount()) return found->second.value;
    auto held = HeldAxes().find(axisName);
    return held != HeldAxes().end() ? held->second : 0.0f;
}

void Input::SetAxis(const std::string& axisName, float value) { HeldAxes()[axisName] = value; }

void Input::MoveAxis(const std::string& axisName, float value) { AxisMoves()[axisName] = {InputFrame(), value}; }

void Input::ResetForTests() {
    DownFrames().clear();
    AxisMoves().clear();
    HeldKeys().clear();
    HeldAxes().clear();
}

int32_t Input::touchCount() {
    // Without a lift in the frame the count is the fingers down, and no list is built: the
    // battle's zoom part asks at every frame.
    if (EventSystem::EndedTouches().empty()) return EventSystem::touchCount();
    // Adding the two counts would count a finger twice when it was lifted and pressed again in the
    // frame; the merged list has it once.
    return static_cast<int32_t>(DeviceTouches().size());
}

Touch Input::GetTouch(int32_t index) {
    const std::vector<Touch> touches = DeviceTouches();
    if (index >= 0 && index < static_cast<int32_t>(touches.size())) return touches[static_cast<size_t>(index)];
    Debug::LogErrorFormat("Touch index {0} is out of bounds.", index);
    return {};
}

void Input::Tap(Vector2 screenPosition) {
    constexpr int32_t kFirstFinger = 0;
    PointerInput::Down(kFirstFinger, screenPosition);
    PointerInput::Up(kFirstFinger, screenPosition);
}

}  // namespace engine
