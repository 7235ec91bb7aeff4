/*
 * Stands in for asset loading and server time, so that a test decides when a prefab arrives and
 * what the clock says. A load request is queued with its completion source, and completing it
 * builds a new object from the template defined for its path. SetUp installs the clock and the
 * prefab source as globals that point at fixture members, and TearDown removes them after the
 * scene is gone.
 */
#include "tests/battle/view/ViewFixture.h"

#include <gtest/gtest.h>

#include "battle/core/AirShipBattleMgr.h"
#include "config/tables/CSVAssetConfig.h"
#include "core/pool/ObjectPoolManager.h"

namespace game::testing {

tasks::Task<engine::Ref<engine::GameObject>> ViewPrefabs::LoadPrefab(const std::string& path) {
    pending.push_back({path, tasks::CompletionSource<engine::Ref<engine::GameObject>>::Rent()});
    return pending.back().source.Task();
}

void ViewPrefabs::DestroyPrefab(engine::GameObject* instance) { engine::Object::Destroy(instance); }

void ViewPrefabs::Define(const std::string& path, Builder builder) { builders[path] = std::move(builder); }

engine::GameObject* ViewPrefabs::Instantiate(const std::string& path) {
    // The path becomes the object's name. A path without a template still gives a bare object, so
    // loads of undefined paths succeed too.
    engine::GameObject* go = engine::GameObject::Create(path);
    if (auto found = builders.find(path); found != builders.end()) {
        found->second(*go);
    }
    return go;
}

engine::GameObject* ViewPrefabs::CompleteNext(const std::string& path) {
    for (auto at = pending.begin(); at != pending.end(); ++at) {
        if (path.empty() || at->path == path) {
            // The entry is copied and erased before its result is set: erasing invalidates the
            // iterator, and code resumed by the result may request another load, which changes the
            // list.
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

// Loops until the list is empty, so loads requested while others are being completed are finished
// as well.
void ViewPrefabs::CompleteAll() {
    while (!pending.empty()) CompleteNext();
}

void BattleViewTest::SetUp() {
    BattleSceneTest::SetUp();
    // The base is static and grows with each test, so the clock starts later than in the test
    // before: 2,001,000,000,000 in the first, 2,002,000,000,000 in the second.
    static std::int64_t base = 2'000'000'000'000;
    base += 1'000'000'000;
    clock.now = base;
    ServerClock::Install(&clock);
    PrefabSource::Install(&prefabs);
    LoadNumberLists("{ {'BattleSpeedScale', '0;1;2;4'} }");
    Pools();
    engine::Engine::Frame(0.02f);
}

void BattleViewTest::TearDown() {
    // Waiting loads are finished while the scene and the installed sources still exist. The
    // globals are cleared last, before the members they point at are destroyed.
    prefabs.CompleteAll();
    BattleSceneTest::TearDown();
    PrefabSource::Install(nullptr);
    ServerClock::Install(nullptr);
}

BrennoAsset::ObjectPoolManager& BattleViewTest::Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

AirShipBattleMgr& BattleViewTest::Battle() { return AirShipBattleMgr::Instance(); }

int32_t BattleViewTest::ParkedOf(const std::type_info& type) { return Pools().GetClassPool(type).GetItemCount(); }

void BattleViewTest::Assets(const std::string& rows) { Load<CSV::CSVAssetConfig>(rows); }

engine::GameObject* BattleViewTest::ParkOne(const std::string& path) {
    engine::GameObject* go = prefabs.Instantiate(path);
    // Parked under the same path that requests use, which is how the pool finds it without a load.
    Pools().DespawnObject(path, engine::Ref<engine::Object>(go));
    return go;
}

}  // namespace game::testing
