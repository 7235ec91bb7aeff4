#pragma once

// The device services on a fresh engine: a data folder of the test's own (so the
// preferences start empty), the desktop activity and device back at their defaults,
// the channel settings at their defaults, and a Lua state for the tables and the
// scripts' callbacks.

#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/events/Timer.h"
#include "platform/engine/Application.h"
#include "platform/lua/Lua.h"
#include "platform/sdk/DesktopActivity.h"
#include "platform/sdk/Device.h"
#include "platform/tween/Tween.h"
#include "services/DeviceRandom.h"
#include "services/platform/SdkManager.h"
#include "services/settings/SetManager.h"
#include "services/sound/FmodManager.h"
#include "services/update/ChannelSetting.h"
#include "tests/device/DeviceFixture.h"

namespace devicetest {

class ServicesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static std::atomic<int> serial{0};
        dataRoot = std::filesystem::temp_directory_path() /
                   ("device_services_" + std::to_string(getpid()) + "_" + std::to_string(serial++));
        std::filesystem::remove_all(dataRoot);
        engine::Application::SetDataRoot(dataRoot.string());
        sdk::DesktopActivity::Use().Reset();
        sdk::Device::Reset();
        game::DeviceRandom::SetSource({});
        game::ChannelSetting::ResetForTests();
        game::ChannelSetting::Instance();
        game::SdkManager::platform.reset();
        game::SdkManager::deviceInfo.reset();
        game::FmodManager::m_SoundSrl = 0;
        game::SetManager& settings = game::SetManager::Instance();
        settings.m_has_location = false;
        settings.m_hasalbum = false;
        logged.clear();
    }

    void TearDown() override {
        game::Zarn::Utils::Timer::DestroyAll();
        tween::Tween::ClearAll();
        EngineTest::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(dataRoot, ignored);
    }

    // The table a chunk returns ("return { ... }").
    lua::Table TableOf(const std::string& chunk) {
        const std::string code = "return " + chunk;
        return lua.Load({reinterpret_cast<const uint8_t*>(code.data()), code.size()}, "table").Call<lua::Table>();
    }

    std::filesystem::path dataRoot;
    lua::State lua;
};

}  // namespace devicetest
