/*
 * Turns HTML colour texts into Color values and back. Parsing takes either the hex or the name
 * route, and both end in one packed 0xRRGGBBAA integer that is unpacked through Color32.
 * Formatting also goes through Color32, so channels are clamped and rounded to bytes before they
 * are printed.
 */
#include "platform/engine/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "platform/engine/math/Color32.h"

namespace engine {

namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

// The size must match the number of entries: a spare slot would have an empty name and so match an
// empty text. Note that "green" is the half-bright 008000, while "lime" equals Color::green().
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"red", 0xFF0000FFu},       {"cyan", 0x00FFFFFFu},    {"blue", 0x0000FFFFu},   {"darkblue", 0x0000A0FFu},
    {"lightblue", 0xADD8E6FFu}, {"purple", 0x800080FFu},  {"yellow", 0xFFFF00FFu}, {"lime", 0x00FF00FFu},
    {"fuchsia", 0xFF00FFFFu},   {"white", 0xFFFFFFFFu},   {"silver", 0xC0C0C0FFu}, {"grey", 0x808080FFu},
    {"black", 0x000000FFu},     {"orange", 0xFFA500FFu},  {"brown", 0xA52A2AFFu},  {"maroon", 0x800000FFu},
    {"green", 0x008000FFu},     {"olive", 0x808000FFu},   {"navy", 0x000080FFu},   {"teal", 0x008080FFu},
    {"aqua", 0x00FFFFFFu},      {"magenta", 0xFF00FFFFu},
}};

int32_t HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Changes ASCII letters only, so matching does not depend on the locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? (char)(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

Color FromRgba(uint32_t rgba) {
    // Each cast keeps the low byte of the shifted value; the Color32 then converts implicitly to
    // Color, dividing by 255.
    return Color32((uint8_t)(rgba >> 24), (uint8_t)(rgba >> 16), (uint8_t)(rgba >> 8), (uint8_t)rgba);
}

// Digits of "#RGB[A]" stand for doubled digits, those of "#RRGGBB[AA]" for themselves.
bool ParseHex(std::string_view digits, uint32_t& rgba) {
    size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    bool shortForm = n <= 4;
    uint32_t value = 0;
    for (char c : digits) {
        int32_t d = HexDigit(c);
        if (d < 0) return false;
        // Multiplying by 17 doubles a digit: A is 10, and 170 is 0xAA. So "F80" builds up to
        // 0xFF8800, the same value as "FF8800".
        value = shortForm ? (value << 8) | (uint32_t)(d * 17) : (value << 4) | (uint32_t)d;
    }
    bool hasAlpha = n == 4 || n == 8;
    // Without alpha digits the value fills only 24 bits, so it moves up a byte and gets an opaque
    // FF. The output is written only here, after every digit has passed.
    rgba = hasAlpha ? value : (value << 8) | 0xFFu;
    return true;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    uint32_t rgba = 0;
    if (!text.empty() && text[0] == '#') {
        // A text starting with "#" is never tried as a name.
        if (!ParseHex(text.substr(1), rgba)) return false;
        color = FromRgba(rgba);
        return true;
    }
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoreCase(named.name, text)) {
            color = FromRgba(named.rgba);
            return true;
        }
    }
    return false;
}

// Alpha comes last in the eight digits, so keeping the first six drops it.
std::string ColorUtility::ToHtmlStringRGB(Color color) { return ToHtmlStringRGBA(color).substr(0, 6); }

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    Color32 c(color);
    // Four bytes at two digits each, plus the terminating null.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

}  // namespace engine
