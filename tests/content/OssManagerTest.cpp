#include <gtest/gtest.h>

#include <filesystem>

#include <fmt/format.h>

#include "platform/engine/web/WebRequest.h"
#include "services/platform/OssManager.h"
#include "services/update/HotUpdateAssetHelper.h"
#include "tests/content/ContentFixture.h"
#include "tools/loopback/TestHttpServer.h"

namespace {

using game::HotUpdateAssetHelper;
using game::OssManager;
using game::OssSettings;
using game::testsupport::TestHttpServer;

constexpr const char* kKeyId = "K1d2e3f4a5b6c7d8e9f0a1b2";
constexpr const char* kSecret = "S0m3S3cr3tTh1rtyCh4r4ct3rsL0ng";

class OssManagerTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        server.EnableObjectStore({"game-bucket", kKeyId, kSecret});
        settings = {server.BaseUrl(), "game-bucket", kKeyId, kSecret, server.BaseUrl() + "/cdn"};
    }

    // No log line ever names the endpoint or a credential.
    void TearDown() override {
        EXPECT_FALSE(AnyLogHolds(kSecret));
        EXPECT_FALSE(AnyLogHolds(kKeyId));
        EXPECT_FALSE(AnyLogHolds(server.BaseUrl()));
        ContentTest::TearDown();
    }

    TestHttpServer server;
    OssSettings settings;
};

TEST_F(OssManagerTest, ListsAFolderInPagesOfAHundred) {
    for (int i = 0; i < 250; ++i) server.PutObject(fmt::format("logs/day/{0:03}.txt", i), "x");
    server.PutObject("logs/other.txt", "x");
    OssManager oss(settings);
    server.ClearRequests();
    const std::vector<std::string> keys = oss.ListObject("logs", "day");
    ASSERT_EQ(keys.size(), 250u);
    EXPECT_EQ(keys.front(), "logs/day/000.txt");
    EXPECT_EQ(keys.back(), "logs/day/249.txt");
    ASSERT_EQ(server.Requests().size(), 3u);
    EXPECT_EQ(server.Requests()[1].params.at("marker"), "logs/day/099.txt");
}

TEST_F(OssManagerTest, ExistenceMetadataAndReads) {
    server.PutObject("cfg/ServerUrl/1.txt", "addr=1\n");
    OssManager oss(settings);
    EXPECT_TRUE(oss.DoesFileExist("cfg/ServerUrl/1.txt"));
    EXPECT_FALSE(oss.DoesFileExist("cfg/none.txt"));
    EXPECT_EQ(oss.GetFileLength("cfg/ServerUrl/1.txt"), 7);
    EXPECT_EQ(oss.GetFileMD5("cfg/ServerUrl/1.txt").size(), 24u) << "base64 of 16 bytes";
    EXPECT_EQ(oss.GetString("cfg/ServerUrl/1.txt", 2, 4), "dr=");
    EXPECT_EQ(oss.GetString("cfg/ServerUrl/1.txt", 5, -1), "1\n");

    std::string text = "stale";
    EXPECT_TRUE(oss.ReadText("cfg/ServerUrl/1.txt", text));
    EXPECT_EQ(text, "addr=1\n");
    EXPECT_FALSE(oss.ReadText("cfg/none.txt", text));
    EXPECT_EQ(text, "");
    EXPECT_EQ(Errors(), 0) << "a missing object is no error";

    EXPECT_EQ(oss.GetFileLength("cfg/none.txt"), 0);
    EXPECT_EQ(Logged("GetObjectMetadata failed:"), 1);
}

TEST_F(OssManagerTest, UploadsAppendsOnceAndDeletes) {
    OssManager oss(settings);
    WriteFile(root / "up.txt", "uploaded");
    oss.UploadFile("dir/up.txt", (root / "up.txt").string());
    EXPECT_EQ(server.GetObject("dir/up.txt"), "uploaded");

    oss.AppendString("ver/list.txt", "1.0.3");
    oss.AppendString("ver/list.txt", "1.0.3");
    oss.AppendString("ver/list.txt", "1.0.4");
    EXPECT_EQ(server.GetObject("ver/list.txt"), "1.0.3\n1.0.4\n");
    EXPECT_EQ(Logged("OSS最新版本号一致", engine::LogType::Log), 1);
    EXPECT_FALSE(std::filesystem::exists(engine::Application::temporaryCachePath() + "/temp_append_file.txt"));

    oss.DoAppend("dir/up.txt", "more");
    EXPECT_EQ(Logged("AppendObject failed with error info:"), 1) << "a put object is not appendable";

    oss.DeleteOssFile("dir/up.txt");
    EXPECT_FALSE(server.GetObject("dir/up.txt"));
    oss.DeleteOssFile("dir/up.txt");
    EXPECT_EQ(Logged("Oss上不存在此文件！  dir/up.txt"), 1);

    server.PutObject("old/a.txt", "a");
    server.PutObject("old/b/c.txt", "c");
    oss.DeleteOssFile("old");
    EXPECT_EQ(server.ObjectKeys(), std::vector<std::string>{"ver/list.txt"});
    oss.DeleteOssFile("old");
    EXPECT_EQ(Logged("Oss上不存在此路径old"), 1);
}

TEST_F(OssManagerTest, DownloadsObjectsBelowTheLocalFolderAndRefusesKeysThatLeaveIt) {
    server.PutObject("pack/a/b.txt", "ab");
    server.PutObject("pack/c.txt", "c");
    server.PutObject("../escape.txt", "no");
    OssManager oss(settings);
    const std::string local = (root / "down").string();
    std::filesystem::create_directories(local);
    oss.DownFileInfo("pack", local);
    EXPECT_EQ(ReadFile(root / "down/pack/a/b.txt"), "ab");
    EXPECT_EQ(ReadFile(root / "down/pack/c.txt"), "c");

    EXPECT_FALSE(oss.DownloadFile("../escape.txt", local));
    EXPECT_FALSE(std::filesystem::exists(root / "escape.txt"));
    EXPECT_EQ(Logged("refused"), 1);
    EXPECT_FALSE(oss.DownloadFile("pack/none.txt", local));
    EXPECT_EQ(Logged("Oss上不存在此文件！  pack/none.txt"), 1);

    OssManager::CreateLocalDir("../up/x.txt", local);
    EXPECT_FALSE(std::filesystem::exists(root / "up"));
    EXPECT_EQ(Logged("refused"), 2);
}

TEST_F(OssManagerTest, AnAsyncDownloadThatCannotStartFailsAndIsNotKeptByTheClient) {
    WriteFile(root / "plain", "a file, not a folder");
    OssManager oss(settings);
    auto download = oss.DownloadFileAsync("a.txt", (root / "plain/a.txt").string(), {}, {});
    EXPECT_TRUE(download->IsError());
    EXPECT_EQ(download->ErrorMessage().front(), "Start");
    const std::weak_ptr<OssManager::GetObject> watched = download;
    download.reset();
    EXPECT_TRUE(watched.expired());
}

TEST_F(OssManagerTest, AsyncDownloadCutInTheMiddleResumesFromThePartialFile) {
    std::string body;
    for (int i = 0; i < 300000; ++i) body.push_back(static_cast<char>('a' + i % 26));
    server.PutObject("big/data.bin", body);
    server.CutOnce("/game-bucket/big/data.bin", 120000);
    OssManager oss(settings);
    const std::string local = (root / "dl/data.bin").string();

    auto first = oss.DownloadFileAsync("big/data.bin", local, {}, {});
    ASSERT_TRUE(PumpUntil([&] { return first->IsComplete() || first->IsError(); }));
    ASSERT_TRUE(first->IsError());
    EXPECT_EQ(first->ErrorMessage().at(first->ErrorMessage().size() - 2), "GetObjectCallback");
    EXPECT_EQ(first->BackUpPath, local + ".download");
    const std::string partial = ReadFile(first->BackUpPath);
    ASSERT_GT(partial.size(), 0u);
    EXPECT_EQ(partial, body.substr(0, partial.size()));

    int progressCalls = 0;
    int completions = 0;
    auto second = oss.DownloadFileAsync(
        "big/data.bin", local, [&](OssManager::GetObject&) { ++progressCalls; },
        [&](OssManager::GetObject& done) {
            ++completions;
            EXPECT_TRUE(done.IsComplete());
        });
    ASSERT_TRUE(PumpUntil([&] { return second->IsComplete() || second->IsError(); }));
    ASSERT_TRUE(second->IsComplete()) << (second->ErrorMessage().empty() ? "" : second->ErrorMessage().back());
    EXPECT_EQ(server.Requests().back().range, fmt::format("bytes={0}-", partial.size()));
    EXPECT_EQ(ReadFile(local), body);
    EXPECT_FALSE(std::filesystem::exists(local + ".download"));
    EXPECT_EQ(completions, 1);
    EXPECT_GE(progressCalls, 1);
    EXPECT_EQ(second->ProgressArgs().TransferredBytes, static_cast<int64_t>(body.size() - partial.size()));
    EXPECT_NE(second->ErrorMessage().front().find("OnProgressHandler PercentDone="), std::string::npos);
}

TEST_F(OssManagerTest, APartialFileTheServerRefusesToContinueIsCompleteOnlyAtTheObjectsLength) {
    const std::string body = "the whole object";
    server.PutObject("part/obj.bin", body);
    const struct {
        const char* name;
        std::string partial;
        std::vector<std::string> ranges;  // of the GETs sent
    } cases[] = {
        {"already whole", body, {"bytes=16-"}},
        {"longer than the object", body + " and a stale tail", {"bytes=33-", ""}},
    };
    OssManager oss(settings);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string local = (root / "part" / c.name).string();
        WriteFile(local + ".download", c.partial);
        server.ClearRequests();
        auto download = oss.DownloadFileAsync("part/obj.bin", local, {}, {});
        ASSERT_TRUE(PumpUntil([&] { return download->IsComplete() || download->IsError(); }));
        EXPECT_TRUE(download->IsComplete()) << (download->IsError() ? download->ErrorMessage().back() : "");
        EXPECT_EQ(ReadFile(local), body);
        EXPECT_FALSE(std::filesystem::exists(local + ".download"));
        std::vector<std::string> ranges;
        for (const auto& request : server.Requests()) ranges.push_back(request.range);
        EXPECT_EQ(ranges, c.ranges);
    }
}

TEST_F(OssManagerTest, ASecondDownloadToTheSamePathWaitsForTheFirstToEnd) {
    const std::string first(200000, 'a');
    const std::string second(150000, 'b');
    server.PutObject("one.bin", first);
    server.PutObject("other.bin", second);
    HotUpdateAssetHelper::DownloadStallLimit = {1, 1};
    const struct {
        const char* name;
        const char* secondKey;
        const std::string& secondBytes;
        const char* secondRange;
    } cases[] = {
        {"same object", "one.bin", first, "bytes=1-"},
        {"another object", "other.bin", second, ""},
    };
    OssManager oss(settings);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string local = (root / "same" / c.name / "file.bin").string();
        const std::string spelledOtherwise = (root / "same" / c.name / "." / "file.bin").string();
        server.ClearRequests();
        // The first sends a byte and stalls, so the two would overlap if both ran.
        server.StallOnce("/game-bucket/one.bin", 1);
        auto one = oss.DownloadFileAsync("one.bin", local, {}, {});
        auto two = oss.DownloadFileAsync(c.secondKey, spelledOtherwise, {}, {});
        const auto ended = [](const auto& download) { return download->IsComplete() || download->IsError(); };
        ASSERT_TRUE(PumpUntil([&] { return ended(one) && ended(two); }));
        EXPECT_TRUE(one->IsError()) << "the stalled one fails";
        EXPECT_TRUE(two->IsComplete()) << (two->IsError() ? two->ErrorMessage().back() : "");
        EXPECT_TRUE(ReadFile(local) == c.secondBytes) << "the file holds the second object whole";
        EXPECT_FALSE(std::filesystem::exists(local + ".download"));
        ASSERT_EQ(server.Requests().size(), 2u);
        EXPECT_EQ(server.Requests()[1].range, c.secondRange);
    }
}

TEST_F(OssManagerTest, TheServerRefusesAWrongSignature) {
    server.PutObject("a.txt", "a");
    OssSettings wrong = settings;
    wrong.accessKeySecret = "WrongSecretWrongSecretWrongSec";
    OssManager oss(wrong);
    EXPECT_FALSE(oss.DoesFileExist("a.txt"));
    EXPECT_EQ(oss.ListObject("", "").size(), 0u);
    EXPECT_EQ(server.RejectedRequests(), 2);
    EXPECT_EQ(Logged("List Object failed. "), 1);
    EXPECT_EQ(Logged("403"), 2);
}

TEST_F(OssManagerTest, PresignedAddressesCarryTheirSignature) {
    server.PutObject("links/l.txt", "link");
    OssManager oss(settings);
    const std::string address = oss.GetAliyunOssUrl("links\\l.txt");

    engine::WebRequest good(address);
    good.SendWebRequest();
    ASSERT_TRUE(PumpUntil([&] { return good.isDone(); }));
    EXPECT_EQ(good.text(), "link");

    engine::WebRequest tampered(address.substr(0, address.size() - 4) + "AAAA");
    tampered.SendWebRequest();
    ASSERT_TRUE(PumpUntil([&] { return tampered.isDone(); }));
    EXPECT_EQ(tampered.responseCode(), 403);
}

TEST_F(OssManagerTest, FilesAndFoldersAreToldApartByAnExtension) {
    for (const char* file : {"a/b.txt", "b.txt", "a\\b.c", "a/.hidden"}) EXPECT_TRUE(OssManager::CheckIsOneFile(file));
    for (const char* folder : {"a/b", "a.b/c", "a/b.", ""}) EXPECT_FALSE(OssManager::CheckIsOneFile(folder));
}

}  // namespace
