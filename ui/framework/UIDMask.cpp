/*
 * Switches a blocking object on and off and keeps a count and a timer beside it. RetainBusy()
 * restarts the timer, Update() advances it while the count is above zero, and ReleaseBusy() serves
 * both the callers and the timeout.
 */
#include "ui/framework/UIDMask.h"

#include <algorithm>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::UIDMask;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIDMask>("UIDMask");
    return true;
}();

}  // namespace

void UIDMask::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    AwakeBase();
    gameObject()->SetActive(false);
}

void UIDMask::OnDestroy() {
    HOTFIX_HOOK(Method::OnDestroy, void, this);
    LuaBehaviour::OnDestroy();
    _busyCount = 0;
    time = 0.0f;
}

void UIDMask::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    LuaBehaviour::Update();
    if (_busyCount <= 0) return;
    // Unscaled time keeps the timeout running even when the game's time scale is zero.
    time += engine::Time::unscaledDeltaTime();
    if (time >= kSafetyReleaseSeconds) {
        // Cleared first because ReleaseBusy() takes off just one: a count of 3 would otherwise
        // leave 2 behind a hidden mask.
        _busyCount = 0;
        ReleaseBusy();
    }
}

void UIDMask::RetainBusy() {
    HOTFIX_HOOK(Method::RetainBusy, void, this);
    gameObject()->SetActive(true);
    ++_busyCount;
    time = 0.0f;
}

// After two raises the first release hides the mask and leaves a count of 1; a release at zero
// stays at zero.
void UIDMask::ReleaseBusy() {
    HOTFIX_HOOK(Method::ReleaseBusy, void, this);
    gameObject()->SetActive(false);
    _busyCount = std::max(_busyCount - 1, 0);
}

}  // namespace UI

LUA_BINDING(UIDMask) {
    lua::Class<UI::UIDMask, game::UIBase>(state, "UI.UIDMask")
        .Field("_busyCount", &UI::UIDMask::_busyCount)
        .Field("time", &UI::UIDMask::time)
        .Method<&UI::UIDMask::RetainBusy>("RetainBusy")
        .Method<&UI::UIDMask::ReleaseBusy>("ReleaseBusy");
}
