// The component cache: cached and forced lookups, and the release of entries of
// destroyed or idle objects by the pool manager's frame step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pool/GetComponentCache.h"
#include "platform/engine/Transform.h"
#include "tests/pool/PoolFixture.h"

namespace game::testing {
namespace {

struct Marker : engine::Behaviour {};

class ComponentCacheTest : public PoolTest {
protected:
    static bool HasEntry(engine::GameObject* go) {
        return GetComponentCache::ComponentsCacheDic().ContainsKey(go->GetInstanceID());
    }
};

TEST_F(ComponentCacheTest, AnswersAreKeptUntilAForcedLookup) {
    engine::GameObject* go = engine::GameObject::Create("ship");
    EXPECT_EQ(GetComponentCache::GetComponentInCache<Marker>(go), nullptr);  // none is an answer too
    auto* added = go->AddComponent<Marker>();
    EXPECT_EQ(GetComponentCache::GetComponentInCache<Marker>(go->transform()), nullptr);
    EXPECT_EQ(GetComponentCache::GetComponentInCache<Marker>(go, true), added);
    EXPECT_EQ(GetComponentCache::GetComponentInCache<Marker>(go), added);

    auto* animator = go->AddComponent<FakeAnimator>();
    EXPECT_EQ(GetComponentCache::GetComponentInCache<FakeAnimator>(go), animator);
    go->AddComponent<FakeAnimator>();
    EXPECT_EQ(GetComponentCache::GetComponentInCache<FakeAnimator>(go), animator);

    engine::Object::DestroyImmediate(added);
    EXPECT_EQ(GetComponentCache::GetComponentInCache<Marker>(go), nullptr);  // destroyed reads as none
}

TEST_F(ComponentCacheTest, ChildrenLookupsAreCachedPerKind) {
    engine::GameObject* go = FakePrefabs::Instantiate("ship");
    engine::GameObject* child = go->transform()->GetChild(0)->gameObject();
    auto* skeleton = child->GetComponent<FakeSkeleton>();
    EXPECT_EQ(GetComponentCache::GetComponentInChildrenInCache<FakeSkeleton>(go->transform()), skeleton);
    EXPECT_EQ(GetComponentCache::GetComponentInCache<FakeSkeleton>(go), nullptr);

    const auto& all = GetComponentCache::GetComponentsInChildrenInCache<FakeSkeleton>(go);
    ASSERT_EQ(all.size(), 1u);
    auto* second = go->AddComponent<FakeSkeleton>();
    EXPECT_EQ(GetComponentCache::GetComponentsInChildrenInCache<FakeSkeleton>(go->transform()).size(), 1u);
    const auto& forced = GetComponentCache::GetComponentsInChildrenInCache<FakeSkeleton>(go, true);
    ASSERT_EQ(forced.size(), 2u);
    EXPECT_EQ(forced[0], second);
    EXPECT_EQ(forced[1], skeleton);
}

TEST_F(ComponentCacheTest, EntriesOfDestroyedObjectsGoAtTheNextFrame) {
    engine::GameObject* go = engine::GameObject::Create("ship");
    GetComponentCache::GetComponentInCache<Marker>(go);
    ASSERT_TRUE(HasEntry(go));
    const std::int32_t id = go->GetInstanceID();
    engine::Object::Destroy(go);
    Frame();  // destroyed at the end of this frame
    Frame();
    EXPECT_FALSE(GetComponentCache::ComponentsCacheDic().ContainsKey(id));
    // The entry went back to the class pool, cleared.
    auto& pool = Pools().GetClassPool(typeid(GetComponentCache::ComponentsCacheInfo));
    EXPECT_EQ(pool.GetItemCount(), 1);
}

TEST_F(ComponentCacheTest, EntriesIdleForThirtySecondsGoAtTheNextIdleCheck) {
    engine::GameObject* older = engine::GameObject::Create("older");
    engine::GameObject* sameFrame = engine::GameObject::Create("same frame");
    engine::GameObject* newer = engine::GameObject::Create("newer");
    auto* marker = older->AddComponent<Marker>();
    FrameAfter(30000);  // an idle check; the next one is due 30 s later
    FrameAfter(1);
    const std::int64_t t = clock.now;
    GetComponentCache::GetComponentInCache<Marker>(older);
    // A lookup is stamped with its frame's time, however the clock moved within the frame.
    clock.now += 1;
    GetComponentCache::GetComponentInCache<Marker>(sameFrame);
    FrameAfter(1);
    GetComponentCache::GetComponentInCache<Marker>(newer);

    clock.now = t + 30000;
    Frame();
    EXPECT_FALSE(HasEntry(older));  // last used 30000 ms ago
    EXPECT_FALSE(HasEntry(sameFrame));
    EXPECT_TRUE(HasEntry(newer));  // last used 29998 ms ago

    // A new lookup on the same object makes a fresh entry and asks the object again.
    engine::Object::DestroyImmediate(marker);
    auto* replacement = older->AddComponent<Marker>();
    EXPECT_EQ(GetComponentCache::GetComponentInCache<Marker>(older), replacement);
    EXPECT_TRUE(HasEntry(older));
}

TEST_F(ComponentCacheTest, EveryObjectKeepsItsOwnEntryWhateverWasAskedInBetween) {
    // More objects than the look-up keeps at hand, asked in one order and then the other,
    // with a release of some entries in between.
    std::vector<engine::GameObject*> objects;
    std::vector<Marker*> markers;
    for (int i = 0; i < 150; ++i) {
        objects.push_back(engine::GameObject::Create("ship" + std::to_string(i)));
        markers.push_back(objects.back()->AddComponent<Marker>());
    }
    for (std::size_t i = 0; i < objects.size(); ++i) {
        ASSERT_EQ(GetComponentCache::GetComponentInCache<Marker>(objects[i]), markers[i]) << i;
    }
    for (std::size_t i = 0; i < objects.size(); i += 3) {
        engine::Object::Destroy(objects[i]);
    }
    Frame();
    Frame();
    for (std::size_t i = objects.size(); i-- > 0;) {
        if (i % 3 == 0) {
            continue;
        }
        GetComponentCache::ComponentsCacheInfo* entry = GetComponentCache::GetComponentsCacheInfo(objects[i]);
        ASSERT_EQ(*GetComponentCache::ComponentsCacheDic().Find(objects[i]->GetInstanceID()), entry) << i;
        ASSERT_EQ(entry->GetComponent<Marker>(false), markers[i]) << i;
    }
    // The entries of the destroyed ones went back to their pool, the others stay lent.
    EXPECT_EQ(Pools().GetClassPool(typeid(GetComponentCache::ComponentsCacheInfo)).GetItemCount(), 50);
}

}  // namespace
}  // namespace game::testing
