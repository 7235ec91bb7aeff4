/*
 * Gives the update tests a complete small world: packaged files on disk, remote files on a local
 * HTTP server and an updater object with its panel. SetUp() points the CDN address at the server,
 * sets the remote folder and registers recorders for the game events. A test then fills both sides
 * with WritePackaged() and Serve(), calls MakeUpdater() and reads the outcome from `events`, the
 * server's request counts and the download folder. SetRemoteFolder() has to come before Serve(),
 * because the served paths contain the folder name.
 */
#pragma once

// The data root of DataRootTest in the Build load mode, a loopback content server
// behind the CDN address, and the update's game events recorded.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/GameEventCenter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/VerifyHelper.h"
#include "services/platform/OssManager.h"
#include "services/update/Updater.h"
#include "services/update/UpdaterPanel.h"
#include "tests/support/DataRootTest.h"
#include "tools/loopback/TestHttpServer.h"

namespace game::boottest {

using testsupport::ReadFile;
using testsupport::WriteFile;
using Files = std::map<std::string, std::string>;  // file name -> bytes

// The "VersionLogs.txt" of a package holding these files.
inline std::string VersionLogsOf(const Files& files, int32_t version) {
    // A header `time|version`, then one `name|size|crc` line per file in name order: "A1" as a.ab
    // gives "a.ab|2|" and its CRC. Each line ends in a line feed, so splitting the text yields one
    // empty line at the end, which the progress tests count.
    std::string text = "2024-01-01 10:00:00|" + std::to_string(version) + "\n";
    for (const auto& [name, bytes] : files) {
        text +=
            name + "|" + std::to_string(bytes.size()) + "|" + std::to_string(BM::VerifyHelper::GetCRC32(bytes)) + "\n";
    }
    return text;
}

class UpdateTest : public testsupport::DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        WriteFile(root / "Resources/GameSetting/ChannelSetting.json", ChannelSettingsJson());
        // The event center is a singleton that outlives a fixture. Clearing has to come before
        // RecordEvents(), or it would drop the new recorders too.
        GameEventCenter::Instance().Clear();
        OssSettings cdn;
        cdn.cdnUrl = server.BaseUrl() + "/cdn";
        OssManager::Reconfigure(cdn);
        SetRemoteFolder("Test_1.0.0.1");
        RecordEvents();
    }

    void TearDown() override {
        DataRootTest::TearDown();
        // The recorders capture `this`, so they must be gone before the fixture is destroyed.
        GameEventCenter::Instance().Clear();
    }

    // SetUp() calls this virtually, so a derived fixture can start with other settings. The AppKey
    // 10001 is also the name of the text file that SetRemoteFolder() serves.
    virtual std::string ChannelSettingsJson() const { return R"({"AppKey": 10001, "assetLoadMode": "Build"})"; }

    // --- content -------------------------------------------------------------------

    // The remote version file's text: the server's content folder, whose part after
    // "_" up to its last "." is the newest application version.
    void SetRemoteFolder(std::string folder) {
        remoteFolder = std::move(folder);
        server.SetFile("/cdn/HotUpdateResReadPath/10001.txt", remoteFolder);
    }

    std::filesystem::path Packaged(std::string_view package) const { return root / "StreamingAssets" / package; }
    std::filesystem::path Downloaded(std::string_view package) const { return root / "Persistent" / package; }
    std::string ServerPath(std::string_view package, std::string_view file) const {
        return "/cdn/Android/" + remoteFolder + "/" + std::string(package) + "/" + std::string(file);
    }

    // The package inside the application: its files and "VersionLogs.txt".
    void WritePackaged(std::string_view package, const Files& files, int32_t version = 1) {
        // Files are added or replaced but not removed: a name from an earlier call stays on disk
        // even when the new VersionLogs.txt no longer lists it.
        for (const auto& [name, bytes] : files) WriteFile(Packaged(package) / name, bytes);
        WriteFile(Packaged(package) / "VersionLogs.txt", VersionLogsOf(files, version));
    }

    // The package on the content server: its files and its four catalogues.
    void Serve(std::string_view package, const Files& files, int32_t version = 2) {
        for (const auto& [name, bytes] : files) server.SetFile(ServerPath(package, name), bytes);
        server.SetFile(ServerPath(package, "VersionLogs.txt"), VersionLogsOf(files, version));
        for (const char* catalogue : {"FileLogs.txt", "GroupLogs.txt", "DependLogs.txt"}) {
            // Package, version and catalogue name are in the text, as in "<OrginAsset
            // v2|FileLogs.txt>", so a mixed-up or outdated catalogue shows in a comparison. It has
            // no final line feed.
            server.SetFile(ServerPath(package, catalogue),
                           "<" + std::string(package) + " v" + std::to_string(version) + "|" + catalogue + ">");
        }
    }

    // Both packages the same inside the application and on the server.
    void SameEverywhere(const Files& asset, const Files& lua) {
        WritePackaged("OrginAsset", asset, 1);
        WritePackaged("OrginLua", lua, 1);
        Serve("OrginAsset", asset, 1);
        Serve("OrginLua", lua, 1);
    }

    // --- the updater ----------------------------------------------------------------

    // An updater on the boot object "Init" with its panel, awake.
    Updater& MakeUpdater() {
        engine::GameObject* boot = engine::GameObject::Create("Init");
        // Inactive while the component is added and the panel built, so the updater wakes only
        // when its panel fields are set. The caller gets a reference into the boot object and must
        // not use it after destroying that object.
        boot->SetActive(false);
        Updater* updater = boot->AddComponent<Updater>();
        BuildUpdaterPanel(*updater, *boot->transform());
        boot->SetActive(true);
        return *updater;
    }

    // --- records --------------------------------------------------------------------

    struct Events {
        // Assigning `{}` starts a new record in the middle of a test. The recorders reach this
        // member through the fixture, so they go on working after the reset.
        int hotUpdateFinish = 0;
        int repairFinish = 0;
        std::vector<EUpdaterState> states;
        std::vector<float> checkProgress;
        std::vector<float> downloadProgress;
        std::vector<float> copyProgress;
    } events;

    // The question counts as an end because the updater then waits for a click. Only the last
    // state is looked at, and finish counts stay until `events` is reset, so a second run needs a
    // reset first.
    bool Ended() const {
        return events.hotUpdateFinish > 0 || events.repairFinish > 0 ||
               (!events.states.empty() && (events.states.back() == EUpdaterState::UpdateFailed ||
                                           events.states.back() == EUpdaterState::NeedUpdateRes));
    }

    // A new server for each test, as the test framework builds a fixture per test. Within one test
    // its files, faults and request counts stay until they are cleared.
    testsupport::TestHttpServer server;
    std::string remoteFolder;

private:
    void RecordEvents() {
        auto& center = GameEventCenter::Instance();
        const auto named = [](const char* name) { return engine::DelegateNames{"UpdateTest", name}; };
        // Each recorder has its own number beside `this`, from 1 to 6, and its signature has to
        // match the argument its event is posted with.
        center.RegisterEvent(GameEventID::HotUpdateFinish,
                             engine::Delegate<void()>::WithToken(
                                 this, 1, [this] { ++events.hotUpdateFinish; }, named("Finish")));
        center.RegisterEvent(GameEventID::RepairFinish,
                             engine::Delegate<void()>::WithToken(
                                 this, 2, [this] { ++events.repairFinish; }, named("Repair")));
        center.RegisterEvent(GameEventID::UpdaterStateChanged,
                             engine::Delegate<void(EUpdaterState)>::WithToken(
                                 this, 3, [this](EUpdaterState s) { events.states.push_back(s); }, named("State")));
        center.RegisterEvent(GameEventID::CheckResProgress,
                             engine::Delegate<void(float)>::WithToken(
                                 this, 4, [this](float p) { events.checkProgress.push_back(p); }, named("Check")));
        center.RegisterEvent(
            GameEventID::DownLoadResProgress,
            engine::Delegate<void(float)>::WithToken(
                this, 5, [this](float p) { events.downloadProgress.push_back(p); }, named("Download")));
        center.RegisterEvent(GameEventID::CopyStream2PersistentProgress,
                             engine::Delegate<void(float)>::WithToken(
                                 this, 6, [this](float p) { events.copyProgress.push_back(p); }, named("Copy")));
    }
};

}  // namespace game::boottest
