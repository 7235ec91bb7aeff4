#pragma once

#include <cstdint>

#include "platform/engine/math/Color.h"

namespace engine {

// An RGBA colour with one byte per channel. From Color: each channel is
// clamped to [0, 1], times 255, rounded half to even; to Color: divided by 255.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    static Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
        auto channel = [t](uint8_t from, uint8_t to) {
            return (uint8_t)Mathf::ToInt32Truncate((float)from + (float)(to - from) * t);
        };
        return {channel(x.r, y.r), channel(x.g, y.g), channel(x.b, y.b), channel(x.a, y.a)};
    }

    friend constexpr bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }

private:
    static uint8_t ToByte(float channel) { return (uint8_t)Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f); }
};

}  // namespace engine
