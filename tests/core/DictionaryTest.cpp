/*
 * Pins the enumeration order, duplicate handling and failure results of Dictionary and HashSet,
 * mostly by comparing the keys that KeysOf collects while iterating. Order follows slots: a new
 * key fills a freed slot before one is added at the end, so insertion order holds only until
 * something is removed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/Dictionary.h"
#include "core/util/HashSet.h"

namespace game {
namespace {

template <class Container>
std::vector<std::string> KeysOf(const Container& c) {
    std::vector<std::string> keys;
    for (const auto& entry : c) {
        // Chooses at compile time between key-value entries and plain set elements; std::string
        // has no member first, so it takes the second branch.
        if constexpr (requires { entry.first; }) {
            keys.push_back(entry.first);
        } else {
            keys.push_back(entry);
        }
    }
    return keys;
}

using Keys = std::vector<std::string>;

TEST(DictionaryTest, FreedSlotsAreReusedMostRecentlyFreedFirst) {
    Dictionary<std::string, int> d;
    d.Add("a", 1);
    d.Add("b", 2);
    d.Add("c", 3);
    d.Remove("b");
    d.Add("d", 4);
    // "d" took the slot freed by "b", so it comes out between "a" and "c".
    EXPECT_EQ(KeysOf(d), (Keys{"a", "d", "c"}));

    d.Remove("a");
    d.Remove("c");
    d.Add("x", 0);  // takes c's slot, freed last
    d.Add("y", 0);  // then a's
    d.Add("z", 0);  // then a new slot at the end
    EXPECT_EQ(KeysOf(d), (Keys{"y", "d", "x", "z"}));

    // Clear must forget the freed slots too, or "q" and "r" could land in leftover places.
    d.Clear();
    d.Add("q", 0);
    d.Add("r", 0);
    EXPECT_EQ(KeysOf(d), (Keys{"q", "r"}));
}

TEST(DictionaryTest, IndexerAssignsInPlaceAndAddRefusesDuplicates) {
    Dictionary<std::string, int> d;
    d["a"] = 1;
    d["b"] = 2;
    d["a"] = 10;
    EXPECT_EQ(KeysOf(d), (Keys{"a", "b"}));
    EXPECT_EQ(d.At("a"), 10);
    EXPECT_EQ(d.Count(), 2);

    EXPECT_THROW(d.Add("b", 3), ArgumentException);
    EXPECT_EQ(d.At("b"), 2);
    EXPECT_FALSE(d.TryAdd("b", 3));
    EXPECT_THROW(d.At("missing"), KeyNotFoundException);

    int value = 99;
    EXPECT_FALSE(d.TryGetValue("missing", value));
    // A failed lookup overwrites the caller's 99 with 0.
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(d.Remove("a", value));
    EXPECT_EQ(value, 10);
    EXPECT_FALSE(d.Remove("a"));

    std::vector<int> values;
    for (int v : d.Values()) {
        values.push_back(v);
    }
    EXPECT_EQ(values, std::vector<int>{2});
}

TEST(DictionaryTest, AddingWhileEnumeratingRaisesButRemovingDoesNot) {
    Dictionary<int, int> d;
    for (int i = 0; i < 4; ++i) {
        d.Add(i, i);
    }
    // Key 0 + 100 is new, so the indexer adds an entry instead of assigning in place.
    EXPECT_THROW(
        for (const auto& entry
             : d) { d[entry.first + 100] = 0; },
        InvalidOperationException);

    Dictionary<int, int> e;
    for (int i = 0; i < 4; ++i) {
        e.Add(i, i);
    }
    std::vector<int> seen;
    for (const auto& [key, value] : e) {
        seen.push_back(key);
        // At key 0 this removes 1, and at key 2 it removes 3, so the loop visits 0 and 2.
        e.Remove(key + 1);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 2}));
}

TEST(HashSetTest, KeepsTheSameEnumerationOrder) {
    HashSet<std::string> s;
    EXPECT_TRUE(s.Add("a"));
    EXPECT_TRUE(s.Add("b"));
    EXPECT_TRUE(s.Add("c"));
    EXPECT_FALSE(s.Add("a"));
    EXPECT_TRUE(s.Remove("b"));
    EXPECT_TRUE(s.Add("d"));
    EXPECT_EQ(KeysOf(s), (Keys{"a", "d", "c"}));
    EXPECT_TRUE(s.Contains("d"));
    EXPECT_FALSE(s.Contains("b"));
}

}  // namespace
}  // namespace game
