#pragma once

#include <string>

#include "battle/core/EAttrType.h"

namespace game {

// The member name of an attribute kind, as log lines show it; the number for a
// value that names no kind.
std::string EAttrTypeName(EAttrType attrType);

}  // namespace game
