/*
 * Draws floats and ints from one generator, randomly seeded on first use and shared by all
 * callers, so results after InitState depend on the order of draws.
 */
#include "platform/engine/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

float Random::Range(float min, float max) {
    // A draw in [0, 1] with both ends reachable.
    const uint32_t draw = Generator()();
    // Double holds the 32-bit draw exactly; float could not.
    const double unit = static_cast<double>(draw) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * unit);
}

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    // The distribution includes its upper bound: for 0 and 3 it draws 0, 1 or 2.
    std::uniform_int_distribution<int64_t> distribution(min, static_cast<int64_t>(max) - 1);
    return static_cast<int32_t>(distribution(Generator()));
}

}  // namespace engine
