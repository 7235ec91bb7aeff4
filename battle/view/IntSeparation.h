#pragma once

// The decimal digits of a number's absolute value, least significant first.

#include <array>
#include <cstdint>

namespace game {

class IntSeparation {
public:
    static constexpr int32_t kMaxDigits = 8;

    // 0 gives one digit 0. A number of more than 8 digits counts all of them in Length
    // but keeps only the lowest 8.
    void Init(int32_t num);

    uint16_t Length() const { return m_Length; }
    const std::array<uint16_t, kMaxDigits>& Separation() const { return m_Separation; }

private:
    uint16_t m_Length = 0;
    std::array<uint16_t, kMaxDigits> m_Separation{};
};

}  // namespace game
