#pragma once

// The battle's one deterministic random stream. Every random decision of the battle
// logic draws from it, always in the fixed logic step on the main thread, so the same
// seed and the same sequence of draws give the same battle. The seed is process-wide:
// it survives a battle and is shared by every battle of the process.

#include <cstdint>

namespace game {

class RandomUtils {
public:
    RandomUtils() = delete;

    // Seeds above 65537 are logged as an error and taken all the same.
    static void Init(int32_t randomSeed);

    // An integer in [from, to]; from == to gives to and to < from gives 0 (logged), both
    // without a draw.
    static int32_t RandomRange(int32_t from, int32_t to);
    // A float in [from, to] from one draw.
    static float RandomRange(float from, float to);
    // One draw: the new seed times 2^-16, so 1 comes from seed 65536 only.
    static float Random01();
    // How many times the stream has advanced in this process: tests compare it to check
    // that a rule draws exactly as often as it should.
    static int64_t DrawCount() { return m_DrawCount; }

private:
    static void Step();

    static inline int32_t m_RandomSeed = 0;
    static inline int64_t m_DrawCount = 0;
};

}  // namespace game
