// Scene-object pools: delivery, cancellation, parking, idle release and dropping
// empty pools, on the fake template source of the fixture.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/pool/GetComponentCache.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/Transform.h"
#include "tests/pool/PoolFixture.h"

namespace game::testing {
namespace {

// Default path of the helpers below; a test that needs a second pool passes another text.
const std::string kShip = "Battle/Ship.prefab";

// Both the animator on the object and the skeleton on its first child must be on, so a switch that
// reaches only the top object fails here. The components and the child are dereferenced unchecked,
// so the object must have the fixture prefab's shape.
bool AnimationsEnabled(engine::GameObject* go) {
    return go->GetComponent<FakeAnimator>()->enabled() &&
           go->transform()->GetChild(0)->gameObject()->GetComponent<FakeSkeleton>()->enabled();
}

// Not the negation of AnimationsEnabled: an object with one component on and the other off fails
// both helpers.
bool AnimationsDisabled(engine::GameObject* go) {
    return !go->GetComponent<FakeAnimator>()->enabled() &&
           !go->transform()->GetChild(0)->gameObject()->GetComponent<FakeSkeleton>()->enabled();
}

class SceneObjectPoolTest : public PoolTest {
protected:
    using Handler = BrennoAsset::AsssetHandler;

    // One spawn request together with what its callback received. It is held through a unique_ptr
    // because the callback keeps its raw address, which must stay valid while `requests` grows.
    struct Request {
        Handler* handler = nullptr;
        // Set by a test that gives the handle back itself, so that TearDown does not return it a
        // second time.
        bool returned = false;
        std::vector<engine::GameObject*> delivered;
    };

    // Every handle goes back to its pool, as callers must.
    void TearDown() override {
        for (const auto& request : requests) {
            if (!request->returned) {
                Pools().DespawnClass(request->handler);
            }
        }
        // Comes last, so the handles are returned before the base fixture is torn down.
        PoolTest::TearDown();
    }

    Request& Spawn(const std::string& path = kShip) {
        auto& request = requests.emplace_back(std::make_unique<Request>());
        Request* target = request.get();
        // With a parked object the callback runs inside this call, before `handler` is assigned.
        // The callback may therefore touch `delivered` but not `handler`.
        target->handler =
            Pools().SpawnGameObjectSync(path, [target](engine::GameObject* go) { target->delivered.push_back(go); });
        return *target;
    }

    // An instance that is already parked in the pool of `path`.
    engine::GameObject* Parked(const std::string& path = kShip) {
        // Instantiated directly instead of being requested, so no load is queued in
        // `prefabs.pending`.
        engine::GameObject* go = FakePrefabs::Instantiate(path);
        Pools().DespawnObject(path, go);
        return go;
    }

    BrennoAsset::ObjectPoolBase<engine::GameObject>& Pool(const std::string& path = kShip) {
        return *Pools().GetObjectPool<engine::GameObject>(path);
    }

    static void ExpectParked(engine::GameObject* go) {
        engine::Transform* parent = go->transform()->parent();
        // The assertion guards the dereference below. On failure it leaves only this helper; the
        // calling test runs on.
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->gameObject()->name(), "GameObjectPoolRoot");
        const engine::Vector3 at = go->transform()->position();
        EXPECT_EQ(at.x, 9999.0f);
        EXPECT_EQ(at.y, 9999.0f);
        EXPECT_EQ(at.z, 9999.0f);
        // Parking moves an object far away and leaves it active; it does not deactivate it.
        EXPECT_TRUE(go->activeSelf());
    }

    std::vector<std::unique_ptr<Request>> requests;
};

TEST_F(SceneObjectPoolTest, AParkedObjectIsDeliveredBeforeTheRequestReturns) {
    engine::GameObject* parked = Parked();
    Request& request = Spawn();
    // No frame and no CompleteNext has run since the request, so the delivery happened within
    // Spawn.
    EXPECT_EQ(request.delivered, std::vector<engine::GameObject*>{parked});
    EXPECT_TRUE(request.handler->IsLoaded);
    EXPECT_TRUE(AnimationsEnabled(parked));
    EXPECT_EQ(Pool().GetItemCount(), 0);
    EXPECT_TRUE(prefabs.pending.empty());
    ExpectParked(parked);  // placing it is the caller's business
}

TEST_F(SceneObjectPoolTest, ARequestLoadsWhenNothingIsParked) {
    Request& request = Spawn();
    EXPECT_TRUE(request.delivered.empty());
    EXPECT_FALSE(request.handler->IsLoaded);
    // An assertion, not an expectation, because the next line indexes the first element.
    ASSERT_EQ(prefabs.pending.size(), 1u);
    EXPECT_EQ(prefabs.pending[0].path, kShip);
    // Completing the load is what triggers the callback: `delivered` was empty until here.
    engine::GameObject* loaded = prefabs.CompleteNext();
    EXPECT_EQ(request.delivered, std::vector<engine::GameObject*>{loaded});
    EXPECT_TRUE(request.handler->IsLoaded);
}

// Each round gives the request up in another way while its load is still pending. The load cannot
// be called back, so its object has to end up parked, not delivered and not lost.
TEST_F(SceneObjectPoolTest, ARequestGivenUpBeforeItsLoadParksTheObject) {
    enum class GiveUp { Cancel, ReturnHandle, CancelAndReturnThenReuse };
    for (GiveUp giveUp : {GiveUp::Cancel, GiveUp::ReturnHandle, GiveUp::CancelAndReturnThenReuse}) {
        // A path of its own for each round (Ship0, Ship1, Ship2) keeps the expected item count at
        // 1; a shared pool would add up.
        const std::string path = "Ship" + std::to_string(static_cast<int>(giveUp));
        Request& request = Spawn(path);
        if (giveUp != GiveUp::ReturnHandle) {
            request.handler->Cancel();
        }
        if (giveUp != GiveUp::Cancel) {
            Pools().DespawnClass(request.handler);
            request.returned = true;
        }
        if (giveUp == GiveUp::CancelAndReturnThenReuse) {
            Handler* reused = Pools().SpawnClass<Handler>();
            // The class pool hands out the very handle just returned. The pending load now meets a
            // live handle at the address it knows, and must still not take it for its own request.
            EXPECT_EQ(reused, request.handler);
            reused->Init();  // stands for another request now
            // The handle is out again under the same address, so TearDown has to return it once
            // more.
            request.returned = false;
        }
        engine::GameObject* loaded = prefabs.CompleteNext();
        EXPECT_TRUE(request.delivered.empty()) << path;
        EXPECT_EQ(Pool(path).GetItemCount(), 1) << path;
        ExpectParked(loaded);
        EXPECT_TRUE(AnimationsDisabled(loaded)) << path;
    }
}

TEST_F(SceneObjectPoolTest, AReturnedObjectIsParkedActiveWithItsAnimationsStopped) {
    engine::GameObject* go = FakePrefabs::Instantiate(kShip);
    // A position away from the origin, so that the parking place checked next can only come from
    // the return.
    go->transform()->SetPosition(engine::Vector3{1.0f, 2.0f, 3.0f});
    Pools().DespawnObject(kShip, go);
    ExpectParked(go);
    EXPECT_TRUE(AnimationsDisabled(go));
    auto* particles = go->GetComponent<FakeParticles>();
    // Stopping alone is not enough: the particles already emitted must be gone too.
    EXPECT_FALSE(particles->playing);
    EXPECT_EQ(particles->particleCount, 0);

    engine::GameObject* root = go->transform()->parent()->gameObject();
    // The root is a top-level object and is not itself moved out to the parking place.
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_EQ(root->transform()->position().x, 0.0f);
    engine::GameObject* other = Parked("Other");
    EXPECT_EQ(other->transform()->parent()->gameObject(), root);  // one root for every pool
}

TEST_F(SceneObjectPoolTest, TheSwitchesReadTheCachesListsAsTheyStandAndAReusedEntryAsNew) {
    // A forced look-up while parked refreshes the list the next switch reads.
    engine::GameObject* go = Parked();
    // Added after parking, so the list that the parking switch used did not contain it. It is
    // disabled by hand to match the parked state.
    auto* late = go->AddComponent<FakeAnimator>();
    late->SetEnabled(false);
    ASSERT_EQ(GetComponentCache::GetComponentsInChildrenInCache<FakeAnimator>(go, true).size(), 2u);
    ASSERT_EQ(Spawn().delivered, std::vector<engine::GameObject*>{go});
    EXPECT_TRUE(AnimationsEnabled(go));
    EXPECT_TRUE(late->enabled());

    // An entry released with its object goes back to its pool and serves the next object
    // as a new one: its switches reach the new object's components.
    engine::Object::Destroy(go);
    Frame();
    Frame();
    // Another path means another object pool, while the component cache is reached by way of the
    // object and not the path.
    engine::GameObject* next = Parked("Other");
    EXPECT_TRUE(AnimationsDisabled(next));
    EXPECT_FALSE(next->GetComponent<FakeParticles>()->playing);
    ASSERT_EQ(Spawn("Other").delivered, std::vector<engine::GameObject*>{next});
    EXPECT_TRUE(AnimationsEnabled(next));
}

TEST_F(SceneObjectPoolTest, TheLastReturnedObjectIsHandedOutFirst) {
    engine::GameObject* first = Parked();
    engine::GameObject* second = Parked();
    // Parked in the order first, second and handed out as second, first: the pool works as a
    // stack.
    EXPECT_EQ(Spawn().delivered, std::vector<engine::GameObject*>{second});
    EXPECT_EQ(Spawn().delivered, std::vector<engine::GameObject*>{first});
}

TEST_F(SceneObjectPoolTest, OnlyLiveSceneObjectsAreTakenBack) {
    // Three returns that must be ignored: null, a component instead of its object, and an object
    // already destroyed.
    Pools().DespawnObject(kShip, nullptr);
    engine::GameObject* go = FakePrefabs::Instantiate(kShip);
    Pools().DespawnObject(kShip, go->GetComponent<FakeAnimator>());
    engine::GameObject* dead = FakePrefabs::Instantiate(kShip);
    // Taken while the object is alive, so that the return below gets a reference to a destroyed
    // object and not a dangling raw pointer.
    engine::Ref<engine::Object> deadRef(dead);
    engine::Object::DestroyImmediate(dead);
    Pools().DespawnObject(kShip, deadRef);
    EXPECT_EQ(Pool().GetItemCount(), 0);
    // Passing a component must not park the object it sits on.
    EXPECT_EQ(go->transform()->parent(), nullptr);
}

TEST_F(SceneObjectPoolTest, AFailedLoadDeliversNothing) {
    Request& plain = Spawn();
    // The argument true makes the load fail.
    prefabs.CompleteNext(true);
    EXPECT_TRUE(plain.delivered.empty());
    EXPECT_FALSE(plain.handler->IsLoaded);

    // A cancelled request normally parks its object on arrival. A failed load has none, so no
    // empty record may enter the pool.
    Request& cancelled = Spawn();
    cancelled.handler->Cancel();
    prefabs.CompleteNext(true);
    EXPECT_EQ(Pool().GetItemCount(), 0);
}

TEST_F(SceneObjectPoolTest, WithoutTheRootReturnedObjectsAreDestroyed) {
    engine::GameObject* parked = Parked();
    engine::GameObject* root = parked->transform()->parent()->gameObject();
    // Takes the parked child down with it, while the pool's record of that child stays behind.
    engine::Object::DestroyImmediate(root);
    engine::GameObject* go = FakePrefabs::Instantiate(kShip);
    // Read before the return, because the object is destroyed by it.
    const std::int32_t id = go->GetInstanceID();
    Pools().DespawnObject(kShip, go);
    EXPECT_EQ(prefabs.destroyed, std::vector<std::int32_t>{id});
    EXPECT_EQ(Pool().GetItemCount(), 1);  // the record of the object destroyed with the root
    // ... which is never handed out: the request loads instead.
    Request& request = Spawn();
    EXPECT_TRUE(request.delivered.empty());
    EXPECT_EQ(prefabs.pending.size(), 1u);
    // The request took the dead record out on its way to loading, so the count falls from 1 to 0.
    EXPECT_EQ(Pool().GetItemCount(), 0);
}

// A parking is stamped with the server time of its frame's first return, as the class
// pools' returns are.
TEST_F(SceneObjectPoolTest, AParkedObjectIsReleasedSixtySecondsAfterItsFramesFirstReturn) {
    const std::int64_t parkedAt = clock.now;
    const std::int32_t first = Parked()->GetInstanceID();
    clock.now = parkedAt + 500;
    const std::int32_t second = Parked()->GetInstanceID();  // the same frame: stamped at `parkedAt`
    // Moves the clock from parkedAt + 500 to parkedAt + 1000, the stamp of the third object.
    FrameAfter(500);
    Parked();  // the next frame's first return reads the clock again

    clock.now = parkedAt + 59999;
    // Updating the pool directly at a chosen time runs its release without starting a new frame.
    Pool().OnUpdate();
    EXPECT_EQ(Pool().GetItemCount(), 3);
    EXPECT_TRUE(prefabs.destroyed.empty());
    clock.now = parkedAt + 60000;
    Pool().OnUpdate();
    // The limit is inclusive: at exactly 60000 ms both objects stamped parkedAt go, although the
    // second was returned 500 ms later. The third stays until 1000 + 60000.
    EXPECT_EQ(Pool().GetItemCount(), 1);
    // Objects due together are released starting from the one parked last.
    EXPECT_EQ(prefabs.destroyed, (std::vector<std::int32_t>{second, first}));
    clock.now = parkedAt + 60999;
    Pool().OnUpdate();
    EXPECT_EQ(Pool().GetItemCount(), 1);
    clock.now = parkedAt + 61000;
    Pool().OnUpdate();
    EXPECT_EQ(Pool().GetItemCount(), 0);
}

TEST_F(SceneObjectPoolTest, AnEmptyPoolIsDroppedAtTheCheckAfterTheOneThatFoundItEmpty) {
    Parked("Kept");
    Spawn("Dropped");
    // The loaded object goes to its requester, so the pool exists with nothing parked in it.
    prefabs.CompleteNext();
    Spawn("Requested");
    prefabs.CompleteNext();

    FrameAfter(60000);  // finds Dropped and Requested empty
    // The removal mark belongs to the derived pool class, while the Pool helper returns the base.
    auto* dropped = static_cast<BrennoAsset::GameObjectPool<engine::GameObject>*>(&Pool("Dropped"));
    EXPECT_TRUE(dropped->ToBeRemovedState());
    EXPECT_EQ(dropped->ToBeRemovedTime(), clock.now + 10000);

    FrameAfter(30000);
    Spawn("Requested");  // a request in between keeps its pool
    prefabs.CompleteNext();
    // Now 120 s after the start. Dropped was marked at 60 s with a removal time of 70 s and is
    // gone; Requested was marked at the same check but asked for at 90 s, and stays.
    FrameAfter(30000);
    EXPECT_FALSE(Pools().GameObjectPool().ContainsKey("Dropped"));
    EXPECT_TRUE(Pools().GameObjectPool().ContainsKey("Requested"));
    // Kept's object was parked 120 s ago: released at the first check, its pool marked
    // at the second, dropped at the third.
    EXPECT_TRUE(Pools().GameObjectPool().ContainsKey("Kept"));
    EXPECT_EQ(Pool("Kept").GetItemCount(), 0);
    FrameAfter(60000);
    EXPECT_FALSE(Pools().GameObjectPool().ContainsKey("Kept"));
}

TEST_F(SceneObjectPoolTest, TheSamePathTextAfterItsPoolWasDroppedReachesANewPool) {
    // One text asked by its address again and again, as an asset row's path is.
    const std::string path = "Dropped";
    // The same string object serves both requests, so a look-up remembered by its address would
    // still point at the dropped pool.
    Spawn(path);
    engine::GameObject* first = prefabs.CompleteNext();
    FrameAfter(60000);  // finds it empty
    FrameAfter(60000);  // drops it
    ASSERT_FALSE(Pools().GameObjectPool().ContainsKey(path));

    Request& again = Spawn(path);
    EXPECT_TRUE(Pools().GameObjectPool().ContainsKey(path));
    engine::GameObject* second = prefabs.CompleteNext();
    EXPECT_EQ(again.delivered, std::vector<engine::GameObject*>{second});
    // This object was loaded through the dropped pool. Returns go by path, so the new pool takes
    // it and hands it out again.
    Pools().DespawnObject(path, first);
    EXPECT_EQ(Pool(path).GetItemCount(), 1);
    EXPECT_EQ(Spawn(path).delivered, std::vector<engine::GameObject*>{first});
}

// The pool is empty at both checks, which would otherwise drop it. The pending load still needs it
// to deliver to the request.
TEST_F(SceneObjectPoolTest, APoolWithALoadInFlightIsKept) {
    Request& request = Spawn();
    FrameAfter(60000);
    FrameAfter(60000);
    ASSERT_TRUE(Pools().GameObjectPool().ContainsKey(kShip));
    engine::GameObject* loaded = prefabs.CompleteNext();
    EXPECT_EQ(request.delivered, std::vector<engine::GameObject*>{loaded});
    FrameAfter(60000);
    // One more check is enough once the load is done, where a pool first found empty at that check
    // would need another.
    EXPECT_FALSE(Pools().GameObjectPool().ContainsKey(kShip));
}

TEST_F(SceneObjectPoolTest, TheGlobalResetKeepsParkedSceneObjects) {
    Parked();
    // The global reset leaves the scene pool's records alone, so the object can still be handed
    // out.
    Pools().Clear();
    EXPECT_EQ(Pool().GetItemCount(), 1);
}

TEST_F(SceneObjectPoolTest, OnlySceneObjectsHavePoolsByPath) {
    // The look-up by path yields null for any type but the scene object, so callers with another
    // type must expect it.
    EXPECT_EQ(Pools().GetObjectPool<engine::Component>(kShip), nullptr);
    EXPECT_EQ(Pools().GetObjectPool<engine::GameObject>(kShip)->PoolName, kShip);
}

}  // namespace
}  // namespace game::testing
