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

#include "core/pool/IPrefabSource.h"
#include "core/pool/IServerClock.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/CompletionSource.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game {
class AirShipBattleMgr;
}  // namespace game

namespace game::BrennoAsset {
class ObjectPoolManager;
}  // namespace game::BrennoAsset

namespace game::testing {

class ViewPrefabs final : public IPrefabSource {
public:
    using Builder = std::function<void(engine::GameObject&)>;

    tasks::Task<engine::Ref<engine::GameObject>> LoadPrefab(const std::string& path) override;
    void DestroyPrefab(engine::GameObject* instance) override;

    // What an instance of `path` carries besides its name.
    void Define(const std::string& path, Builder builder);

    engine::GameObject* Instantiate(const std::string& path);

    // Completes the oldest pending load (of `path`, when given) with a new instance.
    engine::GameObject* CompleteNext(const std::string& path = {});

    void CompleteAll();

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

    void SetUp() override;
    void TearDown() override;

    static BrennoAsset::ObjectPoolManager& Pools();
    static AirShipBattleMgr& Battle();

    // Instances of T parked in its class pool.
    template <class T>
    static int32_t Parked() {
        return ParkedOf(typeid(T));
    }
    static int32_t ParkedOf(const std::type_info& type);

    // Rows of the asset table: id, resource type, path (and toward type 1).
    void Assets(const std::string& rows);

    // Parks one instance of `path`, so the next request of it is delivered at once.
    engine::GameObject* ParkOne(const std::string& path);

    Clock clock;
    ViewPrefabs prefabs;
};

}  // namespace game::testing
