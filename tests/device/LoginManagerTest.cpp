/*
 * Runs the login manager against a local HTTP server that serves the login texts, the object store
 * and the feature file. The fixture points the manager at that server, Login() routes the text
 * callbacks into the answers map, and Await advances frames until the expected answer or side
 * effect is there. Tests then compare three views of one request: what the callback received, what
 * the server saw and what was logged. Creating the manager already starts a request for the
 * feature file, so request counts depend on when Instance() is first called.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/NetworkReachability.h"
#include "services/platform/LoginManager.h"
#include "services/platform/OssManager.h"
#include "services/platform/SdkManager.h"
#include "tests/device/ServicesFixture.h"
#include "tests/support/WaitUntil.h"
#include "tools/loopback/TestHttpServer.h"

namespace {

using game::ELoginLoadWebType;
using game::LoginManager;
using game::testsupport::TestHttpServer;

// What a callback was last told; success starts as false, so a default entry never looks like a
// good answer.
struct Answer {
    std::string text;
    bool success = false;
};

class LoginManagerTest : public devicetest::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The server checks signatures with the same credentials the store client is given next.
        // If the two differed, the signed requests would be rejected.
        server.EnableObjectStore({"game-bucket", "key-id", "key-secret"});
        game::OssManager::Reconfigure(
            {server.BaseUrl(), "game-bucket", "key-id", "key-secret", server.BaseUrl() + "/cdn"});
        auto& channel = game::ChannelSetting::Instance();
        channel.channelKey = game::EChannelID::vostrel;
        // The key becomes part of file names: the object ServerUrl/7001.txt below and the feature
        // file both carry it.
        channel.AppKey = 7001;
        server.SetFile("/login/serverlist", R"([{"name":"一区","ip":"127.0.0.1"}])");
        server.SetFile("/login/notice", "维护公告");
        server.SetFile("/login/loginnotice", "登录公告");
        server.SetFile("/login/chatList", "chat-a;chat-b");
        server.PutObject("ServerUrl/7001.txt", "http://127.0.0.1:1/login/");
        server.PutObject("QQLink/QQLink.txt", "qq-group-link");
    }
    void TearDown() override {
        // The override is global, so a test that simulated a missing network would otherwise leave
        // the following tests offline.
        engine::DeviceNetwork::SetReachabilityOverride(std::nullopt);
        ServicesTest::TearDown();
    }

    LoginManager& Login() {
        LoginManager& login = LoginManager::Instance();
        // The address ends in a slash because the names of the single texts are appended to it
        // directly.
        login.SetServerURL(server.BaseUrl() + "/login/");
        const auto record = [this](ELoginLoadWebType kind) {
            // The kind is captured by value, giving each callback its own slot in answers. A
            // repeated answer overwrites the slot, so the size of the map counts kinds, not calls.
            return [this, kind](const std::string& text, bool success) { answers[kind] = {text, success}; };
        };
        login.LoadServerListCallBack = record(ELoginLoadWebType::ServerList);
        login.LoadMaintenanceNoticeCallBack = record(ELoginLoadWebType::MaintenanceNotice);
        login.LoadChatServerListCallBack = record(ELoginLoadWebType::ChatServerList);
        login.LoadLoginNoticeCallBack = record(ELoginLoadWebType::LoginNotice);
        login.LoadServerURLCallBack = record(ELoginLoadWebType::ServerURL);
        return login;
    }

    bool Await(const std::function<bool()>& condition) {
        return game::testsupport::WaitUntil([&] {
            // Frames are stepped inside the wait, so that answers handed over on a frame can
            // arrive while the test is polling.
            Frames(1);
            return condition();
        });
    }

    std::optional<TestHttpServer::Request> LastRequestTo(const std::string& path) const {
        std::optional<TestHttpServer::Request> last;
        for (const auto& request : server.Requests()) {
            // The path is compared without its query, whose values are in params. Later matches
            // replace earlier ones, and an empty result means the path was never requested.
            if (request.path == path) last = request;
        }
        return last;
    }

    // A member of the fixture, so it is still running while TearDown shuts the services down.
    TestHttpServer server;
    std::map<ELoginLoadWebType, Answer> answers;
};

TEST_F(LoginManagerTest, TextsOfTheLoginServiceReachTheirCallbacks) {
    LoginManager& login = Login();
    for (auto kind : {ELoginLoadWebType::ServerList, ELoginLoadWebType::MaintenanceNotice,
                      ELoginLoadWebType::ChatServerList, ELoginLoadWebType::LoginNotice}) {
        login.LoadInfo(kind);
    }
    // Five callbacks are installed but four texts requested, so four entries mean that everything
    // asked for has come in.
    ASSERT_TRUE(Await([&] { return answers.size() == 4; }));
    EXPECT_EQ(answers[ELoginLoadWebType::ServerList].text, R"([{"name":"一区","ip":"127.0.0.1"}])");
    EXPECT_TRUE(answers[ELoginLoadWebType::ServerList].success);
    EXPECT_EQ(answers[ELoginLoadWebType::MaintenanceNotice].text, "维护公告");
    EXPECT_EQ(answers[ELoginLoadWebType::LoginNotice].text, "登录公告");
    EXPECT_EQ(answers[ELoginLoadWebType::ChatServerList].text, "chat-a;chat-b");
    EXPECT_EQ(LastRequestTo("/login/serverlist")->params.at("channel"), "vostrel");
    // No one has logged in, yet the account parameter is still sent, with an empty value.
    EXPECT_EQ(LastRequestTo("/login/serverlist")->params.at("account"), "");
    EXPECT_EQ(LastRequestTo("/login/notice")->params.at("channel"), "vostrel");
    // The chat list differs from the other addresses in having no query at all.
    EXPECT_TRUE(LastRequestTo("/login/chatList")->params.empty());
    EXPECT_TRUE(AnyLineContains("LoadInfoFromWeb   ServerList    " + server.BaseUrl() +
                                "/login/serverlist?channel=vostrel&account="));
}

TEST_F(LoginManagerTest, QueryValuesAreEscaped) {
    LoginManager& login = Login();
    // Holds a space, the query separators & and =, a slash and a character of three UTF-8 bytes.
    // Unescaped, the & would cut the account short and start a parameter named x.
    game::SdkManager::Instance().LoginUid = "12 3&x=y/中";
    EXPECT_EQ(login.GetURLByLoadType(ELoginLoadWebType::ServerList),
              server.BaseUrl() + "/login/serverlist?channel=vostrel&account=12%203%26x%3Dy%2F%E4%B8%AD");
    login.LoadInfo(ELoginLoadWebType::ServerList);
    ASSERT_TRUE(Await([&] { return answers.contains(ELoginLoadWebType::ServerList); }));
    // The server decodes the query, so getting the original text back proves the escaping in both
    // directions.
    EXPECT_EQ(LastRequestTo("/login/serverlist")->params.at("account"), "12 3&x=y/中");
    EXPECT_EQ(login.GetURLByLoadType(ELoginLoadWebType::None), "");
    // Letters and digits alone pass unchanged; even - _ . and ~, which URLs allow as they are,
    // come out as percent codes.
    EXPECT_EQ(LoginManager::EscapeQueryValue("aZ09-_.~"), "aZ09%2D%5F%2E%7E");
}

TEST_F(LoginManagerTest, FailuresAnswerEmptyAndFalseAfterTheirErrorLine) {
    LoginManager& login = Login();
    server.Omit("/login/notice");
    login.LoadInfo(ELoginLoadWebType::MaintenanceNotice);
    ASSERT_TRUE(Await([&] { return answers.contains(ELoginLoadWebType::MaintenanceNotice); }));
    EXPECT_EQ(answers[ELoginLoadWebType::MaintenanceNotice].text, "");
    // The flag is what separates a failed load from a text that is really empty.
    EXPECT_FALSE(answers[ELoginLoadWebType::MaintenanceNotice].success);
    EXPECT_EQ(Count("LoadInfoFromWeb failed " + server.BaseUrl() + "/login/notice?channel=vostrel"), 1);

    // None requests the empty address, logs its failure and answers nobody.
    logged.clear();
    login.LoadInfo(ELoginLoadWebType::None);
    ASSERT_TRUE(Await([&] { return AnyLineContains("LoadInfoFromWeb failed "); }));
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(LoginManagerTest, ObjectStoreTextsComeSignedAndAreLoggedWithoutTheStoreAddress) {
    LoginManager& login = Login();
    login.LoadInfo(ELoginLoadWebType::ServerURL);
    // Optionals keep "not answered yet" apart from "answered with an empty text", which is exactly
    // what the invite link returns.
    std::optional<std::string> qq;
    std::optional<std::string> invite;
    login.GetQQLinkUrl([&](const std::string& text) { qq = text; });
    login.GetInviteLinkUrl([&](const std::string& text) { invite = text; });
    ASSERT_TRUE(Await([&] { return answers.contains(ELoginLoadWebType::ServerURL) && qq && invite; }));
    EXPECT_EQ(answers[ELoginLoadWebType::ServerURL].text, "http://127.0.0.1:1/login/");
    EXPECT_EQ(*qq, "qq-group-link");
    EXPECT_EQ(*invite, "");  // no such object: silently empty
    // A missing object and a refused signature could both end in an empty text; zero rejections
    // rule out the second.
    EXPECT_EQ(server.RejectedRequests(), 0);
    // The line names the object by its key after an oss: prefix, where the login texts are logged
    // with their full address.
    EXPECT_TRUE(AnyLineContains("LoadInfoFromWeb   ServerURL    oss:ServerUrl/7001.txt"));
    EXPECT_EQ(Count("Signature"), 0);
    // Signed addresses carry the key id and a signature, so finding neither word shows that no
    // such address was logged.
    EXPECT_EQ(Count("key-id"), 0);
}

TEST_F(LoginManagerTest, TheFeatureFileSwitchesTheLoginEntries) {
    struct Case {
        const char* text;
        // The expected value of showSusWindow, which the showExit entry of the file controls.
        bool showExit;
        bool showGift;
    };
    // Entries are name|value pairs separated by semicolons. An entry that is absent counts as
    // false: the first text does not mention showExit, and the last names neither switch.
    for (const Case& c : {Case{"showGift|true", false, true}, Case{"showExit|true;showGift|false", true, false},
                          Case{"nothing", false, false}}) {
        server.SetFile("/cdn/Feature/7001.txt", c.text);
        game::SdkManager& sdk = game::SdkManager::Instance();
        // Both switches start at the opposite of what is expected, so the wait can end only after
        // the file has really been applied.
        sdk.showSusWindow = !c.showExit;
        sdk.showGiftCode = !c.showGift;
        const int before = server.RequestCount("/cdn/Feature/7001.txt");
        LoginManager::Instance();  // created: the check starts
        ASSERT_TRUE(Await([&] { return sdk.showGiftCode == c.showGift && sdk.showSusWindow == c.showExit; })) << c.text;
        EXPECT_EQ(server.RequestCount("/cdn/Feature/7001.txt"), before + 1);
        // The check runs when the manager is created, so it has to be destroyed for the next case
        // to trigger a new one.
        LoginManager::Instance().DestroyInstance();
    }

    // A missing feature file leaves the switches alone, without a line.
    server.Omit("/cdn/Feature/7001.txt");
    game::SdkManager& sdk = game::SdkManager::Instance();
    sdk.showSusWindow = false;
    // A file without entries would turn this off, so its staying true distinguishes a missing file
    // from an empty one.
    sdk.showGiftCode = true;
    logged.clear();
    LoginManager::Instance();
    // The three cases made one request each, so a fourth belongs to the missing file. The frames
    // after it give the failed answer time to be processed.
    ASSERT_TRUE(Await([&] { return server.RequestCount("/cdn/Feature/7001.txt") > 3; }));
    Frames(5);
    EXPECT_FALSE(sdk.showSusWindow);
    EXPECT_TRUE(sdk.showGiftCode);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(LoginManagerTest, CheckNetAnswersAtOnceOrAfterShowingTheNoNetworkPop) {
    LoginManager& login = Login();
    std::vector<bool> answered;
    engine::DeviceNetwork::SetReachabilityOverride(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    tasks::Forget(login.CheckNet([&](bool ok) { answered.push_back(ok); }));
    // Checked without stepping a frame: the callback has already run by the time CheckNet returns
    // its task.
    EXPECT_EQ(answered, std::vector<bool>{true});

    std::optional<game::CommonPopRequest> shown;
    // Takes the place of the real dialog: it keeps the request for inspection and reports
    // completion at once.
    LoginManager::SetCommonPopOpener([&shown](game::CommonPopRequest request) -> tasks::Task<> {
        shown = std::move(request);
        return tasks::CompletedTask();
    });
    engine::DeviceNetwork::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    tasks::Forget(login.CheckNet([&](bool ok) { answered.push_back(ok); }));
    EXPECT_EQ(answered, (std::vector<bool>{true, false}));
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->templatePath, "UI/Prefabs/common/commonPop1.prefab");
    EXPECT_FALSE(shown->showCancel);
    // Showing the dialog must not quit by itself; the application is asked to quit when the
    // confirm action runs.
    EXPECT_FALSE(engine::Application::quitRequested());
    shown->confirmAction();
    EXPECT_TRUE(engine::Application::quitRequested());
    // The opener refers to the local variable shown, so it has to be removed before this test
    // returns.
    LoginManager::SetCommonPopOpener({});
}

}  // namespace
