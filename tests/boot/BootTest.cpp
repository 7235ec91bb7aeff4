/*
 * Boots the client against real content builds and a local server, and checks which start steps
 * run, in what order and after which event. Content is built first, then the services are wrapped
 * so that each step is recorded, then the boot scene is created and frames are pumped until the
 * canvas hides or the updater stops. The script's printed line tells which build ran and whether
 * its patch was in place. One test goes through the whole client loop instead, with a watcher
 * component that ends it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "app/Boot.h"
#include "app/BootScene.h"
#include "app/FrameDriver.h"
#include "app/ClientServices.h"
#include "app/HeadlessAnswers.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DebugConsole.h"
#include "platform/hotfix/PatchRegistry.h"
#include "tests/boot/UpdateFixture.h"
#include "tools/bundler/ContentBuilder.h"

namespace game::boottest {
namespace {

// The patch replaces LuaTools.LeftShift (method 110902): 1 << 3 reads 2 once installed.
constexpr const char* kPatch = "return { [110902] = function(num, bit) return num * 2 end }\n";

// The wrapped services write into the members at the end of this class while frames run, and the
// tests read them afterwards. The services capture this, so they are only good while the fixture
// lives.
class BootTest : public UpdateTest {
protected:
    void TearDown() override {
        // The patch registry is shared by the whole process; left filled, it would make LeftShift
        // answer 2 in a later test that installs no patch.
        hotfix::PatchRegistry::Instance().Clear();
        UpdateTest::TearDown();
    }

    std::string ChannelSettingsJson() const override { return Settings("Build"); }

    // The mode is spliced between two quotes, the second of which is in the last piece: "Build"
    // ends the text with "assetLoadMode": "Build"}.
    static std::string Settings(const std::string& mode) {
        return R"({"AppKey": 10001, "abEncryptOffset": 16, "assetLoadMode": ")" + mode + "\"}";
    }

    // A build of the sample assets with a main script that reports which build it is
    // and what LeftShift answers, and optionally the method patch, into `output`.
    void BuildContent(const std::filesystem::path& output, int32_t version, bool withPatch, const std::string& mode) {
        const std::filesystem::path lua = root / ("lua-v" + std::to_string(version));
        // Clearing the folder keeps a HotFixPatch.lua of an earlier build of the same version out
        // of a build made without the patch.
        std::filesystem::remove_all(lua);
        WriteFile(lua / "main.lua",
                  "UpdateBeat, LateUpdateBeat, FixedUpdateBeat = {}, {}, {}\n"
                  "print('boot test main v" +
                      std::to_string(version) + ": LeftShift(1, 3) = ' .. GameTools.LuaTools.LeftShift(1, 3))\n");
        if (withPatch) WriteFile(lua / "HotFixPatch.lua", kPatch);
        WriteFile(root / "settings.json", Settings(mode));
        bundler::BuildOptions options;
        options.assets = std::filesystem::path(GAME_SOURCE_DIR) / "content/assets";
        options.lua = {{lua, ""}};
        options.settings = root / "settings.json";
        options.output = output;
        options.version = version;
        // The version is appended as the last digit of the day, so this fits versions 1 to 9.
        options.bundleTime = "2024-01-0" + std::to_string(version);
        const auto problems = bundler::BuildContent(options);
        // The message is evaluated only when the assert fails, so front() is not called on an
        // empty list.
        ASSERT_TRUE(problems.empty()) << problems.front();
    }

    // Version 1 inside the application; version 2, with the patch, on the server.
    void PackagedAndNewerOnServer(const std::string& mode = "Build") {
        BuildContent(root, 1, false, mode);
        ChannelSetting::ResetForTests();
        BuildContent(root / "server", 2, true, mode);
        // Only the StreamingAssets part of the second build is served, under the remote folder's
        // name. A test that changes remoteFolder has to do so before this call.
        server.Mount("/cdn/Android/" + remoteFolder, (root / "server/StreamingAssets").string());
    }

    // The client's services, each step recorded before it runs.
    void InstallRecordedServices(std::function<void()> beforeSound = {}) {
        // Two copies are needed: the wrappers call into the untouched one, while a wrapper that
        // called recorded would call itself. The lambdas hold it by value, since they run long
        // after this function returns. Services not wrapped below stay the real ones.
        Init::Services real = app::ClientServices();
        Init::Services recorded = real;
        recorded.SdkInitialize = [this, real] {
            steps.push_back("SdkManager.Initialize");
            real.SdkInitialize();
        };
        recorded.SerializerInit = [this, real] {
            steps.push_back("ProtoBufSerializer.Init");
            // Taken before the real call, this is how many HotUpdateFinish events came ahead of
            // the serializer. The initial -1 means that the step was not reached.
            hotUpdateFinishBeforeSerializer = events.hotUpdateFinish;
            real.SerializerInit();
        };
        recorded.SoundInitialize = [this, real, beforeSound] {
            steps.push_back("FmodManager.Initialize");
            canvasShownAtSound = scene.canvas && scene.canvas->gameObject()->activeSelf();
            // The step is already recorded when this runs, so a beforeSound that throws leaves its
            // name in steps while the real sound start is skipped.
            if (beforeSound) beforeSound();
            return real.SoundInitialize();
        };
        Init::SetServices(recorded);
    }

    // Without a canvas the answer is false, so a scene not yet created does not pass for a started
    // game.
    bool CanvasHidden() const { return scene.canvas && !scene.canvas->gameObject()->activeSelf(); }

    app::BootScene scene;
    std::vector<std::string> steps;
    int hotUpdateFinishBeforeSerializer = -1;
    bool canvasShownAtSound = false;
};

TEST_F(BootTest, TheBuildModeStartsTheGameOnlyWhenTheContentIsCurrentAndInTheDocumentedOrder) {
    PackagedAndNewerOnServer();
    InstallRecordedServices();
    scene = app::CreateBootScene();
    // The SDK step has already run when CreateBootScene returns, before the first frame.
    EXPECT_EQ(steps, std::vector<std::string>{"SdkManager.Initialize"});
    EXPECT_TRUE(engine::Application::runInBackground());
    EXPECT_NE(scene.bootObject->GetComponent<engine::DebugConsole>(), nullptr);
    EXPECT_EQ(scene.init->Updater(), static_cast<IUpdater*>(scene.updater.get()));

    ASSERT_TRUE(PumpUntil([this] { return Ended(); }));
    ASSERT_EQ(events.states.back(), EUpdaterState::NeedUpdateRes);
    // Ten more frames give a wrongly started step the chance to show itself while the update
    // question is unanswered.
    for (int i = 0; i < 10; ++i) engine::Engine::Frame(1.0f / 60);
    EXPECT_EQ(steps.size(), 1u) << "nothing after the updater runs before HotUpdateFinish";

    scene.updater->m_ResUpdateNoticeGo->transform()
        ->Find("UpdateBtn")
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->Click();
    ASSERT_TRUE(PumpUntil([this] { return CanvasHidden(); }));
    EXPECT_EQ(steps,
              (std::vector<std::string>{"SdkManager.Initialize", "ProtoBufSerializer.Init", "FmodManager.Initialize"}));
    EXPECT_EQ(hotUpdateFinishBeforeSerializer, 1);
    EXPECT_TRUE(canvasShownAtSound) << "the canvas hides only after the sound banks";
    EXPECT_EQ(Logged("加载热更文件", engine::LogType::Log), 1);
    // Unpatched, 1 << 3 is 8; the patch ignores the shift and returns 1 * 2 = 2. The v2 in the
    // line shows that the server's script ran and not the packaged one.
    EXPECT_EQ(Logged("boot test main v2: LeftShift(1, 3) = 2", engine::LogType::Log), 1)
        << "the downloaded main ran, with the patch installed before it";

    // The next start finds nothing to download and starts at once.
    server.ClearRequests();
    // This imitates a restart: state in memory is reset while the files under root stay, so the
    // content downloaded above is what the second start finds. Console output and data root are
    // set again after the engine's reset.
    engine::Engine::Reset();
    engine::Debug::SetConsoleOutput(false);
    engine::Application::SetDataRoot(root.string());
    HotUpdateAssetHelper::ResetForTests();
    hotfix::PatchRegistry::Instance().Clear();
    events = {};
    steps.clear();
    scene = app::CreateBootScene();
    ASSERT_TRUE(PumpUntil([this] { return CanvasHidden(); }));
    EXPECT_EQ(std::count(events.states.begin(), events.states.end(), EUpdaterState::NeedUpdateRes), 0);
    EXPECT_EQ(std::count(events.states.begin(), events.states.end(), EUpdaterState::HotUpdateRes), 0);
    for (const auto& request : server.Requests()) {
        EXPECT_TRUE(request.path.ends_with(".txt")) << request.path << " was fetched again";
    }
    // Without this check the loop above would also pass if the second start had not asked the
    // server at all.
    EXPECT_FALSE(server.Requests().empty());
}

// Counts the frames that run while the update's question waits, and quits after a
// second of the wall clock spent waiting (or twenty seconds without the question).
class WaitWatch : public engine::Behaviour {
public:
    using Clock = std::chrono::steady_clock;

    void Update() override {
        const auto now = Clock::now();
        if (!app::AwaitsAnAnswer()) {
            // The twenty seconds count from the component's creation, so a client that never asks
            // still ends and the test fails instead of hanging.
            if (now - m_Started > std::chrono::seconds(20)) engine::Application::Quit();
            return;
        }
        // The old value is compared, so the clock starts on the first waiting frame only.
        // framesWaiting must be set before the first Update, which writes through it.
        if ((*framesWaiting)++ == 0) m_WaitStarted = now;
        if (now - m_WaitStarted >= std::chrono::seconds(1)) engine::Application::Quit();
    }

    int64_t* framesWaiting = nullptr;  // outlives the engine's teardown

private:
    Clock::time_point m_Started = Clock::now();
    Clock::time_point m_WaitStarted;
};

TEST_F(BootTest, AnUnansweredUpdateQuestionSaysHowToAnswerItOnceAndWaitsAtTheWallClocksPace) {
    PackagedAndNewerOnServer();
    app::ClientOptions options;
    options.dataRoot = root.string();
    int64_t framesWaiting = 0;
    int hints = 0;
    // RunClient returns only once the client has ended, so the lambdas may refer to this
    // function's locals.
    app::RunClient(
        options,
        [&] {
            engine::Debug::SetConsoleOutput(false);
            engine::Debug::AddLogMessageReceived([&hints](const std::string& message, const std::string&,
                                                          engine::LogType type) {
                if (type == engine::LogType::Warning && message.find("--accept-update gives it") != std::string::npos)
                    ++hints;
            });
            app::Boot(options);
            engine::GameObject::Create("WaitWatch")->AddComponent<WaitWatch>()->framesWaiting = &framesWaiting;
        },
        app::ClientGameWork());
    // Zero frames would satisfy the upper bound below, so the question's appearance is asserted
    // first.
    ASSERT_GT(framesWaiting, 0) << "the question never showed";
    // Back to back, a second of waiting ran many thousand frames; paced, about 60.
    EXPECT_LE(framesWaiting, 120);
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(app::ExitCode(), 0);
}

// Here the patch is in the packaged build itself, so LeftShift answers 2 although nothing is
// downloaded. All three steps run without a HotUpdateFinish event or a single request.
TEST_F(BootTest, OtherLoadModesStartTheGameRightAfterTheUpdater) {
    BuildContent(root, 1, true, "NewLocal");
    ChannelSetting::ResetForTests();
    InstallRecordedServices();
    scene = app::CreateBootScene();
    ASSERT_TRUE(PumpUntil([this] { return CanvasHidden(); }));
    EXPECT_EQ(steps.size(), 3u);
    EXPECT_EQ(events.hotUpdateFinish, 0);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_EQ(Logged("boot test main v1: LeftShift(1, 3) = 2", engine::LogType::Log), 1);
}

TEST_F(BootTest, AnOutdatedApplicationNeverStartsTheGame) {
    // The folder name has to be set first, because the server's mount path is made from it.
    SetRemoteFolder("Test_9.0.0.1");
    PackagedAndNewerOnServer();
    InstallRecordedServices();
    scene = app::CreateBootScene();
    ASSERT_TRUE(PumpUntil([this] { return scene.updater->m_AppUpdateNoticeGo->activeSelf(); }));
    // The notice is already showing; thirty further frames check that the start does not carry on
    // behind it.
    for (int i = 0; i < 30; ++i) engine::Engine::Frame(1.0f / 60);
    EXPECT_EQ(steps, std::vector<std::string>{"SdkManager.Initialize"});
    EXPECT_FALSE(CanvasHidden());
}

TEST_F(BootTest, AFailingStepReachesTheTaskHandlerAndTheCanvasStaysShown) {
    BuildContent(root, 1, false, "NewLocal");
    ChannelSetting::ResetForTests();
    InstallRecordedServices([] { throw std::runtime_error("the sound banks are missing"); });
    scene = app::CreateBootScene();
    auto* answers = scene.bootObject->AddComponent<app::HeadlessAnswers>();
    // This test creates the scene directly and attaches the headless component by hand, so it must
    // also hand over the init and updater that the component works with.
    answers->init = scene.init;
    answers->updater = scene.updater;
    ASSERT_TRUE(PumpUntil([this] { return Logged("the sound banks are missing", engine::LogType::Exception) > 0; }));
    // A few frames after the logged exception let the headless component notice the failed start
    // and request the quit.
    for (int i = 0; i < 5; ++i) engine::Engine::Frame(1.0f / 60);
    EXPECT_FALSE(CanvasHidden());
    EXPECT_TRUE(scene.init->StartFailed());
    EXPECT_TRUE(engine::Application::quitRequested()) << "a headless client ends a failed start";
    EXPECT_EQ(app::ExitCode(), 1);
    // The failed start left exit code 1; putting back 0 keeps it from outlasting this test.
    app::SetExitCode(0);
}

}  // namespace
}  // namespace game::boottest
