#pragma once

#include <cstdint>

namespace game {

// The iBarrierType of the current PVE battle's level row; -1 in other battles or when
// the row is missing.
int32_t CurrentPVEBarrierType();

}  // namespace game
