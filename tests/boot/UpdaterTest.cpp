/*
 * Tests the updater around the resource compare: the application version check, the first copy of
 * packaged content, the texts on the panel, the load modes and the repair. Some tests run a whole
 * Init(), others call a single step or post game events by hand and read the panel. The stored
 * "GAMEVERSION_KEY" ties several of them together, since it decides whether a start copies
 * packaged content. Tests that loop over cases therefore clear the stored values where it matters
 * and destroy the boot object after each round.
 */
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "tests/boot/UpdateFixture.h"

namespace game::boottest {
namespace {

// `count` small files named after the package.
Files SomeFiles(const std::string& prefix, int count) {
    // SomeFiles("a", 2) gives a0.ab with "a bytes 0" and a1.ab with "a bytes 1".
    Files files;
    for (int i = 0; i < count; ++i) files[prefix + std::to_string(i) + ".ab"] = prefix + " bytes " + std::to_string(i);
    return files;
}

using UpdaterTest = UpdateTest;

TEST_F(UpdaterTest, ANewerApplicationOnTheServerShowsTheStoreNoticeAndStopsEverything) {
    // The folder stands for application version 1.0.4, above the 1.0.3 set below; the last number
    // is not part of it.
    SetRemoteFolder("Test_1.0.4.1");
    SameEverywhere(SomeFiles("a", 2), SomeFiles("l", 1));
    engine::Application::SetVersion("1.0.3");
    Updater& updater = MakeUpdater();
    Await(updater.Init());
    // There is no event to wait for when nothing happens, so a few frames give a wrongly started
    // copy or check the time to show itself.
    for (int i = 0; i < 10; ++i) engine::Engine::Frame(1.0f / 60);
    EXPECT_TRUE(updater.m_AppUpdateNoticeGo->activeSelf());
    EXPECT_TRUE(events.states.empty()) << "no copy, check or download";
    EXPECT_FALSE(std::filesystem::exists(Downloaded("OrginAsset")));
    // The version must not be stored here, or the start after the application update would skip
    // its copy.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GAMEVERSION_KEY"));
    updater.OnClickGoStoreBtn();
    EXPECT_EQ(Logged("跳转商店=", engine::LogType::Log), 1) << "no store page for this channel";
    EXPECT_TRUE(engine::Application::lastOpenedURL().empty());
    updater.OnClickCancelAppUpdateBtn();
    EXPECT_TRUE(engine::Application::quitRequested());

    // Now equal to the server's version, so the same updater hides the notice and goes on. It
    // copies, since no version was stored, and finishes straight after the check, as the content
    // is the same on both sides.
    engine::Application::SetVersion("1.0.4");
    events = {};
    Await(updater.Init());
    ASSERT_TRUE(PumpUntil([this] { return events.hotUpdateFinish > 0; }));
    EXPECT_FALSE(updater.m_AppUpdateNoticeGo->activeSelf());
    EXPECT_EQ(events.states,
              (std::vector<EUpdaterState>{EUpdaterState::CopyStreaming2Persistent, EUpdaterState::CheckHotUpdateRes}));
}

TEST_F(UpdaterTest, TheStoreButtonOpensTheChannelsStorePage) {
    WriteFile(root / "Resources/GameSetting/ChannelSetting.json",
              R"({"AppKey": 10001, "assetLoadMode": "Build", "platfromChannel": "TapTap"})");
    WriteFile(root / "Resources/GameSetting/StorePages.json", R"({"TapTap": "https://store.example/tap"})");
    // SetUp() wrote other settings to the same file; the reset makes the rewritten ones count for
    // the updater made next.
    ChannelSetting::ResetForTests();
    MakeUpdater().OnClickGoStoreBtn();
    EXPECT_EQ(engine::Application::lastOpenedURL(), "https://store.example/tap");
    EXPECT_EQ(Logged("跳转商店=https://store.example/tap", engine::LogType::Log), 1);
}

TEST_F(UpdaterTest, TheInstalledVersionDecidesWhetherThePackagedContentIsCopied) {
    struct Case {
        const char* recorded;
        const char* application;
        bool copies;
        const char* storedAfter;
    };
    // Nothing recorded or a lower version copies and stores the new one. An equal version does
    // nothing. A higher one does not copy, keeps 1.0.4 on record and logs an error. "1.2" counts
    // as lower than "1.2.0", so the missing third part is not read as 0.
    for (const Case& c : {Case{"", "1.0.3", true, "1.0.3"}, Case{"1.0.3", "1.0.3", false, "1.0.3"},
                          Case{"1.0.2", "1.0.3", true, "1.0.3"}, Case{"1.0.4", "1.0.3", false, "1.0.4"},
                          Case{"1.2", "1.2.0", true, "1.2.0"}}) {
        SCOPED_TRACE(std::string(c.recorded) + " -> " + c.application);
        // Each case starts from empty storage, otherwise the version stored by the case before
        // would decide.
        engine::PlayerPrefs::DeleteAll();
        if (*c.recorded) engine::PlayerPrefs::SetString("GAMEVERSION_KEY", c.recorded);
        engine::Application::SetVersion(c.application);
        Updater& updater = MakeUpdater();
        EXPECT_EQ(updater.CheckGameVersion(), c.copies);
        EXPECT_EQ(engine::PlayerPrefs::GetString("GAMEVERSION_KEY"), c.storedAfter);
        engine::Object::DestroyImmediate(updater.gameObject());
    }
    EXPECT_EQ(Logged("版本校验错误 覆盖安装版本1.0.3低于当前版本1.0.4"), 1);
    EXPECT_EQ(Logged("1.0.3  0.0", engine::LogType::Log), 1) << "nothing recorded reads as 0.0";
}

TEST_F(UpdaterTest, TheFirstStartReplacesTheDownloadedContentByThePackagedCopyTenFilesAtATime) {
    struct Case {
        int assetFiles;
        int luaFiles;
        std::vector<float> progress;
    };
    // Batches run across the packages: 12 + 8 files make two batches of ten, so the second one
    // holds two asset files and all eight Lua files. 8 + 1 make one batch. The VersionLogs.txt
    // files are not counted, as two more would turn 9 into 11 and give a second report.
    for (const Case& c : {Case{12, 8, {0.5f, 1.0f}}, Case{8, 1, {1.0f}}}) {
        SCOPED_TRACE(c.assetFiles + c.luaFiles);
        events = {};
        engine::PlayerPrefs::DeleteAll();
        // WritePackaged() removes nothing, so a8.ab to a11.ab of the first case would still lie in
        // the folder during the second.
        std::filesystem::remove_all(root / "StreamingAssets");
        const Files asset = SomeFiles("a", c.assetFiles);
        const Files lua = SomeFiles("l", c.luaFiles);
        WritePackaged("OrginAsset", asset);
        WritePackaged("OrginLua", lua);
        // Content of an older version together with its log. Both have to go, because a log that
        // outlived its files would describe content that is no longer there.
        WriteFile(Downloaded("OrginAsset") / "stale.ab", "from an older version");
        WriteFile(Downloaded("OrginAsset") / "CRCLog.txt", "\nstale.ab|1|t\n");
        HotUpdateAssetHelper::Init();
        Updater& updater = MakeUpdater();
        Await(updater.CheckStreaming2Persistent());
        EXPECT_EQ(events.copyProgress, c.progress);
        EXPECT_EQ(events.states, std::vector<EUpdaterState>{EUpdaterState::CopyStreaming2Persistent});
        EXPECT_FALSE(std::filesystem::exists(Downloaded("OrginAsset") / "stale.ab"));
        EXPECT_FALSE(std::filesystem::exists(Downloaded("OrginAsset") / "CRCLog.txt"));
        for (const auto& [name, bytes] : asset) EXPECT_EQ(ReadFile(Downloaded("OrginAsset") / name), bytes);
        for (const auto& [name, bytes] : lua) EXPECT_EQ(ReadFile(Downloaded("OrginLua") / name), bytes);
        EXPECT_EQ(engine::PlayerPrefs::GetString("GAMEVERSION_KEY"), engine::Application::version());
        engine::Object::DestroyImmediate(updater.gameObject());
    }
}

TEST_F(UpdaterTest, SizesReadInTheLargestUnitUpToGigabytes) {
    // The unit changes only above 1024, so 1024 stays in bytes and 1025 becomes 1.00KB. Gigabytes
    // are the largest unit, hence 5 * 1024 = 5120.00GB for the last size. The LL suffix keeps the
    // shifts in 64 bits.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0.00B"},     {1024, "1024.00B"},    {1025, "1.00KB"},
        {1536, "1.50KB"}, {3LL << 30, "3.00GB"}, {5LL << 40, "5120.00GB"},
    };
    for (const auto& [size, text] : cases) EXPECT_EQ(Updater::GetSizeStr(size), text) << size;
}

TEST_F(UpdaterTest, TheProgressTextAndBarFollowTheStatesAndEvents) {
    Updater& updater = MakeUpdater();
    auto& center = GameEventCenter::Instance();
    // No update runs here; the events are posted by hand, and the updater answers them once it is
    // awake.
    center.Post(GameEventID::UpdaterStateChanged, EUpdaterState::CopyStreaming2Persistent);
    EXPECT_EQ(updater.m_UpdaterPanelContent->text(), "解压缩资源中,不会消耗流量...0%");
    // The percentage is cut, not rounded: 25.7 shows as 25%, while the slider takes the exact
    // value.
    center.Post(GameEventID::CheckResProgress, 0.257f);
    EXPECT_EQ(updater.m_UpdaterPanelContent->text(), "校验资源中...25%");
    EXPECT_FLOAT_EQ(updater.m_ProgressSlider->value(), 0.257f);
    center.Post(GameEventID::DownLoadResProgress, 1.0f);
    EXPECT_EQ(updater.m_UpdaterPanelContent->text(), "下载资源中...100%");
    center.Post(GameEventID::RepairFinish);
    EXPECT_TRUE(updater.m_RepairGo->activeSelf());
    // A value outside the enum must clear the text instead of leaving the last one.
    center.Post(GameEventID::UpdaterStateChanged, static_cast<EUpdaterState>(42));
    EXPECT_EQ(updater.m_UpdaterPanelContent->text(), "");
}

TEST_F(UpdaterTest, OtherLoadModesStartAtOnceAndOfferNoRepair) {
    for (const char* mode : {"NewLocal", "Delelop", "MiniGame"}) {
        SCOPED_TRACE(mode);
        WriteFile(root / "Resources/GameSetting/ChannelSetting.json",
                  std::string(R"({"AppKey": 10001, "assetLoadMode": ")") + mode + "\"}");
        ChannelSetting::ResetForTests();
        // Clears the count of the round before, as the request count for the version file is
        // checked per mode.
        server.ClearRequests();
        events = {};
        Updater& updater = MakeUpdater();
        Await(updater.Init());
        updater.OnClickRepairBtn();
        for (int i = 0; i < 5; ++i) engine::Engine::Frame(1.0f / 60);
        EXPECT_TRUE(events.states.empty());
        EXPECT_EQ(events.hotUpdateFinish + events.repairFinish, 0);
        // MiniGame still asks the server for the remote version file, once; the other two modes do
        // not contact it for that.
        EXPECT_EQ(server.RequestCount("/cdn/HotUpdateResReadPath/10001.txt"), std::string(mode) == "MiniGame" ? 1 : 0);
        engine::Object::DestroyImmediate(updater.gameObject());
    }
}

TEST_F(UpdaterTest, ARepairVerifiesEveryFileAndDownloadsTheDamagedOnesWithoutAsking) {
    const Files asset = SomeFiles("a", 3);
    SameEverywhere(asset, SomeFiles("l", 1));
    // With the installed version on record no packaged copy is due, so the damaged file is not
    // replaced that way and only the repair can mend it.
    engine::PlayerPrefs::SetString("GAMEVERSION_KEY", engine::Application::version());
    // a1.ab is the one file in the download folder; the others exist only in the package, and the
    // repair has to accept them there.
    WriteFile(Downloaded("OrginAsset") / "a1.ab", "damaged on disk");
    Updater& updater = MakeUpdater();
    HotUpdateAssetHelper::Init();
    // Hidden as after a finished start, to show that the button brings the panel back.
    updater.m_Root->SetActive(false);
    updater.OnClickRepairBtn();
    EXPECT_TRUE(updater.m_Root->activeSelf());
    // Ended() also stops the wait on a failure or on a question, which a repair must not ask; the
    // states checked below would show either.
    ASSERT_TRUE(PumpUntil([this] { return events.repairFinish > 0 || Ended(); }));
    EXPECT_EQ(events.repairFinish, 1);
    // No NeedUpdateRes between the two: the download follows the check directly.
    EXPECT_EQ(events.states,
              (std::vector<EUpdaterState>{EUpdaterState::CheckHotUpdateRes, EUpdaterState::HotUpdateRes}));
    EXPECT_EQ(ReadFile(Downloaded("OrginAsset") / "a1.ab"), asset.at("a1.ab"));
    EXPECT_TRUE(updater.m_RepairGo->activeSelf());
    updater.OnClickRepairSuccessConfirmBtn();
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(UpdaterTest, TheRepairKeysAnswerOnlyInDeveloperBuilds) {
    SameEverywhere(SomeFiles("a", 1), SomeFiles("l", 1));
    MakeUpdater();
    HotUpdateAssetHelper::Init();
    // A static switch, so it is set on the class and not on the updater made above.
    Updater::SetDeveloperKeys(false);
    engine::Input::PressKey(engine::KeyCode::Space);
    for (int i = 0; i < 5; ++i) engine::Engine::Frame(1.0f / 60);
    // A repair would first show up as a request or a state, so both have to stay empty after the
    // frames.
    EXPECT_EQ(server.RequestCount("/cdn/HotUpdateResReadPath/10001.txt"), 0);
    EXPECT_TRUE(events.states.empty());

    Updater::SetDeveloperKeys(true);
    engine::Input::PressKey(engine::KeyCode::K);
    EXPECT_TRUE(PumpUntil([this] { return events.repairFinish > 0; })) << "K repairs through the object named Init";
}

}  // namespace
}  // namespace game::boottest
