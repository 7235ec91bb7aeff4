#include "platform/engine/Input.h"

#include <map>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

std::map<KeyCode, int32_t>& DownFrames() {
    static std::map<KeyCode, int32_t> frames;
    return frames;
}

std::map<std::string, float, std::less<>>& Axes() {
    static std::map<std::string, float, std::less<>> axes;
    return axes;
}

}  // namespace

float Input::GetAxis(std::string_view name) {
    auto found = Axes().find(name);
    return found != Axes().end() ? found->second : 0.0f;
}

void Input::SetAxis(const std::string& name, float value) { Axes()[name] = value; }

bool Input::GetKeyDown(KeyCode key) {
    auto found = DownFrames().find(key);
    return found != DownFrames().end() && found->second == Time::frameCount();
}

bool Input::GetMouseButtonDown(int32_t button) {
    return button >= 0 && button <= 2 &&
           GetKeyDown(static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Mouse0) + button));
}

void Input::PressKey(KeyCode key) { DownFrames()[key] = Time::frameCount() + (Engine::IsInFrame() ? 0 : 1); }

void Input::ResetForTests() {
    DownFrames().clear();
    Axes().clear();
}

}  // namespace engine
