#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/util/Exceptions.h"
#include "core/util/NumberParse.h"

namespace game {
namespace {

enum class Outcome { Value, Format, Overflow };

struct IntCase {
    std::string text;
    Outcome outcome;
    int64_t value;
};

TEST(NumberParseTest, IntegersAreWholeTextWithBlanksAndSign) {
    const IntCase cases[] = {
        {"42", Outcome::Value, 42},
        {"  -17 ", Outcome::Value, -17},
        {"\t+5\r\n", Outcome::Value, 5},
        {"-0", Outcome::Value, 0},
        {"0002147483647", Outcome::Value, 2147483647},
        {"-2147483648", Outcome::Value, std::numeric_limits<int32_t>::min()},
        {"2147483648", Outcome::Overflow, 0},
        {"-2147483649", Outcome::Overflow, 0},
        {"99999999999999999999x", Outcome::Format, 0},
        {"", Outcome::Format, 0},
        {"   ", Outcome::Format, 0},
        {"+", Outcome::Format, 0},
        {"1 2", Outcome::Format, 0},
        {"3.0", Outcome::Format, 0},
        {"0x10", Outcome::Format, 0},
        {"--1", Outcome::Format, 0},
        {"12a", Outcome::Format, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text: '" + c.text + "'");
        int32_t parsed = -1;
        bool ok = TryParseInt(c.text, parsed);
        switch (c.outcome) {
            case Outcome::Value:
                EXPECT_TRUE(ok);
                EXPECT_EQ(parsed, c.value);
                EXPECT_EQ(ParseInt(c.text), c.value);
                break;
            case Outcome::Format:
                EXPECT_FALSE(ok);
                EXPECT_EQ(parsed, 0);
                EXPECT_THROW(ParseInt(c.text), FormatException);
                break;
            case Outcome::Overflow:
                EXPECT_FALSE(ok);
                EXPECT_THROW(ParseInt(c.text), OverflowException);
                break;
        }
    }
    EXPECT_EQ(ParseLong(" 9223372036854775807 "), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(ParseLong("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(ParseLong("2147483648"), 2147483648LL);
    EXPECT_THROW(ParseLong("9223372036854775808"), OverflowException);
}

struct FloatCase {
    std::string text;
    Outcome outcome;
    double value;
};

TEST(NumberParseTest, FloatsReadDecimalNotationOnly) {
    const FloatCase cases[] = {
        {"1.5", Outcome::Value, 1.5}, {" -2.5e3 ", Outcome::Value, -2500}, {"+.5", Outcome::Value, 0.5},
        {"1.", Outcome::Value, 1},    {"7E-1", Outcome::Value, 0.7f},      {"1,000.25", Outcome::Value, 1000.25},
        {"1e-50", Outcome::Value, 0}, {"1e40", Outcome::Overflow, 0},      {"-1e40", Outcome::Overflow, 0},
        {",5", Outcome::Format, 0},   {"1.5.", Outcome::Format, 0},        {".", Outcome::Format, 0},
        {"1e", Outcome::Format, 0},   {"1e+", Outcome::Format, 0},         {"inf", Outcome::Format, 0},
        {"nan", Outcome::Format, 0},  {"0x1p3", Outcome::Format, 0},       {"1.5f", Outcome::Format, 0},
        {"1,5e", Outcome::Format, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text: '" + c.text + "'");
        float parsed = -1;
        bool ok = TryParseFloat(c.text, parsed);
        switch (c.outcome) {
            case Outcome::Value:
                EXPECT_TRUE(ok);
                EXPECT_EQ(parsed, static_cast<float>(c.value));
                break;
            case Outcome::Format:
                EXPECT_FALSE(ok);
                EXPECT_EQ(parsed, 0);
                EXPECT_THROW(ParseFloat(c.text), FormatException);
                break;
            case Outcome::Overflow:
                EXPECT_FALSE(ok);
                EXPECT_THROW(ParseFloat(c.text), OverflowException);
                break;
        }
    }
    EXPECT_EQ(ParseFloat(" Infinity "), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(ParseFloat("NaN")));
    // Parsed straight to float, not through double: this text rounds differently that way.
    EXPECT_EQ(ParseFloat("1.00000005960464477539062500001"), 1.00000011920928955078125f);
    EXPECT_EQ(ParseDouble("1e40"), 1e40);
    EXPECT_EQ(ParseDouble("1e-400"), 0.0);
    EXPECT_THROW(ParseDouble("1e400"), OverflowException);
}

}  // namespace
}  // namespace game
