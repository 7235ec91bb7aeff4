#include <gmock/gmock.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/ClientOptions.h"
#include "app/FrameDriver.h"
#include "battle/core/AirShipBattleMgr.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tasks/IoWait.h"
#include "platform/tasks/Scheduler.h"

namespace {

struct ParseCase {
    std::vector<std::string> arguments;
    bool valid;
};

TEST(ClientOptionsTest, ReadsTheCommandLine) {
    std::string error;
    auto options = app::ParseClientOptions(
        {"--data", "/tmp/x", "--frames", "12", "--fps", "30", "--realtime", "--accept-update"}, error);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->help || options->version);
    EXPECT_EQ(options->dataRoot, "/tmp/x");
    EXPECT_EQ(options->frames, 12);
    EXPECT_EQ(options->fps, 30.0f);
    EXPECT_TRUE(options->realtime);
    EXPECT_TRUE(options->acceptUpdate);

    const ParseCase cases[] = {
        {{}, true},
        {{"--frames", "0"}, true},
        {{"--data", "/nonexistent/yet"}, true},  // the client makes it
        {{"--content", GAME_SOURCE_DIR "/content"}, true},
        {{"--frames"}, false},
        {{"--frames", "-1"}, false},
        {{"--frames", "12x"}, false},
        {{"--fps", "0"}, false},
        {{"--fps", "nan"}, false},
        {{"--fps", "1"}, true},
        {{"--fps", "1000"}, true},
        {{"--fps", "0.5"}, false},
        {{"--data", GAME_SOURCE_DIR "/CMakeLists.txt"}, false},
        {{"--content", GAME_SOURCE_DIR "/CMakeLists.txt"}, false},
        {{"--content", "/nonexistent/yet"}, false},
        {{"--verbose"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::ParseClientOptions(c.arguments, error).has_value(), c.valid)
            << ::testing::PrintToString(c.arguments);
    }
}

class ClientRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Debug::SetConsoleOutput(false);
        root = std::filesystem::temp_directory_path() / ("client-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
    }
    void TearDown() override {
        engine::Engine::Reset();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
};

TEST_F(ClientRunTest, RunsTheRequestedFramesOnVirtualTime) {
    app::ClientOptions options;
    options.dataRoot = root.string();
    options.frames = 30;
    options.fps = 30.0f;
    float seenTime = 0.0f;
    struct Watch : engine::Behaviour {
        float* seen = nullptr;
        void Update() override { *seen = engine::Time::time(); }
    };
    EXPECT_EQ(
        app::RunClient(options, [&] { engine::GameObject::Create("Watch")->AddComponent<Watch>()->seen = &seenTime; }),
        30);
    EXPECT_NEAR(seenTime, 1.0f, 1e-4f);  // the last Update sees 30 frames of 1/30 s
    EXPECT_FALSE(engine::Application::isPlaying());
    EXPECT_TRUE(std::filesystem::is_directory(root / "Persistent"));
}

TEST_F(ClientRunTest, StopsWhenTheGameQuits) {
    app::ClientOptions options;
    options.dataRoot = root.string();
    struct Quitter : engine::Behaviour {
        void Update() override {
            if (engine::Time::frameCount() == 5) {
                engine::Application::Quit();
            }
        }
    };
    EXPECT_EQ(app::RunClient(options, [] { engine::GameObject::Create("Q")->AddComponent<Quitter>(); }), 5);
}

// While input or output is awaited, each headless frame first waits for a completion,
// at most a frame's time, instead of spinning; a completion ends the wait at once. The
// frame count stays exact either way.
TEST_F(ClientRunTest, WaitsBetweenFramesWhileInputOrOutputIsAwaited) {
    using namespace std::chrono;
    app::ClientOptions options;
    options.dataRoot = root.string();
    options.frames = 11;
    options.fps = 20.0f;
    const tasks::AwaitedIo awaited;
    auto start = steady_clock::now();
    EXPECT_EQ(app::RunClient(options, [] {}), 11);
    // Ten waits of 50 ms; one may end at once on a completion posted before the run.
    EXPECT_GE(steady_clock::now() - start, 9 * milliseconds(50));

    struct Completer : engine::Behaviour {
        void Update() override {
            std::thread([] { tasks::Post([] {}); }).join();
        }
    };
    options.frames = 4;
    options.fps = 0.2f;  // a five-second wait unless a completion ends it
    start = steady_clock::now();
    EXPECT_EQ(app::RunClient(options, [] { engine::GameObject::Create("C")->AddComponent<Completer>(); }), 4);
    EXPECT_LT(steady_clock::now() - start, seconds(5));
}

// Work of the game's own on virtual time (a battle stepping) is not held to the wall
// clock by an open connection: its frames run back to back, and they stop waiting as
// soon as the work ends.
TEST_F(ClientRunTest, WorkOnVirtualTimeRunsBackToBackWhileInputOrOutputIsAwaited) {
    using namespace std::chrono;
    app::ClientOptions options;
    options.dataRoot = root.string();
    options.frames = 11;
    options.fps = 2.0f;  // a half-second wait whenever the loop waits
    const tasks::AwaitedIo awaited;
    const auto start = steady_clock::now();
    int asked = 0;
    app::GameWork work;
    work.busy = [&asked] { return ++asked <= 8; };
    EXPECT_EQ(app::RunClient(
                  options, [] {}, work),
              11);
    const auto took = steady_clock::now() - start;
    // Eight busy frames ran at once (four seconds had they waited); the last two waited,
    // one of them perhaps ended at once by a completion posted before the run.
    EXPECT_EQ(asked, 10);
    EXPECT_GE(took, milliseconds(450));
    EXPECT_LT(took, seconds(3));
}

// The game's last word runs once, after the last frame and before the engine quits.
TEST_F(ClientRunTest, TheGameEndsItsWorkBeforeTheEngineQuits) {
    app::ClientOptions options;
    options.dataRoot = root.string();
    options.frames = 3;
    std::vector<bool> playingAtQuit;
    app::GameWork work;
    work.beforeQuit = [&playingAtQuit] { playingAtQuit.push_back(engine::Application::isPlaying()); };
    EXPECT_EQ(app::RunClient(
                  options, [] {}, work),
              3);
    EXPECT_EQ(playingAtQuit, std::vector<bool>{true});
    EXPECT_FALSE(engine::Application::isPlaying());
}

// The client's own work on virtual time is a battle whose logic steps (the chapter road
// test plays one), and nothing before a battle manager exists.
TEST_F(ClientRunTest, OnlyASteppingBattleIsWorkOnVirtualTime) {
    engine::Engine::Reset();
    EXPECT_FALSE(app::BattleStepsOnVirtualTime());
    game::AirShipBattleMgr::Instance();
    EXPECT_FALSE(app::BattleStepsOnVirtualTime()) << "no battle runs";
    app::DisposeBattleBeforeQuit();
}

TEST_F(ClientRunTest, TheExecutableRunsHeadlessAndExitsCleanly) {
    const std::filesystem::path client = CLIENT_EXECUTABLE;
    const std::filesystem::path output = root.string() + ".out";
    const std::string command = client.string() + " --data " + root.string() +
                                " --content " GAME_SOURCE_DIR "/content --frames 10 > " + output.string() + " 2>&1";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_THAT(text.str(), ::testing::HasSubstr("client: stopped after 10 frames"));
    std::filesystem::remove(output);

    status = std::system((client.string() + " --bogus > /dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
