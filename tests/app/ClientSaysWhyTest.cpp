// The client executable where the network or a signal goes wrong: a failed update names
// the address and the cause, a signal stops the run through the normal quit, a second
// client is refused on a data folder in use, and an unusable logic-server address is
// refused before anything starts.
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/RefusingPort.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

namespace {

using game::testsupport::TempFolder;
using ::testing::HasSubstr;
using ::testing::Not;

using Environment = std::vector<std::pair<std::string, std::string>>;

// Starts the real client executable as a child process, with its output streams in files, and
// judges it by its exit code and what it wrote. ClientProcess owns the child, RudeServer plays a
// misbehaving HTTP server on a thread, and RunningClientTest supplies a Lua main that keeps the
// client alive until it is stopped. Tests that read the final output wait for the child first,
// while the running tests poll the output file for a marker before they send a signal.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Drops one closing newline, then takes what follows the newline before it. For "a\nb\n" end is 3,
// the search from index 2 finds the newline at 1, and the result is "b". Text without a newline
// comes back whole, and empty text stays empty.
std::string LastLine(const std::string& text) {
    const size_t end = text.size() > 0 && text.back() == '\n' ? text.size() - 1 : text.size();
    const size_t start = text.rfind('\n', end == 0 ? 0 : end - 1);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

// The client started with its streams in files of `folder`, and the environment given.
class ClientProcess {
public:
    ClientProcess(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                  const Environment& environment = {})
        : m_Out(folder / "out"), m_Err(folder / "err") {
        // The paths are already set, as members initialised before the body, so the child has its
        // own copy of them after the fork.
        m_Pid = fork();
        if (m_Pid == 0) {
            // Set in the child only, so the test process and the other clients keep their
            // environment.
            for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
            // Mode "w" empties the files, so a later client started in the same folder does not
            // show an earlier one's output.
            if (!freopen(m_Out.c_str(), "w", stdout) || !freopen(m_Err.c_str(), "w", stderr)) _exit(127);
            // The first entry is the program's own name, and execv needs the null pointer at the
            // end. The casts only satisfy its signature.
            std::vector<char*> argv{const_cast<char*>(CLIENT_EXECUTABLE)};
            for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(CLIENT_EXECUTABLE, argv.data());
            // Reached only when execv fails. _exit skips the exit handlers and stream buffers
            // copied from the test process; 127 is none of the codes the tests expect.
            _exit(127);
        }
    }
    ~ClientProcess() {
        // A test that ends early leaves no client running: the child is killed and then reaped.
        // One already waited for is left alone, since its process id may belong to another process
        // by now.
        if (m_Pid > 0 && !m_Waited) {
            kill(m_Pid, SIGKILL);
            Wait();
        }
    }

    void Signal(int signal) const { kill(m_Pid, signal); }
    // The exit code, or 128 + the signal that ended the process.
    int Wait() {
        int status = 0;
        waitpid(m_Pid, &status, 0);
        m_Waited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Reads the file anew on each call, so it can be polled while the client is still writing.
    std::string Out() const { return Read(m_Out); }
    std::string Err() const { return Read(m_Err); }

private:
    std::filesystem::path m_Out;
    std::filesystem::path m_Err;
    pid_t m_Pid = -1;
    bool m_Waited = false;
};

// A loopback HTTP port that accepts every connection and then either writes a line that
// is no HTTP answer and closes, or stays silent until it goes.
class RudeServer {
public:
    explicit RudeServer(bool silent) : m_Silent(silent) {
        m_Listener = socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, so the system picks a free one, and getsockname below reads back
        // which.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_Listener, 16);
        socklen_t length = sizeof address;
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_Port = ntohs(address.sin_port);
        // Started last, once the socket is listening and the port known, so a client may connect
        // as soon as the constructor returns.
        m_Thread = std::thread([this] { Serve(); });
    }
    ~RudeServer() {
        m_Stop = true;
        // Wakes the thread out of a blocking accept, which then fails and ends Serve. The
        // descriptor is closed only after the join, so the thread cannot use a number that has
        // been given out again.
        shutdown(m_Listener, SHUT_RDWR);
        m_Thread.join();
        close(m_Listener);
        // Needs no lock: the thread that filled the list has been joined.
        for (int held : m_Held) close(held);
    }
    uint16_t Port() const { return m_Port; }

private:
    void Serve() {
        while (!m_Stop) {
            const int connection = accept(m_Listener, nullptr, nullptr);
            if (connection < 0) return;
            if (m_Silent) {
                // Kept open and unanswered, so the client sees a connection that never sends a
                // byte rather than a closed one.
                m_Held.push_back(connection);
                continue;
            }
            // An array, so that sizeof gives the length; the write leaves out the closing zero
            // byte.
            const char garbage[] = "garbage, not an answer\n";
            (void)!write(connection, garbage, sizeof garbage - 1);
            close(connection);
        }
    }

    const bool m_Silent;
    int m_Listener = -1;
    uint16_t m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::vector<int> m_Held;
    std::thread m_Thread;
};

// A data folder of the Build load mode with nothing packaged: the update's first fetch is
// the remote version file.
void WriteBuildSettings(const std::filesystem::path& data) {
    std::filesystem::create_directories(data / "Resources/GameSetting");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a client can read it.
    std::ofstream(data / "Resources/GameSetting/ChannelSetting.json")
        << R"({"ossPath": "Local", "assetLoadMode": "Build", "AppKey": 10001})";
}

TEST(ClientSaysWhyTest, AFailedUpdateEndsNamingTheAddressAndTheCause) {
    // The closed port and both servers are declared before the runs, so they outlive the clients
    // that use them.
    const game::testsupport::RefusingPort closed;
    const RudeServer garbage(false);
    const RudeServer silent(true);
    const auto at = [](uint16_t port) { return "http://127.0.0.1:" + std::to_string(port); };
    const struct {
        const char* label;
        std::string cdn;
        const char* cause;
    } cases[] = {
        {"a closed port", at(closed.Port()), "the connection was refused"},
        {"a server answering garbage", at(garbage.Port()), "the reply is not the expected file"},
        {"a silent server", at(silent.Port()), "no answer within the limit (under 1 byte/s for 1 s)"},
        {"a malformed address", "notaurl", "the address is malformed"},
    };
    // The cases run side by side: the silent one waits out its stall limit on every attempt.
    struct Run {
        // Members are destroyed in reverse order, so the client is stopped before its folder goes.
        std::unique_ptr<TempFolder> folder;
        std::unique_ptr<ClientProcess> client;
    };
    std::vector<Run> runs;
    for (const auto& c : cases) {
        // The folder comes first and the client is filled in afterwards, because its arguments
        // need the folder's path.
        Run run{std::make_unique<TempFolder>("client_update_failure"), nullptr};
        WriteBuildSettings(run.folder->path() / "data");
        run.client = std::make_unique<ClientProcess>(
            run.folder->path(), std::vector<std::string>{"--data", (run.folder->path() / "data").string()},
            Environment{{"GAME_CDN_URL", c.cdn}, {"GAME_CDN_STALL_SECONDS", "1"}});
        runs.push_back(std::move(run));
    }
    // The clients are all running by now, so waiting in order costs about as long as the slowest,
    // not the sum.
    for (size_t i = 0; i < runs.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(runs[i].client->Wait(), 1) << c.label;
        const std::string last = LastLine(runs[i].client->Err());
        EXPECT_THAT(last, HasSubstr("the content update failed")) << c.label;
        // The file name 10001 matches the AppKey in the settings written above. The value after
        // "?a=" is left open.
        EXPECT_THAT(last, HasSubstr(c.cdn + "/HotUpdateResReadPath/10001.txt?a=")) << c.label;
        EXPECT_THAT(last, HasSubstr(c.cause)) << c.label << "\n" << last;
    }
}

// The sample's assets and tables with a main that keeps the run going until it is
// stopped, and writes a preference first, so that the preferences' database is open with
// its log beside it.
class RunningClientTest : public ::testing::Test {
protected:
    RunningClientTest() {
        for (const char* folder : {"assets", "tables"}) {
            // Only these two folders are linked; lua is a real folder, so the main.lua written
            // below does not touch the checkout's.
            std::filesystem::create_directory_symlink(std::filesystem::path(GAME_SOURCE_DIR) / "content" / folder,
                                                      content / folder);
        }
        std::filesystem::create_directories(content / "lua");
        std::ofstream(content / "lua/main.lua")
            << "UpdateBeat, LateUpdateBeat, FixedUpdateBeat = {}, {}, {}\n"
               "PlayerPrefUtils.SetIntByKey('stop_test', 1)\n"
               "local frames = 0\n"
               "function Update()\n"
               "    frames = frames + 1\n"
               "    if frames == 3 then print('main.lua: running until stopped') end\n"
               "end\n";
    }

    // The streams' folder is separate from the data folder, so several clients can share the data
    // and still keep their output apart.
    std::unique_ptr<ClientProcess> Start(const std::filesystem::path& streams) {
        return std::make_unique<ClientProcess>(
            streams, std::vector<std::string>{"--data", (folder / "data").string(), "--content",
                                              content.path().string(), "--realtime", "--fps", "100"});
    }

    // Waits for the line main.lua prints in its third frame. By then the script's preference write
    // is done, and the signal meets a client in the middle of its run.
    static bool Running(const ClientProcess& client) {
        return game::testsupport::WaitUntil(
            [&] { return client.Out().find("main.lua: running until stopped") != std::string::npos; });
    }

    TempFolder folder{"client_running"};
    TempFolder content{"client_running_content"};
};

TEST_F(RunningClientTest, ASignalStopsTheRunThroughTheNormalQuit) {
    const struct {
        int signal;
        // The codes are 128 plus the signal: 128 + 2 = 130 and 128 + 15 = 143. Wait gives the same
        // numbers for a client the signal killed outright, so the exit code alone does not prove a
        // normal quit; the output lines checked below do.
        const char* name;
        int exitCode;
    } cases[] = {{SIGINT, "SIGINT", 130}, {SIGTERM, "SIGTERM", 143}};
    for (const auto& c : cases) {
        // New streams for each signal, but the same data folder, so the second client starts on
        // what the first left behind.
        const TempFolder streams("client_streams");
        auto client = Start(streams.path());
        ASSERT_TRUE(Running(*client)) << c.name << "\n" << client->Err();
        client->Signal(c.signal);
        EXPECT_EQ(client->Wait(), c.exitCode) << c.name;
        const std::string out = client->Out();
        EXPECT_THAT(out, HasSubstr(std::string("client: ") + c.name + " received, stopping")) << c.name;
        EXPECT_THAT(LastLine(out), HasSubstr("client: stopped after ")) << c.name;
        // A write-ahead log still lying there would mean that the preferences' database was not
        // closed on the way out.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "data")) {
            EXPECT_THAT(entry.path().string(), Not(::testing::EndsWith("-wal"))) << c.name;
        }
    }
}

TEST_F(RunningClientTest, ASecondClientIsRefusedOnADataFolderInUseAndAKilledOneLeavesNoLock) {
    const TempFolder firstStreams("client_first");
    auto first = Start(firstStreams.path());
    // The first client must be up, and so hold the data folder, before the second one tries it.
    ASSERT_TRUE(Running(*first)) << first->Err();

    const TempFolder secondStreams("client_second");
    auto second = std::make_unique<ClientProcess>(
        secondStreams.path(), std::vector<std::string>{"--data", (folder / "data").string(), "--content",
                                                       content.path().string(), "--frames", "1"});
    EXPECT_EQ(second->Wait(), 1);
    EXPECT_THAT(second->Err(), HasSubstr("is in use by another client (process "));
    // Nothing on the output: the refusal comes before the client prints anything there.
    EXPECT_EQ(second->Out(), "");

    // SIGKILL cannot be caught, so the first client has no chance to tidy up. Waiting for it makes
    // sure it is gone before the next one starts.
    first->Signal(SIGKILL);
    EXPECT_EQ(first->Wait(), 128 + SIGKILL);
    // The same streams' folder is used again; the new process empties the files, so the check for
    // "in use" below reads its own messages and not the refused client's.
    second = std::make_unique<ClientProcess>(secondStreams.path(),
                                             std::vector<std::string>{"--data", (folder / "data").string(), "--content",
                                                                      content.path().string(), "--frames", "1"});
    EXPECT_EQ(second->Wait(), 0) << second->Err();
    EXPECT_THAT(second->Err(), Not(HasSubstr("in use")));
}

// The sample's main (the checkout's content) with a logic server that cannot be reached:
// the samples cannot run, so the run fails with the reason.
TEST(ClientSaysWhyTest, ALogicServerThatCannotBeReachedEndsTheSampleRunWithTheReason) {
    const TempFolder folder("client_logic_unreachable");
    // Stays alive for the whole test, as the client tries this port.
    const game::testsupport::RefusingPort closed;
    const std::string address = "127.0.0.1:" + std::to_string(closed.Port());
    ClientProcess client(folder.path(), {"--data", (folder / "data").string()}, {{"GAME_LOGIC_SERVER", address}});
    EXPECT_EQ(client.Wait(), 1);
    EXPECT_THAT(LastLine(client.Err()),
                HasSubstr("net_sample: the logic server at " + address + " cannot be reached: "));
    // The run fails with code 1 but still reaches its normal stop message.
    EXPECT_THAT(LastLine(client.Out()), HasSubstr("client: stopped after "));
}

TEST(ClientSaysWhyTest, AnUnusableLogicServerAddressIsRefusedBeforeTheStart) {
    const TempFolder folder("client_logic_address");
    // In turn: no port, a port above 65535, an IPv6 address without brackets, an empty port, an
    // empty host, and a port below 1.
    for (const char* address : {"nohost", "127.0.0.1:99999", "::1", "host:", ":5000", "host:0"}) {
        ClientProcess client(folder.path(), {"--data", (folder / "data").string()}, {{"GAME_LOGIC_SERVER", address}});
        // Code 2 sets a refused setting apart from a run that failed, which ends with 1.
        EXPECT_EQ(client.Wait(), 2) << address;
        // Compared whole, so a further line on the error stream would fail the test too.
        EXPECT_EQ(client.Err(), "client: GAME_LOGIC_SERVER=" + std::string(address) +
                                    " is no host:port (a port from 1 to 65535; an IPv6 address in brackets, "
                                    "[::1]:PORT)\n")
            << address;
        EXPECT_EQ(client.Out(), "") << address;
    }
}

}  // namespace
