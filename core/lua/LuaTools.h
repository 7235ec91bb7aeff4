#pragma once

#include <cstdint>

namespace game::GameTools {

// Bit operations for scripts.
class LuaTools {
public:
    // `week` in the high 32 bits and `id` in the low 32, both taken as unsigned.
    static std::uint64_t VerifyActivityTime(std::int32_t week, std::int32_t id);
    // Shifts by `bit` modulo 32; RightShift keeps the sign.
    static std::int32_t LeftShift(std::int32_t num, std::int32_t bit);
    static std::int32_t RightShift(std::int32_t num, std::int32_t bit);
};

}  // namespace game::GameTools
