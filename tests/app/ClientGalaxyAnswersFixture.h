#pragma once

// What the lower layers ask the galaxy world, answered by the client's own wiring: the
// scene cameras' world with the layer seams of app/ installed, galaxy 5 on map 5, passive
// skills 201 (mining) and 202 (view), proxies that keep every request, and the road into
// galaxy 5 with the own fleet of one ship.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/IAssetLoader.h"
#include "network/BattleServerProxy.h"
#include "network/LogicServerProxy.h"
#include "platform/lua/State.h"
#include "platform/tasks/CompletionSource.h"
#include "tests/battle/view/CameraSceneFixture.h"
#include "tests/support/RequestLog.h"

namespace game {
class GalaxyFleetMain;
class GalaxyManager;
class GalaxyRoom;
}  // namespace game

namespace game::testing {

constexpr int64_t kOwnPlayer = 7;
// Passive skills: 201 adds 2 mining attempts a level (buff 12), 202 sets the view value
// to 20 a level (buff 113).
constexpr int32_t kMiningSkill = 201;
constexpr int32_t kViewSkill = 202;

// The scene world's loads, except that the universe panel's template waits for the test.
class HeldPanelAssets final : public IAssetLoader {
public:
    static constexpr const char* PANEL = "UI/Prefabs/galaxy/universe_panel.prefab";

    tasks::Task<> Init() override;
    void LoadAssetAsync(const std::string& path, AssetType type, AssetAction action) override;
    tasks::Task<engine::Ref<engine::Object>> LoadAsset(std::string path, AssetType type) override;
    tasks::Task<> LoadFmodBank(std::string path) override;
    std::optional<std::vector<uint8_t>> GetLuaBytes(const std::string& path) override;
    std::optional<std::vector<uint8_t>> GetCompiledHotFixPatch(const std::string& name) override;
    void UnloadAssetByPath(const std::string& path) override;
    bool TryGetBundleCache(const std::string& name, ABInfo*& bundle) override;
    bool TryGetAssetRefInfo(const std::string& bundle, const std::string& asset, AssetRefInfo*& info) override;
    void Update() override;
    void UnloadUnusedAssetAndGC() override;

    SceneAssets scene;
    std::vector<tasks::CompletionSource<engine::Ref<engine::Object>>> held;
};

class ClientGalaxyAnswersTest : public CameraSceneTest {
protected:
    // Out of line, so that the members and the bases are made and destroyed by code
    // compiled once, not in every test's file.
    ClientGalaxyAnswersTest();
    ~ClientGalaxyAnswersTest() override;
    void SetUp() override;
    void TearDown() override;

    static GalaxyManager& Manager();
    static GalaxyRoom& Room();
    static GalaxyFleetMain* OwnFleet();

    // The road into galaxy 5 with the own fleet of one ship.
    void EnterGalaxy5();

    template <class Message>
    int Sent() const {
        int count = 0;
        for (const auto& [code, body] : battleRequests->requests) count += code == Message::Info().command ? 1 : 0;
        return count;
    }

    std::shared_ptr<battletest::RequestLog> logicRequests = std::make_shared<battletest::RequestLog>();
    std::shared_ptr<battletest::RequestLog> battleRequests = std::make_shared<battletest::RequestLog>();
    LogicServerProxy logic{logicRequests};
    BattleServerProxy battle{battleRequests};
    lua::State lua;
};

}  // namespace game::testing
