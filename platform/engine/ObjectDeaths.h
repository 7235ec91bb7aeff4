#pragma once

// A count of the engine objects gone so far in the process (destroyed, or deleted with
// the engine's state): every Ref that reads false now read false the last time the
// count was the same, so a holder of many Refs can tell that none of them went out
// without asking each one. Main thread only.

#include <cstdint>

namespace engine {

uint64_t ObjectDeathCount();

namespace detail {
// Counts one object gone; the engine calls it wherever an object's Refs turn false.
void CountObjectDeath();
}  // namespace detail

}  // namespace engine
