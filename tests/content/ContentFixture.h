#pragma once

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

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/Task.h"
#include "services/platform/OssManager.h"
#include "services/update/ChannelSetting.h"
#include "services/update/HotUpdateAssetHelper.h"

// A fresh engine and data root per test, the content singletons reset, the engine log
// recorded, and frames driven on virtual time while loopback transfers complete.
class ContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Debug::SetConsoleOutput(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               ("content_test_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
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
        game::OssManager::Reconfigure({});
        std::filesystem::remove_all(root);
    }

    // Runs frames until the condition holds; false after ten seconds of wall time.
    bool PumpUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Frame();
        }
        return true;
    }

    static void Frame() { engine::Engine::Frame(1.0f / 60); }

    template <class T>
    T Await(tasks::Task<T> task) {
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
        for (const auto& line : m_Log) count += line.type == type && line.message.find(fragment) != std::string::npos;
        return count;
    }
    // Whether any log line holds the fragment.
    bool AnyLogHolds(std::string_view fragment) {
        std::lock_guard lock(m_LogMutex);
        for (const auto& line : m_Log) {
            if (line.message.find(fragment) != std::string::npos) return true;
        }
        return false;
    }
    int ErrorCount() {
        std::lock_guard lock(m_LogMutex);
        int count = 0;
        for (const auto& line : m_Log) count += line.type == engine::LogType::Error;
        return count;
    }
    void ClearLog() {
        std::lock_guard lock(m_LogMutex);
        m_Log.clear();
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

private:
    struct LogLine {
        std::string message;
        engine::LogType type;
    };
    std::mutex m_LogMutex;
    std::vector<LogLine> m_Log;
    int m_LogToken = 0;
};
