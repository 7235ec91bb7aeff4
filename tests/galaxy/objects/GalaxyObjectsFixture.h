#pragma once

// A fresh engine for the galaxy map objects: design rows of the port kinds, an asset
// loader whose loads the test may hold and complete, a room with an own ship the test
// moves, a galaxy mode that records what it is asked, and the Lua callbacks recorded as
// text ("openGalaxyPlanetPopup(3, true)").

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVGalaxyPlayerPortConfig.h"
#include "config/tables/CSVGalaxyPortConfig.h"
#include "config/tables/CSVUnionFlag.h"
#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/IGalaxyRoom.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/bundle/Texture2D.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/tasks/CompletionSource.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {

// Templates by path (a template named after its path unless defined), sprites for
// ".png" paths. Awaited loads of a held path wait for Complete; callback loads arrive
// in the asset manager's next frame.
class GalaxyAssets final : public IAssetLoader {
public:
    tasks::Task<> Init() override { co_return; }
    void LoadAssetAsync(const std::string& path, AssetType type, AssetAction action) override {
        queued.push_back({path, type, std::move(action)});
    }
    tasks::Task<engine::Ref<engine::Object>> LoadAsset(std::string path, AssetType type) override {
        if (held.count(path) != 0) {
            pending.push_back({path, tasks::CompletionSource<engine::Ref<engine::Object>>::Rent()});
            return pending.back().source.Task();
        }
        engine::Object* asset = Make(path);
        return tasks::FromResult(engine::Ref<engine::Object>(type.accepts(asset) ? asset : nullptr));
    }
    tasks::Task<> LoadFmodBank(std::string) override { co_return; }
    std::optional<std::vector<uint8_t>> GetLuaBytes(const std::string&) override { return std::nullopt; }
    std::optional<std::vector<uint8_t>> GetCompiledHotFixPatch(const std::string&) override { return std::nullopt; }
    void UnloadAssetByPath(const std::string&) override {}
    bool TryGetBundleCache(const std::string&, ABInfo*&) override { return false; }
    bool TryGetAssetRefInfo(const std::string&, const std::string&, AssetRefInfo*&) override { return false; }
    void Update() override {
        std::vector<Queued> due = std::move(queued);
        queued.clear();
        for (Queued& load : due) {
            engine::Object* asset = Make(load.path);
            load.action(load.type.accepts(asset) ? asset : nullptr);
        }
    }
    void UnloadUnusedAssetAndGC() override {}

    // Completes the oldest held load of `path`.
    void Complete(const std::string& path) {
        for (auto at = pending.begin(); at != pending.end(); ++at) {
            if (at->path != path) continue;
            Pending load = *at;
            pending.erase(at);
            load.source.TrySetResult(engine::Ref<engine::Object>(Make(path)));
            return;
        }
        ADD_FAILURE() << "no held load of " << path;
    }
    void CompleteAll() {
        while (!pending.empty()) {
            const std::string path = pending.front().path;  // Complete erases the entry
            Complete(path);
        }
    }

    engine::Object* Make(const std::string& path) {
        if (path.ends_with(".png")) {
            return engine::NewObject<engine::Sprite>(engine::NewObject<engine::Texture2D>(4, 4));
        }
        auto found = templates.find(path);
        const std::string json = found != templates.end() ? found->second : R"({"name": ")" + path + R"("})";
        std::string error;
        engine::Object* made = engine::ObjectTemplate::FromJson(json, error);
        EXPECT_NE(made, nullptr) << error;
        return made;
    }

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
    void SetUp() override {
        BattleSceneTest::SetUp();
        auto owned = std::make_unique<GalaxyAssets>();
        assets = owned.get();
        AssetsManager::Instance().SetLoader(std::move(owned));
        GalaxyObjectsServices::InstallWorld(&world);
        auto& lua = Gameplay::CSCalLuaEventCenter::Instance();
        lua.openGalaxyPlanetPopup = [this](std::int32_t kind, bool show) {
            heard.push_back(fmt::format("openGalaxyPlanetPopup({0}, {1})", kind, show));
        };
        lua.showOverlappingObject = [this](std::int32_t kind, bool show) {
            heard.push_back(fmt::format("showOverlappingObject({0}, {1})", kind, show));
        };
        lua.oreIsClear = [this](bool clear) { heard.push_back(fmt::format("oreIsClear({0})", clear)); };
        lua.orePos = [this](float x, float y, std::int32_t id) {
            heard.push_back(fmt::format("orePos({0}, {1}, {2})", x, y, id));
        };
        lua.refeshSunInfo = [this] { heard.push_back("refeshSunInfo()"); };
        Load<CSV::CSVGalaxyPortConfig>(
            "{ [1] = Row{ ID = 1, Radius = 10, ModelPath = 'port1.prefab', ModelSize = 2, Coordinate = {0, 0} },"
            "  [2] = Row{ ID = 2, Radius = 10, ModelPath = 'port2.prefab', ModelSize = 1, Coordinate = {5, 0} },"
            "  [3] = Row{ ID = 3, Radius = 0, ModelPath = 'port3.prefab', ModelSize = 1, Coordinate = {40, 0} } }");
        Load<CSV::CSVAssetConfig>("{ [70] = Row{ ConfigID = 70, ResourceType = 1, Path = 'playerport.prefab' } }");
        Load<CSV::CSVGalaxyPlayerPortConfig>(
            "{ [11] = Row{ ID = 11, Modle = 70, ModelSize = 3, Radius = 8 },"
            "  [12] = Row{ ID = 12, Modle = 70, ModelSize = 1, Radius = 4 } }");
        Load<CSV::CSVUnionGalaxyPortConfig>(
            "{ [21] = Row{ ID = 21, Radius = 6, ModelPath = 'union_a.prefab', ModelSize = 2 },"
            "  [22] = Row{ ID = 22, Radius = 6, ModelPath = 'union_a.prefab', ModelSize = 2 },"
            "  [23] = Row{ ID = 23, Radius = 6, ModelPath = 'union_b.prefab', ModelSize = 2 } }");
        Load<CSV::CSVUnionFlag>("{ [5] = Row{ ID = 5, IconPath = 'flag5.png' } }");
    }
    void TearDown() override {
        assets->CompleteAll();
        auto& lua = Gameplay::CSCalLuaEventCenter::Instance();
        lua.openGalaxyPlanetPopup = {};
        lua.showOverlappingObject = {};
        lua.oreIsClear = {};
        lua.orePos = {};
        lua.refeshSunInfo = {};
        GalaxyObjectsServices::InstallWorld(nullptr);
        BattleSceneTest::TearDown();
        AssetsManager::Instance().SetLoader(nullptr);
    }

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
