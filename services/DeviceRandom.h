#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The random choices of the device services (one of several sound paths, one of a
// character's voice lines): their own generator, apart from the battle's stream.
class DeviceRandom {
public:
    // An integer in [0, count); 0 when count is 0 or less.
    static int32_t Range(int32_t count);
    // Replaces the generator (tests); an empty function restores the default.
    static void SetSource(std::function<int32_t(int32_t count)> source);
};

}  // namespace game
