// Scripts through the asset manager: the Lua side's numbered getters, and the client
// booting its main script from the built bundles.

#include <gmock/gmock.h>

#include "tests/assets/AssetsFixture.h"

#include "app/Boot.h"
#include "app/FrameDriver.h"
#include "core/assets/AssetsLuaScriptLoader.h"
#include "core/assets/HotUpdateAssetLoader.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/GameObject.h"

namespace assetstest {
namespace {

// Covers the path of a script from the built bundles into Lua, first with the manager and the Lua
// side wired up by hand, then through the client's own boot. Both tests wait on asynchronous
// loads, by pumping frames or by running the client until it quits.
class Scripts : public AssetsTest {};

TEST_F(Scripts, TheMainScreenOpensItsPanelByNumberAndReplacesItWhenOpenedAgain) {
    UseContent();
    StartManager();
    game::AssetsLuaScriptLoader scripts;
    game::LuaScriptManager& lua = game::LuaScriptManager::Instance();
    // The script loader is set before Init and before the require below, which needs it to find
    // ui.main in the bundles.
    lua.SetScriptLoader(&scripts);
    lua.Init();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    lua.GetGlobal().Set("Canvas", canvas->transform());
    lua.DoString("MainView = require('ui.main'); MainView.Open(Canvas, function(panel) Opened = panel end)");
    // Reads the global afresh on each call, because the callback sets it some frames after Open
    // returns.
    const auto opened = [&] { return lua.GetGlobal().Get<engine::GameObject*>("Opened"); };
    ASSERT_TRUE(PumpUntil([&] { return opened() != nullptr; }));
    EXPECT_EQ(opened()->name(), "NoticePanel(Clone)");
    EXPECT_EQ(opened()->transform()->parent(), canvas->transform());

    // Opened is cleared first; otherwise the wait below would end at once on the old panel.
    lua.DoString("Opened = nil; MainView.Open(Canvas, function(panel) Opened = panel end)");
    ASSERT_TRUE(PumpUntil([&] { return opened() != nullptr; }));
    // One more frame lets the replaced panel leave the canvas, so that one child remains and not
    // two.
    Frame();
    EXPECT_EQ(canvas->transform()->childCount(), 1);

    lua.DoString("MainView.Close()");
    Frame();
    EXPECT_EQ(canvas->transform()->childCount(), 0);
    // Closing must also give back the asset handles; a count above 0 would mean the panel's assets
    // are still held.
    EXPECT_EQ(game::AssetsManager::Instance().AssetHandles().Count(), 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Scripts, TheClientLoadsMainThroughTheAssetManagerFromTheBuiltBundles) {
    UseContent();
    // Frames run as fast as they can while the catalogues are read on the download
    // worker: the run ends when main quits, or after ten seconds of wall time.
    struct Watch : engine::Behaviour {
        // Points at a local of the test and is set right after the component is added, before any
        // frame can end the run.
        bool* fromBundles = nullptr;
        std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        void Update() override {
            if (std::chrono::steady_clock::now() > deadline) engine::Application::Quit();
        }
        // The loader is examined here, while the client is still running, and only the answer is
        // carried out of RunClient.
        void OnApplicationQuit() override {
            auto& assets = game::AssetsManager::Instance();
            *fromBundles = dynamic_cast<game::HotUpdateAssetLoader*>(assets.Loader()) != nullptr &&
                           assets.GetLuaByte("main").has_value();
        }
    };
    bool fromBundles = false;
    std::vector<std::string> lines;
    app::ClientOptions options;
    options.dataRoot = root.string();
    options.contentRoot = (root / "nowhere").string();  // no loose scripts to fall back on
    // The log listener and the watch are put in place before Boot, so that the first lines of main
    // are caught and the time limit already applies.
    app::RunClient(options, [&] {
        engine::Debug::AddLogMessageReceived(
            [&](const std::string& message, const std::string&, engine::LogType) { lines.push_back(message); });
        engine::GameObject::Create("Watch")->AddComponent<Watch>()->fromBundles = &fromBundles;
        app::Boot(options);
    });
    // True only if the bundle loader was in use and could supply main; the log lines below show
    // that the script also ran to its end.
    EXPECT_TRUE(fromBundles);
    EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr("[Lua] main.lua: started")));
    EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr("[Lua] main.lua: quit")));
}

}  // namespace
}  // namespace assetstest
