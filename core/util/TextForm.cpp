/*
 * Turns bools and floating-point numbers into text. ShortestText has to_chars produce the shortest
 * round-trip digits in scientific form, takes that apart into sign, digits and exponent, and lays
 * the digits out again in positional or exponent form.
 */
#include "core/util/TextForm.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace game {

namespace {

// The general format without a precision: the shortest digits that read back to the
// same value; positional while the number of digits before the point lies in
// [-3, max(digits, precision)], otherwise "d.dddE+XX" (at least two exponent digits).
template <class Float>
std::string ShortestText(Float value, int precision) {
    // NaN and the infinities leave first, because to_chars writes them without the exponent that
    // is parsed below.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

    bool negative = text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    // At least one digit stays, since the exponent form reads digits[0].
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    if (value == 0) {
        return negative ? "-0" : "0";
    }

    int digitCount = static_cast<int>(digits.size());
    int maxDigits = digitCount > precision ? digitCount : precision;
    int scale = exponent + 1;  // digits before the decimal point
    std::string out = negative ? "-" : "";
    // With precision 7, 1234567 has scale 7 and stays positional, while 1e7 has scale 8 and gives
    // "1E+07". At the small end 0.0001 has scale -3 and stays, and 0.00001 gives "1E-05".
    if (scale > maxDigits || scale < -3) {
        out += digits[0];
        if (digitCount > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) {
            out += '0';
        }
        out += std::to_string(magnitude);
    } else if (scale <= 0) {
        // 0.05 has digits "5" and scale -1, so one zero goes in after the point.
        out += "0.";
        out.append(static_cast<std::size_t>(-scale), '0');
        out += digits;
    } else if (scale >= digitCount) {
        // 100 has digits "1" and scale 3, so two zeros are appended.
        out += digits;
        out.append(static_cast<std::size_t>(scale - digitCount), '0');
    } else {
        // 1234.5 has digits "12345" and scale 4, so the point goes after the fourth digit.
        out.append(digits, 0, static_cast<std::size_t>(scale));
        out += '.';
        out.append(digits, static_cast<std::size_t>(scale));
    }
    return out;
}

}  // namespace

std::string ToText(bool value) { return value ? "True" : "False"; }

std::string ToText(float value) { return ShortestText(value, 7); }

std::string ToText(double value) { return ShortestText(value, 15); }

}  // namespace game
