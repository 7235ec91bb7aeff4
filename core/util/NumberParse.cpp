/*
 * Turns text into integers and floating-point numbers without consulting the locale. Two templated
 * cores, one for integers and one for floats, trim the text and report a ParseError; ParseOrThrow
 * and TryParse wrap them into the public throwing and Try forms. The float core first reduces the
 * text to a shape std::from_chars accepts, then settles range errors by the decimal order of that
 * text.
 */
#include "core/util/NumberParse.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>

#include "core/util/Exceptions.h"

namespace game {

namespace {

// The cores return this instead of throwing, so one core serves both public forms. On Format and
// Overflow they leave their output argument unwritten.
enum class ParseError { None, Format, Overflow };

bool IsNumberWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Only the view shrinks; no characters are copied. Blank text comes back empty, which both cores
// then reject as Format.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsNumberWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsNumberWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

template <class Int>
ParseError ParseInteger(std::string_view text, Int& value) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return ParseError::Format;
    }
    using Unsigned = std::make_unsigned_t<Int>;
    // The negative side reaches one further: an int32_t magnitude may be 2147483647, or 2147483648
    // after a minus. The unsigned type can hold both.
    const Unsigned limit =
        negative ? Unsigned(std::numeric_limits<Int>::max()) + 1u : Unsigned(std::numeric_limits<Int>::max());
    Unsigned magnitude = 0;
    bool overflow = false;
    for (char c : text) {
        if (!IsDigit(c)) {
            return ParseError::Format;
        }
        Unsigned digit = Unsigned(c - '0');
        // Tests magnitude * 10 + digit > limit without computing it, so nothing wraps. For
        // int32_t, 214748364 followed by 7 passes, since (2147483647 - 7) / 10 is 214748364;
        // followed by 8 the bound drops to 214748363 and the text overflows.
        if (magnitude > (limit - digit) / 10u) {
            overflow = true;  // keep scanning: bad text anywhere is a format error first
        } else {
            magnitude = magnitude * 10u + digit;
        }
    }
    if (overflow) {
        return ParseError::Overflow;
    }
    // Negating in the unsigned type avoids signed overflow at the lowest value: 2147483648 does
    // not fit a positive int32_t, yet 0 - magnitude converts to -2147483648.
    value = negative ? Int(Unsigned(0) - magnitude) : Int(magnitude);
    return ParseError::None;
}

// Checks the float grammar and copies the text without sign and group separators.
std::optional<std::string> NormaliseFloatText(std::string_view text, bool& negative) {
    std::string out;
    std::size_t i = 0;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool mantissaDigits = false;
    // A comma counts only after a first digit, and the group size is not checked: "1,234" and
    // "1,2,34" both give "1234", while ",5" fails.
    while (i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && mantissaDigits))) {
        if (text[i] != ',') {
            out += text[i];
            mantissaDigits = true;
        }
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        out += text[i++];
        while (i < text.size() && IsDigit(text[i])) {
            out += text[i++];
            mantissaDigits = true;
        }
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
    if (!mantissaDigits) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        out += text[i++];
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            out += text[i++];
        }
        bool exponentDigits = false;
        while (i < text.size() && IsDigit(text[i])) {
            out += text[i++];
            exponentDigits = true;
        }
        if (!exponentDigits) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }
    return out;
}

// The power of ten of the leading digit of a well-formed, non-zero float text (saturated).
long long DecimalOrder(std::string_view plain) {
    std::size_t e = plain.find_first_of("eE");
    std::string_view mantissa = plain.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = plain.substr(e + 1);
        bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            digits.remove_prefix(1);
        }
        for (char c : digits) {
            // Once past 100000000 further digits are ignored, so an exponent of any length stays
            // far inside long long.
            exponent = exponent > 100000000 ? exponent : exponent * 10 + (c - '0');
        }
        exponent = negative ? -exponent : exponent;
    }
    std::size_t point = mantissa.find('.');
    std::size_t first = mantissa.find_first_of("123456789");
    // A mantissa of zeros has no leading digit. Returning before the exponent is added keeps the
    // minimum from overflowing.
    if (first == std::string_view::npos) {
        return std::numeric_limits<long long>::min();
    }
    long long integerDigits = static_cast<long long>(point == std::string_view::npos ? mantissa.size() : point);
    long long position = static_cast<long long>(first);
    // "123.4" has three integer digits and its first non-zero digit at index 0, giving 2.
    // "0.00123" has one integer digit and that digit at index 4, giving -3; there the point's own
    // place stands in for the -1.
    long long order = position < integerDigits ? integerDigits - position - 1 : integerDigits - position;
    return order + exponent;
}

template <class Float>
ParseError ParseFloating(std::string_view text, Float& value) {
    text = Trim(text);
    // Matched whole and by exact case; "+Infinity" falls through to the grammar check and ends as
    // Format.
    if (text == "Infinity" || text == "-Infinity") {
        value = text.front() == '-' ? -std::numeric_limits<Float>::infinity() : std::numeric_limits<Float>::infinity();
        return ParseError::None;
    }
    if (text == "NaN") {
        value = std::numeric_limits<Float>::quiet_NaN();
        return ParseError::None;
    }
    bool negative = false;
    std::optional<std::string> plain = NormaliseFloatText(text, negative);
    if (!plain) {
        return ParseError::Format;
    }
    Float parsed{};
    auto [end, ec] = std::from_chars(plain->data(), plain->data() + plain->size(), parsed, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small with the same error code, so the order
        // decides: as a double, 1e400 has order 400 and overflows, 1e-400 has order -400 and
        // becomes zero.
        if (DecimalOrder(*plain) >= 0) {
            return ParseError::Overflow;
        }
        parsed = 0;
    } else if (ec != std::errc() || end != plain->data() + plain->size()) {
        return ParseError::Format;
    }
    // The sign was taken off earlier because from_chars rejects a leading plus. Applied here, it
    // makes "-0" a negative zero.
    value = negative ? -parsed : parsed;
    return ParseError::None;
}

template <class T>
T ParseOrThrow(std::string_view text, ParseError (*parse)(std::string_view, T&), const char* typeName) {
    T value{};
    switch (parse(text, value)) {
        case ParseError::None: return value;
        case ParseError::Overflow:
            throw OverflowException(std::string("Value was either too large or too small for ") + typeName + ".");
        case ParseError::Format: break;
    }
    throw FormatException();
}

template <class T>
bool TryParse(std::string_view text, T& value, ParseError (*parse)(std::string_view, T&)) {
    T parsed{};
    bool ok = parse(text, parsed) == ParseError::None;
    value = ok ? parsed : T{};
    return ok;
}

}  // namespace

int32_t ParseInt(std::string_view text) { return ParseOrThrow<int32_t>(text, ParseInteger<int32_t>, "an Int32"); }
int64_t ParseLong(std::string_view text) { return ParseOrThrow<int64_t>(text, ParseInteger<int64_t>, "an Int64"); }
float ParseFloat(std::string_view text) { return ParseOrThrow<float>(text, ParseFloating<float>, "a Single"); }
double ParseDouble(std::string_view text) { return ParseOrThrow<double>(text, ParseFloating<double>, "a Double"); }

bool TryParseInt(std::string_view text, int32_t& value) { return TryParse(text, value, ParseInteger<int32_t>); }
bool TryParseLong(std::string_view text, int64_t& value) { return TryParse(text, value, ParseInteger<int64_t>); }
bool TryParseFloat(std::string_view text, float& value) { return TryParse(text, value, ParseFloating<float>); }
bool TryParseDouble(std::string_view text, double& value) { return TryParse(text, value, ParseFloating<double>); }

}  // namespace game
