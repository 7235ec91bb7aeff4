// The client executable as a user starts it: help, version, refused arguments and
// starts that fail, with stdout and stderr read apart.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

using game::testsupport::TempFolder;
using ::testing::HasSubstr;
using ::testing::Not;

// An exit code of -1 means that no normal exit was seen; a real one lies in 0..255, so the two
// can't be confused.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that can't be opened reads as an empty text.
std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ClientCommandLineTest : public ::testing::Test {
protected:
    Outcome Client(const std::string& arguments) {
        // The arguments go to the shell unquoted, so one string can carry several: "--data x
        // --help" arrives as three. The redirections empty both files on every call, so a test can
        // run the client repeatedly without mixing outputs.
        const std::string command = std::string(CLIENT_EXECUTABLE) + " " + arguments + " > " +
                                    (folder / "out").string() + " 2> " + (folder / "err").string();
        const int status = std::system(command.c_str());
        Outcome run;
        // std::system returns a wait status, not the exit code, so the code has to be taken out of
        // it, and only after a normal exit.
        if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
        run.out = Read(folder / "out");
        run.err = Read(folder / "err");
        return run;
    }

    // Each test has its own fixture object and so its own folder; it holds the captured output and
    // files the test makes.
    TempFolder folder{"client_cli"};
};

TEST_F(ClientCommandLineTest, HelpAndVersionPrintOnStdoutAndExitZero) {
    // The last case asks for help after another option and its value, and help must still win.
    for (const char* flag : {"--help", "-h", "--data x --help"}) {
        const Outcome run = Client(flag);
        EXPECT_EQ(run.exitCode, 0) << flag;
        EXPECT_EQ(run.err, "") << flag;
        EXPECT_THAT(run.out, HasSubstr("usage: client [options]\n")) << flag;
        for (const char* option : {"--data DIR", "--content DIR", "--frames N", "--fps F", "--realtime",
                                   "--accept-update", "--sdk-answer M=JSON", "--version", "-h, --help"}) {
            // The line feed and two blanks in front and the blank behind tie the option to the
            // start of its own help line; a mention inside another option's text doesn't count.
            EXPECT_THAT(run.out, HasSubstr("\n  " + std::string(option) + " ")) << flag;
        }
    }
    const Outcome version = Client("--version");
    EXPECT_EQ(version.exitCode, 0);
    // The pattern has to match the whole output, so an extra line before or after the version
    // fails too.
    EXPECT_THAT(version.out, ::testing::MatchesRegex("client [0-9]+\\.[0-9]+\\.[0-9]+ \\([^)]+\\)\n"));
}

TEST_F(ClientCommandLineTest, RefusedArgumentsExitTwoWithTheReasonOnStderr) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the client starts.
    std::ofstream(folder / "a-file") << "not a folder";
    // The folder cases fail for different reasons: a path that is a plain file, a path below a
    // plain file, and /proc, where no folder can be made. The rates cover a value that is not
    // finite, one above zero but below 1, and one just over the limit of 1000.
    const struct {
        std::string arguments;
        std::string reason;
    } cases[] = {
        {"--bogus", "unknown argument: --bogus"},
        {"--data " + (folder / "a-file").string(), "--data takes a folder"},
        {"--data " + (folder / "a-file/data").string(), "cannot make " + (folder / "a-file/data/Persistent").string()},
        {"--data /proc/client-data", "--data /proc/client-data cannot be used: cannot make /proc/client-data/"},
        {"--content " + (folder / "missing").string(), "--content takes a folder"},
        {"--frames -1", "--frames takes a count"},
        {"--fps inf", "--fps takes a rate from 1 to 1000 frames a second, got inf"},
        {"--fps 1e-9", "--fps takes a rate from 1 to 1000 frames a second, got 1e-9"},
        {"--fps 1001", "--fps takes a rate from 1 to 1000 frames a second, got 1001"},
    };
    for (const auto& c : cases) {
        const Outcome run = Client(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_THAT(run.err, HasSubstr(c.reason)) << c.arguments;
        EXPECT_EQ(run.out, "") << c.arguments;
    }
}

// Until the game quits (--frames 0): a start that fails must end the run, with or
// without --accept-update. Errors reach stderr as well; plain log lines only stdout.
TEST_F(ClientCommandLineTest, AStartThatFailsEndsTheRunWithExitCodeOne) {
    const struct {
        const char* content;
        const char* mainScript;  // nullptr: no lua/main.lua at all
        const char* firstCause;  // what the last line of stderr names
    } cases[] = {
        {"no content", nullptr, "finds no content folder"},
        {"a main that does not load", "this is not Lua (", "error loading module 'main'"},
        {"a main that fails while it runs", "error('main.lua gives up')", "main:1: main.lua gives up"},
    };
    for (const auto& c : cases) {
        // The suffix brings its own leading blank, as it is appended straight to the content path.
        for (const char* accept : {"", " --accept-update"}) {
            const std::string label = std::string(c.content) + accept;
            const TempFolder content("client_content");
            // Without a script the content folder stays empty, which is the "no content" case.
            if (c.mainScript) {
                std::filesystem::create_directories(content / "lua");
                std::ofstream(content / "lua/main.lua") << c.mainScript;
            }
            const TempFolder data("client_data");
            const Outcome run =
                Client("--data " + data.path().string() + " --content " + content.path().string() + accept);
            EXPECT_EQ(run.exitCode, 1) << label << "\n" << run.out;
            EXPECT_THAT(run.err, HasSubstr("the game could not start")) << label;
            EXPECT_THAT(run.out, HasSubstr("the game could not start")) << label;
            EXPECT_THAT(run.out, HasSubstr("client: stopped after")) << label;
            EXPECT_THAT(run.err, Not(HasSubstr("client: stopped after"))) << label;
            // The search starts at the last character but one, to step over the line feed that
            // ends the text: in "a\nbc\n" it finds index 1 and yields "bc\n". With a single line
            // nothing is found, and npos + 1 wraps to 0, which takes the whole text.
            const std::string lastLine = run.err.substr(run.err.find_last_of('\n', run.err.size() - 2) + 1);
            EXPECT_THAT(lastLine, HasSubstr("the game could not start: the first error was: ")) << label;
            EXPECT_THAT(lastLine, HasSubstr(c.firstCause)) << label;
        }
    }
}

}  // namespace
