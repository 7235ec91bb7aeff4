/*
 * Checks that stored preferences keep their type and value, that they outlive a process which ends
 * without cleanup or is killed while writing, and that the SQLite file stays intact. Each test
 * gets its own data root in the temporary directory. Where a second process is needed, a forked
 * child writes through PlayerPrefs and reports over a pipe, and the parent reads the values back
 * once the child is gone. Several tests call PlayerPrefs::Close between writing and reading, so
 * that the values have to come from the file.
 */
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "EngineFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class PlayerPrefsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep test processes that run side by side out of each
        // other's database.
        root = std::filesystem::temp_directory_path() /
               ("engine-prefs-" + std::to_string(::getpid()) + "-" + info->name());
        // A directory left behind by an earlier run with the same process id would otherwise
        // supply old values.
        std::filesystem::remove_all(root);
        Application::SetDataRoot(root.string());
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(root);
    }

    // Runs `body` in a child process that ends with _exit (no cleanup at all)
    // or, when `killAfterSignals` is positive, is killed with SIGKILL once it has
    // signalled that many times through `signal`.
    template <class Body>
    static void RunChild(Body body, int killAfterSignals = 0) {
        int pipeFds[2];
        // A failing ASSERT returns from RunChild only, so the checks after the call in the test
        // still run.
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            PlayerPrefs::Close();  // never share the parent's connection
            // The callable holds the write end by value and sends one byte for each call. When
            // body returns, _exit skips destructors and exit handlers, so only what has already
            // been stored by then can be found by the parent.
            body([fd = pipeFds[1]] {
                char byte = 1;
                (void)!::write(fd, &byte, 1);
            });
            ::_exit(0);
        }
        ::close(pipeFds[1]);
        // Every wait is bounded: a child that hangs is killed and the test fails.
        bool stuck = false;
        // One byte is read for each expected signal. A read that gives no byte means the child
        // ended too early, which counts as stuck as well.
        if (killAfterSignals > 0) {
            for (int i = 0; i < killAfterSignals && !stuck; ++i) {
                char byte;
                stuck = !Readable(pipeFds[0]) || ::read(pipeFds[0], &byte, 1) != 1;
            }
        } else {
            // The pipe reads its end once the child has exited and closed it.
            for (;;) {
                char byte;
                // Bytes that body sent are drained here. The end of the pipe makes read return 0
                // and leaves the loop with stuck still false; it can only come because the parent
                // has closed its own copy of the write end.
                stuck = !Readable(pipeFds[0]);
                if (stuck || ::read(pipeFds[0], &byte, 1) != 1) break;
            }
        }
        // A child asked to be killed may go on writing between its last counted signal and this
        // call. Without a kill count the signal is sent only when the wait ran out; the waitpid
        // below reaps the child in both cases.
        if (killAfterSignals > 0 || stuck) ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        EXPECT_FALSE(stuck) << "the child process did not signal or end within ten seconds";
    }

    // Whether the pipe has a byte or its end within ten seconds.
    static bool Readable(int fd) {
        // A closed write end is reported by poll as a hang-up even though only POLLIN is asked
        // for, so the end of the pipe counts as readable. A timeout gives 0 and an error -1, both
        // of which become false.
        pollfd waiting{fd, POLLIN, 0};
        return ::poll(&waiting, 1, 10000) == 1;
    }

    std::filesystem::path root;
};

TEST_F(PlayerPrefsTest, ValuesKeepTheirTypeAndDefaults) {
    PlayerPrefs::SetInt("AirShip_TimeScale", 2);
    PlayerPrefs::SetFloat("BGM_VOLUME", 0.25f);
    PlayerPrefs::SetString("ServerName", "\xE4\xB8\x80\xE5\x8C\xBA");
    EXPECT_EQ(PlayerPrefs::GetInt("AirShip_TimeScale", 1), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("BGM_VOLUME"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("ServerName"), "\xE4\xB8\x80\xE5\x8C\xBA");
    EXPECT_EQ(PlayerPrefs::GetInt("Missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("BGM_VOLUME", 3), 3);  // stored as a float
    EXPECT_EQ(PlayerPrefs::GetString("AirShip_TimeScale", "x"), "x");

    // A key has one value of one type: the text replaces the integer 2, and GetInt falls back to
    // its default of 1.
    PlayerPrefs::SetString("AirShip_TimeScale", "now a text");
    EXPECT_EQ(PlayerPrefs::GetInt("AirShip_TimeScale", 1), 1);

    PlayerPrefs::DeleteKey("BGM_VOLUME");
    EXPECT_FALSE(PlayerPrefs::HasKey("BGM_VOLUME"));
    EXPECT_TRUE(PlayerPrefs::HasKey("ServerName"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("ServerName"));
}

TEST_F(PlayerPrefsTest, KeysAreDataNotSql) {
    // Pasted into a statement as text, the quote would close the literal and the rest would run as
    // a command of its own.
    const std::string key = "x'); DROP TABLE prefs; --";
    PlayerPrefs::SetInt(key, 5);
    PlayerPrefs::SetInt("other", 6);
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt(key), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("other"), 6);
}

TEST_F(PlayerPrefsTest, ValuesSurviveAProcessRestart) {
    // The signal callable is not needed here, as RunChild waits for the end of the child. Name is
    // set, deleted and set again, so the last write has to win over the delete.
    RunChild([](auto) {
        PlayerPrefs::SetInt("GAMEVERSION_KEY", 42);
        PlayerPrefs::SetFloat("SOUND_VOLUME", 0.5f);
        PlayerPrefs::SetString("Name", "pilot");
        PlayerPrefs::DeleteKey("Name");
        PlayerPrefs::SetString("Name", "captain");
    });
    EXPECT_EQ(PlayerPrefs::GetInt("GAMEVERSION_KEY"), 42);
    EXPECT_EQ(PlayerPrefs::GetFloat("SOUND_VOLUME"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "captain");
}

TEST_F(PlayerPrefsTest, AKillMidWriteKeepsEarlierKeysAndTheDatabaseSound) {
    PlayerPrefs::SetString("early", "kept");
    // Starting at -1 makes sure that a counter of 199 or more can only come from the child.
    PlayerPrefs::SetInt("counter", -1);
    PlayerPrefs::Close();

    RunChild(
        [](auto signalParent) {
            // The running number at the end makes each value differ from the one its key held
            // before, so no write can be skipped as unchanged. With i % 50 the child rewrites the
            // same fifty keys over and over.
            const std::string bulk(4096, 'z');
            for (int i = 0;; ++i) {
                PlayerPrefs::SetInt("counter", i);
                PlayerPrefs::SetString("bulk" + std::to_string(i % 50), bulk + std::to_string(i));
                signalParent();
            }
        },
        200);

    EXPECT_EQ(PlayerPrefs::GetString("early"), "kept");
    // The 200th signal follows the write of i = 199. The child may get further before the kill
    // lands, hence at least 199 and not exactly that.
    EXPECT_GE(PlayerPrefs::GetInt("counter"), 199);
    PlayerPrefs::Close();

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((root / "Persistent" / "PlayerPrefs.sqlite3").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* check = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
    sqlite3_finalize(check);
    sqlite3_close(db);
}

}  // namespace

// A Set of the value a key holds already writes nothing; one of another type or of
// other bits is written.
TEST_F(PlayerPrefsTest, ASetOfAnotherTypeOrOtherBitsIsWritten) {
    // As numbers 1 and 1.0f are equal. If the second set were skipped for that reason, the key
    // would still hold an integer and GetInt would give 1 in place of its default 9.
    PlayerPrefs::SetInt("Scale", 1);
    PlayerPrefs::SetFloat("Scale", 1.0f);
    PlayerPrefs::SetFloat("Zero", 0.0f);
    // 0.0f == -0.0f is true in C++, so only a comparison of the bits notices this change.
    PlayerPrefs::SetFloat("Zero", -0.0f);
    PlayerPrefs::SetString("Name", "pilot");
    PlayerPrefs::SetString("Name", "pilot");
    PlayerPrefs::SetInt("Speed", 2);
    PlayerPrefs::SetInt("Speed", 2);
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("Scale", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetFloat("Scale"), 1.0f);
    // The default is positive, so a missing key could not pass for the stored negative zero.
    EXPECT_TRUE(std::signbit(PlayerPrefs::GetFloat("Zero", 1.0f)));
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "pilot");
    EXPECT_EQ(PlayerPrefs::GetInt("Speed"), 2);
}
