// The sample main in the client: the pre-login texts from the login web service,
// then the platform login, answered as the command line says.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gmock/gmock.h>

#include "tools/loopback/TestHttpServer.h"

namespace {

using ::testing::HasSubstr;

TEST(SampleMainTest, FetchesThePreLoginTextsThenLogsIn) {
    game::testsupport::TestHttpServer server;
    server.SetFile("/login/serverlist", R"([{"name":"一区"}])");
    server.SetFile("/login/loginnotice", "欢迎");
    server.SetFile("/login/chatList", "chat-1");
    // Leaves one of the four texts unanswered: the client must report that as failed, log in all
    // the same and exit with 0.
    server.Omit("/login/notice");
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("device-main-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    // Lies beside the data folder, not in it: the shell opens this file before the client starts,
    // when the folder has just been removed.
    const std::filesystem::path output = root.string() + ".out";

    // The single quotes keep the JSON whole through the shell. A client that hangs is ended by
    // timeout after 120 seconds with status 124, which the check for 0 catches.
    const std::string command = "GAME_LOGIN_URL=" + server.BaseUrl() + "/login/ timeout 120 " + CLIENT_EXECUTABLE +
                                " --data " + root.string() + " --content " GAME_SOURCE_DIR "/content" +
                                R"( --sdk-answer 'Login={"EventID":1,"uid":"77","token":"login-secret"}' > )" +
                                output.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove_all(root);
    std::filesystem::remove(output);

    // The exit status can be read only from a process that ended normally.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << text.str();
    EXPECT_THAT(text.str(), HasSubstr(R"(prelogin: server list: [{"name":"一区"}])"));
    EXPECT_THAT(text.str(), HasSubstr("prelogin: login notice: 欢迎"));
    EXPECT_THAT(text.str(), HasSubstr("prelogin: chat server list: chat-1"));
    EXPECT_THAT(text.str(), HasSubstr("prelogin: notice failed"));
    EXPECT_THAT(text.str(), HasSubstr("prelogin: logged in as 77 (ok)"));
    // The uid may be shown, the token may not.
    EXPECT_THAT(text.str(), ::testing::Not(HasSubstr("login-secret")));
    EXPECT_EQ(server.RequestCount("/login/serverlist"), 1);

    // An answer with no = and no JSON is refused with status 2.
    const int refused = std::system((std::string(CLIENT_EXECUTABLE) + " --sdk-answer Login > /dev/null 2>&1").c_str());
    ASSERT_TRUE(WIFEXITED(refused));
    EXPECT_EQ(WEXITSTATUS(refused), 2);
}

}  // namespace
