// Scripts request pooled scene objects, receive them in a Lua callback, and return
// their handles; a handle that was returned is dead to the script.

#include <gtest/gtest.h>

#include "core/pool/ObjectPoolManager.h"
#include "platform/lua/Lua.h"
#include "tests/pool/PoolFixture.h"

// Declared at global scope, outside game::testing, so that the calls in SetUp refer to the global
// functions.
void LuaBind_EngineClasses(lua::State& state);
void LuaBind_ObjectPoolManager(lua::State& state);
void LuaBind_AsssetHandler(lua::State& state);

namespace game::testing {
namespace {

class PoolBindingTest : public PoolTest {
protected:
    // The base step runs first, so the engine, the clock and the pool manager are in place before
    // the bindings are added.
    void SetUp() override {
        PoolTest::SetUp();
        LuaBind_EngineClasses(state);
        LuaBind_ObjectPoolManager(state);
        LuaBind_AsssetHandler(state);
    }

    lua::State state;
};

TEST_F(PoolBindingTest, ScriptsTakeAndReturnPooledObjects) {
    // Parking an instance first lets the spawn be served from the pool. No load has to be
    // completed by hand, so the callback has already run when the script reads its globals.
    engine::GameObject* parked = FakePrefabs::Instantiate("UI/Tip.prefab");
    state.SetGlobal("parked", parked);
    state.DoString(R"(
        local pools = BrennoAsset.ObjectPoolManager.Instance
        pools:DespawnObject("UI/Tip.prefab", parked)
        received = nil
        handler = pools:SpawnGameObjectSync("UI/Tip.prefab", function(go) received = go end)
        loaded = handler.IsLoaded
        serial = handler.Srl
        handler:Cancel()
        pools:DespawnClass(handler)
        stale = pcall(function() return handler.IsLoaded end)
    )");
    EXPECT_EQ(state.GetGlobal<engine::GameObject*>("received"), parked);
    EXPECT_TRUE(state.GetGlobal<bool>("loaded"));
    EXPECT_GT(state.GetGlobal<std::uint32_t>("serial"), 0u);
    // pcall gives false because reading a field of a returned handle raises a Lua error.
    EXPECT_FALSE(state.GetGlobal<bool>("stale"));
    // The handle itself is pooled too, and now waits in its class pool.
    EXPECT_EQ(Pools().GetClassPool(typeid(BrennoAsset::AsssetHandler)).GetItemCount(), 1);
}

}  // namespace
}  // namespace game::testing
