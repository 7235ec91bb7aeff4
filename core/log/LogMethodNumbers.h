#pragma once

// Method numbers of the patch hooks in core/log (docs/hotfix.md). Each class has a
// block of 100; numbers are appended, never reused.

#include <cstdint>

namespace game::methods {

enum class CLog : std::int32_t {
    Format = 109001,
    WarnFormat,
    ErrorFormat,
    Log2File,
};

}  // namespace game::methods
