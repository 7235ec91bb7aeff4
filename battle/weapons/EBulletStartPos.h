#pragma once

#include <cstdint>

namespace game {

// Where a new bullet starts: at the barrel, at the target, or where its parent bullet is.
enum class EBulletStartPos : int32_t { None = 0, ConnonPos = 1, TargetPos = 2, ParentBulletPos = 3 };

}  // namespace game
