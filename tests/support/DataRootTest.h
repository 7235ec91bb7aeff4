#pragma once

// A fresh engine and an empty data root per test, the channel settings, the content
// helper and the object store reset, the engine log recorded, and frames driven on
// virtual time while file and loopback transfers complete. GAME_TEST_LOG in the
// environment also prints the log.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/Task.h"
#include "services/platform/OssManager.h"
#include "services/update/ChannelSetting.h"
#include "services/update/HotUpdateAssetHelper.h"

namespace game::testsupport {

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

class DataRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Debug::SetConsoleOutput(std::getenv("GAME_TEST_LOG") != nullptr);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() / ("game_test_" + std::string(info->test_suite_name()) + "_" +
                                                         info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::Application::SetDataRoot(root.string());
        ResetContentServices();
        m_LogToken = engine::Debug::AddLogMessageReceived(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                std::lock_guard lock(m_LogMutex);
                m_Log.push_back({message, type});
            });
    }

    void TearDown() override {
        engine::Debug::RemoveLogMessageReceived(m_LogToken);
        engine::Engine::Reset();
        ResetContentServices();
        std::filesystem::remove_all(root);
    }

    static void Frame(float seconds = 1.0f / 60) { engine::Engine::Frame(seconds); }

    // Runs frames of `frameSeconds` until the condition holds; false after ten seconds of
    // wall time. Frames of no time keep what counts game time (the asset sweep) still while
    // threads finish their work.
    static bool PumpUntil(const std::function<bool()>& condition, float frameSeconds = 1.0f / 60) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame(frameSeconds);
        }
        return true;
    }

    template <class T>
    static T Await(tasks::Task<T> task, float frameSeconds = 1.0f / 60) {
        EXPECT_TRUE(PumpUntil([&] { return task.IsCompleted(); }, frameSeconds)) << "the task did not complete";
        if constexpr (std::is_void_v<T>) {
            task.Result();
        } else {
            return std::move(task.Result());
        }
    }

    // Log lines of that type holding the fragment.
    int Logged(std::string_view fragment, engine::LogType type = engine::LogType::Error) {
        return CountLines(
            [&](const LogLine& line) { return line.type == type && line.message.find(fragment) != std::string::npos; });
    }
    bool AnyLogHolds(std::string_view fragment) {
        return CountLines([&](const LogLine& line) { return line.message.find(fragment) != std::string::npos; }) > 0;
    }
    // Errors and exceptions logged.
    int Errors() {
        return CountLines([](const LogLine& line) {
            return line.type == engine::LogType::Error || line.type == engine::LogType::Exception;
        });
    }
    void ClearLog() {
        std::lock_guard lock(m_LogMutex);
        m_Log.clear();
    }

    std::filesystem::path root;

private:
    struct LogLine {
        std::string message;
        engine::LogType type;
    };

    static void ResetContentServices() {
        ChannelSetting::ResetForTests();
        HotUpdateAssetHelper::ResetForTests();
        OssManager::Reconfigure({});
    }

    int CountLines(const std::function<bool(const LogLine&)>& counts) {
        std::lock_guard lock(m_LogMutex);
        int count = 0;
        for (const auto& line : m_Log) count += counts(line) ? 1 : 0;
        return count;
    }

    std::mutex m_LogMutex;
    std::vector<LogLine> m_Log;
    int m_LogToken = 0;
};

}  // namespace game::testsupport
