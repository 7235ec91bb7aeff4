#pragma once

#include <any>
#include <vector>

namespace game {

// The parameters a screen is opened with: values of any kind, in the order the opener
// gives them (a screen reads the kinds it expects).
using ScreenParams = std::vector<std::any>;

}  // namespace game
