/*
 * These tests run Lua chunks in a fresh lua::State each and check what crosses between the scripts
 * and C++: errors, bytes, tables, callbacks and log lines. A test usually feeds source to
 * DoString, which leaves its outcome in a global, then reads that global back by type with
 * GetGlobal. Failures inside Lua arrive as lua::LuaException, whose message and traceback are kept
 * apart. The log test shares the process-wide message handlers of engine::Debug, so it has to
 * unregister its own before it ends.
 */
#include "platform/engine/Debug.h"
#include "platform/lua/Lua.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The error rises through two Lua frames before it reaches C++. Message has to carry only the
// error text, while Traceback names both functions, so code that shows the message to a player
// doesn't drag the stack along.
TEST(LuaState, ErrorReachesCompiledCodeWithTraceback) {
    lua::State state;
    state.DoString("function inner() error('boom') end function outer() inner() end");
    try {
        state.GetGlobal<lua::Function>("outer").Call();
        FAIL() << "no exception";
    } catch (const lua::LuaException& e) {
        EXPECT_NE(e.Message().find("boom"), std::string::npos);
        // Equality with npos means the text is absent, the reverse of the checks around it.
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
    // A try block instead of EXPECT_THROW, because the message matters too: it must say that the
    // chunk was refused for being binary, not for some other load error. FAIL returns from the
    // test, so the catch never sees it.
    try {
        state.DoChunk(bytes, "dumped");
        FAIL() << "binary chunk ran";
    } catch (const lua::LuaException& e) {
        EXPECT_NE(e.Message().find("binary"), std::string::npos);
    }
}

// Every door of the standard library takes text only: load, loadfile,
// dofile and require's search of package.path.
TEST(LuaState, StandardLoadersRefuseBytecode) {
    lua::State state;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lua_state_text_only";
    // An existing folder is accepted here, and the script opens its files in modes that truncate,
    // so leftovers of an interrupted run do no harm.
    std::filesystem::create_directories(folder);
    // Has to be set before the script below runs, which builds its file paths and package.path
    // from this global.
    state.SetGlobal("folder", folder.string());
    state.DoString(R"(
        local file = io.open(folder .. '/dumped.lua', 'wb')
        file:write(string.dump(function() return 'ran' end))
        file:close()
        file = io.open(folder .. '/plain.lua', 'w')
        file:write("return 'text ran'")
        file:close()
        package.path = folder .. '/?.lua'
        dumped = string.dump(function() return 'ran' end)
    )");
    struct Case {
        const char* code;
        const char* expected;  // the value, or the start of the error
    };
    // The refusals come first, the text chunks that must still work after them. A failed load
    // returns nil and a message, so select(2, ...) picks the message. With pcall the second value
    // is the error or, had the bytecode run, 'ran', which matches none of the expected errors.
    const Case cases[] = {
        {"return select(2, load(dumped))", "attempt to load a binary chunk (mode is 't')"},
        {"return select(2, load(dumped, 'x', 'b'))", "attempt to load a binary chunk (mode is 't')"},
        {"return select(2, load(dumped, 'x', 'bt', {}))", "attempt to load a binary chunk (mode is 't')"},
        {"return select(2, loadfile(folder .. '/dumped.lua', 'b'))", "attempt to load a binary chunk"},
        {"return select(2, pcall(dofile, folder .. '/dumped.lua'))", "attempt to load a binary chunk"},
        {"return select(2, pcall(require, 'dumped'))", "error loading module 'dumped' from file"},
        {"return load('return 1 + 1')()", "2"},
        {"return load('return x', 'x', 'bt', { x = 'env' })()", "env"},
        {"return loadfile(folder .. '/plain.lua')()", "text ran"},
        {"return dofile(folder .. '/plain.lua')", "text ran"},
        {"return require('plain')", "text ran"},
    };
    for (const Case& c : cases) {
        // Wrapping the code in a function makes its return statement legal inside an expression,
        // and tostring turns every outcome into a string: the number from 'return 1 + 1' is
        // compared as "2". If load accepted the dump it would return one value only, select would
        // yield nothing, and tostring would raise an error that fails the test.
        state.DoString(std::string("result = tostring((function() ") + c.code + " end)())");
        const std::string result = state.GetGlobal<std::string>("result");
        // A substring is enough, since the errors may also carry a file path that depends on the
        // temporary directory.
        EXPECT_NE(result.find(c.expected), std::string::npos) << c.code << " -> " << result;
    }
    std::filesystem::remove_all(folder);
}

// Lua reports an error inside a finaliser only as a warning: it reaches the
// engine's error log with a traceback. The scripts' own warnings stay silent
// until they turn them on.
TEST(LuaState, FinaliserErrorsAndWarningsAreLogged) {
    std::vector<std::pair<engine::LogType, std::string>> logged;
    const int token =
        engine::Debug::AddLogMessageReceived([&](const std::string& message, const std::string&, engine::LogType type) {
            logged.emplace_back(type, message);
        });
    {
        // The inner scope destroys the state while the log handler is still registered, so
        // messages logged during closing count towards the total as well.
        lua::State state;
        state.DoString(R"(
            function drop()
                setmetatable({}, { __gc = function() error('finaliser broke') end })
                collectgarbage()
            end
            drop()
            warn('quiet')
            warn('@on')
            warn('heard ', 'in pieces')
        )");
    }
    // The handler captures the local vector by reference, so it must go before the test returns.
    // It is removed ahead of the ASSERT below, which would leave the function early on failure.
    engine::Debug::RemoveLogMessageReceived(token);
    // Two entries: the finaliser's error and the last warning. 'quiet' comes before '@on' and is
    // dropped, '@on' is a control message that isn't logged itself, and the two pieces of the last
    // warn call are joined into one line.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].first, engine::LogType::Error);
    EXPECT_NE(logged[0].second.find("Lua error in __gc ("), std::string::npos) << logged[0].second;
    EXPECT_NE(logged[0].second.find("finaliser broke"), std::string::npos) << logged[0].second;
    EXPECT_NE(logged[0].second.find("stack traceback:"), std::string::npos) << logged[0].second;
    EXPECT_NE(logged[0].second.find("[string \"chunk\"]:4: in function"), std::string::npos) << logged[0].second;
    EXPECT_EQ(logged[1].first, engine::LogType::Warning);
    EXPECT_EQ(logged[1].second, "Lua warning: heard in pieces");
}

// Closing the state under a call its scripts run would return into freed
// memory: it is refused, and the state works on.
TEST(LuaState, ACallFromTheScriptsCannotCloseTheirState) {
    lua::State state;
    std::function<void()> close = [&] { state.Close(); };
    state.SetGlobal("close", close);
    // pcall turns the refusal into a false and a message, so the chunk itself ends normally and
    // both can be read from the globals.
    state.DoString("ok, message = pcall(close)");
    EXPECT_FALSE(state.GetGlobal<bool>("ok"));
    EXPECT_NE(state.GetGlobal<std::string>("message").find("cannot be closed by a call"), std::string::npos);
    // No call is in progress once DoString has returned, which is why the same Close succeeds on
    // the next line.
    EXPECT_FALSE(state.IsRunning());
    state.Close();
    EXPECT_FALSE(state.IsOpen());
}

// The chunk assigns a global without declaring it. With an environment table given, that
// assignment lands in the table, and the state's real globals stay untouched.
TEST(LuaState, ChunkRunsInTheGivenEnvironment) {
    lua::State state;
    lua::Table env = state.NewTable();
    const std::string code = "answer = 42";
    state.DoChunk({reinterpret_cast<const std::uint8_t*>(code.data()), code.size()}, "env chunk", env);
    EXPECT_EQ(env.RawGet<int>("answer"), 42);
    // Reading as an optional tells a missing global from a value, so absence can be checked
    // without an exception.
    EXPECT_FALSE(state.GetGlobal<std::optional<int>>("answer").has_value());
}

TEST(LuaState, MemoryCapStopsScriptsAndTheStateLivesOn) {
    lua::State state;
    // The cap is set relative to current use, leaving 256 KiB of room whatever the libraries took
    // at start. The loop wants ten million integers, at least 80 MB at 8 bytes each, so it hits
    // the cap long before it ends.
    state.SetMemoryLimit(state.MemoryUsed() + 256 * 1024);
    try {
        state.DoString("local t = {} for i = 1, 1e7 do t[i] = i end");
        FAIL() << "cap not enforced";
    } catch (const lua::LuaException& e) {
        EXPECT_NE(e.Message().find("not enough memory"), std::string::npos);
    }
    // The half-filled table is unreachable after the error. Collecting it gives back the room that
    // the next chunk needs under the same cap.
    state.CollectGarbage();
    state.DoString("ok = #{1, 2, 3}");
    EXPECT_EQ(state.GetGlobal<int>("ok"), 3);
    EXPECT_LE(state.MemoryUsed(), state.MemoryLimit());
}

// The handler gets one finished line per print call: arguments joined by tabs, nil and booleans
// spelled out, no line break at the end. A print without arguments still delivers an empty line.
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
    // A returned string is the module's source; nullopt means the name isn't known here, and
    // require goes on to fail with an error naming it. The served source returns its own '...',
    // whose first value is the module name, so "a.b" comes back as the field value.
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

// A table handle belongs to the state that made it. Handing it to another state throws, while the
// same handle still works in its own, which the second half confirms.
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
    // Held for the whole test on purpose: a temporary globals handle dropped inside the block
    // below would add to the count of pending releases.
    const lua::Table globals = state.Globals();
    // Clears what earlier handles left pending, so the count below comes from the block alone.
    state.Tick();
    {
        lua::Table t = globals.RawGet<lua::Table>("t");
        lua::Table copy = t;
        EXPECT_TRUE(copy == t);
    }
    // A copy holds a reference of its own, so t and copy leave two releases. They only wait at
    // this point; the next Tick carries them out.
    EXPECT_EQ(state.PendingReleases(), 2u);
    state.Tick();
    EXPECT_EQ(state.PendingReleases(), 0u);

    // This handle outlives the state's closing. It has to turn invalid and throw on use, and its
    // destructor runs after Close as well.
    lua::Table outlives = state.GetGlobal<lua::Table>("t");
    state.Close();
    EXPECT_FALSE(outlives.Valid());
    EXPECT_THROW(outlives.RawGet<int>("x"), lua::LuaException);
}

}  // namespace
