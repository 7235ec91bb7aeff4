/*
 * Names the three coordinate axes, with fixed values 0 to 2.
 */
#pragma once

#include <cstdint>

namespace DrawLine {

enum class Axle : int32_t { X = 0, Y = 1, Z = 2 };

}  // namespace DrawLine
