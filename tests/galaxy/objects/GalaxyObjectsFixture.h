#pragma once

// A fresh engine for the galaxy map objects: design rows of the port kinds, an asset
// loader whose loads the test may hold and complete, a room with an own ship the test
// moves, a galaxy mode that records what it is asked, and the Lua callbacks recorded as
// text ("openGalaxyPlanetPopup(3, true)").

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/assets/IAssetLoader.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/IGalaxyRoom.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "platform/tasks/CompletionSource.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {

// Templates by path (a template named after its path unless defined), sprites for
// ".png" paths. Awaited loads of a held path wait for Complete; callback loads arrive
// in the asset manager's next frame.
class GalaxyAssets final : public IAssetLoader {
public:
    ~GalaxyAssets() override;
    tasks::Task<> Init() override;
    void LoadAssetAsync(const std::string& path, AssetType type, AssetAction action) override;
    tasks::Task<engine::Ref<engine::Object>> LoadAsset(std::string path, AssetType type) override;
    tasks::Task<> LoadFmodBank(std::string) override;
    std::optional<std::vector<uint8_t>> GetLuaBytes(const std::string&) override;
    std::optional<std::vector<uint8_t>> GetCompiledHotFixPatch(const std::string&) override;
    void UnloadAssetByPath(const std::string&) override;
    bool TryGetBundleCache(const std::string&, ABInfo*&) override;
    bool TryGetAssetRefInfo(const std::string&, const std::string&, AssetRefInfo*&) override;
    void Update() override;
    void UnloadUnusedAssetAndGC() override;

    // Completes the oldest held load of `path`.
    void Complete(const std::string& path);
    void CompleteAll();

    engine::Object* Make(const std::string& path);

    struct Queued {
        std::string path;
        AssetType type;
        AssetAction action;
    };
    struct Pending {
        std::string path;
        tasks::CompletionSource<engine::Ref<engine::Object>> source;
    };
    std::set<std::string> held;
    std::map<std::string, std::string> templates;
    std::vector<Queued> queued;
    std::vector<Pending> pending;
};

class FakeShip final : public IGalaxyMapShip {
public:
    engine::Vector2 Pos() const override { return pos; }
    engine::Vector2 pos;
};

class FakeRoom final : public IGalaxyRoom {
public:
    IGalaxyMapShip* Fighter() const override { return hasShip ? const_cast<FakeShip*>(&ship) : nullptr; }
    const GalaxyRoomInfo* RoomData() const override { return data.get(); }
    float OwnFleetExtraSkillBuffValue(std::int32_t buffType) const override {
        auto found = buffs.find(buffType);
        return found != buffs.end() ? found->second : 0.0f;
    }
    std::vector<pb::ProtoGalaxyDoorInfo> Doors() const override { return doors; }
    FakeShip ship;
    bool hasShip = true;
    std::shared_ptr<GalaxyRoomInfo> data;
    std::map<std::int32_t, float> buffs;
    std::vector<pb::ProtoGalaxyDoorInfo> doors;
};

class FakeWorld final : public IGalaxyWorld {
public:
    bool HasRoom() const override { return room; }
    void ResetRoomFighterInfo(const std::shared_ptr<pb::ProtoFighterInfo>& info) override { handed.push_back(info); }
    void RecreateRoomMine(const pb::ProtoGalaxyMineInfo& info) override {
        calls.push_back(fmt::format("recreate {0}", info.id()));
    }
    void RemoveRoomMine(std::int32_t mineId) override { calls.push_back(fmt::format("remove {0}", mineId)); }
    std::int32_t GetMaxGalaxyBagLoad() const override { return maxLoad; }

    bool room = true;
    std::int32_t maxLoad = 0;
    std::vector<std::shared_ptr<pb::ProtoFighterInfo>> handed;
    std::vector<std::string> calls;
};

// A holder of another kind with a chosen priority.
class OtherHolder final : public ITrigger {
public:
    explicit OtherHolder(std::int32_t priority) : priority(priority) {}
    std::int32_t Priority() const override { return priority; }
    void ShowNotice(GalaxyPlayerManager&, bool bShow) override { shown.push_back(bShow); }
    std::int32_t priority;
    std::vector<bool> shown;
};

class GalaxyObjectsTest : public BattleSceneTest {
protected:
    // Out of line, so that the members and the bases are made and destroyed by code
    // compiled once, not in every test's file.
    GalaxyObjectsTest();
    ~GalaxyObjectsTest() override;
    void SetUp() override;
    void TearDown() override;

    static GalaxyPlayerManager& State() { return GalaxyPlayerManager::Instance(); }
    // Whole steps of 0.125 s, so that engine time meets the 0.5 s ticks exactly.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds / 0.125f), 0.125f); }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    static pb::ProtoStarPortInfo StarPort(std::int32_t id) {
        pb::ProtoStarPortInfo port;
        port.SetId(id);
        return port;
    }
    static pb::ProtoPlayerStarPortInfo PlayerPort(std::int64_t srlId, std::int32_t portId, float x, float y) {
        pb::ProtoPlayerStarPortInfo port;
        port.SetSrlId(srlId);
        port.SetPortId(portId);
        port.SetX(x);
        port.SetY(y);
        return port;
    }
    static pb::ProtoStarPortGensInfo UnionPort(std::int64_t srlId, std::int32_t gensPortId, float x, float y) {
        pb::ProtoStarPortGensInfo port;
        port.SetSrlId(srlId);
        port.SetGensPortId(gensPortId);
        port.MutablePos().SetX(x);
        port.MutablePos().SetY(y);
        return port;
    }

    GalaxyAssets* assets = nullptr;
    FakeRoom room;
    FakeWorld world;
    std::vector<std::string> heard;
};

}  // namespace game::testing
