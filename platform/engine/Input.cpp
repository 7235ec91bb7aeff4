#include "platform/engine/Input.h"

#include <map>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

std::map<KeyCode, int32_t>& DownFrames() {
    static std::map<KeyCode, int32_t> frames;
    return frames;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    auto found = DownFrames().find(key);
    return found != DownFrames().end() && found->second == Time::frameCount();
}

void Input::PressKey(KeyCode key) { DownFrames()[key] = Time::frameCount() + (Engine::IsInFrame() ? 0 : 1); }

void Input::ResetForTests() { DownFrames().clear(); }

}  // namespace engine
