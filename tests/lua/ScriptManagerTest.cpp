/*
 * Tests the script manager from start to shutdown: loading main, calling Lua globals from C++,
 * forwarding engine events, running the per-frame looper, and closing the state. Most tests define
 * Lua globals through Start, call a manager method or run engine frames, and read the globals
 * back. Where the start itself is under test, the loader, Init and StartGame are called one by one
 * in that order.
 */
#include "core/lua/LuaLooper.h"
#include "core/lua/LuaMethodNumbers.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRuntime.h"
#include "tests/lua/ScriptFixture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using luatest::ScriptTest;

TEST_F(ScriptTest, ScriptsWithoutGlobalsMakeEveryCallANeutralNoOp) {
    // This main defines no globals at all, so each call below has to cope with a missing function:
    // queries give an empty, false or zero result and the others do nothing.
    auto& m = Start("return true");
    EXPECT_EQ(m.GetLang(3), std::nullopt);
    EXPECT_EQ(m.GetLang("key"), std::nullopt);
    EXPECT_EQ(m.GetLang("key", "a", "b"), std::nullopt);
    EXPECT_FALSE(m.CheckIsFriend(42));
    EXPECT_FALSE(m.CheckIsShowMainView());
    EXPECT_EQ(m.GetCrewDressID(7), 0);
    m.LangToast("key");
    m.LangToast(3);
    m.Toast("hello");
    m.GameObjectAction(1, 2, 3, 4);
    m.OnShowPVELoading(true);
    m.OnCloseAllView();
    m.OnReturnHomeView();
    m.OnHideCurUI();
    m.OpenShopView();
    m.OpenArenaSettlementView(true);
    m.OpenSelectFactionsView();
    m.CtrlNetWorkTip(true);
    m.OnPVEBattleStateChange(false);
    m.OnSetPVEBattleRewardPos(1, 2);
    m.OnOpenNewItemTipsPop(1, nullptr, false);
    m.EnterLoginPop("NetworkTimeout");
    m.SetBattleServerData(1, "127.0.0.1", 80, "token");
    m.OnWebGLSockerClosed();
    m.OpenMultiPlayerBattleUI();
    m.SkipMainLevel(1, 2);
    m.GMToLevelByType("1");
    m.SendCicConfigId2Lua(1, 2);
    EXPECT_EQ(m.OnGetShipDataBySrl(5), std::make_tuple(0, 0, std::optional<std::string>()));
    // Unlike a plain silent no-op, this query also logs an error that names the requested id.
    EXPECT_TRUE(Logged(engine::LogType::Error, "OnGetShipDataBySrl=5"));
}

TEST_F(ScriptTest, CallMethodsReachTheirGlobals) {
    auto& m = Start(R"(
        calls = {}
        function lang(id, a, b) return 'text ' .. tostring(id) .. (a or '') .. (b or '') end
        function Toast(text) calls[#calls + 1] = 'toast ' .. tostring(text) end
        function CheckIsFriend(id) return id == 9007199254740993 end
        function GetCrewDressID(id) return id * 2 end
        function GetShipDataBySrl(srl) return { power = 10, level = 3, name = 'ship' .. srl } end
        function SetBattleServerData(room, ip, port, token)
            calls[#calls + 1] = table.concat({room, ip, port, token}, ',')
        end
        function OnObjectLoaded(...) calls[#calls + 1] = table.concat({...}, ',') end
    )");
    EXPECT_EQ(m.GetLang(3), "text 3");
    EXPECT_EQ(m.GetLang("k", "a", "b"), "text kab");
    // This is 2^53 + 1; a conversion to double on the way would round it, and the comparison in
    // the script would fail.
    EXPECT_TRUE(m.CheckIsFriend(9007199254740993LL));
    EXPECT_EQ(m.GetCrewDressID(21), 42);
    // The result is ordered power, level, name, whatever the order of fields in the Lua table.
    EXPECT_EQ(m.OnGetShipDataBySrl(5), std::make_tuple(10, 3, std::optional<std::string>("ship5")));
    // Two globals take part: `lang` turns 7 into "text 7", and that text is handed to Toast.
    m.LangToast(7);
    // The room number does not fit into 32 bits, so it also checks the width of the argument.
    m.SetBattleServerData(12345678901LL, "10.0.0.1", 9000, "t");
    // The method and the global differ in name: this call arrives in OnObjectLoaded.
    m.GameObjectAction(1, 2, 3, 4);
    const auto calls = State().GetGlobal<std::vector<std::string>>("calls");
    EXPECT_EQ(calls, (std::vector<std::string>{"toast text 7", "12345678901,10.0.0.1,9000,t", "1,2,3,4"}));
}

TEST_F(ScriptTest, GlobalsDefinedByXpcallMainOnlyCountWhereReadAfterIt) {
    auto& m = Start(R"(
        toasts = {}
        function XPCALL_MAIN()
            function Toast(text) toasts[#toasts + 1] = text end
            function CheckIsFriend() return true end
        end
    )");
    // Toast exists only once XPCALL_MAIN has run, and the call still finds it.
    m.Toast("seen");
    EXPECT_EQ(State().GetGlobal<std::vector<std::string>>("toasts"), std::vector<std::string>{"seen"});
    // CheckIsFriend is read before XPCALL_MAIN defines it, so the manager keeps treating it as
    // missing and answers false, although the script's version would return true.
    EXPECT_FALSE(m.CheckIsFriend(1));
}

TEST_F(ScriptTest, ErrorInsideLangReachesTheCallerWithTraceback) {
    auto& m = Start("function lang(id) local t = nil return t.field end");
    try {
        // Indexing the nil local fails inside Lua; the manager must let that error through instead
        // of returning an empty text.
        m.GetLang(1);
        FAIL() << "no exception";
    } catch (const lua::LuaException& e) {
        EXPECT_NE(e.Message().find("attempt to index"), std::string::npos);
        EXPECT_NE(e.Traceback().find("stack traceback:"), std::string::npos);
        EXPECT_NE(e.Traceback().find("main:1"), std::string::npos);
    }
}

TEST_F(ScriptTest, FailingMainPropagatesOutOfStartGame) {
    scripts.files["main"] = "error('main broke')";
    auto& m = game::LuaScriptManager::Instance();
    m.SetScriptLoader(&scripts);
    m.Init();
    // Start is not used here because Init has to succeed and only StartGame may throw.
    EXPECT_THROW(m.StartGame(), lua::LuaException);
}

TEST_F(ScriptTest, PauseAndResumeCallOnApplicationPauseWithoutArguments) {
    Start(std::string(luatest::kBeats) +
          "pauses = {} function OnApplicationPause(...) pauses[#pauses + 1] = select('#', ...) end");
    engine::Engine::Pause(true);
    engine::Engine::Pause(false);
    // select('#', ...) counts nil arguments as well, so 0 means that nothing at all was passed.
    // Pausing and resuming each add one entry.
    EXPECT_EQ(State().GetGlobal<std::vector<int>>("pauses"), (std::vector<int>{0, 0}));
}

TEST_F(ScriptTest, SceneLoadsReachOnLevelWasLoaded) {
    Start(std::string(luatest::kBeats) + "scenes = {} function OnLevelWasLoaded(name) scenes[#scenes + 1] = name end");
    engine::SceneManager::LoadScene("Galaxy");
    // Two frames pass but the list holds one name, so the event is delivered once per load.
    Frames(2, 0.1f);
    EXPECT_EQ(State().GetGlobal<std::vector<std::string>>("scenes"), std::vector<std::string>{"Galaxy"});
}

TEST_F(ScriptTest, HousekeepingTickFollowsGameTimeAndStopsWithTimeScaleZero) {
    Start(luatest::kBeats);
    const lua::Table globals = State().Globals();
    Frames(1, 0.1f);
    // The returned table is a temporary, and its destruction queues a release in the state instead
    // of carrying it out at once.
    globals.RawGet<lua::Table>("UpdateBeat");  // a reference dropped at once
    ASSERT_GT(State().PendingReleases(), 0u);

    engine::Time::SetTimeScale(0);
    // These 30 frames last 3 s unscaled, but game time stands still, so the queue must stay as it
    // is.
    Frames(30, 0.1f);
    EXPECT_GT(State().PendingReleases(), 0u);

    engine::Time::SetTimeScale(1);
    // With time running again, 12 frames of 0.1 s give 1.2 s of game time, enough for the tick to
    // empty the queue.
    Frames(12, 0.1f);
    EXPECT_EQ(State().PendingReleases(), 0u);
}

TEST_F(ScriptTest, ModuleLoaderKeepsEmmyCoreAwayFromTheContent) {
    // Has to be in place before Start, because main requires it while loading; Start only sets the
    // "main" entry.
    scripts.files["ui.panel"] = "return { name = 'panel' }";
    Start("panel = require('ui.panel') ok = pcall(require, 'emmy_core')");
    EXPECT_EQ(State().Globals().Get<lua::Table>("panel").RawGet<std::string>("name"), "panel");
    EXPECT_FALSE(State().GetGlobal<bool>("ok"));
    // The list leaves out emmy_core: its require failed without the loader being asked for it.
    EXPECT_EQ(scripts.asked, (std::vector<std::string>{"main", "ui.panel"}));
}

// Scripts come only from the loader: a main.lua or main.so in the working folder is
// never loaded, by the start or by a script that points package.cpath at it.
TEST_F(ScriptTest, TheWorkingFolderIsNeverSearchedForScripts) {
    const game::testsupport::TempFolder folder("lua_working_folder");
    for (const char* name : {"main", "helper"}) {
        // If this file were ever run, it would set a global that the last check looks for.
        std::ofstream(folder / (std::string(name) + ".lua")) << "ranFromWorkingFolder = true\n";
        // Were this file picked up, loading it would fail with some other message than "not
        // found".
        std::ofstream(folder / (std::string(name) + ".so")) << "not a shared object";
    }
    const std::filesystem::path before = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is switched back below before the
    // results are checked and before the temporary folder goes away.
    std::filesystem::current_path(folder.path());
    auto& manager = game::LuaScriptManager::Instance();
    manager.SetScriptLoader(&scripts);
    manager.Init();
    std::string startError;
    try {
        // The loader has no "main" yet, so the start must fail even though the working folder
        // contains one.
        manager.StartGame();
    } catch (const lua::LuaException& e) {
        startError = e.what();
    }
    // The second round has a proper main, which points package.cpath at the working folder and
    // then asks for a module that exists only there. Init is called again so that this runs on a
    // new state.
    scripts.files["main"] =
        std::string(luatest::kBeats) + "package.cpath = './?.so' found, message = pcall(require, 'helper')";
    manager.Init();
    manager.StartGame();
    std::filesystem::current_path(before);

    EXPECT_THAT(startError, ::testing::HasSubstr("module 'main' not found"));
    // A failed require lists the places it tried, so the absence of "./main" shows that the
    // working folder was not even searched.
    EXPECT_THAT(startError, ::testing::Not(::testing::HasSubstr("./main")));
    EXPECT_FALSE(State().GetGlobal<bool>("found"));
    const std::string message = State().GetGlobal<std::string>("message");
    EXPECT_THAT(message, ::testing::HasSubstr("module 'helper' not found"));
    EXPECT_THAT(message, ::testing::Not(::testing::HasSubstr("./helper")));
    EXPECT_FALSE(State().Globals().Get<lua::Ref>("ranFromWorkingFolder"));
}

TEST_F(ScriptTest, LoadScriptPassesTheNameAsAnArgument) {
    auto& m = Start("injected = false");
    try {
        // If the name were pasted into source text such as require('...'), the quote and bracket
        // would close the call and the rest would run as code, setting `injected`. As an argument
        // it is just an odd module name, which comes back unchanged in the error.
        m.LoadScript("x') injected = true --");
        FAIL();
    } catch (const lua::LuaException& e) {
        EXPECT_NE(e.Message().find("module 'x') injected = true --' not found"), std::string::npos);
    }
    EXPECT_FALSE(State().GetGlobal<bool>("injected"));
}

TEST_F(ScriptTest, LooperDrivesTheScriptsEveryFrame) {
    Start(std::string(luatest::kBeats) + R"(
        updates, lates, fixed = 0, 0, 0
        function Update(dt, unscaled) updates = updates + 1 lastDt = dt lastUnscaled = unscaled end
        function LateUpdate() lates = lates + 1 end
        function FixedUpdate(step) fixed = fixed + 1 lastStep = step end
    )");
    engine::Time::SetTimeScale(0.5f);
    Frames(3, 0.1f);
    EXPECT_EQ(State().GetGlobal<int>("updates"), 3);
    EXPECT_EQ(State().GetGlobal<int>("lates"), 3);
    // Update receives both times: the 0.1 s frame scaled by 0.5, and the unscaled 0.1 s.
    EXPECT_FLOAT_EQ(State().GetGlobal<float>("lastDt"), 0.05f);
    EXPECT_FLOAT_EQ(State().GetGlobal<float>("lastUnscaled"), 0.1f);
    // How many fixed steps fit into 0.15 s of game time depends on the step length, so only their
    // presence is checked.
    EXPECT_GT(State().GetGlobal<int>("fixed"), 0);
    EXPECT_FLOAT_EQ(State().GetGlobal<float>("lastStep"), engine::Time::fixedDeltaTime());
}

TEST_F(ScriptTest, LooperWithoutBeatTablesRemovesItself) {
    auto& m = Start("updates = 0 function Update() updates = updates + 1 end");
    Frames(3, 0.1f);
    // Without the beat tables the looper logs an exception and takes its component off the
    // manager's object, so the script's Update is never called.
    EXPECT_TRUE(Logged(engine::LogType::Exception, "Lua table UpdateBeat not exists"));
    EXPECT_EQ(m.gameObject()->GetComponent<game::LuaLooper>(), nullptr);
    EXPECT_EQ(State().GetGlobal<int>("updates"), 0);
}

// A script that calls Destroy or Init would have its own state freed under
// it: the call is a Lua error, and the state runs on.
TEST_F(ScriptTest, AScriptCannotCloseTheStateItRunsOn) {
    auto& m = Start(R"(
        function Close(operation)
            local ok, message = pcall(function() LuaScriptManager.Instance[operation](LuaScriptManager.Instance) end)
            return tostring(ok) .. ' ' .. message
        end)");
    // Takes the operation's name as a parameter, so one Lua function covers both calls. pcall
    // turns the raised error into a string of the form "false message".
    const lua::Function close = State().GetGlobal<lua::Function>("Close");
    for (const char* operation : {"Destroy", "Init"}) {
        const std::string result = close.Call<std::string>(std::string(operation));
        EXPECT_TRUE(result.starts_with("false ")) << result;
        EXPECT_NE(result.find(std::string("LuaScriptManager.") + operation +
                              " cannot close the Lua state that is running the call"),
                  std::string::npos)
            << result;
    }
    // Asserted rather than expected, since the next line runs code on that state.
    ASSERT_NE(m.Luaenv(), nullptr);
    m.DoString("still = 'running'");
    EXPECT_EQ(State().GetGlobal<std::string>("still"), "running");
    // The same call is allowed once no Lua code is running. `close` is still held at this point,
    // so a function handle outlives its state here.
    m.Destroy();
    EXPECT_EQ(m.Luaenv(), nullptr) << "compiled code still closes it";
}

TEST_F(ScriptTest, PatchReplacesAManagerMethod) {
    auto& m = Start("function GetCrewDressID(id) return id end");
    hotfix::PatchRuntime runtime(hotfix::PatchRegistry::Instance());
    // The number is taken from the enumeration instead of being written out, so the patch keeps
    // hitting GetCrewDressID if the numbering changes.
    const std::string patch = "return { [" +
                              std::to_string(static_cast<int>(game::methods::LuaScriptManager::GetCrewDressID)) +
                              "] = function(self, id) return id + 1000 end }";
    const auto report = runtime.Load({reinterpret_cast<const std::uint8_t*>(patch.data()), patch.size()}, true);
    // The message is built only when the assertion fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    // The patch answers 5 + 1000 in place of the method, so the script's own GetCrewDressID is not
    // consulted until Clear restores the plain result of 5.
    EXPECT_EQ(m.GetCrewDressID(5), 1005);
    hotfix::PatchRegistry::Instance().Clear();
    EXPECT_EQ(m.GetCrewDressID(5), 5);
}

}  // namespace
