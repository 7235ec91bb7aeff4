/*
 * Builds the setting in which the network code runs on one test-driven timeline: nothing moves
 * unless a test renders a frame or changes localTime. SetUp points process-wide singletons at this
 * fixture through callbacks that capture it, and TearDown detaches them again, so the next test
 * does not reach into a destroyed object. Tests then either feed an EncodedPacket straight to a
 * stub, or exchange frames with a loopback server and pump the engine until the effect shows.
 * Results are read from the captured log, the event counters and the Lua globals.
 */
#pragma once

// A fresh engine per test on a local clock the test moves, the heartbeat
// thread off (tests call HeartbeatSecond), the engine log captured, the game
// events of the connections counted, and a script manager that loads "main"
// from memory.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/events/GameEventCenter.h"
#include "core/lua/ILuaScriptLoader.h"
#include "core/lua/LuaScriptManager.h"
#include "network/NetworkBindings.h"
#include "network/NetworkManager.h"
#include "network/PingMgr.h"
#include "network/ServerTimeUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/NetworkReachability.h"
#include "platform/engine/PlayerPrefs.h"
#include "tools/loopback/LoopbackGameServer.h"
#include "tests/support/WaitUntil.h"

namespace game::nettest {

using Bytes = std::vector<uint8_t>;
using testsupport::LoopbackGameServer;
using testsupport::ReceivedFrame;
using testsupport::ServerSession;

// A frame as the socket hands it to a stub: the command id, then the message.
class EncodedPacket : public IInPacket {
public:
    // Takes the body as raw bytes, so a test can pair a real id with a body that does not decode,
    // such as 206068 with the single byte 0x08.
    EncodedPacket(int32_t code, Bytes message) : m_Message(std::move(message)), m_Code(code) {}
    template <class Message>
    explicit EncodedPacket(const Message& message)
        : EncodedPacket(Message::Info().command, protocol::Encode(message)) {}
    int32_t DecodeINT() override { return m_Code; }
    // The span points into m_Message, so it is valid only while this packet lives.
    std::span<const uint8_t> DecodeToStream() override { return m_Message; }

private:
    Bytes m_Message;
    int32_t m_Code;
};

class MemoryScripts : public ILuaScriptLoader {
public:
    // An unknown name gives nullopt, while a known but empty script gives an empty vector.
    // StartLua("") relies on that difference: "main" is found and simply does nothing.
    std::optional<std::vector<uint8_t>> GetLuaByte(const std::string& name) override {
        const auto found = files.find(name);
        if (found == files.end()) return std::nullopt;
        return std::vector<uint8_t>(found->second.begin(), found->second.end());
    }
    std::map<std::string, std::string> files;
};

class NetTest : public ::testing::Test {
protected:
    static constexpr int64_t kLocalStart = 1'700'000'000'000;

    void SetUp() override {
        engine::Engine::Reset();
        engine::Debug::SetConsoleOutput(false);
        // The process id keeps test processes that run at the same time apart. Tests of one
        // process share the path, so leftovers are deleted before use as well as in TearDown.
        m_DataRoot = std::filesystem::temp_directory_path() / ("netmgr-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_DataRoot);
        engine::Application::SetDataRoot(m_DataRoot.string());
        m_LogToken = engine::Debug::AddLogMessageReceived(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                // Stored type first although the callback passes the message first; Logged unpacks
                // the pairs in this order.
                logged.push_back({type, message});
            });
        PingMgr::SetRunHeartbeatThread(false);
        engine::DeviceNetwork::SetReachabilityOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The clock reads localTime at each call, so a test moves time just by assigning to the
        // member.
        ServerTimeUtil::Instance().SetLocalClock([this] { return localTime; });
        // Syncing to the very value the local clock returns leaves no offset, so server time
        // starts at kLocalStart too. The clock therefore has to be installed first, and an offset
        // left by an earlier test is overwritten.
        ServerTimeUtil::Instance().SyncServerIntervalTime(localTime);
        ServerTimeUtil::Instance().SyncBattleServerIntervalTime(localTime);
        GameEventCenter::Instance().RegisterEvent(GameEventID::IsExitGame, m_OnExit);
        GameEventCenter::Instance().RegisterEvent(GameEventID::DisconnectBattleServer, m_OnBattleGone);
    }

    void TearDown() override {
        // The callbacks go before the engine reset, so nothing that the reset posts or logs
        // reaches this fixture's counters or log list.
        GameEventCenter::Instance().UnRegisterEvent(GameEventID::IsExitGame, m_OnExit);
        GameEventCenter::Instance().UnRegisterEvent(GameEventID::DisconnectBattleServer, m_OnBattleGone);
        engine::Debug::RemoveLogMessageReceived(m_LogToken);
        engine::Engine::Reset();
        // The preferences are closed before their directory is deleted below.
        engine::PlayerPrefs::Close();
        // An empty function drops the lambda that captured this fixture, because the singleton
        // outlives it.
        ServerTimeUtil::Instance().SetLocalClock({});
        engine::DeviceNetwork::SetReachabilityOverride(std::nullopt);
        PingMgr::SetRunHeartbeatThread(true);
        std::filesystem::remove_all(m_DataRoot);
    }

    // Starts the Lua side on `main` (with the globals the managers call).
    void StartLua(const std::string& main) {
        RegisterNetworkBindings();
        // The script has to be in the map, and the loader set, before the manager starts and asks
        // for "main".
        scripts.files["main"] = main;
        LuaScriptManager& manager = LuaScriptManager::Instance();
        manager.SetScriptLoader(&scripts);
        manager.Init();
        manager.StartGame();
    }
    // Dereferences the environment, so call it only after StartLua.
    lua::State& Lua() { return *LuaScriptManager::Instance().Luaenv(); }

    static NetworkManager& Network() { return NetworkManager::Instance(); }

    // Renders frames (of 1/60 s) until `condition` holds or ten seconds of wall time pass.
    static bool FramesUntil(const std::function<bool()>& condition) {
        return testsupport::WaitUntil([&] {
            // The frame comes before the check, so even a condition that already holds costs a
            // frame. Use Frames where the exact count matters.
            engine::Engine::Frame(1.0f / 60.0f);
            return condition();
        });
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(1.0f / 60.0f);
    }

    // Keeps the order in which the server reports its frames. The result is empty when none match,
    // so wait for a frame before indexing into it.
    static std::vector<ReceivedFrame> FramesOf(const LoopbackGameServer& server, int32_t command) {
        std::vector<ReceivedFrame> frames;
        for (ReceivedFrame& frame : server.Received()) {
            if (frame.command == command) frames.push_back(std::move(frame));
        }
        return frames;
    }

    // The part is a case-sensitive substring, and the type must match as well.
    bool Logged(engine::LogType type, const std::string& part) const {
        for (const auto& [t, message] : logged) {
            if (t == type && message.find(part) != std::string::npos) return true;
        }
        return false;
    }

    int64_t localTime = kLocalStart;
    int exitGamePosts = 0;
    int battleGonePosts = 0;
    std::vector<std::pair<engine::LogType, std::string>> logged;
    MemoryScripts scripts;

private:
    std::filesystem::path m_DataRoot;
    int m_LogToken = 0;
    engine::Delegate<void()> m_OnExit{[this] { ++exitGamePosts; }};
    engine::Delegate<void()> m_OnBattleGone{[this] { ++battleGonePosts; }};
};

}  // namespace game::nettest
