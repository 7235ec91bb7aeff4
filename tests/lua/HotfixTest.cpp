/*
 * Tests patches that replace the bodies of hooked C++ functions with Lua functions.
 * PatchRuntime::Load runs a chunk that returns a table from method numbers to functions and
 * installs them in the registry, where each HOTFIX_HOOK looks up its own number at call time. The
 * small hooked functions at the top serve as targets. The tests follow a patch from load to
 * removal and cover threads, listeners, errors and bad tables.
 */
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchChanges.h"
#include "platform/hotfix/PatchRuntime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

namespace {

// The Lua chunks below repeat these numbers as literals, so both must change together. 2900003
// stays free because a later test needs a number that no hook uses.
constexpr std::int32_t kAddNumber = 2900001;
constexpr std::int32_t kNameNumber = 2900002;
constexpr std::int32_t kKindNumber = 2900004;

// Only declared here, as a higher layer's type is where a hook of a lower one stands.
struct LaterLayerRecord;

std::string KindOf(const LaterLayerRecord* record) {
    // The record type is incomplete here and has no Lua binding, so Opaque passes the bare
    // pointer, which a patch can hold but not look into.
    HOTFIX_HOOK(kKindNumber, std::string, hotfix::Opaque(record));
    return "unpatched";
}

struct Counter {
    int total = 0;
    int Add(int amount) {
        // With a patch installed the hook returns the patch's result and the line below never
        // runs. `this` goes first and becomes `self` in Lua; the static Name has no such argument.
        HOTFIX_HOOK(kAddNumber, int, this, amount);
        return total += amount;
    }
    static std::string Name(int id) {
        HOTFIX_HOOK(kNameNumber, std::string, id);
        return "counter " + std::to_string(id);
    }
};

}  // namespace

// Without this binding the patch on Add could not read or write self.total.
LUA_BINDING(HotfixTestCounter) { lua::Class<Counter>(state, "Counter").Field("total", &Counter::total); }

namespace {

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class Hotfix : public ::testing::Test {
protected:
    hotfix::PatchRegistry& registry = hotfix::PatchRegistry::Instance();
    // Must stay below `registry`: members are initialized in declaration order, and this one takes
    // the reference.
    hotfix::PatchRuntime runtime{registry};
};

TEST_F(Hotfix, PatchedBodyRunsInsteadOfTheMethod) {
    Counter counter;
    EXPECT_EQ(counter.Add(2), 2);
    EXPECT_FALSE(registry.IsActive());

    const auto report = runtime.Load(Bytes(R"(
        return {
            [2900001] = function(self, amount) self.total = self.total + amount * 10 return -self.total end,
            [2900002] = function(id) return 'patched ' .. id end,
        })"),
                                     true);
    EXPECT_TRUE(report.errors.empty());
    EXPECT_EQ(report.installed, 2);
    EXPECT_TRUE(registry.IsActive());
    // The total was 2, the patch adds 3 * 10 and returns the negated sum, -32. The sign shows that
    // the result comes from the patch, while the total of 32 shows that it wrote to the real
    // object.
    EXPECT_EQ(counter.Add(3), -32);
    EXPECT_EQ(counter.total, 32);
    EXPECT_EQ(Counter::Name(7), "patched 7");

    registry.Remove(kAddNumber);
    // Only the patch on Add is gone, so the body runs again and makes 32 + 1 = 33. Name stays
    // patched until Clear.
    EXPECT_EQ(counter.Add(1), 33);
    registry.Clear();
    EXPECT_FALSE(registry.IsActive());
    EXPECT_EQ(Counter::Name(7), "counter 7");
}

// A patch runs in the interpreter of the thread that installed it; a hooked
// method called on another thread (the socket's I/O completions) runs its body.
TEST_F(Hotfix, APatchRunsOnlyOnTheThreadThatInstalledIt) {
    const auto report = runtime.Load(Bytes("return { [2900002] = function(id) return 'patched ' .. id end }"), true);
    ASSERT_EQ(report.installed, 1);
    std::string elsewhere;
    // Joining at once lets the string be read below without a lock.
    std::thread([&] { elsewhere = Counter::Name(3); }).join();
    EXPECT_EQ(elsewhere, "counter 3");
    EXPECT_EQ(Counter::Name(3), "patched 3");
    registry.Clear();
}

TEST_F(Hotfix, AnOpaqueArgumentReachesThePatchAsALightUserdata) {
    runtime.Load(Bytes("return { [2900004] = function(record) return type(record) end }"), true);
    // Serves only as a valid non-null address; nothing reads it as a record.
    int storage = 0;
    EXPECT_EQ(KindOf(reinterpret_cast<const LaterLayerRecord*>(&storage)), "userdata");
    EXPECT_EQ(KindOf(nullptr), "nil");
    registry.Clear();
    EXPECT_EQ(KindOf(nullptr), "unpatched");
}

// A listener hears each change of the patches the hooks see, once that change is
// published, and nothing of a registry the hooks do not read.
TEST_F(Hotfix, AChangeListenerHearsEachChangeOfTheProcessWideRegistryAfterItIsPublished) {
    // Static because the listener captures nothing, and because the listener is not removed in
    // this test and may still be called after it ends.
    static std::vector<bool> heard;
    heard.clear();
    // Each notification stores whether the patch on Name can be found at that moment, which tells
    // a published change from one still under way.
    hotfix::AddChangeListener([] { heard.push_back(hotfix::Find(kNameNumber) != nullptr); });
    runtime.Load(Bytes("return { [2900002] = function(id) return 'patched' end }"), true);
    EXPECT_EQ(heard, std::vector<bool>{true});

    lua::State lua;
    lua.DoString("function body() end", "chunk");
    hotfix::PatchRegistry aside;
    // Installs under the same number, but in a separate registry, so a listener that ignored which
    // registry changed would add an entry here.
    aside.Install(kNameNumber, lua.GetGlobal<lua::Function>("body"));
    aside.Clear();
    EXPECT_EQ(heard.size(), 1u) << "a registry the hooks do not read";

    registry.Remove(kNameNumber);
    runtime.Load(Bytes("return { [2900001] = function() return 0 end }"), true);
    registry.Clear();
    // The entries stand for loading Name's patch (found), removing it, loading a patch for Add
    // only, and Clear; Name's patch is absent after the last three.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, false, false}));
    heard.clear();
}

TEST_F(Hotfix, AFailingPatchFailsItsCaller) {
    runtime.Load(Bytes("return { [2900002] = function() error('patch broke') end }"), true);
    // There is no fallback to the C++ body: the Lua error leaves the hooked call as an exception,
    // so "counter 1" is never returned.
    EXPECT_THROW(Counter::Name(1), lua::LuaException);
}

TEST_F(Hotfix, BadFilesAreReportedAndInstallNothing) {
    struct Case {
        const char* chunk;
        const char* error;
    };
    // In order: a syntax error, an error raised while the chunk runs, a result of the wrong type,
    // and nil, which gets its own message.
    const Case cases[] = {
        {"return {", "expected"},
        {"error('at load')", "at load"},
        {"return 5", "bad result #1 (table expected, got number)"},
        {"return nil", "returned no table"},
    };
    for (const auto& c : cases) {
        // Unchecked mode forgives single bad entries, but not a chunk that yields no table at all.
        const auto report = runtime.Load(Bytes(c.chunk), false);
        EXPECT_EQ(report.installed, 0) << c.chunk;
        ASSERT_EQ(report.errors.size(), 1u) << c.chunk;
        EXPECT_NE(report.errors[0].find(c.error), std::string::npos) << report.errors[0];
    }
    EXPECT_EQ(registry.Count(), 0u);
}

TEST_F(Hotfix, BadEntriesAreSkippedOrRefuseTheFileWhenChecked) {
    // One good entry beside two bad ones: a key that is no number and a value that is no function.
    const std::string chunk = "return { [2900002] = function() return 'x' end, name = function() end, [5] = 'text' }";
    // Checked loading is all or nothing, so the good entry is held back as well. Unchecked loading
    // reports the same two errors but installs it.
    const auto checked = runtime.Load(Bytes(chunk), true);
    EXPECT_EQ(checked.installed, 0);
    EXPECT_EQ(checked.errors.size(), 2u);
    EXPECT_EQ(registry.Count(), 0u);

    const auto lenient = runtime.Load(Bytes(chunk), false);
    EXPECT_EQ(lenient.installed, 1);
    EXPECT_EQ(lenient.errors.size(), 2u);
    EXPECT_EQ(Counter::Name(0), "x");
}

// A number that no hook of the program names is logged and skipped; the
// file's other entries still install, even when checked.
TEST_F(Hotfix, UnknownMethodNumbersAreLoggedAndSkipped) {
    std::vector<std::string> errors;
    const int token =
        engine::Debug::AddLogMessageReceived([&](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(message);
        });
    EXPECT_TRUE(hotfix::IsKnownMethod(kNameNumber));
    EXPECT_FALSE(hotfix::IsKnownMethod(2900003));
    const auto report = runtime.Load(
        Bytes(
            "return { [2900002] = function() return 'known' end, [2900003] = function() end, [-7] = function() end }"),
        true, "numbers");
    // The listener refers to the local `errors`, so it must be gone before the test returns.
    engine::Debug::RemoveLogMessageReceived(token);
    EXPECT_TRUE(report.errors.empty());
    EXPECT_EQ(report.installed, 1);
    std::vector<std::int32_t> unknown = report.unknown;
    // Lua leaves the traversal order of a table open, so both lists are sorted before they are
    // compared.
    std::sort(unknown.begin(), unknown.end());
    std::sort(errors.begin(), errors.end());
    EXPECT_EQ(unknown, (std::vector<std::int32_t>{-7, 2900003}));
    EXPECT_EQ(registry.Count(), 1u);
    EXPECT_EQ(Counter::Name(0), "known");
    EXPECT_EQ(errors, (std::vector<std::string>{"method patch numbers: no method has the number -7",
                                                "method patch numbers: no method has the number 2900003"}));
}

}  // namespace
