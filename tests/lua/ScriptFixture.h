/*
 * Stacks the fixtures that the script tests build on. EngineTest brackets each test with an engine
 * reset and records log messages, and ScriptTest adds Start, which feeds a main module through
 * MemoryScripts into the shared script manager. A derived SetUp calls the base version first and a
 * derived TearDown calls it last. State() is usable only once the manager has been initialized.
 */
#pragma once

// A fresh engine per test with the engine log captured, and a script manager
// that loads its modules from memory.

#include "core/lua/ILuaScriptLoader.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/hotfix/PatchRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace luatest {

class MemoryScripts : public game::ILuaScriptLoader {
public:
    std::optional<std::vector<std::uint8_t>> GetLuaByte(const std::string& name) override {
        // Recorded before the lookup, so that tests also see requests for modules that do not
        // exist.
        asked.push_back(name);
        const auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return std::vector<std::uint8_t>(it->second.begin(), it->second.end());
    }

    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
};

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Debug::SetConsoleOutput(false);
        // Comes after the reset, so whatever the reset itself logs is not captured.
        CaptureLog();
    }

    void CaptureLog() {
        m_logToken = engine::Debug::AddLogMessageReceived(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                logged.push_back({type, message});
            });
    }

    void TearDown() override {
        engine::Debug::RemoveLogMessageReceived(m_logToken);
        // The registry is process-wide, so a patch left in it would also replace methods in the
        // next test.
        hotfix::PatchRegistry::Instance().Clear();
        engine::Engine::Reset();
    }

    static void Frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(seconds);
    }

    bool Logged(engine::LogType type, const std::string& part) const {
        for (const auto& [t, message] : logged)
            if (t == type && message.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::pair<engine::LogType, std::string>> logged;

private:
    int m_logToken = 0;
};

// The beat tables the looper needs, for scripts that want a running looper.
inline const char* kBeats = R"(
    local function beat() return { Add = function() end, Remove = function() end } end
    UpdateBeat, LateUpdateBeat, FixedUpdateBeat = beat(), beat(), beat()
)";

class ScriptTest : public EngineTest {
protected:
    game::LuaScriptManager& Start(const std::string& main) {
        scripts.files["main"] = main;
        auto& manager = game::LuaScriptManager::Instance();
        // The manager gets a pointer to the fixture's member and loads through it later, so
        // `scripts` has to outlive that use.
        manager.SetScriptLoader(&scripts);
        manager.Init();
        manager.StartGame();
        return manager;
    }

    // Dereferences the manager's state, which is null after Destroy; the reference must not be
    // kept across Destroy or another Init.
    lua::State& State() { return *game::LuaScriptManager::Instance().Luaenv(); }

    MemoryScripts scripts;
};

}  // namespace luatest
