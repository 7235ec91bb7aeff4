// Method patches of the pools' operations receive their objects and run.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/pool/GetComponentCache.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/pool/PoolMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"
#include "tests/pool/PoolFixture.h"
#include "tests/support/PatchCases.h"

namespace game::testing {
namespace {

struct Plain : IClear {
    void Clear() override {}
};

class PoolPatchTest : public PoolTest {
protected:
    // The patches sit in a registry shared by the whole process. They are cleared before the base
    // teardown, so that neither it nor a later test runs with an operation patched out.
    void TearDown() override {
        hotfix::PatchRegistry::Instance().Clear();
        PoolTest::TearDown();
    }
};

// Every patch body is empty, so a patched operation does nothing. Each lambda returns true when
// the operation's usual effect is absent.
TEST_F(PoolPatchTest, PatchesOfThePoolsReceiveTheirObjects) {
    namespace m = methods;
    // Generic, so that one helper takes the method constants of all three classes.
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    ::testsupport::RunPatchCases({
        {"ClassPool.Push2Pool", number(m::ClassPool::Push2Pool), "function(self, item) end",
         [] {
             auto* plain = Pools().SpawnClass<Plain>();
             Pools().DespawnClass(plain);
             const bool parked = Pools().GetClassPool(typeid(Plain)).GetItemCount() == 1;
             delete plain;  // the patch parked nothing
             return !parked;
         }},
        {"GameObjectPool.SetRemoveState", number(m::GameObjectPool::SetRemoveState), "function(self, state) end",
         [] {
             auto& pool = static_cast<BrennoAsset::GameObjectPool<engine::GameObject>&>(
                 *Pools().GetObjectPool<engine::GameObject>("UI/Patched.prefab"));
             // The patch swallows the call, so the state must still read false afterwards.
             pool.SetRemoveState(true);
             return !pool.ToBeRemovedState();
         }},
        {"ComponentsCacheInfo.RecordAccessTime", number(m::ComponentsCacheInfo::RecordAccessTime), "function(self) end",
         [this] {
             // The lookup makes the entry, but with the stamp patched out it carries no access
             // time. The idle check has nothing to measure from, so the entry is expected to
             // survive the wait.
             engine::GameObject* go = engine::GameObject::Create("cached");
             GetComponentCache::GetComponentInCache<FakeAnimator>(go);
             // Never used, as far as the idle check can tell.
             FrameAfter(GetComponentCache::CHECK_INTERNAL);
             return GetComponentCache::ComponentsCacheDic().ContainsKey(go->GetInstanceID());
         }},
    });
}

}  // namespace
}  // namespace game::testing
