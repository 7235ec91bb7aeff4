// ServiceContainer, ReuseList and MultiTree of the Gameplay library.

#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/MultiTree.h"
#include "core/util/ReuseList.h"
#include "core/util/ServiceContainer.h"
#include "tests/core/LogCapture.h"

namespace game::Gameplay {
namespace {

// The pool test hands these around by address alone, so both hooks can stay empty.
struct Element : ICacheableObj {
    void OnOutCache() override {}
    void OnInCache() override {}
};

// Records what comes back; registered once for the whole test program.
struct RecordingPoolService : ICacheableObjPoolService {
    // Hands out nothing, since the tests here look just at what is given back.
    ICacheableObj* OutCache(const std::type_info&) override { return nullptr; }
    // Keeps the bare pointer in order of arrival. The elements belong to the calling test, so
    // nothing here may delete them.
    void InCache(ICacheableObj* obj) override { returned.push_back(obj); }
    void Clear() override { returned.clear(); }
    std::vector<ICacheableObj*> returned;
};

// The container answers with the address it was given, so the service is static and outlives each
// test. Register runs at every call, but the first registration wins, so repeats change nothing.
RecordingPoolService& PoolService() {
    static RecordingPoolService service;
    ServiceContainer::Instance().Register<ICacheableObjPoolService>(service);
    return service;
}

struct UnregisteredService : IService {};
struct TwiceRegistered : IService {
    explicit TwiceRegistered(int id_) : id(id_) {}
    int id;
};

// Get returns the address of the object registered first, so the second Register for the same type
// has no effect. A key is the type's qualified name without the leading game, with dots as
// separators, and it keeps the anonymous namespace.
TEST(ServiceContainerTest, FirstRegistrationWinsAndMissingKeysAreLogged) {
    TwiceRegistered first(1);
    TwiceRegistered second(2);
    ServiceContainer::Instance().Register<TwiceRegistered>(first).Register<TwiceRegistered>(second);
    EXPECT_EQ(ServiceContainer::Instance().Get<TwiceRegistered>(), &first);

    testing::LogCapture log;
    EXPECT_EQ(ServiceContainer::Instance().Get<UnregisteredService>(), nullptr);
    const std::string key = ServiceContainer::KeyOf<UnregisteredService>();
    EXPECT_EQ(key, "Gameplay.(anonymous namespace).UnregisteredService");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"ServiceContainer.Get key " + key + " dont exist"});
    EXPECT_EQ(ServiceContainer::KeyOf<ICacheableObjPoolService>(), "Gameplay.ICacheableObjPoolService");
}

// Copies just the first Count() slots. The backing list can be longer: after one removal from w,
// x, y, z it still has 4 slots while Count() is 3.
std::vector<std::string> InUse(const ReuseList<std::string>& list) {
    return {list.List().begin(), list.List().begin() + list.Count()};
}

// A list holding w, x, y, z.
struct Wxyz : ReuseList<std::string> {
    Wxyz() {
        for (const char* item : {"w", "x", "y", "z"}) {
            Add(item);
        }
    }
};

// RemoveAt does not shift: the last element in use moves into the hole, so taking x out of w, x,
// y, z gives w, z, y. Callers that need the order kept must use RemoveRange.
TEST(ReuseListTest, RemovalsFillHolesAndLeaveFreedSlotsEmpty) {
    Wxyz list;
    EXPECT_TRUE(list.RemoveAt(1));
    EXPECT_EQ(InUse(list), (std::vector<std::string>{"w", "z", "y"}));
    EXPECT_EQ(list.List().size(), 4u);
    // Indexing goes by the backing list, so slot 3 can still be read although only 3 elements are
    // in use. RemoveAt goes by Count() and refuses the same index.
    EXPECT_EQ(list[3], "");
    EXPECT_FALSE(list.RemoveAt(3));
    EXPECT_FALSE(list.RemoveAt(-1));

    EXPECT_TRUE(list.Remove("w"));
    // Again the last element fills the hole: y takes the place of w, in front of z.
    EXPECT_EQ(InUse(list), (std::vector<std::string>{"y", "z"}));
    EXPECT_FALSE(list.Remove("w"));
}

TEST(ReuseListTest, RemoveRangeKeepsTheOrderOfWhatFollows) {
    struct Case {
        int index, count, removed;
        std::vector<std::string> left;
    };
    // The removed count is cut to what lies between index and the end of the elements in use: {2,
    // 5} finds 2 of its 5, and the huge count at index 1 finds 4 - 1 = 3. A negative or
    // out-of-range start removes nothing and does not throw.
    const std::vector<Case> cases = {
        {1, 2, 2, {"w", "z"}},            // inside: z moves down
        {2, 5, 2, {"w", "x"}},            // runs past the end
        {0, 4, 4, {}},                    // everything
        {1, 0, 0, {"w", "x", "y", "z"}},  // nothing asked
        {4, 1, 0, {"w", "x", "y", "z"}},  // starts past the elements in use
        {-1, 2, 0, {"w", "x", "y", "z"}},
        {1, -1, 0, {"w", "x", "y", "z"}},
        {1, 2147483647, 3, {"w"}},  // a count that would overflow index + count
    };
    for (const Case& c : cases) {
        Wxyz list;
        EXPECT_EQ(list.RemoveRange(c.index, c.count), c.removed) << c.index << "," << c.count;
        EXPECT_EQ(InUse(list), c.left) << c.index << "," << c.count;
        // Each slot behind the kept elements must be blank, so a removed string is not held on to.
        // For {1, 2} those are slots 2 and 3, the first of which held y.
        for (std::size_t slot = c.left.size(); slot < list.List().size(); ++slot) {
            EXPECT_EQ(list.List()[slot], "") << c.index << "," << c.count << " slot " << slot;
        }
    }
}

TEST(ReuseListTest, ClearKeepsStorageAndAddReusesIt) {
    Wxyz list;
    EXPECT_EQ(list.RemoveAll([](const std::string&) { return false; }), 0);
    EXPECT_EQ(list.RemoveAll([](const std::string& s) { return s == "x" || s == "z"; }), 2);
    EXPECT_EQ(InUse(list), (std::vector<std::string>{"w", "y"}));

    // With both flags false, Count() falls to 0 while the 4 slots stay, so the next Add writes
    // into slot 0 and the backing list does not grow.
    list.Clear(false, false);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.List().size(), 4u);
    list.Add("v");
    EXPECT_EQ(list.List()[0], "v");
    EXPECT_EQ(list.List().size(), 4u);

    // A true first flag drops the slots as well.
    list.Clear(true, false);
    EXPECT_TRUE(list.List().empty());
}

TEST(ReuseListTest, AddPastTheBackingListIsAnError) {
    Wxyz list;
    // Shrinking the backing list directly leaves Count() at 4 with only 2 slots. Add would have to
    // write at index 4, past the end, so it throws and does not fill the gap.
    list.List().resize(2);
    EXPECT_THROW(list.Add("v"), InvalidOperationException);
}

TEST(ReuseListTest, FindSortAndIndexOfSeeOnlyTheElementsInUse) {
    ReuseList<int> list;
    for (int v : {5, 3, 9, 1}) {
        list.Add(v);
    }
    list.RemoveAt(3);  // 1 leaves; its slot holds 0 now
    // The comparator returns a negative, zero or positive number. Only the 3 elements in use are
    // sorted; had the freed slot taken part, its 0 would have come first.
    list.Sort([](int a, int b) { return a - b; });
    EXPECT_EQ(list.List(), (std::vector<int>{3, 5, 9, 0}));
    EXPECT_EQ(list.IndexOf(0), -1);
    EXPECT_TRUE(list.Contains(9));
    int found = -1;
    EXPECT_TRUE(list.Find([](int v) { return v > 4; }, found));
    EXPECT_EQ(found, 5);
    // No element in use is above 9, so the search reports false.
    EXPECT_FALSE(list.Find([](int v) { return v > 9; }, found));
    // The backing list has 4 slots, so 4 is the first index that throws; index 3 would still be
    // readable.
    EXPECT_THROW(list[4], std::out_of_range);
}

TEST(ReuseListTest, ElementsOfClassTypeGoToThePoolServiceWhenAsked) {
    RecordingPoolService& service = PoolService();
    service.Clear();
    Element a, b, c;
    ReuseList<ICacheableObj*> list;
    list.Add(&a);
    list.Add(&b);
    list.Add(&c);
    list.Add(nullptr);
    // With false as second argument, a leaves without reaching the service. The null from the end
    // takes its place, giving null, b, c.
    list.RemoveAt(0, false);
    EXPECT_TRUE(service.returned.empty());
    // Removing a null sends nothing to the service. Now c fills the hole, and the list is c, b.
    list.RemoveAt(0);  // the null that filled the hole
    list.Remove(&b);
    EXPECT_EQ(service.returned, std::vector<ICacheableObj*>{&b});
    // Clear without arguments returns what is still in use, here just c, so b does not arrive
    // twice.
    list.Clear();
    EXPECT_EQ(service.returned, (std::vector<ICacheableObj*>{&b, &c}));
}

TEST(ReuseListTest, OnInCacheTellsSubscribersOnceAndEmptiesTheList) {
    Wxyz list;
    std::vector<std::string> calls;
    const ICacheableObj::InCacheHandler first = [&calls](ICacheableObj&) { calls.emplace_back("first"); };
    const ICacheableObj::InCacheHandler second = [&calls](ICacheableObj&) { calls.emplace_back("second"); };
    list.AddOnInCacheEvent(first);
    list.AddOnInCacheEvent(second);
    // Handlers are kept as named objects because the removal has to be given the same one that was
    // added.
    list.RemoveOnInCacheEvent(first);
    list.OnInCache();
    // The second call reports nothing, as the subscriptions ended with the first. An owner that
    // wants to hear of the next return must subscribe again.
    list.OnInCache();
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_EQ(list.Count(), 0);
}

using Tree = MultiTree<std::string>;
using Event = std::tuple<std::string, int, int>;  // (act, parent key, child key)

std::vector<int> ChildKeys(const Tree::Node& node) {
    std::vector<int> keys;
    for (const auto& child : node.Children) {
        keys.push_back(child->Key);
    }
    return keys;
}

// The arguments are key, data, parent key and parent data. With an empty tree, the root with key 0
// comes first, then the missing parent 3 goes under it with its own data, then 5 under 3. The
// events follow that order, parent before child.
TEST(MultiTreeTest, AddNodeCreatesTheRootAndAMissingParent) {
    Tree tree;
    std::vector<Event> events;
    tree.AddChildAct = [&events](Tree::Node* parent, int key, Tree::Node*) {
        events.emplace_back("add", parent->Key, key);
    };

    Tree::Node* five = tree.AddNode(5, "d5", 3, "d3");
    ASSERT_NE(five, nullptr);
    ASSERT_TRUE(tree.Root);
    EXPECT_EQ(ChildKeys(*tree.Root), std::vector<int>{3});
    Tree::Node* three = tree.GetNode(3);
    EXPECT_EQ(three->Data, "d3");
    EXPECT_EQ(five->Parent, three);
    EXPECT_EQ(five->Data, "d5");
    EXPECT_EQ(events, (std::vector<Event>{{"add", 0, 3}, {"add", 3, 5}}));
    // A key can be in the tree once, so adding 5 again gives null.
    EXPECT_EQ(tree.AddNode(5, "again", 3, "d3"), nullptr);
    EXPECT_EQ(tree.GetNode(0), tree.Root.get());

    for (int key : {7, 2, 6}) {
        tree.AddNode(key, "", 0, "");
    }
    // Children are kept in ascending key order, whatever the order of adding: 7, 2 and 6 join 3 as
    // 2, 3, 6, 7.
    EXPECT_EQ(ChildKeys(*tree.Root), (std::vector<int>{2, 3, 6, 7}));
    EXPECT_EQ(tree.GetNode(9), nullptr);
}

TEST(MultiTreeTest, RemovalTellsEveryRemovedChild) {
    Tree tree;
    std::vector<Event> events;
    // Notes the keys and not the node pointers, so the events stay readable once the nodes are
    // gone.
    tree.RemoveChildAct = [&events](Tree::Node* parent, int key, Tree::Node*) {
        events.emplace_back("remove", parent->Key, key);
    };
    tree.AddNode(5, "", 3, "");
    tree.AddNode(4, "", 3, "");
    tree.AddNode(8, "", 0, "");

    tree.RemoveNode(42);
    EXPECT_TRUE(events.empty());
    tree.RemoveNode(3);
    // The subtree is reported from the bottom up: first the children of 3 in key order, 4 before 5
    // although 5 was added earlier, then 3 itself as a child of the root.
    EXPECT_EQ(events, (std::vector<Event>{{"remove", 3, 4}, {"remove", 3, 5}, {"remove", 0, 3}}));
    EXPECT_EQ(tree.GetNode(5), nullptr);

    events.clear();
    // Clear reports and removes the children but keeps the root, unlike RemoveNode(0) below, which
    // takes the root away with everything under it.
    tree.Clear();
    ASSERT_TRUE(tree.Root);
    EXPECT_TRUE(tree.Root->Children.empty());
    EXPECT_EQ(events, (std::vector<Event>{{"remove", 0, 8}}));

    tree.AddNode(1, "", 0, "");
    tree.RemoveNode(0);
    EXPECT_FALSE(tree.Root);
    EXPECT_EQ(tree.GetNode(1), nullptr);
}

}  // namespace
}  // namespace game::Gameplay
