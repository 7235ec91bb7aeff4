#pragma once

#include <cstdint>

namespace engine::detail {

// The state behind engine::Time; only the frame loop writes it.
struct Clock {
    int32_t frameCount = 0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    bool inFixedTimeStep = false;
};

Clock& GetClock();

}  // namespace engine::detail
