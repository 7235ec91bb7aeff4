#pragma once

// A fresh engine per test on a copy of the built sample content (or on content a test
// builds itself), the content services reset, the engine log recorded, and frames run
// on virtual time while file and loopback transfers complete.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/AssetsManager.h"
#include "core/assets/BundleAssetLoaderBase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Task.h"
#include "services/update/ChannelSetting.h"
#include "services/update/HotUpdateAssetCatalogue.h"
#include "services/update/HotUpdateAssetHelper.h"

namespace assetstest {

inline const std::filesystem::path kBuiltContent = GAME_BINARY_DIR "/content";
inline const std::filesystem::path kSourceContent = GAME_SOURCE_DIR "/content";

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

inline std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Debug::SetConsoleOutput(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("assets_test_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::Application::SetDataRoot(root.string());
        game::ChannelSetting::ResetForTests();
        game::HotUpdateAssetHelper::ResetForTests();
        m_LogToken = engine::Debug::AddLogMessageReceived(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                std::lock_guard lock(m_LogMutex);
                m_Log.push_back({message, type});
            });
    }

    void TearDown() override {
        engine::Debug::RemoveLogMessageReceived(m_LogToken);
        engine::Engine::Reset();
        game::ChannelSetting::ResetForTests();
        game::HotUpdateAssetHelper::ResetForTests();
        std::filesystem::remove_all(root);
    }

    // Copies a built data root (packaged bundles and channel settings) under the test's root.
    void UseContent(const std::filesystem::path& built = kBuiltContent) {
        for (const char* folder : {"StreamingAssets", "Resources"}) {
            std::filesystem::copy(built / folder, root / folder, std::filesystem::copy_options::recursive);
        }
        game::ChannelSetting::ResetForTests();
        game::HotUpdateAssetHelper::Init();
    }

    // The manager on the content services, initialised in the channel's load mode
    // (or `mode`), with a loader of its catalogue's choice.
    game::AssetsManager& StartManager(std::shared_ptr<game::IAssetCatalogue> catalogue = nullptr) {
        game::AssetsManager& manager = game::AssetsManager::Instance();
        manager.SetCatalogue(catalogue ? std::move(catalogue) : game::HotUpdateAssetCatalogue::Create());
        Await(manager.Initialize());
        return manager;
    }

    game::BundleAssetLoaderBase& BundleLoader() {
        auto* loader = dynamic_cast<game::BundleAssetLoaderBase*>(game::AssetsManager::Instance().Loader());
        if (loader == nullptr) throw std::logic_error("no bundle loader");
        return *loader;
    }

    // The bundle's record, or null.
    game::ABInfo* Bundle(const std::string& name) {
        game::ABInfo* record = nullptr;
        BundleLoader().TryGetBundleCache(name, record);
        return record;
    }

    game::AssetRefInfo* AssetRecord(const std::string& bundle, const std::string& asset) {
        game::AssetRefInfo* record = nullptr;
        BundleLoader().TryGetAssetRefInfo(bundle, asset, record);
        return record;
    }

    static void Frame(float seconds = 1.0f / 60) { engine::Engine::Frame(seconds); }

    // Runs frames until the condition holds; false after ten seconds of wall time.
    static bool PumpUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
        }
        return true;
    }

    template <class T>
    static T Await(tasks::Task<T> task) {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); })) << "the task did not complete";
        if constexpr (std::is_void_v<T>) {
            task.Result();
        } else {
            return std::move(task.Result());
        }
    }

    // Log lines of that type holding the fragment.
    int Logged(std::string_view fragment, engine::LogType type = engine::LogType::Error) {
        std::lock_guard lock(m_LogMutex);
        int count = 0;
        for (const auto& [message, logType] : m_Log) {
            if (logType == type && message.find(fragment) != std::string::npos) ++count;
        }
        return count;
    }
    int Errors() {
        std::lock_guard lock(m_LogMutex);
        int count = 0;
        for (const auto& entry : m_Log) {
            if (entry.second == engine::LogType::Error || entry.second == engine::LogType::Exception) ++count;
        }
        return count;
    }

    std::filesystem::path root;

private:
    std::mutex m_LogMutex;
    std::vector<std::pair<std::string, engine::LogType>> m_Log;
    int m_LogToken = 0;
};

// Bundle names of the sample content.
inline constexpr const char* kIcons = "orginasset@assets@cellresources@ui@icons.ab";
inline constexpr const char* kMaterials = "orginasset@assets@cellresources@ui@materials.ab";
inline constexpr const char* kTexts = "orginasset@assets@cellresources@texts.ab";
inline constexpr const char* kPrefabs = "orginasset@assets@cellresources@ui@prefabs.ab";
inline constexpr const char* kLuaBundle = "orginlua@assets@luatemp.ab";

}  // namespace assetstest
