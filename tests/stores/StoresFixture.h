#pragma once

// A fresh engine with its data root in a folder of the test's own, the engine log
// captured, and a Lua state with every binding.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/lua/Lua.h"
#include "tests/core/EngineFixture.h"

// The engine's scene classes, bound by the script manager in the client, and the
// blocks of the stores, widgets and view helpers; naming them also keeps their
// template registrations linked.
void LuaBind_EngineClasses(lua::State& state);
void LuaBind_LocalStores(lua::State& state);
void LuaBind_ScreenWidgets(lua::State& state);
void LuaBind_ViewHelpers(lua::State& state);

namespace storestest {

class StoresTest : public game::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() / ("stores_test_" + std::string(info->test_suite_name()) + "_" +
                                                         info->name() + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        engine::Application::SetDataRoot(root.string());
        lua::Bindings::ApplyAll(lua);
        LuaBind_EngineClasses(lua);
        LuaBind_LocalStores(lua);
        LuaBind_ScreenWidgets(lua);
        LuaBind_ViewHelpers(lua);
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove_all(root);
    }

    static std::optional<std::string> FileText(const std::filesystem::path& path) {
        if (!std::filesystem::exists(path)) return std::nullopt;
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return std::move(text).str();
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path root;
    lua::State lua;
};

}  // namespace storestest
