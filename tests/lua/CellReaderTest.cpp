/*
 * Holds two ways of reading a Lua stack value, lua::ReadTop and lua::Traits::Get, to the same
 * answer. One state evaluates a list of Lua expressions, and each result is read as fourteen C++
 * types. Capture turns a TypeError into text, so a refused read is compared by its message just as
 * an accepted one is by its value.
 */
#include "platform/lua/CellReader.h"
#include "platform/lua/Lua.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// What a read gave: the value, or the message of its TypeError.
template <class T>
struct Outcome {
    std::optional<T> value;
    std::string error;
};

template <class T>
Outcome<T> Capture(auto read) {
    // Only a TypeError counts as an outcome; another exception leaves the helper and fails the
    // test.
    try {
        return {read(), ""};
    } catch (const lua::TypeError& e) {
        return {std::nullopt, e.what()};
    }
}

template <class T>
bool Same(const T& a, const T& b) {
    // NaN differs from itself, so 0/0 read as float or double needs the extra check. Containers
    // take the plain comparison, so a NaN inside a listed table would never match.
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}

// Reads the value of `lua` as T both ways, from the same stack, and expects the
// same value or the same error, with the stack left as it was.
template <class T>
void ExpectBothReadAlike(lua::State& state, const char* lua) {
    lua_State* L = state.L();
    state.DoString(std::string("cell = ") + lua);
    const int type = lua_getglobal(L, "cell");
    const int top = lua_gettop(L);
    const Outcome<T> fast = Capture<T>([&] { return lua::ReadTop<T>(L, type); });
    // Checked before the second read, which looks at index -1 and would take a leftover value for
    // the cell.
    EXPECT_EQ(lua_gettop(L), top);
    const Outcome<T> traits = Capture<T>([&] { return lua::Traits<T>::Get(L, -1); });
    lua_settop(L, top - 1);
    EXPECT_EQ(fast.error, traits.error);
    // An assertion, because the comparison below dereferences both values once the first one is
    // present.
    ASSERT_EQ(fast.value.has_value(), traits.value.has_value());
    if (fast.value) {
        EXPECT_TRUE(Same(*fast.value, *traits.value));
    }
}

TEST(CellReader, ReadsEveryShapeAsTheTraitsDo) {
    lua::State state;
    // Many entries sit at a limit: 2147483647 is the largest int32 and 2147483648 the first beyond
    // it, while 2^63 is a float just past int64. 'a\0b' would lose its end if read as a C string.
    const char* const values[] = {
        "nil",
        "true",
        "false",
        "0",
        "-1",
        "7.0",
        "-0.5",
        "3.75",
        "2147483647",
        "2147483648",
        "-2147483649",
        "2^31",
        "2^40",
        "2^63",
        "-2^63",
        "math.maxinteger",
        "math.mininteger",
        "math.huge",
        "-math.huge",
        "0/0",
        "1e300",
        "'12'",
        "'3.5'",
        "'text'",
        "''",
        "'a\\0b'",
        "{}",
        "{ 1, 2, 3 }",
        "{ 1.5, 2 }",
        "{ 1, 2^40 }",
        "{ 1, 'x' }",
        "{ 'a', 'b' }",
        "{ 1, nil, 3 }",
        "{ { 1 }, { 2, 3 } }",
        "{ true }",
        "print",
    };
    for (const char* value : values) {
        SCOPED_TRACE(value);
        ExpectBothReadAlike<std::int32_t>(state, value);
        ExpectBothReadAlike<std::int64_t>(state, value);
        ExpectBothReadAlike<std::uint32_t>(state, value);
        ExpectBothReadAlike<std::uint64_t>(state, value);
        ExpectBothReadAlike<float>(state, value);
        ExpectBothReadAlike<double>(state, value);
        ExpectBothReadAlike<bool>(state, value);
        ExpectBothReadAlike<std::string>(state, value);
        ExpectBothReadAlike<std::optional<std::string>>(state, value);
        ExpectBothReadAlike<std::optional<std::int32_t>>(state, value);
        ExpectBothReadAlike<std::optional<std::vector<std::int32_t>>>(state, value);
        ExpectBothReadAlike<std::optional<std::vector<float>>>(state, value);
        ExpectBothReadAlike<std::optional<std::vector<std::string>>>(state, value);
        ExpectBothReadAlike<std::vector<std::vector<std::int32_t>>>(state, value);
    }
}

}  // namespace
