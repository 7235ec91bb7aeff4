/*
 * Runs the updater against a loopback content server and compares what it lists, downloads and
 * leaves on disk with the files each test has put in place. A test writes the packaged content,
 * serves the remote content and makes an updater. Then Start() drives a whole update through its
 * game events, or Check() runs the compare alone and returns its record. Recorded events, request
 * counts and log lines pile up on the shared fixture, so tests with several rounds reset them or
 * look at the increase. Other tests corrupt, cut, omit or rewrite served files and check what a
 * failed update leaves behind.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "services/update/CRCLog.h"
#include "tests/boot/UpdateFixture.h"

namespace game::boottest {
namespace {

// The order matters to the check progress: OrginAsset comes first of two and so fills the range
// from 0 to 0.5.
const std::vector<std::string> kPackages = {"OrginAsset", "OrginLua"};
const Files kLua = {{"orginlua@assets@luatemp.ab", "lua v1"}};

// Start() and Check() differ in what they touch: Start() goes through Init() and may copy packaged
// content and download, while Check() stops at the list of needed files. Both wait for their
// result, so a test can read files and events right after them.
class ResourceUpdateTest : public UpdateTest {
protected:
    // A start in the Build mode up to its end or its question, answering the question
    // with "update" when `accept`.
    void Start(Updater& updater, bool accept = true) {
        // Ended() looks at the recorded events, so a finish or failure left over from an earlier
        // start would end the wait below at once.
        events = {};
        Await(updater.Init());
        // A failed ASSERT returns from this helper only and the calling test goes on, so a test
        // still has to check the last state or hotUpdateFinish itself.
        ASSERT_TRUE(PumpUntil([this] { return Ended(); }));
        // With nothing to download the question does not come, and there is nothing to click.
        if (accept && events.states.back() == EUpdaterState::NeedUpdateRes) {
            updater.OnClickUpdateBtn();
            // Ended() would not do here: right after the click the last recorded state can still
            // be NeedUpdateRes, which Ended() takes for an end.
            ASSERT_TRUE(PumpUntil(
                [this] { return events.hotUpdateFinish > 0 || events.states.back() == EUpdaterState::UpdateFailed; }));
        }
    }

    // The compare step alone, with no question and no download. The updater's Init() is not called
    // here, so HotUpdateAssetHelper is set up and its version info read first. Called after a
    // Start(), it shows what the next start would find.
    Updater::Record Check(Updater& updater, bool verifyFiles = false) {
        HotUpdateAssetHelper::Init();
        Await(HotUpdateAssetHelper::InitVersionInfo());
        return Await(updater.CheckAllBundlePackageUpdate(kPackages, verifyFiles));
    }

    // The names the record lists for one package. A package without an entry gives an empty
    // vector, just like an entry without files, so empty means that nothing of it is to be
    // downloaded.
    static std::vector<std::string> Listed(const UpdateBundleDataInfo& record, const std::string& package) {
        std::vector<std::string> names;
        if (const auto* list = record.PackageNeedUpdateBundlesInfos.Find(package)) {
            for (const auto& [name, info] : *list) names.push_back(name);
        }
        // Sorted, so that an expectation can be written in alphabetical order whatever the order
        // of the record's own list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // OrginAsset goes from `packaged` (version 1) to `remote` (version 2); OrginLua is
    // the same everywhere.
    void AssetPackageChanges(const Files& packaged, const Files& remote) {
        WritePackaged("OrginAsset", packaged);
        WritePackaged("OrginLua", kLua);
        Serve("OrginAsset", remote);
        // Serve() defaults to version 2, so the 1 is needed to match the packaged version.
        Serve("OrginLua", kLua, 1);
    }

    std::string DownloadLog(std::string_view package) { return ReadFile(Downloaded(package) / "CRCLog.txt"); }
};

TEST_F(ResourceUpdateTest, EqualContentNeedsNoUpdateAndClosesTheDownloadLogs) {
    SameEverywhere({{"a.ab", "A"}, {"b.ab", "B"}}, kLua);
    Updater& updater = MakeUpdater();
    // No start has run yet, so the download folders hold no content and the compare works on the
    // packaged files.
    const Updater::Record record = Check(updater);
    EXPECT_FALSE(record->NeedUpdate);
    EXPECT_EQ(record->NeedDownLoadBundleCount, 0);
    EXPECT_EQ(record->PackageCRCFile.Count(), 0) << "writers closed at the end of the check";
    // The pair is the local version followed by the remote one.
    EXPECT_EQ(record->PackageToVersion.At("OrginAsset"), (UpdateBundleDataInfo::VersionPair{1, 1}));
    EXPECT_EQ(DownloadLog("OrginAsset"), "\n") << "a new log holds one empty line";

    // The same updater now goes through a whole start, which has to finish without asking.
    Start(updater);
    EXPECT_EQ(events.hotUpdateFinish, 1);
    EXPECT_EQ(std::count(events.states.begin(), events.states.end(), EUpdaterState::NeedUpdateRes), 0);
}

TEST_F(ResourceUpdateTest, AChangedFileIsListedDownloadedVerifiedAndRecordedAndTheCataloguesFollow) {
    const Files packaged = {{"a.ab", "A1"}, {"b.ab", "B1"}};
    const Files remote = {{"a.ab", "A1"}, {"b.ab", "B2 is longer"}};
    AssetPackageChanges(packaged, remote);
    Updater& updater = MakeUpdater();

    Start(updater, false);
    ASSERT_EQ(events.states.back(), EUpdaterState::NeedUpdateRes);
    const auto& record = *updater.PackageUpdateInfo();
    EXPECT_EQ(Listed(record, "OrginAsset"), std::vector<std::string>{"b.ab"});
    // "B2 is longer" has 12 bytes. Only listed files count, so the 2 bytes of the unchanged a.ab
    // are not in the sum, and the notice below shows the same 12 as a size text.
    EXPECT_EQ(record.NeedUpdateSize, 12);
    EXPECT_TRUE(updater.m_ResUpdateNoticeGo->activeSelf());
    EXPECT_EQ(updater.m_ResUpdateNoticeContent->text(), "发现12.00B的资源更新,请手动更新进行游戏");

    updater.OnClickUpdateBtn();
    ASSERT_TRUE(PumpUntil([this] { return events.hotUpdateFinish > 0; }));
    EXPECT_EQ(ReadFile(Downloaded("OrginAsset") / "b.ab"), "B2 is longer");
    EXPECT_FALSE(std::filesystem::exists(Downloaded("OrginAsset") / "b.ab.download"));
    const std::string crc = std::to_string(BM::VerifyHelper::GetCRC32("B2 is longer"));
    // The empty first line comes from the new log; the download adds one line with the CRC of the
    // new bytes and the UpdateTime of the record that asked for it.
    EXPECT_EQ(DownloadLog("OrginAsset"), "\nb.ab|" + crc + "|" + record.UpdateTime + "\n");
    // One listed file, so its completion takes the progress to 1 in a single step.
    EXPECT_EQ(events.downloadProgress, std::vector<float>{1.0f});
    // Each catalogue lands on disk with one line feed added. The served version file ends in a
    // line feed already and so has two, while the other three are served without one.
    EXPECT_EQ(ReadFile(Downloaded("OrginAsset") / "VersionLogs.txt"), VersionLogsOf(remote, 2) + "\n");
    for (const char* catalogue : {"FileLogs.txt", "GroupLogs.txt", "DependLogs.txt"}) {
        EXPECT_EQ(ReadFile(Downloaded("OrginAsset") / catalogue), "<OrginAsset v2|" + std::string(catalogue) + ">\n");
    }

    const Updater::Record again = Check(updater);
    EXPECT_FALSE(again->NeedUpdate) << "the next start finds nothing to download";
}

TEST_F(ResourceUpdateTest, ThreeDownloadsReportProgressUpToOne) {
    const Files remote = {{"a.ab", "A2"}, {"b.ab", "B2"}, {"c.ab", "C2"}};
    AssetPackageChanges({{"a.ab", "A1"}, {"b.ab", "B1"}, {"c.ab", "C1"}}, remote);
    Updater& updater = MakeUpdater();
    Start(updater);
    ASSERT_EQ(events.hotUpdateFinish, 1);
    // One report for each finished file, as a share of the three listed.
    EXPECT_EQ(events.downloadProgress, (std::vector<float>{1.0f / 3, 2.0f / 3, 1.0f}));
    for (const auto& [name, bytes] : remote) EXPECT_EQ(ReadFile(Downloaded("OrginAsset") / name), bytes);
}

TEST_F(ResourceUpdateTest, TheStartUpCompareTrustsTheRecordsAndListsOnlyWhatDiffers) {
    // "gone.ab" was downloaded (recorded with the remote CRC) and then deleted by hand;
    // "same.ab" is the packaged copy the server still has; "fresh.ab" is new.
    WritePackaged("OrginAsset", {{"current.ab", "C"}, {"gone.ab", "G1"}, {"same.ab", "S"}}, 2);
    // The recorded CRC is that of "G2", the served bytes, so by the records gone.ab is current. It
    // is listed all the same, because the download folder has no such file and the packaged "G1"
    // is not the served content.
    WriteFile(Downloaded("OrginAsset") / "CRCLog.txt",
              "\ngone.ab|" + std::to_string(BM::VerifyHelper::GetCRC32("G2")) + "|earlier\n");
    WritePackaged("OrginLua", kLua);
    Serve("OrginAsset", {{"current.ab", "C"}, {"fresh.ab", "F"}, {"gone.ab", "G2"}, {"same.ab", "S"}}, 1);
    Serve("OrginLua", kLua, 1);
    Updater& updater = MakeUpdater();

    const Updater::Record record = Check(updater);
    EXPECT_EQ(Listed(*record, "OrginAsset"), (std::vector<std::string>{"fresh.ab", "gone.ab"}));
    EXPECT_EQ(Listed(*record, "OrginLua"), std::vector<std::string>{});
    EXPECT_EQ(record->PackageToVersion.At("OrginAsset"), (UpdateBundleDataInfo::VersionPair{2, 1}));
    EXPECT_EQ(Logged("本地版本号优先与远程版本号 2>1"), 1) << "a lower remote version is only reported";
    // Remote lines: header, current, fresh, gone, same and the empty last one (L = 6).
    // Only the new file and the empty line move the progress.
    ASSERT_GE(record->PackageCRCFile.Count(), 1);
    ASSERT_GE(events.checkProgress.size(), 2u);
    EXPECT_FLOAT_EQ(events.checkProgress[0], 2.0f / 6 * 0.5f);
    EXPECT_FLOAT_EQ(events.checkProgress[1], 5.0f / 6 * 0.5f);
}

TEST_F(ResourceUpdateTest, ARepairVerifiesEveryFileInBatchesOfFive) {
    for (bool finalLineFeed : {false, true}) {
        SCOPED_TRACE(finalLineFeed);
        events = {};
        Files files;
        // Adding 10 gives names of equal length, f10.ab to f21.ab, so the sorted order of the map
        // is also the order of `i`.
        for (int i = 0; i < 12; ++i) files["f" + std::to_string(i + 10) + ".ab"] = "bytes " + std::to_string(i);
        WritePackaged("OrginAsset", files);
        // VersionLogs.txt still holds the CRC of the undamaged bytes, so a compare of records
        // would find no difference; only reading the file itself shows it.
        WriteFile(Packaged("OrginAsset") / "f13.ab", "damaged");
        std::string remote = VersionLogsOf(files, 1);
        if (!finalLineFeed) remote.pop_back();
        HotUpdateAssetHelper::Init();
        Updater& updater = MakeUpdater();
        auto record = std::make_shared<UpdateBundleDataInfo>();
        // The same text is passed twice, so the two version files cannot differ and only the bytes
        // on disk decide. With 0 and 1, a single package, the progress is not halved as it is in
        // the start-up compare of two packages.
        Await(updater.CalcNeedUpdataBundleFileCRC(record, "OrginAsset", remote, remote, 0, 1));
        // A header, 12 files and, after a final line feed, one empty line make 14 lines, or 13
        // without it. Reports come after the fifth and tenth file and at the last line, whose
        // index from 0 is 13 or 12. With the line feed that gives 5/14, 10/14 and 13/14, so the
        // last report stays just below 1.
        const float lines = finalLineFeed ? 14.0f : 13.0f;
        const float last = finalLineFeed ? 13.0f : 12.0f;
        ASSERT_EQ(events.checkProgress.size(), 3u);
        EXPECT_FLOAT_EQ(events.checkProgress[0], 5 / lines);
        EXPECT_FLOAT_EQ(events.checkProgress[1], 10 / lines);
        EXPECT_FLOAT_EQ(events.checkProgress[2], last / lines);
        EXPECT_EQ(Listed(*record, "OrginAsset"), std::vector<std::string>{"f13.ab"});
        EXPECT_EQ(record->NeedDownLoadBundleCount, 1);
        EXPECT_EQ(updater.CheckCount(), 0);
    }
}

TEST_F(ResourceUpdateTest, FailedDownloadsEndTheUpdateWithAFailureAndTheNextStartRepairs) {
    const Files remote = {{"corrupt.ab", "corrupt v2"}, {"cut.ab", "cut off half-way v2"}, {"gone.ab", "gone v2"}};
    const Files packaged = {{"corrupt.ab", "corrupt v1"}, {"cut.ab", "cut v1"}, {"gone.ab", "gone v1"}};
    AssetPackageChanges(packaged, remote);
    // Three different faults: wrong bytes, only 8 of 19 bytes, and no file at all.
    server.Corrupt(ServerPath("OrginAsset", "corrupt.ab"));
    server.Truncate(ServerPath("OrginAsset", "cut.ab"), 8);
    server.Omit(ServerPath("OrginAsset", "gone.ab"));
    Updater& updater = MakeUpdater();
    // No version is on record yet, so this start first copies the packaged files into the download
    // folder. That is where the v1 bytes expected below come from.
    Start(updater);
    ASSERT_EQ(events.states.back(), EUpdaterState::UpdateFailed);
    EXPECT_EQ(events.hotUpdateFinish, 0);
    EXPECT_TRUE(updater.m_UpdateFailedGo->activeSelf());
    EXPECT_EQ(updater.m_UpdaterPanelContent->text(), Updater::UPDATE_FAILED_CONTENT);
    EXPECT_GE(Logged("文件下载失败   "), 1);
    const Updater::Record& failed = updater.PackageUpdateInfo();
    EXPECT_TRUE(failed->Cancel);
    EXPECT_EQ(failed->PackageCRCFile.Count(), 0);
    // Five requests in all, the first one included: wrong bytes and a short file are tried again
    // just like a failed fetch.
    EXPECT_EQ(server.RequestCount(ServerPath("OrginAsset", "corrupt.ab")), 5);
    EXPECT_EQ(server.RequestCount(ServerPath("OrginAsset", "cut.ab")), 5);
    for (const auto& [name, bytes] : packaged) {
        EXPECT_EQ(ReadFile(Downloaded("OrginAsset") / name), bytes) << name << ": the copy of the first start stays";
        EXPECT_EQ(DownloadLog("OrginAsset").find(name), std::string::npos) << name << ": never recorded";
    }
    // The catalogues follow only when the files are in place. A version file written now would
    // describe v2 while the folder still holds v1.
    for (const char* catalogue : {"FileLogs.txt", "GroupLogs.txt", "DependLogs.txt", "VersionLogs.txt"}) {
        EXPECT_FALSE(std::filesystem::exists(Downloaded("OrginAsset") / catalogue)) << catalogue;
    }

    server.ClearFaults();
    // `updater` refers to a component of this object and must not be used after this line. Without
    // the removal there would be two objects named "Init".
    engine::Object::DestroyImmediate(engine::GameObject::Find("Init"));
    Updater& nextStart = MakeUpdater();
    // The first start stored the application version, so this one does not copy the packaged files
    // again and has all three still to download.
    Start(nextStart);
    ASSERT_EQ(events.hotUpdateFinish, 1);
    for (const auto& [name, bytes] : remote) EXPECT_EQ(ReadFile(Downloaded("OrginAsset") / name), bytes) << name;
    EXPECT_EQ(ReadFile(Downloaded("OrginAsset") / "VersionLogs.txt"), VersionLogsOf(remote, 2) + "\n");
}

TEST_F(ResourceUpdateTest, CorruptAndTruncatedFilesAreRetriedFiveTimesAndTheOldCopyStays) {
    for (bool corrupt : {true, false}) {
        SCOPED_TRACE(corrupt ? "corrupt" : "truncated");
        const Files remote = {{"x.ab", "x version two"}};
        AssetPackageChanges({{"x.ab", "x v1"}}, remote);
        // Content that is neither packaged nor served, so the test can tell which copy is left at
        // the end.
        WriteFile(Downloaded("OrginAsset") / "x.ab", "x from an earlier download");
        // The server lasts for the whole test: without these two calls the fault and the five
        // requests of the first round would reach into the second.
        server.ClearFaults();
        server.ClearRequests();
        if (corrupt) {
            server.Corrupt(ServerPath("OrginAsset", "x.ab"));
        } else {
            server.Truncate(ServerPath("OrginAsset", "x.ab"), 4);
        }
        Updater& updater = MakeUpdater();
        // With the installed version on record the start skips the packaged copy, which would
        // otherwise replace the earlier download with "x v1". It has to be stored before Start().
        engine::PlayerPrefs::SetString("GAMEVERSION_KEY", engine::Application::version());
        Start(updater);
        ASSERT_EQ(events.states.back(), EUpdaterState::UpdateFailed);
        EXPECT_EQ(server.RequestCount(ServerPath("OrginAsset", "x.ab")), 5);
        EXPECT_EQ(ReadFile(Downloaded("OrginAsset") / "x.ab"), "x from an earlier download");
        engine::Object::DestroyImmediate(engine::GameObject::Find("Init"));
    }
}

TEST_F(ResourceUpdateTest, APackageWhoseCataloguesCannotAllBeFetchedKeepsAllOfItsOld) {
    const Files remote = {{"a.ab", "A2"}};
    AssetPackageChanges({{"a.ab", "A1"}}, remote);
    // One missing catalogue out of four is enough: the other three are still served, and yet none
    // of them may be written.
    server.Omit(ServerPath("OrginAsset", "GroupLogs.txt"));
    Updater& updater = MakeUpdater();
    Start(updater);
    ASSERT_EQ(events.states.back(), EUpdaterState::UpdateFailed);
    EXPECT_EQ(Logged("获取Log表失败, PackageName: OrginAsset"), 1);
    EXPECT_EQ(ReadFile(Downloaded("OrginAsset") / "a.ab"), "A2") << "the verified file is in place";
    for (const char* catalogue : {"FileLogs.txt", "GroupLogs.txt", "DependLogs.txt", "VersionLogs.txt"}) {
        EXPECT_FALSE(std::filesystem::exists(Downloaded("OrginAsset") / catalogue)) << catalogue;
    }

    // The files are current now, but the catalogues are not: the retry refreshes them
    // without asking.
    server.ClearFaults();
    events = {};
    updater.OnClickRetryBtn();
    ASSERT_TRUE(PumpUntil([this] { return events.hotUpdateFinish > 0; }));
    EXPECT_EQ(std::count(events.states.begin(), events.states.end(), EUpdaterState::NeedUpdateRes), 0);
    EXPECT_EQ(ReadFile(Downloaded("OrginAsset") / "GroupLogs.txt"), "<OrginAsset v2|GroupLogs.txt>\n");
    EXPECT_EQ(ReadFile(Downloaded("OrginAsset") / "VersionLogs.txt"), VersionLogsOf(remote, 2) + "\n");
}

TEST_F(ResourceUpdateTest, AMissingRemoteCatalogueIsAFailureNotAStart) {
    SameEverywhere({{"a.ab", "A"}}, kLua);
    // The content is equal on both sides, but without this version file the updater cannot know
    // that, so the start has to fail.
    server.Omit(ServerPath("OrginLua", "VersionLogs.txt"));
    Updater& updater = MakeUpdater();
    Start(updater);
    EXPECT_EQ(events.hotUpdateFinish, 0);
    EXPECT_EQ(events.states.back(), EUpdaterState::UpdateFailed);
    EXPECT_EQ(Logged("未找到远程分包: OrginLua"), 1);
    EXPECT_EQ(server.RequestCount(ServerPath("OrginLua", "VersionLogs.txt")), 5);

    // Asked to download what the other package needs, it still refuses to go on.
    auto record = std::make_shared<UpdateBundleDataInfo>();
    // Only OrginAsset has a version pair in this record; OrginLua has none, as after the failed
    // fetch.
    record->PackageToVersion["OrginAsset"] = {1, 2};
    EXPECT_FALSE(Await(updater.UpdatePacket(record)));
    // Log lines are counted over the whole test, so the 2 includes what the failed start above has
    // logged.
    EXPECT_EQ(Logged("无法获取服务器信息"), 2);
}

TEST_F(ResourceUpdateTest, ACatalogueThatDoesNotParseFailsTheUpdateAndNoCatalogueOnDiskChanges) {
    // Each text arrives without a network error and still is no catalogue: an empty body, or a web
    // page such as the sign-in page of a public network.
    const struct {
        std::string package;
        const char* catalogue;
        const char* text;
    } cases[] = {
        {"OrginLua", "FileLogs.txt", ""},
        {"OrginLua", "GroupLogs.txt", "<html><head><title>Sign in</title></head><body>Wi-Fi</body></html>"},
        {"OrginAsset", "DependLogs.txt", "<!DOCTYPE html>\n<html>"},
    };
    const Files remoteLua = {{"l.ab", "L2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.package + "/" + c.catalogue);
        WritePackaged("OrginAsset", {{"a.ab", "A1"}});
        WritePackaged("OrginLua", {{"l.ab", "L1"}});
        Serve("OrginAsset", {{"a.ab", "A2"}});
        Serve("OrginLua", remoteLua);
        // Replaces the good catalogue that Serve() has just set. In the same way Serve() has put
        // back the one broken in the round before.
        server.SetFile(ServerPath(c.package, c.catalogue), c.text);
        // Taken before the start, since the lines of earlier rounds are still counted; the round
        // has to add exactly one.
        const int failures = Logged("获取Log表失败, PackageName: " + c.package);
        Updater& updater = MakeUpdater();
        Start(updater);
        EXPECT_EQ(events.hotUpdateFinish, 0);
        ASSERT_EQ(events.states.back(), EUpdaterState::UpdateFailed);
        EXPECT_EQ(Logged("获取Log表失败, PackageName: " + c.package), failures + 1);
        // Both packages are checked, not just the broken one. All catalogues of the other package
        // could be fetched, but writing them would leave the two packages at different versions.
        for (const std::string& package : kPackages) {
            for (const char* catalogue : {"FileLogs.txt", "GroupLogs.txt", "DependLogs.txt", "VersionLogs.txt"}) {
                EXPECT_FALSE(std::filesystem::exists(Downloaded(package) / catalogue)) << package << "/" << catalogue;
            }
        }
        engine::Object::DestroyImmediate(engine::GameObject::Find("Init"));
    }

    // A package with no asset stored only as a dependency has an empty "DependLogs.txt".
    Serve("OrginLua", remoteLua);
    // Empty text is accepted for this catalogue, while an empty FileLogs.txt failed in the first
    // case, so the rule depends on which catalogue it is.
    server.SetFile(ServerPath("OrginAsset", "DependLogs.txt"), "");
    Updater& updater = MakeUpdater();
    Start(updater);
    EXPECT_EQ(events.hotUpdateFinish, 1);
    // The empty text plus the line feed added on writing.
    EXPECT_EQ(ReadFile(Downloaded("OrginAsset") / "DependLogs.txt"), "\n");
    EXPECT_EQ(ReadFile(Downloaded("OrginLua") / "VersionLogs.txt"), VersionLogsOf(remoteLua, 2) + "\n");
}

TEST_F(ResourceUpdateTest, ARemoteVersionFileWithoutItsHeaderIsAFailedFetch) {
    // The header needs a number after its bar. The third text has the bar but "v3" behind it, and
    // is turned down like the empty text and the web page. All three are logged as if the package
    // had not been found.
    for (const char* text : {"", "<html><body>Sign in to the network</body></html>", "2024-01-01|v3\nl.ab|1|1\n"}) {
        SCOPED_TRACE(text);
        SameEverywhere({{"a.ab", "A"}}, kLua);
        server.SetFile(ServerPath("OrginLua", "VersionLogs.txt"), text);
        const int missing = Logged("未找到远程分包: OrginLua");
        Updater& updater = MakeUpdater();
        Start(updater);
        EXPECT_EQ(events.hotUpdateFinish, 0);
        EXPECT_EQ(events.states.back(), EUpdaterState::UpdateFailed);
        EXPECT_EQ(Logged("未找到远程分包: OrginLua"), missing + 1);
        EXPECT_FALSE(std::filesystem::exists(Downloaded("OrginLua") / "VersionLogs.txt"));
        engine::Object::DestroyImmediate(engine::GameObject::Find("Init"));
    }
}

TEST_F(ResourceUpdateTest, AFileInASubFolderIsDownloadedIntoItsFolder) {
    // The folders are part of the name in the version file. ui/main is not in the packaged
    // content, so the download has to create it.
    const Files remote = {{"a.ab", "A1"}, {"ui/main/x.ab", "X2"}};
    AssetPackageChanges({{"a.ab", "A1"}}, remote);
    Updater& updater = MakeUpdater();
    Start(updater);
    ASSERT_EQ(events.hotUpdateFinish, 1);
    EXPECT_EQ(ReadFile(Downloaded("OrginAsset") / "ui/main/x.ab"), "X2");
    EXPECT_FALSE(Check(updater)->NeedUpdate) << "the next start finds it in place";
}

TEST_F(ResourceUpdateTest, NamesFromTheServerNeverLeaveTheContentFolder) {
    AssetPackageChanges({{"a.ab", "A"}}, {{"a.ab", "A"}});
    // "t" is enough for the time in the header. a.ab has the matching CRC and so is not needed.
    // The other four are new names that would be listed if they were accepted: one folder up, an
    // absolute path, a drive letter, and a path where "sub/.." cancels out and the second ".."
    // leaves the folder.
    server.SetFile(ServerPath("OrginAsset", "VersionLogs.txt"),
                   "t|2\na.ab|1|" + std::to_string(BM::VerifyHelper::GetCRC32("A")) +
                       "\n../escape.ab|1|1\n/abs.ab|1|1\nC:/drive.ab|1|1\nsub/../../up.ab|1|1\n");
    Updater& updater = MakeUpdater();
    const Updater::Record record = Check(updater);
    EXPECT_EQ(Listed(*record, "OrginAsset"), std::vector<std::string>{});
    // One line for each of the four names, and none for a.ab.
    EXPECT_EQ(Logged("refused"), 4);
}

}  // namespace
}  // namespace game::boottest
