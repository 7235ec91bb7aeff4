// GCC 12 at -O1 with the sanitizers takes std::regex's own std::function for
// maybe uninitialised.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "core/log/CLog.h"
#include "core/log/DataLogButton.h"
#include "core/log/FileLogManager.h"
#include "core/log/Log.h"
#include "core/util/DateTime.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Button.h"
#include "tests/core/EngineFixture.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// With the time standing still, tests can spell out the stamp of an entry in full.
LocalDateTime FixedTime() { return LocalDateTime{2024, 3, 5, 14, 3, 5, 42}; }

// Reads in binary mode so line ends are compared as written. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The stack runs straight into the closing dashes, so these start a line of their own only when
// the stack ends in a line end.
std::string ConsoleBlock(const std::string& type, const std::string& message, const std::string& stack) {
    return "\n--------------LOG TYPE : " + type + "\n" + message + "\n\n STACK:" + stack + "--------------\n";
}

class FileLogManagerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Clock and data root are set before the manager exists, because it forms its folder and
        // file names from them.
        LocalClock::SetSource(&FixedTime);
        static int run = 0;
        // The process id keeps parallel test processes apart, and the counter keeps apart the
        // tests within one process.
        root = fs::temp_directory_path() / ("core_filelog_" + std::to_string(getpid()) + "_" + std::to_string(++run));
        engine::Application::SetDataRoot(root.string());
        engine::GameObject::Create("Logs")->AddComponent<FileLogManager>();
        runFolder = FileLogManager::ParentPath();
    }
    void TearDown() override {
        // The queues are the process's: what a test left in them is written now, so the
        // next test's manager starts from empty queues.
        Frames(21, 0.5f);
        EngineTest::TearDown();  // destroys the manager, which finishes its writes
        // The folder is deleted only after the manager is gone, since its last writes still go
        // there.
        LocalClock::SetSource(nullptr);
        fs::remove_all(root);
    }

    // Waits first, because entries handed over by a flush may not be on disk yet. The file name is
    // asked for on each call, as the log can continue under a new name after its file was deleted.
    std::string CustomLog() {
        FileLogManager::WaitForWrites();
        return ReadAll(fs::path(runFolder) / FileLogManager::CustomLogFileName());
    }
    std::string ConsoleLog() {
        FileLogManager::WaitForWrites();
        return ReadAll(fs::path(runFolder) / FileLogManager::ConsoleLogFileName());
    }

    fs::path root;
    std::string runFolder;
};

TEST_F(FileLogManagerTest, RunFolderAndFilesFollowTheNamingPattern) {
    // The fixed 4 and the [89ab] position are the version and variant marks of a random UUID.
    const std::string guid = "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}";
    const std::regex runName("14_3_5_3_2024_" + guid);
    fs::path folder(runFolder);
    EXPECT_EQ(folder.parent_path(), root / "Persistent" / "Logs" / "LOGS");
    EXPECT_TRUE(std::regex_match(folder.filename().string(), runName)) << folder;
    for (const auto& [prefix, name] : {std::pair{"CONSOLE_LOG", FileLogManager::ConsoleLogFileName()},
                                       std::pair{"CustomLog", FileLogManager::CustomLogFileName()}}) {
        EXPECT_TRUE(std::regex_match(name, std::regex(std::string(prefix) + "_14_3_5_3_2024_" + guid + "\\.txt")))
            << name;
        EXPECT_TRUE(fs::exists(folder / name));
        EXPECT_EQ(fs::file_size(folder / name), 0u);
        // A name ends in a 36-character GUID and the 4 characters of ".txt", hence size - 40; in
        // the folder name the GUID starts after the 14 characters of "14_3_5_3_2024_".
        EXPECT_NE(name.substr(name.size() - 40, 36), folder.filename().string().substr(14)) << "a fresh GUID per name";
    }
}

TEST_F(FileLogManagerTest, EngineErrorsWithStackTracesReachTheConsoleLogAtTheNextFlush) {
    engine::Time::SetTimeScale(0.0f);  // the flush counts unscaled time
    // Of these four entries two reach the console log: the warning is left out for its type, and
    // "no stack" for its missing stack trace although it is an error.
    engine::Debug::Write(engine::LogType::Error, "boom", "at Fleet.Move()\n");
    engine::Debug::Write(engine::LogType::Warning, "warned", "at Hud.Show()\n");
    engine::Debug::Write(engine::LogType::Error, "no stack");
    engine::Debug::Write(engine::LogType::Exception, "bad frame", "at Socket.Read()\n");

    // 19 frames of 0.5 s make 9.5 s, just short of the 10 s interval; the single frame further
    // down completes it. Multiples of 0.5 are exact in a float, so no rounding shifts the flush by
    // a frame.
    Frames(19, 0.5f);
    EXPECT_EQ(ConsoleLog(), "");
    Frames(1, 0.5f);
    // One flush writes its blocks in the order they were logged and closes with a single line end.
    EXPECT_EQ(ConsoleLog(), ConsoleBlock("Error", "boom", "at Fleet.Move()\n") +
                                ConsoleBlock("Exception", "bad frame", "at Socket.Read()\n") + "\n");
    EXPECT_NE(CustomLog().find("2024/3/5 14:03:05------Loaded..\n"), std::string::npos);

    Frames(20, 0.5f);  // the next flush, 10 s later, appends a bare line end
    EXPECT_EQ(ConsoleLog().size(), (ConsoleBlock("Error", "boom", "at Fleet.Move()\n") +
                                    ConsoleBlock("Exception", "bad frame", "at Socket.Read()\n") + "\n\n")
                                       .size());
}

TEST_F(FileLogManagerTest, LoggedExceptionsReachTheConsoleLogWithTheirTextAsTheStack) {
    // The message gets the type name in front, and the bare text stands in for the stack, so the
    // entry is not dropped as one without a stack.
    Log::e(std::runtime_error("lost frame"));
    // Pausing flushes at once, which saves running 10 s of frames.
    engine::Engine::Pause(true);
    EXPECT_EQ(ConsoleLog(), ConsoleBlock("Exception", "std::runtime_error: lost frame", "lost frame") + "\n");
}

TEST_F(FileLogManagerTest, DataLogButtonLogsItsMessageOnEveryClickWhileItLives) {
    engine::GameObject* object = engine::GameObject::Create("Report");
    auto* button = object->AddComponent<engine::Button>();
    auto* logger = object->AddComponent<DataLogButton>();
    logger->MessageToLog = "report pressed";
    EXPECT_EQ(logger->Button(), button);
    button->Click();
    button->Click();
    // Destroys the logger component but not the button, so the third click shows that the logger's
    // handler went with it.
    engine::Object::DestroyImmediate(logger);
    button->Click();
    engine::Engine::Pause(true);
    const std::string custom = CustomLog();
    const std::string line = "2024/3/5 14:03:05------report pressed\n";
    // The pause entry must follow directly on the two lines, so a third one between them would
    // fail here.
    EXPECT_NE(custom.find(line + line + "2024/3/5 14:03:05------SOFTWARE PAUSED."), std::string::npos) << custom;
    EXPECT_EQ(custom.find(line + line + line), std::string::npos) << "no click after the destruction";

    // A capture of its own, started after the clicks, so that the list compared below holds just
    // the error of the object without a button.
    testing::LogCapture errors;
    engine::GameObject::Create("No button")->AddComponent<DataLogButton>();
    EXPECT_EQ(errors.Errors(), std::vector<std::string>{"DataLogButton: no Button on No button"});
}

TEST_F(FileLogManagerTest, ShowDirectoryKeyShowsTheLogRootInTheFrameItGoesDown) {
    // The folder shown is the root above LOGS, not the folder of the current run.
    const std::string shown = "Log folder: " + (root / "Persistent" / "Logs").string();
    // Another key must show nothing.
    engine::Input::PressKey(engine::KeyCode::K);
    Frames(1, 0.1f);
    EXPECT_TRUE(log->Lines().empty());
    engine::Input::PressKey(engine::KeyCode::L);
    // The key is pressed once and not released over two frames; a check for a held key would log
    // two lines instead of one.
    Frames(2, 0.1f);
    ASSERT_EQ(log->Lines().size(), 1u);
    EXPECT_EQ(log->Lines()[0].message, shown);
}

TEST_F(FileLogManagerTest, PauseAndFocusChangesAreWrittenAtOnce) {
    Gameplay::CLog::Log2File("from a script");
    engine::Engine::Pause(true);
    // The script's entry was still queued when the pause came, so both go out together and in
    // order.
    EXPECT_NE(CustomLog().find("2024/3/5 14:03:05------from a script\n2024/3/5 14:03:05------SOFTWARE PAUSED.\n"),
              std::string::npos);
    engine::Engine::Pause(false);
    engine::Engine::Focus(false);
    engine::Engine::Focus(true);
    // Holds the file's text and hides the fixture's capture of the same name.
    const std::string log = CustomLog();
    EXPECT_NE(log.find("------SOFTWARE UN-PAUSED.\n"), std::string::npos);
    EXPECT_NE(log.find("------SOFTWARE UN-FOCUSED\n"), std::string::npos);
    EXPECT_NE(log.find("------SOFTWARE FOCUSED\n"), std::string::npos);
}

TEST_F(FileLogManagerTest, DeletedCustomLogIsCreatedAgainUnderANewName) {
    const std::string first = FileLogManager::CustomLogFileName();
    // The file disappears while the manager runs; its folder stays, so a new file can be created
    // in it.
    fs::remove(fs::path(runFolder) / first);
    FileLogManager::LogEntry("after the deletion");
    engine::Engine::Pause(true);
    // Waits before asking for the name, so that the flush has settled which file is in use.
    FileLogManager::WaitForWrites();
    const std::string second = FileLogManager::CustomLogFileName();
    EXPECT_NE(second, first);
    EXPECT_NE(CustomLog().find("------after the deletion\n"), std::string::npos);
}

TEST_F(FileLogManagerTest, FailedAppendIsReportedAndItsEntriesWaitForTheNextFlush) {
    // Removing the whole folder, not just the file, leaves no place to create a new one, so the
    // append fails.
    fs::remove_all(runFolder);
    FileLogManager::LogEntry("kept for later");
    engine::Engine::Pause(true);
    FileLogManager::WaitForWrites();
    ASSERT_EQ(log->Errors().size(), 1u);
    // rfind with position 0 returns 0 only if the text starts with this prefix; the path after it
    // varies from run to run.
    EXPECT_EQ(log->Errors()[0].rfind("FileLogManager: cannot append to ", 0), 0u);

    fs::create_directories(runFolder);
    engine::Engine::Pause(false);
    const std::string custom = CustomLog();
    // The entry from the failed flush was kept and is written by the flush that un-pausing causes.
    EXPECT_NE(custom.find("------kept for later\n"), std::string::npos);
    // Kept entries go out ahead of newer ones, so the log stays in order of time.
    EXPECT_LT(custom.find("SOFTWARE PAUSED."), custom.find("SOFTWARE UN-PAUSED."));
}

// Counts the held entries the engine log hands it; a call that reached a destroyed
// manager would be a use after free.
class CountingFileLogManager : public FileLogManager {
public:
    // Static, because the count must outlive the managers destroyed in each round, and atomic,
    // because the logging thread raises it.
    static inline std::atomic<int> heldReceived{0};
    void OnLogMessageReceived(const std::string& logString, const std::string& stackTrace,
                              engine::LogType type) override {
        heldReceived += logString == "held" ? 1 : 0;
        FileLogManager::OnLogMessageReceived(logString, stackTrace, type);
    }
};

// Each round a logging thread is stopped inside the dispatch of an entry, after the
// handlers were taken and before the round's manager is reached; the main thread
// destroys and frees that manager, then lets the dispatch go on.
TEST_F(FileLogManagerTest, AManagerDestroyedWhileAnotherThreadDispatchesAnEntryIsNotCalled) {
    constexpr int kRounds = 30;
    log.reset();  // the capture is not made for entries from two threads
    std::mutex mutex;
    std::condition_variable changed;
    // All four counters are guarded by mutex and go up by one per round, in this order. The main
    // thread raises requested and released, the logging thread entered and finished.
    int requested = 0;
    int entered = 0;
    int released = 0;
    int finished = 0;
    // A handshake that does not come is a fault: the other thread may be waiting on
    // this one, so the test stops at once instead of hanging.
    const auto await = [&changed](std::unique_lock<std::mutex>& lock, const std::function<bool()>& ready,
                                  const char* what) {
        if (!changed.wait_for(lock, std::chrono::seconds(10), ready)) {
            std::fprintf(stderr, "the file-log handshake never came: %s\n", what);
            std::abort();
        }
    };
    // Added before the managers of the rounds, so a dispatch stops here before it gets to any of
    // them.
    const int gate =
        engine::Debug::AddLogMessageReceived([&](const std::string& message, const std::string&, engine::LogType) {
            // Other entries pass straight through; one logged by the main thread would otherwise
            // wait here for a release that only the main thread can give.
            if (message != "held") {
                return;
            }
            std::unique_lock lock(mutex);
            ++entered;
            changed.notify_all();
            // entered has just gone up, so this waits for the main thread to catch up: in the
            // first round entered is 1, and released has to go from 0 to 1.
            await(
                lock, [&] { return released == entered; }, "the release of the held entry");
        });
    std::thread logger([&] {
        for (int round = 0; round < kRounds; ++round) {
            {
                // The lock ends with this block, before the Write, because the gate locks the same
                // mutex on this thread and would deadlock.
                std::unique_lock lock(mutex);
                await(
                    lock, [&] { return requested > round; }, "the request of a round");
            }
            engine::Debug::Write(engine::LogType::Error, "held", "at Logger.Run()\n");
            std::lock_guard lock(mutex);
            ++finished;
            changed.notify_all();
        }
    });
    for (int round = 0; round < kRounds; ++round) {
        engine::GameObject* object = engine::GameObject::Create("More logs");
        object->AddComponent<CountingFileLogManager>();
        {
            std::unique_lock lock(mutex);
            ++requested;
            changed.notify_all();
            await(
                lock, [&] { return entered > round; }, "the dispatch of the held entry");
        }
        engine::Object::DestroyImmediate(object);
        Frames(1, 0.02f);  // frees the destroyed objects
        // The dispatch may go on only now. Released earlier, it could reach the manager while that
        // was still alive, and a call would prove nothing.
        std::unique_lock lock(mutex);
        ++released;
        changed.notify_all();
        // Waits out the dispatch so that the next round's manager is not created in the middle of
        // it.
        await(
            lock, [&] { return finished > round; }, "the end of the round's dispatch");
    }
    logger.join();
    // The gate refers to local variables of this test, so it has to be taken off before they go
    // out of scope.
    engine::Debug::RemoveLogMessageReceived(gate);
    EXPECT_EQ(CountingFileLogManager::heldReceived, 0);
}
}  // namespace
}  // namespace game
