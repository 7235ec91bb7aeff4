#pragma once

// A fresh engine and pools for battle-view tests: the battle speed list "0;1;2;4"
// (index 0 pauses), a server clock that moves only when a test moves it, and object
// templates made in code, delivered when the test completes their loads (or at once,
// from the pool, once an instance was parked).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/core/AirShipBattleMgr.h"
#include "config/tables/CSVAssetConfig.h"
#include "core/pool/IPrefabSource.h"
#include "core/pool/IServerClock.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/CompletionSource.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {

class ViewPrefabs final : public IPrefabSource {
public:
    using Builder = std::function<void(engine::GameObject&)>;

    tasks::Task<engine::Ref<engine::GameObject>> LoadPrefab(const std::string& path) override {
        pending.push_back({path, tasks::CompletionSource<engine::Ref<engine::GameObject>>::Rent()});
        return pending.back().source.Task();
    }
    void DestroyPrefab(engine::GameObject* instance) override { engine::Object::Destroy(instance); }

    // What an instance of `path` carries besides its name.
    void Define(const std::string& path, Builder builder) { builders[path] = std::move(builder); }

    engine::GameObject* Instantiate(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Create(path);
        if (auto found = builders.find(path); found != builders.end()) {
            found->second(*go);
        }
        return go;
    }

    // Completes the oldest pending load (of `path`, when given) with a new instance.
    engine::GameObject* CompleteNext(const std::string& path = {}) {
        for (auto at = pending.begin(); at != pending.end(); ++at) {
            if (path.empty() || at->path == path) {
                Load load = *at;
                pending.erase(at);
                engine::GameObject* go = Instantiate(load.path);
                load.source.TrySetResult(engine::Ref<engine::GameObject>(go));
                return go;
            }
        }
        ADD_FAILURE() << "no pending load of " << path;
        return nullptr;
    }

    void CompleteAll() {
        while (!pending.empty()) CompleteNext();
    }

    struct Load {
        std::string path;
        tasks::CompletionSource<engine::Ref<engine::GameObject>> source;
    };
    std::vector<Load> pending;
    std::map<std::string, Builder> builders;
};

class BattleViewTest : public BattleSceneTest {
protected:
    class Clock final : public IServerClock {
    public:
        std::int64_t GetServerTime() const override { return now; }
        std::int64_t now = 0;
    };

    void SetUp() override {
        BattleSceneTest::SetUp();
        static std::int64_t base = 2'000'000'000'000;
        base += 1'000'000'000;
        clock.now = base;
        ServerClock::Install(&clock);
        PrefabSource::Install(&prefabs);
        LoadNumberLists("{ {'BattleSpeedScale', '0;1;2;4'} }");
        Pools();
        engine::Engine::Frame(0.02f);
    }

    void TearDown() override {
        prefabs.CompleteAll();
        BattleSceneTest::TearDown();
        PrefabSource::Install(nullptr);
        ServerClock::Install(nullptr);
    }

    static BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }
    static AirShipBattleMgr& Battle() { return AirShipBattleMgr::Instance(); }

    // Instances of T parked in its class pool.
    template <class T>
    static int32_t Parked() {
        return Pools().GetClassPool(typeid(T)).GetItemCount();
    }

    // Rows of the asset table: id, resource type, path (and toward type 1).
    void Assets(const std::string& rows) { Load<CSV::CSVAssetConfig>(rows); }

    // Parks one instance of `path`, so the next request of it is delivered at once.
    engine::GameObject* ParkOne(const std::string& path) {
        engine::GameObject* go = prefabs.Instantiate(path);
        Pools().DespawnObject(path, engine::Ref<engine::Object>(go));
        return go;
    }

    Clock clock;
    ViewPrefabs prefabs;
};

}  // namespace game::testing
