/*
 * Turns schema names and values into text that fits into C++ source. The functions are independent
 * conversions that keep no state apart from a constant keyword table. The literal functions share
 * one aim: the text, once compiled, yields the original value again, so the extremes that C++
 * cannot spell directly get an expression instead.
 */
#include "CppNames.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

namespace protogen {

bool IsCppKeyword(const std::string& name) {
    // Built once, on the first call. The match is exact and case-sensitive; words such as final
    // and override are not listed, since C++ allows them as identifiers.
    static const std::set<std::string> kKeywords = {
        "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
        "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
        "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
        "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
        "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
        "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
        "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
        "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
        "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
        "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
        "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
        "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
        "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
        "xor_eq"};
    return kKeywords.count(name) != 0;
}

std::string Raised(const std::string& name) {
    std::string raised = name;
    // Changes only an ASCII lower-case letter, whatever the locale; an empty name or one that
    // begins with an underscore comes back as it was.
    if (!raised.empty() && raised[0] >= 'a' && raised[0] <= 'z') raised[0] = static_cast<char>(raised[0] - 'a' + 'A');
    return raised;
}

std::string CppStringLiteral(const std::string& bytes) {
    std::string out = "\"";
    // Unsigned matters: where char is signed, a byte of 0x80 or more would reach the octal format
    // as a negative int and print far more than three digits.
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char octal[8];
            // An octal escape ends after three digits at most, so a digit that follows is not
            // absorbed: byte 1 and then the character 2 become \0012, which reads back as the same
            // two bytes.
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        }
    }
    return out + "\"";
}

std::string Int32Literal(int32_t value) {
    // C++ reads -2147483648 as a minus applied to 2147483648, which does not fit a 32-bit int. The
    // parentheses keep the expression whole wherever it is inserted.
    if (value == std::numeric_limits<int32_t>::min()) return "(-2147483647 - 1)";
    return std::to_string(value);
}

std::string Int64Literal(int64_t value) {
    // Same reason as for 32 bits: 9223372036854775808 alone exceeds long long.
    if (value == std::numeric_limits<int64_t>::min()) return "(-9223372036854775807LL - 1)";
    return std::to_string(value) + "LL";
}

namespace {
template <class T>
std::string RealLiteral(T value, const char* format, const char* type, const char* suffix) {
    // NaN and infinity have no literal form, so the generated code needs <limits> for them. A
    // NaN's sign and payload are not kept.
    if (std::isnan(value)) return std::string("std::numeric_limits<") + type + ">::quiet_NaN()";
    if (std::isinf(value)) return std::string(value < 0 ? "-" : "") + "std::numeric_limits<" + type + ">::infinity()";
    char text[64];
    std::snprintf(text, sizeof text, format, static_cast<double>(value));
    std::string out = text;
    // %g prints 1 for 1.0, and "1f" is not valid C++, so this makes it 1.0f. Text with an
    // exponent, such as 1e+10, is already a floating literal.
    if (out.find_first_of(".e") == std::string::npos) out += ".0";
    return out + suffix;
}
}  // namespace

// Nine significant digits are enough to restore any float, as 17 are for a double; 0.1f becomes
// 0.100000001f.
std::string FloatLiteral(float value) { return RealLiteral(value, "%.9g", "float", "f"); }
std::string DoubleLiteral(double value) { return RealLiteral(value, "%.17g", "double", ""); }

}  // namespace protogen
