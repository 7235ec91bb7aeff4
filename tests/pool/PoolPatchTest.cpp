// Method patches of the pools' operations receive their objects and run.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/pool/GetComponentCache.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/pool/PoolMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/hotfix/PatchRuntime.h"
#include "tests/pool/PoolFixture.h"

namespace game::testing {
namespace {

struct Plain : IClear {
    void Clear() override {}
};

class PoolPatchTest : public PoolTest {
protected:
    void TearDown() override {
        hotfix::PatchRegistry::Instance().Clear();
        PoolTest::TearDown();
    }

    void Patch(std::int32_t method, const std::string& function) {
        const std::string chunk = "return { [" + std::to_string(method) + "] = " + function + " }";
        const auto report = m_Runtime.Load({reinterpret_cast<const std::uint8_t*>(chunk.data()), chunk.size()}, true);
        ASSERT_EQ(report.installed, 1) << chunk;
    }

private:
    hotfix::PatchRuntime m_Runtime{hotfix::PatchRegistry::Instance()};
};

TEST_F(PoolPatchTest, PatchesOfThePoolsReceiveTheirObjects) {
    struct Case {
        const char* what;
        std::int32_t method;
        const char* function;
        // Runs the operation and tells whether the patch answered for it.
        std::function<bool()> patched;
    };
    namespace m = methods;
    const auto number = [](auto method) { return static_cast<std::int32_t>(method); };
    const Case cases[] = {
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
             pool.SetRemoveState(true);
             return !pool.ToBeRemovedState();
         }},
        {"ComponentsCacheInfo.RecordAccessTime", number(m::ComponentsCacheInfo::RecordAccessTime),
         "function(self) end",
         [this] {
             engine::GameObject* go = engine::GameObject::Create("cached");
             GetComponentCache::GetComponentInCache<FakeAnimator>(go);
             // Never used, as far as the idle check can tell.
             FrameAfter(GetComponentCache::CHECK_INTERNAL);
             return GetComponentCache::ComponentsCacheDic().ContainsKey(go->GetInstanceID());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Patch(c.method, c.function);
        try {
            EXPECT_TRUE(c.patched());
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        hotfix::PatchRegistry::Instance().Clear();
    }
}

}  // namespace
}  // namespace game::testing
