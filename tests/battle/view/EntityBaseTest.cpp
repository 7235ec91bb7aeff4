// The entity base: commands before and after its object arrives, replayed in order;
// parents whose object has not arrived; clearing while loading; the serial checks of
// the waiting tasks.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityBase.h"
#include "battle/view/EntityComBase.h"
#include "battle/view/WaitingTasks.h"
#include "core/pool/PoolMethodNumbers.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Transform.h"
#include "platform/lua/Lua.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/view/ViewFixture.h"
#include "tests/battle/view/ViewObjects.h"
#include "tests/support/PatchCases.h"

namespace game::testing {
namespace {

// These strings must match the Path values of the asset rows exactly, since the tests use them to
// complete a pending load, to park an object and to look up its pool.
const std::string kParent = "Battle/Parent.prefab";
const std::string kChild = "Battle/Child.prefab";

// Counts its hooks.
class CountingEntity final : public EntityBase {
public:
    void OnLoaded() override { ++loaded; }
    void OnSetParent() override { ++parented; }
    // The class pool hands the same object out again, so the counters return to zero here and a
    // later life counts only its own hooks.
    void Clear() override {
        EntityBase::Clear();
        loaded = 0;
        parented = 0;
    }
    int loaded = 0;
    int parented = 0;
};

// Writes what it is told, and its own state, into a shared journal.
class JournalCom : public EntityComBase {
public:
    // The number noted is the time left in updates, so "init 0" proves that a reused component
    // kept nothing from its previous life.
    void Init(EntityBase* entity) override {
        EntityComBase::Init(entity);
        Note("init", updates);
    }
    void OnEntityLoaded() override { Note("loaded", updates); }
    // Summing the time lets a later journal entry tell how much had passed by then: "loaded 30"
    // means that the component was updated for 30 before the object came.
    void Update(int32_t detalTime) override { updates += detalTime; }
    // The note comes first because it needs m_Entity and the old total, and the total is reset
    // right after it.
    void Clear() override {
        // The class pool's clearing came while the entity still held its object.
        Note(m_Entity->IsLoaded() ? "clear loaded" : "clear unloaded", updates);
        EntityComBase::Clear();
        updates = 0;
    }
    virtual const char* Name() const = 0;

    // The list is static and outlives a single test, so a test that reads it has to clear it
    // first.
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }

    int32_t updates = 0;

private:
    void Note(const char* what, int32_t state) {
        Journal().push_back(std::string(Name()) + " " + what + " " + std::to_string(state));
    }
};
class FirstCom final : public JournalCom {
    const char* Name() const override { return "first"; }
};
class SecondCom final : public JournalCom {
    const char* Name() const override { return "second"; }
};

class EntityBaseTest : public BattleViewTest {
protected:
    // Odd rows are parents and even rows children. Rows 3 and 4 give a test a second pair of paths
    // for which nothing is parked yet, and row 2's Toward is the value that TowardType is checked
    // against.
    void SetUp() override {
        BattleViewTest::SetUp();
        Assets("{ [1] = Row{ ConfigID = 1, ResourceType = 1, Path = '" + kParent +
               "', Toward = 1 }, [2] = Row{ ConfigID = 2, ResourceType = 1, Path = '" + kChild +
               "', Toward = 1 },"
               "  [3] = Row{ ConfigID = 3, ResourceType = 1, Path = 'Battle/Parent2.prefab' },"
               "  [4] = Row{ ConfigID = 4, ResourceType = 1, Path = 'Battle/Child2.prefab' } }");
    }

    // Entities still listed go back to the class pool before the base fixture is torn down, so
    // their Clear runs while the fixture still stands.
    void TearDown() override {
        for (CountingEntity* entity : entities) Pools().DespawnClass(entity);
        BattleViewTest::TearDown();
    }

    // With an idle object in the pool the load finishes inside InitEnity, so the entity may
    // already be loaded when this returns. Otherwise it stays loading until the test completes its
    // prefab.
    CountingEntity* Spawn(uint32_t srl, int32_t assetId) {
        auto* entity = Pools().SpawnClass<CountingEntity>();
        entity->InitEnity(EFactionType::Defense, srl, assetId);
        entities.push_back(entity);
        return entity;
    }

    // The entity leaves the list first, or TearDown would despawn it a second time.
    void Release(CountingEntity* entity) {
        std::erase(entities, entity);
        Pools().DespawnClass(entity);
    }

    std::vector<CountingEntity*> entities;
};

TEST_F(EntityBaseTest, CommandsBeforeDeliveryLeaveTheChildAttachedPlacedAndShownInEitherArrivalOrder) {
    for (const bool parentFirst : {true, false}) {
        SCOPED_TRACE(parentFirst ? "parent first" : "child first");
        // Assets of their own, so no parked object of the first round is delivered at once.
        const std::string parentPath = parentFirst ? kParent : "Battle/Parent2.prefab";
        const std::string childPath = parentFirst ? kChild : "Battle/Child2.prefab";
        CountingEntity* parent = Spawn(10, parentFirst ? 1 : 3);
        CountingEntity* child = Spawn(11, parentFirst ? 2 : 4);
        std::vector<engine::Vector2> moves;
        child->AddPositionChanged([&moves](engine::Vector2 pos) { moves.push_back(pos); });

        // The world position is reported to listeners at once, even without an object. The local
        // placement below reports nothing yet, which is why exactly one move is expected.
        child->SyncPosition(3.0f, 4.0f);
        child->SetParentEntity(parent);
        child->SyncLocalPosition(1.0f, 0.0f);
        // Hiding and then showing only ends in a shown object if the waiting tasks run in the
        // order they were queued; reversed, the child would stay hidden.
        child->SetActiveSelf(false);
        child->SetActiveSelf(true);
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0], engine::Vector2(3.0f, 4.0f));

        engine::GameObject* parentObject = nullptr;
        if (parentFirst) {
            parentObject = prefabs.CompleteNext(parentPath);
            prefabs.CompleteNext(childPath);
        } else {
            // When the child arrives first, its parent still has no object to attach to, so the
            // attach has to wait for the parent's arrival.
            prefabs.CompleteNext(childPath);
            parentObject = prefabs.CompleteNext(parentPath);
        }
        ASSERT_TRUE(child->IsLoaded());
        EXPECT_EQ(child->CacheTransform()->parent(), parentObject->transform());
        // The later local placement wins over the earlier world position: the child sits at (1, 0)
        // under its parent, not at (3, 4).
        EXPECT_EQ(child->CacheTransform()->localPosition(), engine::Vector3(1.0f, 0.0f, 0.0f));
        EXPECT_TRUE(child->CacheTransform()->gameObject()->activeSelf());
        // Only a lower bound is checked, which leaves open how often the hook runs in either
        // arrival order.
        EXPECT_GE(child->parented, 1);
        EXPECT_EQ(child->WaitingTaskCount(), 0);
        EXPECT_EQ(parent->WaitingTaskCount(), 0);
        ASSERT_NE(parent->ChildEntitys(), nullptr);
        EXPECT_EQ(parent->ChildEntitys()->List(), std::vector<EntityBase*>{child});
        Release(child);
        Release(parent);
    }
}

// The parent is loaded and the child is not, so all three commands wait on the child. Releasing it
// must return each task to its pool without running it, and take the child off the parent's list.
TEST_F(EntityBaseTest, ClearingWhileLoadingGivesTheLateObjectAndTheQueuedTasksBackUnrun) {
    CountingEntity* parent = Spawn(20, 1);
    prefabs.CompleteNext(kParent);
    CountingEntity* child = Spawn(21, 2);
    child->SetParentEntity(parent);
    child->SyncLocalPosition(2.0f, 2.0f);
    child->SetActiveSelf(false);
    ASSERT_EQ(child->WaitingTaskCount(), 3);
    const int32_t parentTasks = Parked<SetParentTask>();
    const int32_t placeTasks = Parked<SetChildLocalPositionTask>();
    const int32_t showTasks = Parked<SetActiveTask>();

    Release(child);
    // A cleared entity carries the reserved serial and the position (9999, 9999), so neither can
    // pass for the values of its last life.
    EXPECT_EQ(child->Srl(), EntityBase::kClearedSrl);
    EXPECT_EQ(child->Position(), engine::Vector2(9999.0f, 9999.0f));
    EXPECT_EQ(Parked<SetParentTask>(), parentTasks + 1);
    EXPECT_EQ(Parked<SetChildLocalPositionTask>(), placeTasks + 1);
    EXPECT_EQ(Parked<SetActiveTask>(), showTasks + 1);
    EXPECT_EQ(parent->ChildEntitys()->Count(), 0);

    // The load request outlives the entity's Clear. Its object must go to the pool for its path
    // without calling OnLoaded, which would raise loaded to 1.
    engine::GameObject* late = prefabs.CompleteNext(kChild);
    EXPECT_EQ(child->loaded, 0);
    EXPECT_FALSE(child->IsLoaded());
    // Clear leaves the state as it was, so a released entity can still read LoadingEntity.
    EXPECT_EQ(child->BattleEntityState(), EBattleEntityState::LoadingEntity);
    EXPECT_EQ(Pools().GetObjectPool<engine::GameObject>(kChild)->GetItemCount(), 1);
    EXPECT_NE(late->transform()->parent(), parent->CacheTransform());
}

// Nothing is completed by hand here: the parked object alone has to bring the entity to its loaded
// state before Spawn returns.
TEST_F(EntityBaseTest, AnIdleObjectLoadsTheEntityInsideItsInit) {
    ParkOne(kChild);
    CountingEntity* entity = Spawn(30, 2);
    EXPECT_TRUE(entity->IsLoaded());
    EXPECT_EQ(entity->loaded, 1);
    EXPECT_EQ(entity->BattleEntityState(), EBattleEntityState::LoadedEntity);
    EXPECT_EQ(entity->TowardType(), 1);
}

// An idle object is lent to the entity in place while no patch is installed, and comes
// through the pools' request with one installed: either way the entity holds that object
// with its animations on, and its Clear parks it again.
TEST_F(EntityBaseTest, AnIdleObjectArrivesTheSameLentInPlaceOrThroughTheRequest) {
    prefabs.Define(kChild, AnimatorWithSprites);
    hotfix::PatchRuntime runtime{hotfix::PatchRegistry::Instance()};
    // The unpatched round has to come first, because an installed patch stays in the shared
    // registry until it is cleared.
    for (const bool patched : {false, true}) {
        SCOPED_TRACE(patched ? "a patch installed" : "no patch");
        if (patched) {
            // A patch of a method the load never reaches still sends it through the request.
            const std::string chunk = "return { [" +
                                      std::to_string(::testsupport::MethodNumber(methods::EntityBase::PauseAnim)) +
                                      "] = function(self, pause) end }";
            // If the patch were not installed, the second round would silently repeat the first,
            // so the count is asserted.
            ASSERT_EQ(runtime.Load({reinterpret_cast<const std::uint8_t*>(chunk.data()), chunk.size()}, true).installed,
                      1);
        }
        // The counts are taken after parking and before the spawn, so lending must move exactly
        // one object from idle to lent, and releasing must move it back.
        engine::GameObject* parked = ParkOne(kChild);
        auto* pool = static_cast<BrennoAsset::ObjectPoolManager::SceneObjectPool*>(
            Pools().GetObjectPool<engine::GameObject>(kChild));
        const int32_t lent = pool->LentCount();
        const int32_t idle = pool->GetItemCount();
        CountingEntity* entity = Spawn(30, 2);
        ASSERT_TRUE(entity->IsLoaded());
        EXPECT_EQ(entity->CacheTransform()->gameObject(), parked);
        EXPECT_EQ(entity->loaded, 1);
        EXPECT_EQ(pool->LentCount(), lent + 1);
        EXPECT_EQ(pool->GetItemCount(), idle - 1);
        // The animator runs only while the object is lent; the matching check after the release
        // expects it switched off.
        EXPECT_TRUE(parked->GetComponent<engine::Animator>()->enabled());
        Release(entity);
        EXPECT_EQ(pool->LentCount(), lent);
        EXPECT_EQ(pool->GetItemCount(), idle);
        EXPECT_FALSE(parked->GetComponent<engine::Animator>()->enabled());
        // The registry is a singleton, so a patch left in it would reach into later tests.
        hotfix::PatchRegistry::Instance().Clear();
    }
}

// With a patch of the pools' request or of the arrival installed, an entity's load reaches
// it even when an idle object would arrive at once: each patch here does nothing, so the
// entity is left unloaded.
TEST_F(EntityBaseTest, AnEntitysLoadReachesThePatchesOfThePoolsRequest) {
    namespace m = methods;
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    // An idle object is parked for each case, so without a patch the spawn would return a loaded
    // entity. An unloaded one therefore shows that the patched method was on the path and its
    // empty body replaced it.
    const auto reached = [this] {
        ParkOne(kChild);
        return !Spawn(31, 2)->IsLoaded();
    };
    ::testsupport::RunPatchCases({
        {"ObjectPoolManager.SpawnGameObjectSync", number(m::ObjectPoolManager::SpawnGameObjectSync),
         "function(self, path, onLoaded) end", reached},
        {"GameObjectPool.SpawnGameObjectSync", number(m::GameObjectPool::SpawnGameObjectSync),
         "function(self, onLoaded, handler) end", reached},
        {"EntityBase.LoadedCall", number(m::EntityBase::LoadedCall), "function(self, go) end", reached},
    });
}

// The second round reuses the entity the first one marked: a new life is not marked.
TEST_F(EntityBaseTest, AnEntityWithoutAssetNeverLoadsButStillUpdatesUntilItIsMarked) {
    // Zero and a negative id both mean that there is nothing to load, so the state stays None
    // instead of LoadingEntity.
    for (const int32_t assetId : {0, -3}) {
        CountingEntity* entity = Spawn(40, assetId);
        entity->SyncPosition(1.0f, 1.0f);
        entity->SetActiveSelf(false);
        EXPECT_FALSE(entity->IsLoaded());
        EXPECT_EQ(entity->BattleEntityState(), EBattleEntityState::None);
        // Only the hide command waits for an object; the world position is kept by the entity
        // itself and queues no task.
        EXPECT_EQ(entity->WaitingTaskCount(), 1);
        EXPECT_TRUE(entity->Update(120));
        // Update returning false is how a marked entity tells its caller that it is finished.
        entity->RecycleSelf();
        EXPECT_FALSE(entity->Update(120));
        Release(entity);
    }
    // Neither id may have caused a load request.
    EXPECT_TRUE(prefabs.pending.empty());
}

// A reused entity keeps the components of its last life and takes them back for the
// classes it asks for again: each must start as new, in the new order.
TEST_F(EntityBaseTest, AnEntityTakenAgainStartsItsComponentsAsNewInTheOrderAsked) {
    std::vector<std::string>& journal = JournalCom::Journal();
    journal.clear();
    // The idle object means that the entity is loaded before any component is added, so each one
    // gets its "loaded" right after its "init" instead of both waiting for a later arrival.
    ParkOne(kChild);
    CountingEntity* entity = Spawn(45, 2);
    entity->AddEntityCom<FirstCom>();
    entity->AddEntityCom<SecondCom>();
    entity->Update(120);
    Release(entity);
    // The clear entries read "loaded", so the components are cleared, in the order they were
    // added, before the entity gives its object up.
    EXPECT_EQ(journal, (std::vector<std::string>{"first init 0", "first loaded 0", "second init 0", "second loaded 0",
                                                 "first clear loaded 120", "second clear loaded 120"}));
    // A released entity neither shows its old components nor accepts new ones until it is
    // initialised again.
    EXPECT_EQ(entity->GetEntityCom<FirstCom>(), nullptr);
    EXPECT_EQ(entity->AddEntityCom<FirstCom>(), nullptr);

    journal.clear();
    // The release parked an object for kChild, which would arrive at once, so asset 4 is used to
    // keep this life loading for a while.
    CountingEntity* reused = Spawn(46, 4);  // from the class pool; its object arrives later
    ASSERT_EQ(reused, entity);
    SecondCom* second = reused->AddEntityCom<SecondCom>();
    reused->Update(30);
    prefabs.CompleteAll();
    // Components are updated before the object arrives, hence 30 at the load. FirstCom is still
    // kept from the last life but must stay silent, since nobody has asked for it yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"second init 0", "second loaded 30"}));
    EXPECT_EQ(reused->GetEntityCom<SecondCom>(), second);
    EXPECT_EQ(second->Entity(), reused);
    EXPECT_EQ(reused->GetEntityCom<FirstCom>(), nullptr) << "a class not asked for again stays out";
    FirstCom* first = reused->AddEntityCom<FirstCom>();
    reused->Update(20);
    EXPECT_EQ(first->updates, 20);
    // SecondCom got 30 before the arrival and 20 after it, while FirstCom joined late and got only
    // the 20.
    EXPECT_EQ(second->updates, 50);
    EXPECT_EQ(journal.back(), "first loaded 0");
}

// The second call is refused and logged, yet OnSetParent runs for it too, so the hook count is 2
// and does not prove that the parent changed.
TEST_F(EntityBaseTest, ASecondParentIsLoggedAndTheFirstIsKept) {
    CountingEntity* first = Spawn(50, 1);
    CountingEntity* second = Spawn(51, 1);
    CountingEntity* child = Spawn(52, 2);
    prefabs.CompleteAll();
    child->SetParentEntity(first);
    child->SetParentEntity(second);
    EXPECT_EQ(child->ParentEntity(), first);
    EXPECT_EQ(child->CacheTransform()->parent(), first->CacheTransform());
    // The match is on the literal log text, so a change to that message has to be made here as
    // well.
    EXPECT_TRUE(AnyContains(log->Errors(), "当前逻辑有问题!!!"));
    EXPECT_EQ(child->parented, 2);
}

// The attach task waits on the parent and names the child by object and serial. Once that object
// lives again under serial 62, the task made for 61 must not attach it.
TEST_F(EntityBaseTest, ATaskNamingAnEntityReusedForAnotherSerialDoesNothing) {
    CountingEntity* parent = Spawn(60, 1);
    CountingEntity* child = Spawn(61, 2);
    prefabs.CompleteNext(kChild);
    child->SetParentEntity(parent);  // queues the attach on the loading parent
    ASSERT_EQ(parent->WaitingTaskCount(), 1);
    Release(child);
    CountingEntity* reused = Spawn(62, 2);  // the same object from the class pool
    // The check only means something if the pool returned the very same object, so this is
    // asserted before going on.
    ASSERT_EQ(reused, child);
    prefabs.CompleteAll();
    EXPECT_EQ(reused->ParentEntity(), nullptr);
    EXPECT_NE(reused->CacheTransform()->parent(), parent->CacheTransform());
}

TEST_F(EntityBaseTest, LocalPlacementReportsTheWorldPositionOnlyWhenLoaded) {
    CountingEntity* parent = Spawn(70, 1);
    CountingEntity* child = Spawn(71, 2);
    prefabs.CompleteAll();
    parent->SyncPosition(10.0f, 0.0f);
    child->SetParentEntity(parent);
    std::vector<engine::Vector2> moves;
    // Listening starts after the parent is set, so the single expected move comes from the local
    // placement alone.
    child->AddPositionChanged([&moves](engine::Vector2 pos) { moves.push_back(pos); });
    child->SyncLocalPosition(1.0f, 2.0f);
    ASSERT_EQ(moves.size(), 1u);
    // The parent stands at (10, 0) and the child at (1, 2) within it, so the reported world
    // position is (11, 2).
    EXPECT_EQ(moves[0], engine::Vector2(11.0f, 2.0f));
    EXPECT_EQ(child->Position(), engine::Vector2(11.0f, 2.0f));
}

}  // namespace
}  // namespace game::testing
