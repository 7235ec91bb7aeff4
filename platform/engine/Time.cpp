/*
 * Reads and adjusts the one detail::Clock behind GetClock(); nothing here advances it. The setters
 * log an error and keep the old value when given one out of range.
 */
#include "platform/engine/Time.h"

#include "platform/engine/Debug.h"
#include "platform/engine/detail/Clock.h"

namespace engine {

namespace detail {
Clock& GetClock() {
    // Built on first call, so it is ready even for code that runs during static initialisation.
    static Clock clock;
    return clock;
}
}  // namespace detail

using detail::GetClock;

int32_t Time::frameCount() { return GetClock().frameCount; }

float Time::time() {
    const auto& clock = GetClock();
    return static_cast<float>(clock.inFixedTimeStep ? clock.fixedTime : clock.time);
}

float Time::unscaledTime() { return static_cast<float>(GetClock().unscaledTime); }

float Time::deltaTime() {
    const auto& clock = GetClock();
    // With a fixed step of 0.02 and a frame of 0.1, code inside the fixed step reads 0.02 and code
    // outside it 0.1.
    return clock.inFixedTimeStep ? clock.fixedDeltaTime : clock.deltaTime;
}

float Time::unscaledDeltaTime() { return GetClock().unscaledDeltaTime; }
float Time::fixedTime() { return static_cast<float>(GetClock().fixedTime); }
float Time::fixedDeltaTime() { return GetClock().fixedDeltaTime; }

void Time::SetFixedDeltaTime(float seconds) {
    // Negated so that NaN is refused as well: it fails every ordered comparison, and a plain
    // seconds <= 0 would let it through.
    if (!(seconds > 0.0f)) {
        Debug::LogErrorFormat("Time.fixedDeltaTime must be positive, got {0}", seconds);
        return;
    }
    GetClock().fixedDeltaTime = seconds;
}

float Time::timeScale() { return GetClock().timeScale; }

void Time::SetTimeScale(float scale) {
    // Zero passes; -0.5 and NaN do not.
    if (!(scale >= 0.0f)) {
        Debug::LogErrorFormat("Time.timeScale is out of range. The value must be 0 or more, got {0}", scale);
        return;
    }
    GetClock().timeScale = scale;
}

float Time::maximumDeltaTime() { return GetClock().maximumDeltaTime; }

void Time::SetMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f)) {
        Debug::LogErrorFormat("Time.maximumDeltaTime must be positive, got {0}", seconds);
        return;
    }
    GetClock().maximumDeltaTime = seconds;
}

float Time::realtimeSinceStartup() { return static_cast<float>(GetClock().realtime); }
bool Time::inFixedTimeStep() { return GetClock().inFixedTimeStep; }

}  // namespace engine
