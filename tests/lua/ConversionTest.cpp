/*
 * Checks how values cross between C++ and Lua through the wrapper in platform/lua/Lua.h. Most
 * tests run a small script that leaves values or functions in globals, then read them back as
 * typed C++ values, through calls or table handles. The first test instead sends values through a
 * Lua function that returns them unchanged. Others hand C++ functions to Lua and follow errors
 * back out. Reads that cannot be honoured must throw, except where the requested type or a missing
 * result has a neutral value.
 */
#include "platform/lua/Lua.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The underlying type is fixed at 32 bits, which the range test relies on when it reads 2^40 as a
// Colour and expects a TypeError.
enum class Colour : std::int32_t { Red = 1, Blue = 7 };

// Round trip through a Lua function that returns its argument.
template <class T>
T Echo(lua::State& state, const T& value) {
    // Needs the global that SetUp defines. Callers spell out T because a braced list or nullopt
    // would not deduce it.
    return state.GetGlobal<lua::Function>("echo").Call<T>(value);
}

// GoogleTest builds a new fixture for each test, so each starts with its own Lua state and globals
// such as t or v never leak from one test into another.
class Conversion : public ::testing::Test {
protected:
    void SetUp() override { state.DoString("function echo(...) return ... end"); }
    lua::State state;
};

TEST_F(Conversion, ValuesSurviveARoundTrip) {
    EXPECT_EQ(Echo<std::int32_t>(state, INT32_MIN), INT32_MIN);
    // This is 2^53 + 1, which a double cannot hold, so a detour through a Lua float would return a
    // neighbouring value.
    EXPECT_EQ(Echo<std::int64_t>(state, 9007199254740993LL), 9007199254740993LL);
    // Uses more than 32 bits, so a cut to 32 bits would return 0xFFFFFFFF instead.
    EXPECT_EQ(Echo<std::uint64_t>(state, 0x00000002FFFFFFFFULL), 0x00000002FFFFFFFFULL);
    EXPECT_EQ(Echo<float>(state, 0.1f), 0.1f);
    EXPECT_EQ(Echo<double>(state, 0.1), 0.1);
    EXPECT_EQ(Echo<bool>(state, true), true);
    EXPECT_EQ(Echo<Colour>(state, Colour::Blue), Colour::Blue);
    // The explicit length keeps the bytes after the embedded NUL; without it the string would end
    // after "a".
    const std::string binary("a\0b\xff", 4);
    EXPECT_EQ(Echo<std::string>(state, binary), binary);
    EXPECT_EQ(Echo<std::vector<std::uint8_t>>(state, {0, 255, 10}), (std::vector<std::uint8_t>{0, 255, 10}));
    EXPECT_EQ(Echo<std::vector<int>>(state, {3, 1, 2}), (std::vector<int>{3, 1, 2}));
    const std::map<std::string, int> map{{"a", 1}, {"b", 2}};
    EXPECT_EQ((Echo<std::map<std::string, int>>(state, map)), map);
    EXPECT_EQ(Echo<std::optional<std::string>>(state, std::nullopt), std::nullopt);
}

TEST_F(Conversion, ReadsCoerceAsLuaDoesAndRejectOtherKinds) {
    state.DoString("t = { whole = 3.0, frac = -2.7, num = 12, text = 'x', seq = {1, 2, 'z'} }");
    const lua::Table t = state.GetGlobal<lua::Table>("t");
    EXPECT_EQ(t.RawGet<int>("whole"), 3);
    EXPECT_EQ(t.RawGet<int>("frac"), -2);  // toward zero
    EXPECT_EQ(t.RawGet<std::string>("num"), "12");
    EXPECT_THROW(t.RawGet<int>("text"), lua::TypeError);
    EXPECT_THROW(t.RawGet<int>("absent"), lua::TypeError);
    // Lua would treat 12 as true in a condition, but a bool read accepts no number.
    EXPECT_THROW(t.RawGet<bool>("num"), lua::TypeError);
    // One element of the wrong kind fails the whole read, with no partial vector returned.
    EXPECT_THROW(t.RawGet<std::vector<int>>("seq"), lua::TypeError);
    // Absence is an error only for types that cannot express it: int throws above, while an
    // optional comes back empty and a Function handle comes back invalid.
    EXPECT_EQ(t.RawGet<std::optional<int>>("absent"), std::nullopt);
    EXPECT_FALSE(t.RawGet<lua::Function>("absent").Valid());
}

// Every integer read is range-checked: a value outside the type is a TypeError
// (a Lua error at a bound call), never a wrapped or undefined value.
TEST_F(Conversion, IntegerReadsAreRangeChecked) {
    // An empty optional means that reading the expression as that type must throw.
    struct Case {
        const char* lua;
        std::optional<std::int64_t> asInt32;
        std::optional<std::int64_t> asInt64;
        std::optional<std::uint64_t> asUint32;
    };
    // The rows sit on and just past the limits. 4294968296 is 2^32 + 1000 and would wrap to 1000
    // in 32 bits. Fractions are dropped before the range check, so -2147483648.5 still fits int32
    // and -0.5 reads as 0 even when unsigned. 2^63 is one above INT64_MAX, while -2^63 is exactly
    // INT64_MIN.
    const Case cases[] = {
        {"2147483647", 2147483647, 2147483647, 2147483647u},
        {"2147483648", std::nullopt, 2147483648LL, 2147483648u},
        {"-2147483648", INT32_MIN, INT32_MIN, std::nullopt},
        {"-2147483649", std::nullopt, -2147483649LL, std::nullopt},
        {"4294968296", std::nullopt, 4294968296LL, std::nullopt},
        {"4294967295", std::nullopt, 4294967295LL, 4294967295u},
        {"-1", -1, -1, std::nullopt},
        {"2^31", std::nullopt, 2147483648LL, 2147483648u},
        {"-2147483648.5", INT32_MIN, INT32_MIN, std::nullopt},
        {"-0.5", 0, 0, 0u},
        {"2^63", std::nullopt, std::nullopt, std::nullopt},
        {"-2^63", std::nullopt, INT64_MIN, std::nullopt},
        {"math.maxinteger", std::nullopt, INT64_MAX, std::nullopt},
        {"2^64", std::nullopt, std::nullopt, std::nullopt},
        {"math.huge", std::nullopt, std::nullopt, std::nullopt},
        {"-math.huge", std::nullopt, std::nullopt, std::nullopt},
        {"0/0", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lua);
        state.DoString(std::string("v = ") + c.lua);
        const lua::Table globals = state.Globals();
        // Takes the read as a callable so that it runs inside EXPECT_THROW. The test is on
        // presence, not value, so an expected 0 is still compared. Both sides widen to int64,
        // which holds every int32 and uint32 value and avoids a mixed-sign comparison.
        auto check = [&](auto read, const auto& expected) {
            if (expected)
                EXPECT_EQ(static_cast<std::int64_t>(read()), static_cast<std::int64_t>(*expected));
            else
                EXPECT_THROW(read(), lua::TypeError);
        };
        check([&] { return globals.RawGet<std::int32_t>("v"); }, c.asInt32);
        check([&] { return globals.RawGet<std::int64_t>("v"); }, c.asInt64);
        check([&] { return globals.RawGet<std::uint32_t>("v"); }, c.asUint32);
    }
    // Unsigned 64-bit values keep their bits through a Lua integer.
    EXPECT_EQ(Echo<std::uint64_t>(state, UINT64_MAX), UINT64_MAX);
    // An integral float reads as that integer, whatever the type; numeric text is no number.
    state.DoString("negative, whole, text = -1.0, 7.0, '7'");
    const lua::Table globals = state.Globals();
    // -1.0 becomes the integer -1, whose 64 bits are all set.
    EXPECT_EQ(globals.RawGet<std::uint64_t>("negative"), UINT64_MAX);
    EXPECT_EQ(globals.RawGet<std::uint64_t>("whole"), 7u);
    EXPECT_EQ(globals.RawGet<std::int32_t>("whole"), 7);
    EXPECT_THROW(globals.RawGet<std::int32_t>("text"), lua::TypeError);
    EXPECT_THROW(globals.RawGet<std::uint64_t>("text"), lua::TypeError);
    state.DoString("v = 2^40");
    EXPECT_THROW(state.Globals().RawGet<Colour>("v"), lua::TypeError);
    try {
        state.Globals().RawGet<std::int32_t>("v");
    } catch (const lua::TypeError& e) {
        // 2^40 is a Lua float, hence the trailing ".0" in the message.
        EXPECT_STREQ(e.what(), "int expected, got out-of-range number 1099511627776.0");
    }
}

TEST_F(Conversion, MissingResultsReadAsNeutralValues) {
    state.DoString("function nothing() end");
    const auto f = state.GetGlobal<lua::Function>("nothing");
    // A function that returns nothing gives 0 here, unlike an absent table field, which throws for
    // int.
    EXPECT_EQ(f.Call<int>(), 0);
    EXPECT_FALSE(f.Call<bool>());
    EXPECT_EQ(f.Call<std::optional<std::string>>(), std::nullopt);
    state.DoString("function wrong() return {} end");
    // Only a missing result is neutral; one of the wrong kind still throws.
    EXPECT_THROW(state.GetGlobal<lua::Function>("wrong").Call<int>(), lua::LuaException);
}

TEST_F(Conversion, MultipleResults) {
    state.DoString("function three() return 1, 'two', 3.5 end");
    const auto [a, b, c] = state.GetGlobal<lua::Function>("three").Call<std::tuple<int, std::string, double>>();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, "two");
    EXPECT_EQ(c, 3.5);
}

TEST_F(Conversion, FunctionsCrossBothWays) {
    int seen = 0;
    std::function<int(int, int)> add = [&](int x, int y) {
        ++seen;
        return x + y;
    };
    state.SetGlobal("add", add);
    state.DoString("sum = add(2, 3)");
    EXPECT_EQ(state.GetGlobal<int>("sum"), 5);
    EXPECT_EQ(seen, 1);

    state.DoString("function twice(x) return x * 2 end");
    const auto twice = state.GetGlobal<std::function<int(int)>>("twice");
    EXPECT_EQ(twice(21), 42);

    // A C++ exception becomes a Lua error that scripts can catch.
    std::function<void()> fails = [] { throw std::runtime_error("compiled failure"); };
    state.SetGlobal("fails", fails);
    state.DoString("ok, message = pcall(fails)");
    EXPECT_FALSE(state.GetGlobal<bool>("ok"));
    EXPECT_NE(state.GetGlobal<std::string>("message").find("compiled failure"), std::string::npos);
}

TEST_F(Conversion, NestedErrorsCrossEveryLayer) {
    // C++ -> Lua -> C++ -> Lua: the innermost Lua error arrives at the outer caller.
    state.DoString("function deep() error('deep failure') end");
    // Looks up deep when called, so the inner error passes through this C++ frame on its way back
    // to Lua.
    std::function<void()> middle = [this] { state.GetGlobal<lua::Function>("deep").Call(); };
    state.SetGlobal("middle", middle);
    state.DoString("function top() middle() end");
    try {
        state.GetGlobal<lua::Function>("top").Call();
        FAIL();
    } catch (const lua::LuaException& e) {
        // Searches for the text rather than comparing it, since Lua's error puts the script
        // position in front of a string message.
        EXPECT_NE(e.Message().find("deep failure"), std::string::npos);
    }
}

TEST_F(Conversion, RawArrayAccess) {
    state.DoString("arr = {10, 20, 30}");
    const auto arr = state.GetGlobal<lua::Table>("arr");
    EXPECT_EQ(arr.RawLen(), 3);
    // Indices count from 1 as in Lua, so 2 is the middle element.
    EXPECT_EQ(arr.RawGetI<int>(2), 20);
    // Index 4 directly follows the last element, leaving no hole, so the length operator must give
    // 4.
    arr.RawSetI(4, 40);
    state.DoString("n = #arr");
    EXPECT_EQ(state.GetGlobal<int>("n"), 4);
}

TEST_F(Conversion, TableAccessHonoursMetamethods) {
    state.DoString("proxy = setmetatable({}, { __index = function(_, k) return k .. '!' end })");
    const auto proxy = state.GetGlobal<lua::Table>("proxy");
    EXPECT_EQ(proxy.Get<std::string>("hi"), "hi!");
    // The table itself is empty and a raw read skips __index, so nothing is found.
    EXPECT_EQ(proxy.RawGet<std::optional<std::string>>("hi"), std::nullopt);
    state.DoString("strict = setmetatable({}, { __index = function(_, k) error('no ' .. k) end })");
    EXPECT_THROW(state.GetGlobal<lua::Table>("strict").Get<int>("x"), lua::LuaException);
}

TEST_F(Conversion, IntegerAndTextKeysNameDifferentFieldsInEveryAccessForm) {
    state.DoString("t = { [1] = 'one', ['1'] = 'text one' }");
    const auto t = state.GetGlobal<lua::Table>("t");
    EXPECT_EQ(t.Get<std::string>(1), "one");
    EXPECT_EQ(t.Get<std::string>("1"), "text one");
    EXPECT_EQ(t.RawGet<std::string>(std::int64_t{1}), "one");
    EXPECT_EQ(t.RawGet<std::string>(std::string("1")), "text one");
    // Writes under both keys before checking; if either form converted its key, the second write
    // would replace the first.
    t.Set(2, "two");
    t.RawSet(std::string_view("2"), "text two");
    state.DoString("ok = t[2] == 'two' and t['2'] == 'text two'");
    EXPECT_TRUE(state.GetGlobal<bool>("ok"));
}

}  // namespace
