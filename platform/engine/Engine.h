#pragma once

namespace engine {

// The frame loop and the application events.
class Engine {
public:
    // One frame of `deltaSeconds` (unscaled). In order: the clocks advance, pending
    // Starts run, the fixed steps that fell due run FixedUpdate, pending Starts of
    // components added meanwhile run, the event system delivers the pointer input
    // (EventSystem::Process), then Update, the task continuations waiting
    // for this frame (tasks::RunFrame), LateUpdate, the end-of-frame destruction and
    // the queued scene loads. An exception escaping a hook or a routine is logged as
    // an exception and the frame goes on. Not re-entrant: a nested call is refused.
    static void Frame(float deltaSeconds);
    static bool IsInFrame();

    // OnApplicationPause / OnApplicationFocus on every behaviour of an active object,
    // when the state changes.
    static void Pause(bool paused);
    static void Focus(bool focused);

    // OnApplicationQuit on every behaviour of an active object, then every scene and
    // object is torn down (OnDisable, OnDestroy), the preferences are saved and
    // Application::isPlaying turns false.
    static void Quit();

    // Tears every object and scene down and restores the engine's initial state:
    // clocks, scenes, layers, application flags, input and pointers, log handlers,
    // preferences connection and the task scheduler, whose unhandled exceptions then go to the
    // engine log. For tests, and once before the client boots.
    static void Reset();
};

}  // namespace engine
