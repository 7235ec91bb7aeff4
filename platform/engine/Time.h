#pragma once

#include <cstdint>

namespace engine {

// The engine's clocks. They advance only inside Engine::Frame, by the frame times
// it is given (virtual time in tests, the wall clock in the realtime client).
// Inside FixedUpdate, time() and deltaTime() read the fixed clock and step.
class Time {
public:
    // Frames begun so far: 1 during the first frame.
    static int32_t frameCount();

    static float time();
    static float unscaledTime();
    static float deltaTime();
    static float unscaledDeltaTime();

    static float fixedTime();
    static float fixedDeltaTime();
    // A step of 0 or less is refused with an error.
    static void SetFixedDeltaTime(float seconds);

    // 0 stops the scaled clocks and the fixed steps; a negative scale is refused.
    static float timeScale();
    static void SetTimeScale(float scale);

    // The longest frame the scaled clocks count (longer frames count as this much).
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    static float realtimeSinceStartup();
    static bool inFixedTimeStep();
};

}  // namespace engine
