/*
 * Draws numbers from an installed source if there is one, otherwise from a generator seeded at its
 * first use.
 */
#include "services/DeviceRandom.h"

#include <random>

namespace game {
namespace {

// Never deleted, so it stays usable while other statics are destroyed.
std::function<int32_t(int32_t)>& Source() {
    static auto* source = new std::function<int32_t(int32_t)>();
    return *source;
}

}  // namespace

int32_t DeviceRandom::Range(int32_t count) {
    if (count <= 0) return 0;
    if (Source()) return Source()(count);
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int32_t>(0, count - 1)(generator);
}

void DeviceRandom::SetSource(std::function<int32_t(int32_t count)> source) { Source() = std::move(source); }

}  // namespace game
