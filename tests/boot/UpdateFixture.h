#pragma once

// A fresh engine and data root per test in the Build load mode, a loopback content
// server behind the CDN address, the engine log and the update's game events
// recorded, and frames driven on virtual time while transfers complete.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/GameEventCenter.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/tasks/Task.h"
#include "services/VerifyHelper.h"
#include "services/platform/OssManager.h"
#include "services/update/ChannelSetting.h"
#include "services/update/HotUpdateAssetHelper.h"
#include "services/update/Updater.h"
#include "services/update/UpdaterPanel.h"
#include "tests/support/http/TestHttpServer.h"

namespace game::boottest {

using Files = std::map<std::string, std::string>;  // file name -> bytes

// The "VersionLogs.txt" of a package holding these files.
inline std::string VersionLogsOf(const Files& files, int32_t version) {
    std::string text = "2024-01-01 10:00:00|" + std::to_string(version) + "\n";
    for (const auto& [name, bytes] : files) {
        text += name + "|" + std::to_string(bytes.size()) + "|" + std::to_string(BM::VerifyHelper::GetCRC32(bytes)) + "\n";
    }
    return text;
}

class UpdateTest : public ::testing::Test {
protected:

    void SetUp() override {
        engine::Engine::Reset();
        engine::Debug::SetConsoleOutput(std::getenv("BOOT_TEST_LOG") != nullptr);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("boot_test_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::Application::SetDataRoot(root.string());
        WriteFile(root / "Resources/GameSetting/ChannelSetting.json", ChannelSettingsJson());
        ChannelSetting::ResetForTests();
        HotUpdateAssetHelper::ResetForTests();
        GameEventCenter::Instance().Clear();
        OssSettings cdn;
        cdn.cdnUrl = server.BaseUrl() + "/cdn";
        OssManager::Reconfigure(cdn);
        SetRemoteFolder("Test_1.0.0.1");
        m_LogToken = engine::Debug::AddLogMessageReceived(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                std::lock_guard lock(m_LogMutex);
                m_Log.push_back({message, type});
            });
        RecordEvents();
    }

    void TearDown() override {
        engine::Debug::RemoveLogMessageReceived(m_LogToken);
        engine::Engine::Reset();
        GameEventCenter::Instance().Clear();
        ChannelSetting::ResetForTests();
        HotUpdateAssetHelper::ResetForTests();
        OssManager::Reconfigure({});
        std::filesystem::remove_all(root);
    }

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
        for (const auto& [name, bytes] : files) WriteFile(Packaged(package) / name, bytes);
        WriteFile(Packaged(package) / "VersionLogs.txt", VersionLogsOf(files, version));
    }

    // The package on the content server: its files and its four catalogues.
    void Serve(std::string_view package, const Files& files, int32_t version = 2) {
        for (const auto& [name, bytes] : files) server.SetFile(ServerPath(package, name), bytes);
        server.SetFile(ServerPath(package, "VersionLogs.txt"), VersionLogsOf(files, version));
        for (const char* catalogue : {"FileLogs.txt", "GroupLogs.txt", "DependLogs.txt"}) {
            server.SetFile(ServerPath(package, catalogue), "<" + std::string(package) + " v" + std::to_string(version) +
                                                               "|" + catalogue + ">");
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
        boot->SetActive(false);
        Updater* updater = boot->AddComponent<Updater>();
        BuildUpdaterPanel(*updater, *boot->transform());
        boot->SetActive(true);
        return *updater;
    }

    // --- frames ---------------------------------------------------------------------

    // Runs frames until the condition holds; false after ten seconds of wall time.
    bool PumpUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::Engine::Frame(1.0f / 60);
        }
        return true;
    }

    template <class T>
    T Await(tasks::Task<T> task) {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); })) << "the task did not complete";
        if constexpr (std::is_void_v<T>) {
            task.Result();
        } else {
            return std::move(task.Result());
        }
    }

    // --- records --------------------------------------------------------------------

    struct Events {
        int hotUpdateFinish = 0;
        int repairFinish = 0;
        std::vector<EUpdaterState> states;
        std::vector<float> checkProgress;
        std::vector<float> downloadProgress;
        std::vector<float> copyProgress;
    } events;

    bool Ended() const {
        return events.hotUpdateFinish > 0 || events.repairFinish > 0 ||
               (!events.states.empty() && (events.states.back() == EUpdaterState::UpdateFailed ||
                                           events.states.back() == EUpdaterState::NeedUpdateRes));
    }

    int Logged(std::string_view fragment, engine::LogType type = engine::LogType::Error) {
        std::lock_guard lock(m_LogMutex);
        int count = 0;
        for (const auto& line : m_Log) count += line.type == type && line.message.find(fragment) != std::string::npos;
        return count;
    }

    static void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return std::move(bytes).str();
    }

    std::filesystem::path root;
    testsupport::TestHttpServer server;
    std::string remoteFolder;

private:
    void RecordEvents() {
        auto& center = GameEventCenter::Instance();
        const auto named = [](const char* name) { return engine::DelegateNames{"UpdateTest", name}; };
        center.RegisterEvent(GameEventID::HotUpdateFinish,
                             engine::Delegate<void()>::WithToken(this, 1, [this] { ++events.hotUpdateFinish; }, named("Finish")));
        center.RegisterEvent(GameEventID::RepairFinish,
                             engine::Delegate<void()>::WithToken(this, 2, [this] { ++events.repairFinish; }, named("Repair")));
        center.RegisterEvent(GameEventID::UpdaterStateChanged,
                             engine::Delegate<void(EUpdaterState)>::WithToken(
                                 this, 3, [this](EUpdaterState s) { events.states.push_back(s); }, named("State")));
        center.RegisterEvent(GameEventID::CheckResProgress,
                             engine::Delegate<void(float)>::WithToken(
                                 this, 4, [this](float p) { events.checkProgress.push_back(p); }, named("Check")));
        center.RegisterEvent(GameEventID::DownLoadResProgress,
                             engine::Delegate<void(float)>::WithToken(
                                 this, 5, [this](float p) { events.downloadProgress.push_back(p); }, named("Download")));
        center.RegisterEvent(GameEventID::CopyStream2PersistentProgress,
                             engine::Delegate<void(float)>::WithToken(
                                 this, 6, [this](float p) { events.copyProgress.push_back(p); }, named("Copy")));
    }

    struct LogLine {
        std::string message;
        engine::LogType type;
    };
    std::mutex m_LogMutex;
    std::vector<LogLine> m_Log;
    int m_LogToken = 0;
};

}  // namespace game::boottest
