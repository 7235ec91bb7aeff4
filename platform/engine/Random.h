#pragma once

#include <cstdint>

namespace engine {

// The engine's general-purpose random numbers, one process-wide generator. Game
// code whose results must be reproducible keeps a generator of its own.
class Random {
public:
    static void InitState(uint32_t seed);
    // A float in [min, max], both bounds included.
    static float Range(float min, float max);
    // An int in [min, max), or min when max <= min.
    static int32_t Range(int32_t min, int32_t max);
};

}  // namespace engine
