// The four tools as a user starts them: help and version on stdout with 0, arguments
// that cannot be used on stderr with 2 before anything starts, inputs and outputs that
// fail with 1 or 2 and the path named, and never an end by a signal.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

// POSIX leaves this declaration to the program. It is handed to posix_spawn so that the tools run
// in the test's own environment.
extern char** environ;

namespace {

using game::testsupport::TempFolder;
using ::testing::HasSubstr;

// The defaults describe a tool that never started: no signal, and -1, which no real exit code can
// equal.
struct Outcome {
    bool signalled = false;
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as empty text.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the tool with its streams in files; a tool still running after 30 s is killed,
// which the outcome shows as a signal.
Outcome RunTool(const TempFolder& folder, const std::string& tool, const std::vector<std::string>& arguments) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string out = (folder / "out").string(), err = (folder / "err").string();
    // The child opens these files as its stdout and stderr before the tool starts. Unlike a pipe,
    // a file does not fill up and block the tool, so it is enough to read them after the end. The
    // names are reused by every case, and O_TRUNC drops the text of the one before.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The first entry is the tool's own path, as a program expects. The pointers refer to strings
    // the caller owns, which outlive the call.
    std::vector<char*> argv{const_cast<char*>(tool.c_str())};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    Outcome run;
    const int failure = posix_spawn(&child, tool.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // There is no child to wait for; the exit code of -1 then fails the case.
    if (failure != 0) return run;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // With WNOHANG, waitpid returns 0 while the child is running, so this polls every 5 ms. The
    // limit matters for the servers: one that accepted a bad command line would go on serving for
    // ever.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // The killed child still has to be collected, or it would stay a zombie, and this call
            // also fills in the status that shows the signal.
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.signalled = WIFSIGNALED(status);
    // WEXITSTATUS has a meaning only after a normal exit, so a killed tool keeps -1.
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = Read(out);
    run.err = Read(err);
    return run;
}

// A loopback port that another socket listens on for as long as this lives.
class BusyPort {
public:
    BusyPort() : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
        // The port stays zero, which lets the system choose a free one; getsockname then reads
        // back which it was. No fixed number can clash with something else on the machine.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(m_Socket, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(m_Socket, 1) != 0 ||
            getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("cannot listen on a loopback port");
        }
        // The address holds the port in network byte order.
        m_Port = ntohs(address.sin_port);
    }
    ~BusyPort() { close(m_Socket); }
    std::string Port() const { return std::to_string(m_Port); }

private:
    int m_Socket;
    uint16_t m_Port = 0;
};

TEST(ToolArgumentsTest, EachCommandLineEndsWithItsExitCodeOnItsStream) {
    const TempFolder folder("tool_arguments");
    // Something that exists but is no folder, for the cases that must tell the two apart. The
    // temporary stream closes at the end of the statement, so the text is on disk before a tool
    // runs.
    std::ofstream(folder / "a-file") << "not a folder";
    std::filesystem::create_directories(folder / "served");
    const std::string file = (folder / "a-file").string(), missing = (folder / "missing").string();
    const std::string out = (folder / "built").string(), served = (folder / "served").string();
    // Has to live until the loop is over: while it listens, a server given this port cannot bind
    // it and ends with 1.
    const BusyPort busy;
    const std::string port = busy.Port();
    enum Stream { kOut, kErr };
    // `text` is only a fragment of the output. Version texts stop after "0.", so a later minor
    // version does not break them, and "\nusage: " shows that the usage follows the error. 65536
    // is the first number past the largest port.
    const struct {
        const char* tool;
        std::vector<std::string> arguments;
        int exitCode;
        Stream stream;  // where `text` is; the other stream stays empty unless the exit is 1
        std::string text;
    } cases[] = {
        {DEVSERVER_EXECUTABLE, {"--help"}, 0, kOut, "usage: devserver [--logic-port N]"},
        {DEVSERVER_EXECUTABLE, {"--chat-port", "1", "-h"}, 0, kOut, "\n  --battle-port N  "},
        {DEVSERVER_EXECUTABLE, {"--version"}, 0, kOut, "devserver 0."},
        {DEVSERVER_EXECUTABLE, {"--web-port", "1"}, 2, kErr, "devserver: unknown argument: --web-port\nusage: "},
        {DEVSERVER_EXECUTABLE, {"--battle-port"}, 2, kErr, "devserver: --battle-port needs a value"},
        {DEVSERVER_EXECUTABLE,
         {"--logic-port", "70000"},
         2,
         kErr,
         "--logic-port takes a port from 0 (any free one) to 65535, got 70000"},
        {DEVSERVER_EXECUTABLE, {"--logic-port", "65536"}, 2, kErr, "got 65536"},
        {DEVSERVER_EXECUTABLE, {"--chat-port", "abc"}, 2, kErr, "--chat-port takes a port"},
        {DEVSERVER_EXECUTABLE, {"--battle-port", "-1"}, 2, kErr, "--battle-port takes a port"},
        {DEVSERVER_EXECUTABLE, {"--chat-port", port}, 1, kErr, "devserver: cannot listen on 127.0.0.1:" + port + ": "},

        {CONTENTSERVER_EXECUTABLE, {"--help"}, 0, kOut, "usage: contentserver --root DIR [--port N]"},
        {CONTENTSERVER_EXECUTABLE, {"--version"}, 0, kOut, "contentserver 0."},
        {CONTENTSERVER_EXECUTABLE, {}, 2, kErr, "contentserver: --root DIR is needed\nusage: "},
        {CONTENTSERVER_EXECUTABLE, {"--root", missing}, 2, kErr, "--root takes a folder, and there is no " + missing},
        {CONTENTSERVER_EXECUTABLE, {"--root", file}, 2, kErr, "--root takes a folder, and " + file + " is not one"},
        {CONTENTSERVER_EXECUTABLE, {"--root", served, "--port", "x"}, 2, kErr, "--port takes a port"},
        {CONTENTSERVER_EXECUTABLE,
         {"--root", served, "--port", port},
         1,
         kErr,
         "contentserver: cannot listen on 127.0.0.1:" + port + ": "},

        {BUNDLER_EXECUTABLE, {"--help"}, 0, kOut, "usage: bundler --out DIR [--assets DIR]"},
        {BUNDLER_EXECUTABLE, {"--version"}, 0, kOut, "bundler 0."},
        {BUNDLER_EXECUTABLE, {"--assets", served}, 2, kErr, "bundler: --out DIR is needed"},
        {BUNDLER_EXECUTABLE,
         {"--out", out, "--build", "abc"},
         2,
         kErr,
         "--build takes a build number of 0 or more, got abc"},
        {BUNDLER_EXECUTABLE, {"--out", out, "--build", "-3"}, 2, kErr, "--build takes a build number"},
        {BUNDLER_EXECUTABLE,
         {"--out", out, "--assets", missing},
         2,
         kErr,
         "--assets takes a folder, and there is no " + missing},
        {BUNDLER_EXECUTABLE, {"--out", out, "--lua", missing + "=tables"}, 2, kErr, "there is no " + missing},
        {BUNDLER_EXECUTABLE, {"--out", out, "--lua", file}, 2, kErr, file + " is not one"},
        {BUNDLER_EXECUTABLE, {"--out", out, "--settings", served}, 2, kErr, "--settings takes a file"},
        {BUNDLER_EXECUTABLE, {"--out", file + "/built", "--assets", served}, 1, kErr, "bundler: cannot write " + file},

        {PATHTOOL_EXECUTABLE, {"--help"}, 0, kOut, "usage: pathtool <circle|spiral|eight> [--data-root DIR]"},
        {PATHTOOL_EXECUTABLE, {"--version"}, 0, kOut, "pathtool 0."},
        {PATHTOOL_EXECUTABLE, {}, 2, kErr, "pathtool: <circle|spiral|eight> is needed"},
        {PATHTOOL_EXECUTABLE, {"square"}, 2, kErr, "pathtool: unknown curve: square"},
        {PATHTOOL_EXECUTABLE, {"circle", "--data-root"}, 2, kErr, "--data-root needs a value"},
        {PATHTOOL_EXECUTABLE, {"spiral", "--data-root", served}, 0, kOut, served + "/DrawLine."},
        {PATHTOOL_EXECUTABLE,
         {"spiral", "--data-root", file},
         1,
         kErr,
         "pathtool: cannot write " + file + "/DrawLine."},
    };
    for (const auto& c : cases) {
        // The label spells out the whole command line, so a failed case can be repeated by hand.
        std::string label = c.tool;
        for (const std::string& argument : c.arguments) label += " " + argument;
        const Outcome run = RunTool(folder, c.tool, c.arguments);
        // Stops at the first tool that crashes or hangs, since each further hang would cost
        // another 30 seconds.
        ASSERT_FALSE(run.signalled) << label;
        EXPECT_EQ(run.exitCode, c.exitCode) << label << "\n" << run.err;
        EXPECT_THAT(c.stream == kOut ? run.out : run.err, HasSubstr(c.text)) << label;
        // An exit of 1 comes after the work has begun, so the other stream may already hold some
        // output.
        if (c.exitCode != 1) {
            EXPECT_EQ(c.stream == kOut ? run.err : run.out, "") << label;
        }
    }
    // Each case that names this folder itself ends with 2, so arguments must be refused before
    // anything is created.
    EXPECT_FALSE(std::filesystem::exists(out)) << "a refused bundler builds nothing";
    // Left by the spiral run on the served folder, the only pathtool case that gets as far as
    // writing its file.
    EXPECT_TRUE(std::filesystem::exists(folder / "served/DrawLine.AchimedeanSpiral.txt"));
}

}  // namespace
