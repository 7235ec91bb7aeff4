// The recycled list, dictionary and set wrappers, and the message pool base.

#include <latch>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/pool/DictionaryRecycle.h"
#include "core/pool/HashSetRecycle.h"
#include "core/pool/ListRecycle.h"
#include "core/pool/ProtoPoolBase.h"
#include "core/pool/TypeDictionaryRecycle.h"
#include "core/util/Exceptions.h"
#include "tests/pool/PoolFixture.h"

namespace game::testing {
namespace {

using RecycledContainersTest = PoolTest;

// Despawning clears the elements but keeps their storage, so the next user of the same object can
// add 100 items without a new allocation.
TEST_F(RecycledContainersTest, AReusedListComesBackEmptyWithItsStorage) {
    auto* list = Pools().SpawnClass<ListRecycle<int>>();
    for (int i = 0; i < 100; ++i) {
        list->Add(i);
    }
    Pools().DespawnClass(list);
    auto* again = Pools().SpawnClass<ListRecycle<int>>();
    EXPECT_EQ(again, list);
    EXPECT_EQ(again->Count(), 0);
    EXPECT_GE(again->List().capacity(), 100u);
    Pools().DespawnClass(again);
}

TEST_F(RecycledContainersTest, WrappersOfDifferentElementTypesHaveTheirOwnPools) {
    auto* ints = Pools().SpawnClass<ListRecycle<int>>();
    Pools().DespawnClass(ints);
    auto* floats = Pools().SpawnClass<ListRecycle<float>>();
    // The first list is still alive in its own pool, so a different address proves that a new
    // object was made. The cast is needed because the two pointer types are unrelated.
    EXPECT_NE(static_cast<void*>(floats), static_cast<void*>(ints));
    Pools().DespawnClass(floats);
    // This counts pools, one for each element type, and not the parked objects.
    EXPECT_EQ(Pools().ClassPool().Count(), 2);
}

TEST(ListRecycleTest, CloneCopiesWithExactlyTheSourcesCountAsCapacity) {
    ListRecycle<int> list;
    list.AddRange({9, 9, 9, 9, 9, 9, 9, 9});
    // Clone does not reuse the larger storage: room for at least 8 elements shrinks to exactly 3,
    // and to 0 for an empty source.
    list.Clone(std::vector<int>{4, 5, 6});
    EXPECT_EQ(list.List(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(list.List().capacity(), 3u);

    ListRecycle<int> empty;
    list.Clone(empty);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.List().capacity(), 0u);

    list.AddRange({1, 2});
    // Cloning a list into itself empties it, so a caller that wants to keep the elements must pass
    // a different source.
    list.Clone(list);
    EXPECT_EQ(list.Count(), 0);
}

TEST(ListRecycleTest, EditsAndTheStandardErrors) {
    ListRecycle<int> list;
    list.AddRange({3, 1, 3, 2});
    // Only the first match goes, and the rest keep their order: 3, 1, 3, 2 becomes 1, 3, 2.
    // RemoveAt(0) leaves 3, 2, the write makes it 3, 7, and the descending sort gives 7, 3.
    list.Remove(3);
    EXPECT_EQ(list.List(), (std::vector<int>{1, 3, 2}));
    list.RemoveAt(0);
    list[1] = 7;
    list.Sort([](int a, int b) { return b - a; });
    EXPECT_EQ(list.List(), (std::vector<int>{7, 3}));
    EXPECT_THROW(list[2], std::out_of_range);
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
    // A capacity below the 2 elements held is refused and does not cut the list short.
    EXPECT_THROW(list.SetCapacity(1), std::out_of_range);
    list.SetCapacity(10);
    EXPECT_EQ(list.List().capacity(), 10u);
    EXPECT_EQ(list.List(), (std::vector<int>{7, 3}));
}

TEST(DictionaryRecycleTest, ValuesComeInInsertionOrderAsANewArray) {
    DictionaryRecycle<int, int> dict;
    dict.Add(30, 3);
    dict.Add(10, 1);
    dict.Add(20, 2);
    auto values = dict.GetValues();
    // The order is that of the Add calls, 30, 10, 20, and not that of the keys.
    EXPECT_EQ(values, (std::vector<int>{3, 1, 2}));
    // Writing to the returned array must not reach the dictionary, which still holds 3 under key
    // 30.
    values[0] = 99;
    EXPECT_EQ(dict.Item(30), 3);
    EXPECT_EQ(dict.GetValues(), (std::vector<int>{3, 1, 2}));

    int value = 0;
    EXPECT_TRUE(dict.TryGetValue(10, value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(dict.ContainsKey(40));
    EXPECT_THROW(dict.Item(40), KeyNotFoundException);
    EXPECT_THROW(dict.Add(10, 5), ArgumentException);
    dict.Clear();
    EXPECT_TRUE(dict.GetValues().empty());
}

struct Base {
    virtual ~Base() = default;
};
struct Kind : Base {};
// One step below Kind, so a lookup that climbed to base classes would wrongly find the value 1.
struct SubKind : Kind {};

TEST(TypeDictionaryRecycleTest, KeysAreExactTypesAndAClearedOneStartsEmpty) {
    TypeDictionaryRecycle<int> dict;
    dict.Add(typeid(Kind), 1);
    dict.Add(typeid(Base), 2);
    int value = 0;
    EXPECT_FALSE(dict.TryGetValue(typeid(SubKind), value));  // a derived type is another key
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(dict.TryGetValue(typeid(Kind), value));
    EXPECT_EQ(value, 1);
    EXPECT_THROW(dict.Add(typeid(Kind), 5), ArgumentException);
    // The refused duplicate leaves the first value in place.
    EXPECT_TRUE(dict.TryGetValue(typeid(Kind), value));
    EXPECT_EQ(value, 1);

    dict.Clear();
    EXPECT_FALSE(dict.ContainsKey(typeid(Kind)));
    EXPECT_FALSE(dict.ContainsKey(typeid(Base)));
    // After Clear the same key can be added again without the duplicate error.
    dict.Add(typeid(Kind), 3);
    EXPECT_TRUE(dict.TryGetValue(typeid(Kind), value));
    EXPECT_EQ(value, 3);
}

TEST(HashSetRecycleTest, AddFromListCollapsesDuplicates) {
    ListRecycle<std::uint32_t> list;
    list.AddRange({5, 5, 7});
    HashSetRecycle<std::uint32_t> set;
    set.AddFromList(list);
    EXPECT_TRUE(set.Contains(5));
    EXPECT_TRUE(set.Contains(7));
    set.Clear();
    EXPECT_FALSE(set.Contains(5));
}

struct Message {
    static inline bool failNext = false;
    Message() {
        // The flag is reset before the throw, so exactly one construction fails and the next one
        // succeeds.
        if (failNext) {
            failNext = false;
            throw std::runtime_error("no memory for a message");
        }
    }
};

struct MessagePool final : ProtoPoolBase<Message> {};

TEST(ProtoPoolBaseTest, EveryGetMakesANewMessage) {
    MessagePool pool;
    auto first = pool.GetTyped();
    auto second = pool.GetTyped();
    // Both messages are still held here, so two different addresses mean two objects.
    EXPECT_NE(first, second);

    Message::failNext = true;
    EXPECT_THROW(pool.Get(), std::runtime_error);
    // Were the lock still held after the exception, this call could not get through.
    EXPECT_NE(pool.Get(), nullptr);  // the lock was let go
    pool.Dispose();
    // Dispose does not end the pool's use; a later Get still makes a message.
    EXPECT_NE(pool.Get(), nullptr);
}

TEST(ProtoPoolBaseTest, ThreadsGettingAtOnceEachReceiveTheirOwnMessages) {
    MessagePool pool;
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    // Sized before any thread starts, and each thread appends to its own inner vector only, so the
    // test needs no lock of its own.
    std::vector<std::vector<std::shared_ptr<void>>> taken(kThreads);
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The index is captured by value because the loop goes on changing it while the threads
        // run.
        threads.emplace_back([&, t] {
            // Holds every thread until all 4 have arrived, so that their Get calls overlap.
            start.arrive_and_wait();
            for (int i = 0; i < kEach; ++i) {
                taken[t].push_back(pool.Get());
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // All messages are still owned by the vectors, so no address can have been reused. 4 threads
    // with 200 each must give 800 different ones.
    std::set<void*> distinct;
    for (const auto& mine : taken) {
        for (const auto& message : mine) {
            ASSERT_NE(message, nullptr);
            distinct.insert(message.get());
        }
    }
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kThreads * kEach));
}

}  // namespace
}  // namespace game::testing
