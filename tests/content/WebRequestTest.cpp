#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/engine/web/WebRequest.h"
#include "tests/content/ContentFixture.h"
#include "tools/loopback/TestHttpServer.h"

namespace {

using engine::WebRequest;
using game::testsupport::TestHttpServer;

class WebRequestTest : public ContentTest {
protected:
    // Sends the request and runs frames until it is done.
    void Run(WebRequest& request) {
        request.SendWebRequest();
        ASSERT_TRUE(PumpUntil([&] { return request.isDone(); }));
    }

    TestHttpServer server;
};

TEST_F(WebRequestTest, CompletesOnAFrameWithTheBody) {
    server.SetFile("/a.txt", "hello");
    WebRequest request(server.BaseUrl() + "/a.txt?a=1");
    int completions = 0;
    request.OnCompleted([&](WebRequest& done) {
        ++completions;
        EXPECT_EQ(done.text(), "hello");
    });
    request.SendWebRequest();
    EXPECT_FALSE(request.isDone()) << "completion waits for a frame";
    ASSERT_TRUE(PumpUntil([&] { return request.isDone(); }));
    EXPECT_EQ(request.result(), WebRequest::Result::Success);
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request.downloadProgress(), 1.0f);
}

// CTest runs the tests with no_proxy naming the loopback address: a proxy set in the
// environment (here one that refuses every connection) never carries the traffic.
TEST_F(WebRequestTest, AProxyInTheEnvironmentDoesNotCarryLoopbackRequests) {
    ::setenv("http_proxy", "http://127.0.0.1:1", 1);
    server.SetFile("/a.txt", "hello");
    WebRequest request(server.BaseUrl() + "/a.txt");
    Run(request);
    ::unsetenv("http_proxy");
    EXPECT_EQ(request.result(), WebRequest::Result::Success) << request.error();
    EXPECT_EQ(request.text(), "hello");
}

TEST_F(WebRequestTest, FailuresSayWhatWentWrong) {
    WebRequest missing(server.BaseUrl() + "/missing.txt");
    Run(missing);
    EXPECT_EQ(missing.result(), WebRequest::Result::ProtocolError);
    EXPECT_EQ(missing.responseCode(), 404);
    EXPECT_NE(missing.error().find("404"), std::string::npos) << missing.error();

    WebRequest refused("http://127.0.0.1:1/nothing");
    Run(refused);
    EXPECT_EQ(refused.result(), WebRequest::Result::ConnectionError);
    EXPECT_FALSE(refused.error().empty());
    EXPECT_EQ(refused.error().find("127.0.0.1"), std::string::npos) << "failure texts name no address";

    WebRequest noFile("file://" + (root / "absent.txt").string());
    Run(noFile);
    EXPECT_EQ(noFile.result(), WebRequest::Result::ConnectionError);
}

TEST_F(WebRequestTest, ReadsLocalFilesByFileAddressOrPlainPath) {
    WriteFile(root / "local.txt", "on disk");
    WriteFile(root / "empty.txt", "");
    const struct {
        std::string address;
        const char* text;
    } cases[] = {
        {"file://" + (root / "local.txt").string(), "on disk"},
        {(root / "local.txt").string(), "on disk"},
        {(root / "empty.txt").string(), ""},
    };
    for (const auto& c : cases) {
        WebRequest request(c.address);
        Run(request);
        EXPECT_TRUE(request.isSuccess()) << c.address;
        EXPECT_EQ(request.text(), c.text);
    }
    WebRequest folder(root.string());
    Run(folder);
    EXPECT_EQ(folder.result(), WebRequest::Result::ConnectionError);
}

TEST_F(WebRequestTest, AwaitingResumesOnTheFrameThatDeliversIt) {
    server.SetFile("/b.txt", "awaited");
    auto fetch = [](std::string url) -> tasks::Task<std::string> {
        WebRequest request(std::move(url));
        co_await request.SendWebRequest();
        co_return request.text();
    };
    EXPECT_EQ(Await(fetch(server.BaseUrl() + "/b.txt")), "awaited");
}

TEST_F(WebRequestTest, ResumedFileDownloadAsksForTheRestAndAppendsIt) {
    const std::string body(100000, 'x');
    server.SetFile("/big.bin", body);
    const auto target = (root / "big.bin").string();
    WriteFile(target, body.substr(0, 4096));

    WebRequest request(server.BaseUrl() + "/big.bin");
    request.SetDownloadFile(target, true);
    uint64_t reported = 0;
    request.SetProgressHandler([&](const WebRequest::Progress& progress) { reported += progress.step; });
    Run(request);
    ASSERT_TRUE(request.isSuccess()) << request.error();
    EXPECT_EQ(request.responseCode(), 206);
    EXPECT_EQ(ReadFile(target), body);
    EXPECT_EQ(reported, body.size() - 4096);
    EXPECT_EQ(server.Requests().back().range, "bytes=4096-");
}

TEST_F(WebRequestTest, AFailedAnswerNeverTouchesTheDownloadFile) {
    const auto target = (root / "kept.bin").string();
    WriteFile(target, "partial");
    const struct {
        std::string url;
        WebRequest::Result result;
    } cases[] = {
        {server.BaseUrl() + "/absent.bin", WebRequest::Result::ProtocolError},
        {"http://127.0.0.1:1/refused.bin", WebRequest::Result::ConnectionError},
    };
    for (const auto& c : cases) {
        WebRequest request(c.url);
        request.SetDownloadFile(target, true);
        Run(request);
        EXPECT_EQ(request.result(), c.result) << c.url;
        EXPECT_EQ(ReadFile(target), "partial") << c.url;
    }
}

TEST_F(WebRequestTest, ATransferThatStallsFailsAtTheStallLimit) {
    server.SetFile("/slow.bin", std::string(50000, 's'));
    // Only a byte: curl averages the speed over a few seconds.
    server.StallOnce("/slow.bin", 1);
    const auto target = (root / "slow.bin").string();
    WebRequest request(server.BaseUrl() + "/slow.bin");
    request.SetDownloadFile(target, true);
    request.SetStallLimit({1, 1});
    Run(request);
    EXPECT_EQ(request.result(), WebRequest::Result::ConnectionError);
    EXPECT_FALSE(request.error().empty());
    EXPECT_EQ(ReadFile(target), "s") << "what came stays for a resume";
}

TEST_F(WebRequestTest, TheServerCorruptsTruncatesAndFailsChosenFiles) {
    server.SetFile("/c.bin", "abc");
    server.SetFile("/t.bin", "abcdef");
    server.SetFile("/f.bin", "ok");
    server.Corrupt("/c.bin");
    server.Truncate("/t.bin", 2);
    server.FailNext("/f.bin", 2);
    const struct {
        const char* path;
        int64_t code;
        const char* text;
    } cases[] = {
        {"/c.bin", 200, "`cb"}, {"/t.bin", 200, "ab"}, {"/f.bin", 500, ""}, {"/f.bin", 500, ""}, {"/f.bin", 200, "ok"},
    };
    for (const auto& c : cases) {
        WebRequest request(server.BaseUrl() + c.path);
        Run(request);
        EXPECT_EQ(request.responseCode(), c.code) << c.path;
        if (c.code == 200) {
            EXPECT_EQ(request.text(), c.text) << c.path;
        }
    }
    EXPECT_EQ(server.RequestCount("/f.bin"), 3);
}

}  // namespace
