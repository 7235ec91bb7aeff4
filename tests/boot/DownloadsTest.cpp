/*
 * Checks the pieces a content update is made of: checksums, the download log, retried fetches, the
 * report of slow or failed fetches and the file writer. Fetches go to the fixture's server, which
 * is told beforehand how many replies to fail or stall; the tests then count requests and log
 * lines. Checksums are compared with a separate bitwise computation, so an error in the tested
 * code cannot confirm itself. The fetch report is shared state, reset where a new first failure
 * must be seen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "services/update/CRCLog.h"
#include "services/update/ContentFileWriter.h"
#include "services/update/DownloadBundleHelper.h"
#include "services/update/UpdateFetchReport.h"
#include "services/update/VersionLogs.h"
#include "tests/boot/UpdateFixture.h"

namespace game::boottest {
namespace {

using HotUpdateNet::DownloadBundleHelper;

// CRC-32/MPEG-2 by its definition, one bit at a time.
uint32_t ReferenceCrc(std::string_view bytes) {
    // The register starts with all bits set and gets no final inversion, so empty input returns
    // 0xFFFFFFFF.
    uint32_t crc = 0xFFFFFFFFu;
    // Reading the bytes as unsigned keeps values from 0x80 up from being sign-extended and
    // spilling ones into the upper bits.
    for (unsigned char b : bytes) {
        crc ^= uint32_t(b) << 24;
        for (int i = 0; i < 8; ++i) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

using DownloadsTest = UpdateTest;

TEST_F(DownloadsTest, EverySampleFileHasTheReferenceCrcThroughTheFileReadAndInItsCatalogue) {
    EXPECT_EQ(BM::VerifyHelper::GetCRC32("123456789"), 0x0376E6E7u);
    EXPECT_EQ(BM::VerifyHelper::GetCRC32(""), 0xFFFFFFFFu);
    const std::filesystem::path sample = std::filesystem::path(GAME_BINARY_DIR) / "content/StreamingAssets";
    int checked = 0;
    for (const char* package : {"OrginAsset", "OrginLua"}) {
        const VersionLogs logs = VersionLogs::Parse(ReadFile(sample / package / "VersionLogs.txt"));
        // An empty catalogue would skip the loop below and check nothing, so it fails here.
        ASSERT_FALSE(logs.files.empty()) << package;
        for (const VersionLogEntry& entry : logs.files) {
            const std::filesystem::path file = sample / package / entry.fileName;
            const uint32_t reference = ReferenceCrc(ReadFile(file));
            EXPECT_EQ(Await(BM::VerifyHelper::GetFileCRC32("file://" + file.string())), reference) << file;
            EXPECT_EQ(entry.crc, reference) << file;
            ++checked;
        }
    }
    EXPECT_GT(checked, 2);
    EXPECT_EQ(Await(BM::VerifyHelper::GetFileCRC32((root / "missing.ab").string())), 0u) << "unreadable gives 0";
}

TEST_F(DownloadsTest, TheDownloadLogKeepsTheLastWellFormedLineOfEachFile) {
    CRCLog::CRCTable table;
    // For a, the 5 is replaced by the later 6. The lines after that are dropped: two fields, no
    // number, a negative one, 4294967296, which is one more than 32 bits hold, a blank line and
    // one with four fields. The carriage return after b's line does no harm.
    CRCLog::Read("\na|5|x\nb|7|t\r\na|6|y\na|5\na|x|y\na|-1|z\na|4294967296|z\n   \nc|1|2|3\n", table);
    EXPECT_EQ(table, (CRCLog::CRCTable{{"a", 6}, {"b", 7}}));
    EXPECT_EQ(CRCLog::Line("a.bundle", 123, "T"), "a.bundle|123|T\n");
}

TEST_F(DownloadsTest, ADownloadTriesFiveTimesAndAnswersTheFirstBodyItAccepts) {
    server.SetFile("/f.ab", "payload");
    // Four failures use up attempts one to four and log a retry each; the fifth brings the body.
    server.FailNext("/f.ab", 4);
    EXPECT_EQ(Await(DownloadBundleHelper::DownloadDataByUrl(server.BaseUrl() + "/f.ab")), "payload");
    EXPECT_EQ(server.RequestCount("/f.ab"), 5);
    EXPECT_EQ(Logged("下载Bundle失败 重试", engine::LogType::Log), 4);

    server.ClearRequests();
    server.FailNext("/f.ab", 5);
    EXPECT_EQ(Await(DownloadBundleHelper::DownloadDataByUrl(server.BaseUrl() + "/f.ab")), std::nullopt);
    EXPECT_EQ(server.RequestCount("/f.ab"), 5) << "no sixth attempt";
    EXPECT_EQ(Logged("下载资源失败: " + server.BaseUrl() + "/f.ab"), 1);

    server.ClearRequests();
    int offered = 0;
    // The check refuses the first two bodies and accepts the third, so three requests are made
    // although the server answers properly each time.
    const auto refuseTwice = [&offered](const std::string&) { return ++offered > 2; };
    EXPECT_EQ(Await(DownloadBundleHelper::DownloadDataByUrl(server.BaseUrl() + "/f.ab", refuseTwice)), "payload");
    EXPECT_EQ(server.RequestCount("/f.ab"), 3) << "refused bytes are a failed attempt";

    server.SetFile("/empty.ab", "");
    // The empty body comes back as a present but empty value, distinct from the nullopt of a
    // failed download.
    EXPECT_EQ(Await(DownloadBundleHelper::DownloadData(server.BaseUrl() + "/empty.ab")), "") << "empty is a success";
}

TEST_F(DownloadsTest, AStalledAttemptFailsAtTheStallLimitAndTheNextAttemptFetchesTheFile) {
    const std::string payload(40000, 'p');
    server.SetFile("/stall.ab", payload);
    server.StallOnce("/stall.ab", 1);
    // The short limit lets the stalled first attempt fail quickly, so that the second can fetch
    // the whole file.
    HotUpdateAssetHelper::DownloadStallLimit = {1, 1};
    EXPECT_EQ(Await(DownloadBundleHelper::DownloadDataByUrl(server.BaseUrl() + "/stall.ab")), payload);
    EXPECT_EQ(server.RequestCount("/stall.ab"), 2);
    EXPECT_EQ(Logged("下载Bundle失败 重试", engine::LogType::Log), 1);
}

TEST_F(DownloadsTest, AFetchThatWaitsPastTheNoticeIsNamedOnceWithHowLongItMayStillTake) {
    // With a threshold of zero the first Tick already counts the fetch as slow.
    UpdateFetchReport::SlowAfter = std::chrono::seconds(0);
    const std::string url = server.BaseUrl() + "/slow.ab";
    {
        // On attempt 2 of 5, four attempts can still run, this one included; at 60 s each that
        // makes the 240 s in the message. The watch lasts until the block ends, and the Tick after
        // it finds nothing to name.
        const UpdateFetchReport::Watch watch(url, 2, 5);
        UpdateFetchReport::Tick();
        UpdateFetchReport::Tick();
        EXPECT_EQ(Logged("still waiting after 0 s for " + url +
                             " (attempt 2 of 5); an attempt gives up under 1 byte/s for 60 s, so this fetch ends "
                             "within 240 s more while nothing comes",
                         engine::LogType::Warning),
                  1);
    }
    UpdateFetchReport::Tick();
    EXPECT_EQ(Logged("still waiting", engine::LogType::Warning), 1) << "a fetch that ended is not named";
}

TEST_F(DownloadsTest, TheFirstFailedFetchIsKeptWithItsCause) {
    server.SetFile("/f.ab", "payload");
    const auto refuse = [](const std::string&) { return false; };
    EXPECT_EQ(Await(DownloadBundleHelper::DownloadDataByUrl(server.BaseUrl() + "/f.ab", refuse)), std::nullopt);
    EXPECT_EQ(UpdateFetchReport::FirstFailure(), server.BaseUrl() + "/f.ab: the reply is not the expected file");
    EXPECT_EQ(Await(DownloadBundleHelper::DownloadDataByUrl(server.BaseUrl() + "/missing.ab")), std::nullopt);
    EXPECT_EQ(UpdateFetchReport::FirstFailure(), server.BaseUrl() + "/f.ab: the reply is not the expected file")
        << "the first stays";

    const struct {
        std::string path;
        std::string cause;
    } cases[] = {
        {"/missing.ab", "the reply is not the expected file (HTTP/1.1 404 Not Found)"},
        {"/f.ab", "the server answered HTTP/1.1 500 Internal Server Error"},
    };
    // All five attempts of the second case need a failure. They are queued before the loop because
    // the first case asks for another path and uses none of them.
    server.FailNext("/f.ab", 5);
    for (const auto& c : cases) {
        // The first failure is kept until a reset, so without this the second case would read the
        // cause of the first.
        UpdateFetchReport::Reset();
        EXPECT_EQ(Await(DownloadBundleHelper::DownloadDataByUrl(server.BaseUrl() + c.path)), std::nullopt);
        EXPECT_EQ(UpdateFetchReport::FirstFailure(), server.BaseUrl() + c.path + ": " + c.cause);
    }
}

TEST_F(DownloadsTest, LargeFilesAreWrittenOnTheWriterThreadAndNoneIsLeftHalfWritten) {
    std::mt19937 rng(3);
    // The sizes sit on both sides of the limit: a file of exactly SyncWriteLimit bytes is finished
    // when Write returns, one byte more is still pending.
    for (size_t size : {ContentFileWriter::SyncWriteLimit, ContentFileWriter::SyncWriteLimit + 1}) {
        auto bytes = std::make_shared<std::string>(size, '\0');
        for (char& c : *bytes) c = static_cast<char>(rng());
        const std::filesystem::path path = root / ("file" + std::to_string(size));
        // An older file is already in place, so the write has to replace its content and not
        // merely create a file.
        WriteFile(path, "old copy");
        tasks::Task<bool> written = ContentFileWriter::Write(path.string(), bytes);
        EXPECT_EQ(written.IsCompleted(), size <= ContentFileWriter::SyncWriteLimit) << size;
        EXPECT_TRUE(Await(std::move(written)));
        EXPECT_EQ(ReadFile(path), *bytes);
        EXPECT_FALSE(std::filesystem::exists(path.string() + ContentFileWriter::TemporarySuffix));
    }
    // The parent folder does not exist, so the write fails: it returns false and logs one line.
    const std::filesystem::path nowhere = root / "no-such-folder/file.ab";
    EXPECT_FALSE(ContentFileWriter::WriteNow(nowhere.string(), "bytes"));
    EXPECT_EQ(Logged("ContentFileWriter: cannot write"), 1);
}

}  // namespace
}  // namespace game::boottest
