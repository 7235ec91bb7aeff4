// Class pools: reuse, reset on return, duplicate returns, idle release, dropping
// empty pools, and the global reset.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/pool/AddressSet.h"
#include "core/pool/AsssetHandler.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/lua/Lua.h"
#include "tests/pool/PoolFixture.h"

namespace game::testing {
namespace {

// Counts its resets, so tests can tell when and how often the pool called Clear. The zeroed value
// shows that the reset reached the data.
struct Pooled : IClear {
    void Clear() override {
        ++clears;
        value = 0;
    }
    int clears = 0;
    int value = 0;
};

// Adds nothing; what matters is that its run-time type differs from Pooled's.
struct Derived : Pooled {};

// Clear does nothing here, so a token that expires on return was ended by the pool and not by the
// type itself.
struct Scripted : IClear, lua::Lifeline {
    void Clear() override {}
};

// Looks for a part of a line, since the logged messages can carry more than the text a test cares
// about.
bool Logged(const LogCapture& log, const std::string& text) {
    for (const std::string& line : log.Errors()) {
        if (line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

using ClassPoolTest = PoolTest;

TEST_F(ClassPoolTest, ReturnedInstancesAreResetAndHandedOutLastInFirstOut) {
    auto* a = Pools().SpawnClass<Pooled>();
    auto* b = Pools().SpawnClass<Pooled>();
    a->value = 7;
    Pools().DespawnClass(a);
    Pools().DespawnClass(b);
    // Reading a returned instance is fine here: a parked one stays alive until the pool releases
    // it.
    EXPECT_EQ(a->value, 0);
    EXPECT_EQ(a->clears, 1);

    EXPECT_EQ(Pools().SpawnClass<Pooled>(), b);
    EXPECT_EQ(Pools().SpawnClass<Pooled>(), a);
    EXPECT_EQ(a->clears, 1);  // nothing is reset on the way out
    Pools().DespawnClass(a);
    Pools().DespawnClass(b);
}

TEST_F(ClassPoolTest, AnInstanceGoesToThePoolOfItsRunTimeType) {
    // Made with new and never requested, yet the pool accepts it. The pointer's static type is
    // Pooled, so the pool has to be found through the object's dynamic type.
    Pooled* item = new Derived();
    Pools().DespawnClass(item);
    EXPECT_EQ(Pools().GetClassPool(typeid(Derived)).GetItemCount(), 1);
    EXPECT_EQ(Pools().GetClassPool(typeid(Pooled)).GetItemCount(), 0);
    EXPECT_EQ(Pools().SpawnClass<Derived>(), item);
    Pools().DespawnClass(item);
}

TEST_F(ClassPoolTest, ASecondReturnIsReportedAndParkedOnce) {
    auto* item = Pools().SpawnClass<Pooled>();
    Pools().DespawnClass(item);
    // Empties the captured log, so the count below covers the second return alone.
    log->Reset();
    Pools().DespawnClass(item);
    ASSERT_EQ(log->Errors().size(), 1u);
    EXPECT_TRUE(Logged(*log, "重复回收类实例 Pooled ")) << log->Errors()[0];
    EXPECT_EQ(item->clears, 2);  // reset again, all the same
    EXPECT_EQ(Pools().GetClassPool(typeid(Pooled)).GetItemCount(), 1);

    EXPECT_EQ(Pools().SpawnClass<Pooled>(), item);
    // If the instance had been parked twice, this request would hand it out again and two users
    // would share it.
    auto* fresh = Pools().SpawnClass<Pooled>();
    EXPECT_NE(fresh, item);
    Pools().DespawnClass(item);
    Pools().DespawnClass(fresh);
}

TEST_F(ClassPoolTest, SecondReturnsAreFoundAfterRequestsAndReleasesMovedTheRecords) {
    auto& pool = Pools().GetClassPool(typeid(Pooled));
    auto* idle = Pools().SpawnClass<Pooled>();
    auto* kept = Pools().SpawnClass<Pooled>();
    auto* moved = Pools().SpawnClass<Pooled>();
    const std::int64_t start = clock.now;
    Pools().DespawnClass(idle);
    // Starts a new frame so that the next return reads the clock again; otherwise `kept` and
    // `moved` would carry the stamp of `idle` and be released with it.
    ServerClock::NextFrame();
    clock.now = start + 30000;
    Pools().DespawnClass(kept);
    Pools().DespawnClass(moved);
    clock.now = start + 60000;
    pool.OnUpdate();  // `idle` goes, the last record takes its place
    ASSERT_EQ(pool.GetItemCount(), 2);
    log->Reset();
    // The release turned the records idle, kept, moved into moved, kept. Both duplicates are found
    // only if the number stored for the moved address was updated too.
    Pools().DespawnClass(moved);
    Pools().DespawnClass(kept);
    EXPECT_EQ(log->Errors().size(), 2u);
    EXPECT_EQ(pool.GetItemCount(), 2);

    // Handed out, then others parked where they were: their returns are no duplicates.
    EXPECT_EQ(Pools().SpawnClass<Pooled>(), kept);
    // `kept` came out before `moved` because the release had put `moved` into the first place.
    EXPECT_EQ(Pools().SpawnClass<Pooled>(), moved);
    // The pool is empty by now, so this builds a new instance, which is then parked in the place
    // `moved` had before. A leftover entry for `moved` would make its own return look like a
    // duplicate.
    auto* fresh = Pools().SpawnClass<Pooled>();
    Pools().DespawnClass(fresh);
    Pools().DespawnClass(moved);
    Pools().DespawnClass(kept);
    EXPECT_EQ(log->Errors().size(), 2u);
    EXPECT_EQ(pool.GetItemCount(), 3);
    EXPECT_EQ(pool.LentCount(), 0);
}

TEST_F(ClassPoolTest, ReturningNothingIsReported) {
    // A null pointer has no run-time type to choose a pool by, so the return is reported before a
    // pool is looked up and none is created.
    Pools().DespawnClass(static_cast<Pooled*>(nullptr));
    EXPECT_TRUE(Logged(*log, "0 对象池错误 回收的实例为null"));
    EXPECT_EQ(Pools().ClassPool().Count(), 0);
}

TEST_F(ClassPoolTest, AParkedInstanceIsReleasedAfterSixtySecondsOfServerTime) {
    auto& pool = Pools().GetClassPool(typeid(Pooled));
    auto* item = Pools().SpawnClass<Pooled>();
    const std::int64_t parkedAt = clock.now;
    Pools().DespawnClass(item);
    // The limit is inclusive: at 59999 ms the instance stays, at 60000 ms it goes.
    clock.now = parkedAt + 59999;
    pool.OnUpdate();
    EXPECT_EQ(pool.GetItemCount(), 1);
    clock.now = parkedAt + 60000;
    pool.OnUpdate();
    EXPECT_EQ(pool.GetItemCount(), 0);
    // Released means forgotten: the next request builds a new instance, and a
    // return of the one made now is not taken for a duplicate.
    auto* next = Pools().SpawnClass<Pooled>();
    Pools().DespawnClass(next);
    EXPECT_EQ(pool.GetItemCount(), 1);
    EXPECT_TRUE(log->Errors().empty());
}

TEST_F(ClassPoolTest, ReleaseChecksRunEverySixtySecondsAndDropEmptyPoolsWithNothingLent) {
    auto* kept = Pools().SpawnClass<Pooled>();
    auto* idle = Pools().SpawnClass<Derived>();
    Pools().DespawnClass(idle);
    auto* alsoKept = Pools().SpawnClass<Pooled>();  // Pooled's pool stays empty, two lent
    EXPECT_EQ(Pools().ClassPool().Count(), 2);

    // Together with the FrameAfter(1) below this reaches 60000 ms, so the first check falls
    // exactly on the second call.
    FrameAfter(59999);
    EXPECT_EQ(Pools().ClassPool().Count(), 2);  // no check yet
    FrameAfter(1);
    // Pooled's pool is empty but lends two: kept. Derived's instance was parked 60 s ago: released.
    EXPECT_EQ(Pools().ClassPool().Count(), 2);
    EXPECT_EQ(Pools().GetClassPool(typeid(Derived)).GetItemCount(), 0);
    // Releasing and dropping take two checks: the one at 60 s emptied Derived's pool but kept it,
    // and the one at 120 s finds it empty with no loans.
    FrameAfter(60000);
    // Derived's pool is empty with nothing lent: dropped.
    EXPECT_EQ(Pools().ClassPool().Count(), 1);

    // The loans come back to the pool that lent them: its count is as it was.
    Pools().DespawnClass(kept);
    Pools().DespawnClass(alsoKept);
    EXPECT_EQ(Pools().GetClassPool(typeid(Pooled)).LentCount(), 0);
    // The last one returned is the first handed out, which shows that both loans were parked in
    // the same pool.
    EXPECT_EQ(Pools().SpawnClass<Pooled>(), alsoKept);
    Pools().DespawnClass(alsoKept);
    // The first of these checks releases the two parked instances, the second drops the pool they
    // left empty.
    FrameAfter(60000);
    FrameAfter(60000);
    EXPECT_EQ(Pools().ClassPool().Count(), 0);
}

TEST_F(ClassPoolTest, TheGlobalResetForgetsParkedInstances) {
    // Parks one instance, so the reset has something to forget.
    Pools().DespawnClass(Pools().SpawnClass<Pooled>());
    Pools().Clear();
    EXPECT_EQ(Pools().ClassPool().Count(), 0);
    // Asking for the type again gives an empty pool, not the one from before the reset.
    EXPECT_EQ(Pools().GetClassPool(typeid(Pooled)).GetItemCount(), 0);
}

// A pool can go in two ways, dropped when idle or removed by the global reset. After either, a
// request has to register a new pool; one that still used the old pool would leave the count at 0
// and the loan missing from the pool found by type.
TEST_F(ClassPoolTest, RequestsAfterTheirTypesPoolWentComeFromANewPool) {
    for (const bool reset : {false, true}) {
        Pools().DespawnClass(Pools().SpawnClass<Derived>());
        if (reset) {
            Pools().Clear();
        } else {
            // The first check takes the parked instance and the second the pool, since a pool
            // emptied by a check survives that check.
            FrameAfter(60000);  // the instance released
            FrameAfter(60000);  // the empty pool dropped
        }
        ASSERT_EQ(Pools().ClassPool().Count(), 0) << reset;
        auto* item = Pools().SpawnClass<Derived>();
        EXPECT_EQ(Pools().ClassPool().Count(), 1) << reset;
        EXPECT_EQ(Pools().GetClassPool(typeid(Derived)).LentCount(), 1) << reset;
        Pools().DespawnClass(item);
        EXPECT_EQ(Pools().GetClassPool(typeid(Derived)).GetItemCount(), 1) << reset;
    }
}

TEST_F(ClassPoolTest, ReturnEndsTheLuaHandlesOfAnInstance) {
    auto* item = Pools().SpawnClass<Scripted>();
    // The token is taken before the return. It must expire although the object itself lives on in
    // the pool, so that scripts cannot reach an instance that is parked or lent to someone else.
    const auto before = item->LuaToken();
    Pools().DespawnClass(item);
    EXPECT_TRUE(before.expired());
    EXPECT_EQ(Pools().SpawnClass<Scripted>(), item);
    // The same instance gives out a new, valid token once it is in use again.
    EXPECT_FALSE(item->LuaToken().expired());
    Pools().DespawnClass(item);
}

TEST_F(ClassPoolTest, ALifelineIsEndedWhateverTheTypeReturnedBefore) {
    // A pool asks each run-time type for a lifeline once in a run; another type in between asks again.
    auto& pool = Pools().GetClassPool(typeid(Scripted));
    auto* scripted = new Scripted();
    auto* again = new Scripted();
    const auto scriptedToken = scripted->LuaToken();
    const auto againToken = again->LuaToken();
    // Calling Despawn on the pool itself skips the choice by run-time type, so Pooled instances
    // land in Scripted's pool. They alternate with the Scripted ones, so an answer remembered for
    // the previous type would be wrong at each return.
    pool.Despawn(new Pooled());
    pool.Despawn(scripted);
    pool.Despawn(new Pooled());
    pool.Despawn(again);
    EXPECT_TRUE(scriptedToken.expired());
    EXPECT_TRUE(againToken.expired());
    // Asking after the return starts a new token; the expired one is not revived.
    EXPECT_FALSE(scripted->LuaToken().expired());
    // The pool now holds instances of two types, and a typed request could receive the wrong one,
    // so it is emptied here.
    Pools().Clear();
}

TEST_F(ClassPoolTest, ReturnsAreStampedWithTheServerTimeOfTheFramesFirstReturn) {
    auto& pool = Pools().GetClassPool(typeid(Pooled));
    auto* first = Pools().SpawnClass<Pooled>();
    auto* second = Pools().SpawnClass<Pooled>();
    auto* third = Pools().SpawnClass<Pooled>();
    const std::int64_t start = clock.now;
    Pools().DespawnClass(first);
    // Time moves on without a new frame, so the second return still uses the stamp read for the
    // first.
    clock.now = start + 500;
    Pools().DespawnClass(second);  // the same frame: stamped at `start`
    FrameAfter(500);
    Pools().DespawnClass(third);  // the next frame's first return reads the clock again

    clock.now = start + 60000;
    // The first two are 60000 ms old by their stamps and go. Stamped at its real return time, the
    // second would be 59500 ms old and stay, giving a count of 2.
    pool.OnUpdate();
    EXPECT_EQ(pool.GetItemCount(), 1);
    // The third return was stamped at start + 1000, so it is 59999 ms old here and reaches the
    // limit one millisecond later.
    clock.now = start + 60999;
    pool.OnUpdate();
    EXPECT_EQ(pool.GetItemCount(), 1);
    clock.now = start + 61000;
    pool.OnUpdate();
    EXPECT_EQ(pool.GetItemCount(), 0);
}

TEST_F(ClassPoolTest, HandlesTakeNewSerialsAndResetWhenReturned) {
    auto* handler = Pools().SpawnClass<BrennoAsset::AsssetHandler>();
    handler->Init();
    const std::uint32_t first = handler->Srl;
    // A second Init on the same handler takes a new serial, so a holder of the old number can tell
    // that the handler has been put to another use.
    handler->Init();
    EXPECT_EQ(handler->Srl, first + 1);
    handler->Cancel();
    handler->Loaded();
    Pools().DespawnClass(handler);
    // Serial and both flags are back at their initial values, so the next user does not inherit a
    // cancelled or loaded state.
    EXPECT_EQ(handler->Srl, 0u);
    EXPECT_FALSE(handler->IsCanceled);
    EXPECT_FALSE(handler->IsLoaded);
}

TEST_F(ClassPoolTest, StrictCheckSwitchesOnlyWarn) {
    Pools().SetEnableClassPoolStrictCheck(true);
    // Setting a switch to false must not log anything, so the single warning below comes from the
    // class pool switch.
    Pools().SetEnableGoPoolStrictCheck(false);
    EXPECT_TRUE(Pools().EnableClassPoolStrictCheck());
    const auto warnings = log->Messages(engine::LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(
                  "Strict checking is enabled for the Reference Pool. It will drastically affect the performance."),
              std::string::npos);
}

// The set of parked instances, through growth and removals amid collisions; each
// address keeps its number.
TEST(AddressSetTest, KeepsMembershipThroughGrowthAndRemovals) {
    // The vector is never resized after this, so the addresses used as keys stay the same. The
    // objects lie next to each other, which gives the set keys that are close together.
    std::vector<Pooled> objects(1000);
    BrennoAsset::AddressSet set;
    for (std::uint32_t i = 0; i < objects.size(); ++i) {
        ASSERT_TRUE(set.Put(&objects[i], i));
    }
    // Put returns true for a new address only. For a known one it replaces the number and the
    // count stays the same.
    EXPECT_FALSE(set.Put(&objects[17], 4017));  // there already: renumbered
    EXPECT_EQ(set.IndexOf(&objects[17]), 4017u);
    // Removes the 334 multiples of 3 below 1000, which leaves 666. Number 17 is not among them, so
    // its changed number must survive the removals around it.
    for (std::size_t i = 0; i < objects.size(); i += 3) {
        ASSERT_TRUE(set.Remove(&objects[i]));
    }
    EXPECT_FALSE(set.Remove(&objects[0]));
    for (std::uint32_t i = 0; i < objects.size(); ++i) {
        ASSERT_EQ(set.Contains(&objects[i]), i % 3 != 0) << i;
        const std::uint32_t number = i % 3 == 0 ? BrennoAsset::AddressSet::kNoIndex : i == 17 ? 4017u : i;
        ASSERT_EQ(set.IndexOf(&objects[i]), number) << i;
    }
    EXPECT_EQ(set.Count(), 666);
    // Puts the removed addresses back, so places freed by removals have to be usable again without
    // disturbing the others.
    for (std::uint32_t i = 0; i < objects.size(); i += 3) {
        ASSERT_TRUE(set.Put(&objects[i], i));
    }
    EXPECT_EQ(set.Count(), 1000);
}

// Runs of neighbours in windows a table's span apart (the low bits of the windows agree).
TEST(AddressSetTest, KeepsMembershipOfNeighboursInFarApartWindows) {
    // The addresses are made-up numbers that serve as keys and are never dereferenced. 64 windows
    // lie 1 MiB apart with 16 neighbours each, 16 bytes apart: window 1 starts at 0x10100000 and
    // its second address is 0x10100010.
    std::vector<const void*> addresses;
    for (std::uintptr_t window = 0; window < 64; ++window) {
        for (std::uintptr_t neighbour = 0; neighbour < 16; ++neighbour) {
            addresses.push_back(
                reinterpret_cast<const void*>(0x10000000 + window * (std::uintptr_t{1} << 20) + neighbour * 16));
        }
    }
    BrennoAsset::AddressSet set;
    for (std::uint32_t i = 0; i < addresses.size(); ++i) {
        ASSERT_TRUE(set.Put(addresses[i], i));
    }
    // Taking out every second address opens gaps inside each run of neighbours, and the rest must
    // still be found across them.
    for (std::size_t i = 0; i < addresses.size(); i += 2) {
        ASSERT_TRUE(set.Remove(addresses[i]));
    }
    for (std::uint32_t i = 0; i < addresses.size(); ++i) {
        ASSERT_EQ(set.Contains(addresses[i]), i % 2 != 0) << i;
        ASSERT_EQ(set.IndexOf(addresses[i]), i % 2 != 0 ? i : BrennoAsset::AddressSet::kNoIndex) << i;
        // Put returns true for the even ones, which were removed, and false for the odd ones still
        // there. The lookups of later addresses thus run while the gaps are being refilled, and at
        // the end all 64 * 16 = 1024 are in.
        ASSERT_EQ(set.Put(addresses[i], i), i % 2 == 0) << i;
    }
    EXPECT_EQ(set.Count(), 1024);
}

}  // namespace
}  // namespace game::testing
