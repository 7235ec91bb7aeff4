#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace game {

// A pair of whole numbers (pixel sizes of the guide).
struct VInt2 {
    int32_t x = 0;
    int32_t y = 0;

    static const VInt2 zero;

    constexpr VInt2() = default;
    constexpr VInt2(int32_t x_, int32_t y_) : x(x_), y(y_) {}

    friend bool operator==(VInt2 a, VInt2 b);
    // x * 49157 + y * 98317, wrapping in 32 bits.
    int32_t GetHashCode() const;
    // "(x, y)".
    std::string ToString() const;
};

inline constexpr VInt2 VInt2::zero{0, 0};

}  // namespace game

template <>
struct std::hash<game::VInt2> {
    std::size_t operator()(game::VInt2 value) const noexcept { return static_cast<std::size_t>(value.GetHashCode()); }
};
