// The tools refuse what they cannot use, as the client does: exit code 2 and the
// reason on stderr, before they start serving or building anything.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace {

using game::testsupport::TempFolder;

TEST(ToolArgumentsTest, ArgumentsThatCannotBeUsedExitTwoWithTheReason) {
    const TempFolder folder("tool_arguments");
    std::ofstream(folder / "a-file") << "not a folder";
    const std::string out = (folder / "out").string();
    const struct {
        const char* tool;
        std::string arguments;
        const char* reason;
    } cases[] = {
        {DEVSERVER_EXECUTABLE, "--logic-port 70000",
         "--logic-port takes a port from 0 (any free one) to 65535, got 70000"},
        {DEVSERVER_EXECUTABLE, "--chat-port abc", "--chat-port takes a port"},
        {DEVSERVER_EXECUTABLE, "--battle-port -1", "--battle-port takes a port"},
        {DEVSERVER_EXECUTABLE, "--battle-port",
         "--battle-port takes a port from 0 (any free one) to 65535, got nothing"},
        {DEVSERVER_EXECUTABLE, "--web-port 1", "unknown argument: --web-port"},
        {BUNDLER_EXECUTABLE, "--out " + out + " --version abc", "--version takes a build number of 0 or more, got abc"},
        {BUNDLER_EXECUTABLE, "--out " + out + " --version -3", "--version takes a build number"},
        {CONTENTSERVER_EXECUTABLE, "--root " + (folder / "missing").string(), "there is no such folder"},
        {CONTENTSERVER_EXECUTABLE, "--root " + (folder / "a-file").string(), "it is not a folder"},
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.tool) + " " + c.arguments;
        const int status = std::system((label + " > /dev/null 2> " + (folder / "err").string()).c_str());
        ASSERT_TRUE(WIFEXITED(status)) << label;
        EXPECT_EQ(WEXITSTATUS(status), 2) << label;
        std::ifstream in(folder / "err");
        std::stringstream err;
        err << in.rdbuf();
        EXPECT_THAT(err.str(), ::testing::HasSubstr(c.reason)) << label;
    }
    EXPECT_FALSE(std::filesystem::exists(out));  // the bundler built nothing
}

}  // namespace
