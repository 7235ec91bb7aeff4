#pragma once

#include <cstdint>

namespace game {

// Counts, over the process, every ship or plane that left a fighter registry and every
// registry emptied or destroyed. While the count stays, a ship or plane that a registry
// found by its serial is still registered under that serial: the battle screens keep
// such look-ups from one step to the next on it.
uint64_t ShipAndPlaneDepartures();

}  // namespace game
