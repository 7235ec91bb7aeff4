/*
 * Drives the engine one frame at a time and handles pause, focus, quit and full reset. Frame moves
 * the shared clock first, because the fixed steps and the task scheduler work from the times it
 * leaves there. Quit and Reset share one teardown, which still runs hooks, so the clock and the
 * playing flag are changed only after it.
 */
#include "platform/engine/Engine.h"

#include <algorithm>

#include "platform/engine/Input.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/detail/AppState.h"
#include "platform/engine/detail/Clock.h"
#include "platform/engine/detail/Lifecycle.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/tasks/Scheduler.h"

namespace engine {
namespace {

// A negative or NaN delta counts as zero, though the frame is still counted. The cap comes before
// the scale: 0.5 with a maximum of 0.1 and a scale of 2 gives a deltaTime of 0.2, while the
// unscaled clocks move by the full 0.5.
void AdvanceClock(float deltaSeconds) {
    detail::Clock& clock = detail::GetClock();
    const float unscaled = deltaSeconds > 0.0f ? deltaSeconds : 0.0f;
    ++clock.frameCount;
    clock.unscaledDeltaTime = unscaled;
    clock.deltaTime = std::min(unscaled, clock.maximumDeltaTime) * clock.timeScale;
    clock.time += clock.deltaTime;
    clock.unscaledTime += unscaled;
    clock.realtime += unscaled;
}

void RunFixedSteps() {
    detail::Clock& clock = detail::GetClock();
    const detail::BehaviourList& fixed = detail::GetEngineState().lists[detail::kFixedUpdateList];
    while (clock.fixedTime + clock.fixedDeltaTime <= clock.time) {
        clock.fixedTime += clock.fixedDeltaTime;
        // With nothing ticking in the list no hook runs, so nothing can start ticking
        // before the next step either: the clock steps on without the walk.
        if (!fixed.AnyTicking()) continue;
        clock.inFixedTimeStep = true;
        BehaviourAccess::RunFrameHook(detail::kFixedUpdateList);
        clock.inFixedTimeStep = false;
    }
}

void TearDownWorld() {
    detail::DestroyEverything();
    SceneAccess::Reset();
}

}  // namespace

void Engine::Frame(float deltaSeconds) {
    detail::EngineState& state = detail::GetEngineState();
    if (state.inFrame) {
        Debug::LogError("Engine::Frame was called from inside a frame; the call is ignored.");
        return;
    }
    state.inFrame = true;
    AdvanceClock(deltaSeconds);
    const detail::Clock& clock = detail::GetClock();
    tasks::BeginFrame(static_cast<float>(clock.time), static_cast<float>(clock.unscaledTime));

    BehaviourAccess::RunStartQueue();
    RunFixedSteps();
    BehaviourAccess::RunStartQueue();
    EventSystem::Process();
    BehaviourAccess::RunFrameHook(detail::kUpdateList);
    detail::Guarded([&] { tasks::RunFrame(static_cast<float>(clock.time), static_cast<float>(clock.unscaledTime)); });
    BehaviourAccess::RunFrameHook(detail::kLateUpdateList);
    detail::ProcessPendingDestroys();
    SceneAccess::RunQueuedOperations();

    // Freed last, so objects buried earlier in the frame keep their memory until its hooks have
    // run.
    detail::FreeGraveyard();
    detail::CompactBehaviourLists();
    state.inFrame = false;
}

bool Engine::IsInFrame() { return detail::GetEngineState().inFrame; }

void Engine::Pause(bool paused) {
    detail::AppState& app = detail::GetAppState();
    if (app.paused == paused) {
        return;
    }
    // Set before the broadcast, so a hook that reads the state sees the new value.
    app.paused = paused;
    BehaviourAccess::Broadcast([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void Engine::Focus(bool focused) {
    detail::AppState& app = detail::GetAppState();
    if (app.focused == focused) {
        return;
    }
    app.focused = focused;
    BehaviourAccess::Broadcast([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void Engine::Quit() {
    detail::AppState& app = detail::GetAppState();
    if (!app.playing) {
        return;
    }
    BehaviourAccess::Broadcast([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
    TearDownWorld();
    // Saved after the teardown, so preferences written by OnDisable or OnDestroy are kept too.
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    app.playing = false;
}

void Engine::Reset() {
    tasks::ResetForTests();
    TearDownWorld();
    detail::GetClock() = {};
    detail::GetAppState() = {};
    LayerMask::ResetNames();
    Input::ResetForTests();
    EventSystem::ResetForTests();
    PlayerPrefs::Close();
    Debug::ResetForTests();
    // Routines are fire-and-forget tasks: what escapes them is a hook failure too.
    tasks::SetUnhandledExceptionHandler([](std::exception_ptr error) { Debug::LogException(error); });
}

}  // namespace engine
