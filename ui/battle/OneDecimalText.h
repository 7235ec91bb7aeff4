#pragma once

#include <string>

namespace UI {

// One decimal, the tie rounded away from zero on the shortest decimal text of the float
// (12.25 shows as 12.3), as the "f1" and "F1" formats do.
std::string OneDecimalText(float value);

}  // namespace UI
