#pragma once

#include <string>

#include "platform/engine/math/Vector2.h"

namespace game {

// The first two numbers of a global number list. A key that is absent or holds fewer
// numbers is logged as an error and reads (0, 0).
engine::Vector2 GlobalNumberPair(const std::string& key);

}  // namespace game
