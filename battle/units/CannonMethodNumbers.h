#pragma once

// Method numbers of the patch hooks of the turrets in battle/units (docs/hotfix.md): a
// block of 100 per class, appended, never reused.

#include <cstdint>

namespace game::methods {

enum class CannonData : std::int32_t {
    Init = 620001,
    SetViewDelta,
    GetPriorView,
    Clear,
};

}  // namespace game::methods
