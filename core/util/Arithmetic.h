#pragma once

// 32- and 64-bit integer arithmetic as the game's data formulas expect it: wrapping on
// overflow and shift counts taken modulo the width, with arithmetic right shifts.
// (Float to int32 lives in engine::Mathf::ToInt32Truncate.)

#include <cstdint>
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
    return static_cast<Int>(
        static_cast<U>(static_cast<Wide>(static_cast<U>(a)) * static_cast<Wide>(static_cast<U>(b))));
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

}  // namespace game
