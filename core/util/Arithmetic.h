#pragma once

// 32- and 64-bit integer arithmetic as the game's data formulas expect it: wrapping on
// overflow, shift counts taken modulo the width, arithmetic right shifts, and the
// float-to-integer conversion of the original x86 build (truncation toward zero; NaN,
// infinities and values out of range give the minimum of the target type).

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace game {

template <class Int>
    requires std::is_integral_v<Int>
constexpr Int WrapAdd(Int a, Int b) {
    using U = std::make_unsigned_t<Int>;
    return static_cast<Int>(static_cast<U>(a) + static_cast<U>(b));
}

template <class Int>
    requires std::is_integral_v<Int>
constexpr Int WrapSub(Int a, Int b) {
    using U = std::make_unsigned_t<Int>;
    return static_cast<Int>(static_cast<U>(a) - static_cast<U>(b));
}

template <class Int>
    requires std::is_integral_v<Int>
constexpr Int WrapMul(Int a, Int b) {
    using U = std::make_unsigned_t<Int>;
    using Wide = std::conditional_t<(sizeof(U) < sizeof(unsigned)), unsigned, U>;  // no promotion to int
    return static_cast<Int>(static_cast<U>(static_cast<Wide>(static_cast<U>(a)) * static_cast<Wide>(static_cast<U>(b))));
}

template <class Int>
    requires std::is_integral_v<Int>
constexpr Int ShiftLeft(Int value, int count) {
    using U = std::make_unsigned_t<Int>;
    constexpr int mask = static_cast<int>(sizeof(Int) * 8 - 1);
    return static_cast<Int>(static_cast<U>(value) << (count & mask));
}

// Arithmetic for signed types (the sign is kept), logical for unsigned ones.
template <class Int>
    requires std::is_integral_v<Int>
constexpr Int ShiftRight(Int value, int count) {
    constexpr int mask = static_cast<int>(sizeof(Int) * 8 - 1);
    return static_cast<Int>(value >> (count & mask));
}

template <class Int, class Float>
    requires std::is_integral_v<Int> && std::is_signed_v<Int> && std::is_floating_point_v<Float>
Int TruncateToInt(Float value) {
    constexpr Float limit = static_cast<Float>(std::numeric_limits<Int>::max()) + Float(1);  // 2^31 or 2^63, exact
    if (!(value > -limit - Float(1) && value < limit)) {
        return std::numeric_limits<Int>::min();
    }
    Float truncated = std::trunc(value);
    return truncated <= -limit ? std::numeric_limits<Int>::min() : static_cast<Int>(truncated);
}

inline int32_t FloatToInt(float value) { return TruncateToInt<int32_t>(value); }
inline int32_t DoubleToInt(double value) { return TruncateToInt<int32_t>(value); }
inline int64_t FloatToLong(float value) { return TruncateToInt<int64_t>(value); }
inline int64_t DoubleToLong(double value) { return TruncateToInt<int64_t>(value); }

}  // namespace game
