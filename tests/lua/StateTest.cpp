#include "platform/lua/Lua.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LuaState, ErrorReachesCompiledCodeWithTraceback) {
    lua::State state;
    state.DoString("function inner() error('boom') end function outer() inner() end");
    try {
        state.GetGlobal<lua::Function>("outer").Call();
        FAIL() << "no exception";
    } catch (const lua::LuaException& e) {
        EXPECT_NE(e.Message().find("boom"), std::string::npos);
        EXPECT_EQ(e.Message().find("stack traceback"), std::string::npos);
        EXPECT_NE(e.Traceback().find("stack traceback:"), std::string::npos);
        EXPECT_NE(e.Traceback().find("inner"), std::string::npos);
        EXPECT_NE(e.Traceback().find("outer"), std::string::npos);
    }
}

TEST(LuaState, LoadFailuresAreExceptions) {
    lua::State state;
    EXPECT_THROW(state.DoString("this is not lua"), lua::LuaException);
    // Bytecode is refused: the interpreter would run a malformed one unchecked.
    state.DoString("dumped = string.dump(function() return 1 end)");
    const auto bytes = state.GetGlobal<std::vector<std::uint8_t>>("dumped");
    try {
        state.DoChunk(bytes, "dumped");
        FAIL() << "binary chunk ran";
    } catch (const lua::LuaException& e) {
        EXPECT_NE(e.Message().find("binary"), std::string::npos);
    }
}

TEST(LuaState, ChunkRunsInTheGivenEnvironment) {
    lua::State state;
    lua::Table env = state.NewTable();
    const std::string code = "answer = 42";
    state.DoChunk({reinterpret_cast<const std::uint8_t*>(code.data()), code.size()}, "env chunk", env);
    EXPECT_EQ(env.RawGet<int>("answer"), 42);
    EXPECT_FALSE(state.GetGlobal<std::optional<int>>("answer").has_value());
}

TEST(LuaState, MemoryCapStopsScriptsAndTheStateLivesOn) {
    lua::State state;
    state.SetMemoryLimit(state.MemoryUsed() + 256 * 1024);
    try {
        state.DoString("local t = {} for i = 1, 1e7 do t[i] = i end");
        FAIL() << "cap not enforced";
    } catch (const lua::LuaException& e) {
        EXPECT_NE(e.Message().find("not enough memory"), std::string::npos);
    }
    state.CollectGarbage();
    state.DoString("ok = #{1, 2, 3}");
    EXPECT_EQ(state.GetGlobal<int>("ok"), 3);
    EXPECT_LE(state.MemoryUsed(), state.MemoryLimit());
}

TEST(LuaState, PrintGoesToTheHandler) {
    lua::State state;
    std::vector<std::string> lines;
    state.SetPrintHandler([&](const std::string& line) { lines.push_back(line); });
    state.DoString("print('a', 1, nil, true) print()");
    EXPECT_EQ(lines, (std::vector<std::string>{"a\t1\tnil\ttrue", ""}));
}

TEST(LuaState, SearcherServesModulesAndLeavesUnknownNames) {
    lua::State state;
    std::vector<std::string> asked;
    state.AddSearcher([&](const std::string& name) -> std::optional<std::string> {
        asked.push_back(name);
        if (name == "a.b") return std::string("return { value = ... }");
        return std::nullopt;
    });
    state.DoString("m = require('a.b')");
    EXPECT_EQ(state.Globals().Get<lua::Table>("m").RawGet<std::string>("value"), "a.b");
    try {
        state.DoString("require('missing')");
        FAIL();
    } catch (const lua::LuaException& e) {
        EXPECT_NE(e.Message().find("no script 'missing' in the content"), std::string::npos);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"a.b", "missing"}));
}

TEST(LuaState, ValuesDoNotCrossIntoAnotherState) {
    lua::State first;
    lua::State second;
    const lua::Table table = first.NewTable();
    EXPECT_THROW(second.SetGlobal("t", table), lua::LuaException);
    first.SetGlobal("t", table);
    first.DoString("ok = type(t) == 'table'");
    EXPECT_TRUE(first.GetGlobal<bool>("ok"));
}

TEST(LuaState, DroppedReferencesAreReleasedByTheTick) {
    lua::State state;
    state.DoString("t = {}");
    const lua::Table globals = state.Globals();
    state.Tick();
    {
        lua::Table t = globals.RawGet<lua::Table>("t");
        lua::Table copy = t;
        EXPECT_TRUE(copy == t);
    }
    EXPECT_EQ(state.PendingReleases(), 2u);
    state.Tick();
    EXPECT_EQ(state.PendingReleases(), 0u);

    lua::Table outlives = state.GetGlobal<lua::Table>("t");
    state.Close();
    EXPECT_FALSE(outlives.Valid());
    EXPECT_THROW(outlives.RawGet<int>("x"), lua::LuaException);
}

}  // namespace
