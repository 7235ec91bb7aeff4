/*
 * Holds a colour as four floats and does channel-wise arithmetic on it. Implicit conversions to
 * and from Vector4 let it pass through vector code, and equality goes that way too. Arithmetic and
 * blending treat alpha like the other channels, while brightness and the HSV conversions look at
 * red, green and blue only. Results are not brought back into [0, 1], so a caller that needs that
 * range must clamp.
 */
#pragma once

#include <stdexcept>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

// An RGBA colour with float channels, normally in [0, 1] (not clamped).
// Equality is approximate, as for Vector4.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Gives transparent black, whereas the constructor from three channels gives an opaque colour.
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Not pure (1, 1, 0): ColorUtility's name "yellow" parses to that purer value, so the two
    // differ.
    static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    float& operator[](int32_t index) {
        switch (index) {
            case 0: return r;
            case 1: return g;
            case 2: return b;
            case 3: return a;
            default: throw std::out_of_range("Invalid Color index!");
        }
    }
    // Shares the switch and its exception with the non-const overload; the cast is used only to
    // read, and the result is a copy.
    float operator[](int32_t index) const { return const_cast<Color&>(*this)[index]; }

    // The weights add up to 1, so a grey keeps its value: (0.5, 0.5, 0.5) gives 0.5.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    static Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // A t outside [0, 1] extrapolates: from 0.2 to 0.6 with t = 2 gives 1.0. Lerp clamps t first
    // and then comes here.
    static Color LerpUnclamped(Color a, Color b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    // Hue, saturation and value all in [0, 1].
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    // Hue wraps, so 1.25 acts as 0.25, but s and v are used as given.
    static Color HSVToRGB(float h, float s, float v);

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    // Alpha is subtracted as well, so the difference of two opaque colours has alpha 0.
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, Color x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    friend bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
};

}  // namespace engine
