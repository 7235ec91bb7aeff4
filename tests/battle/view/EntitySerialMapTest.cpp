// The entity centre's registry by serial against a plain map, through the runs of
// colliding serials that removals shift back, growth, and entities under two serials.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "battle/view/EntitySerialMap.h"

namespace game {
namespace {

// Stand-ins for entities: the map only compares their addresses.
EntityBase* EntityNo(std::size_t n) {
    static std::vector<std::max_align_t> storage(4096);
    return reinterpret_cast<EntityBase*>(&storage.at(n));
}

void ExpectSame(const EntitySerialMap& map, const std::map<uint32_t, EntityBase*>& expected,
                const std::vector<uint32_t>& serials) {
    EXPECT_EQ(map.Count(), static_cast<int32_t>(expected.size()));
    for (const uint32_t serial : serials) {
        const auto found = expected.find(serial);
        EXPECT_EQ(map.Find(serial), found == expected.end() ? nullptr : found->second) << serial;
    }
}

TEST(EntitySerialMapTest, AnswersAsAMapThroughGrowthAndRemovalsInsideRuns) {
    // Serials of several kinds handed out in steps, a few far apart, and both ends of
    // the range: enough to make runs that removals shift back, and to grow the table.
    std::vector<uint32_t> serials;
    for (uint32_t i = 0; i < 150; ++i) {
        serials.push_back(1000 + i);
        serials.push_back(30000000 + 7 * i);
    }
    for (uint32_t i = 0; i < 16; ++i) {
        serials.push_back(5u + i * 0x10000000u);
    }
    serials.push_back(0);
    serials.push_back(4294967295u);

    EntitySerialMap map;
    std::map<uint32_t, EntityBase*> expected;
    for (std::size_t i = 0; i < serials.size(); ++i) {
        EXPECT_TRUE(map.Add(serials[i], EntityNo(i)));
        expected[serials[i]] = EntityNo(i);
    }
    EXPECT_FALSE(map.Add(serials[3], EntityNo(4000)));  // a taken serial keeps its entity
    ExpectSame(map, expected, serials);

    // Every third one out, the colliding ones first, then some back with new entities.
    for (std::size_t i = serials.size(); i-- > 0;) {
        if (i % 3 == 0) {
            EXPECT_FALSE(map.Remove(serials[i], EntityNo(4000)));  // not the entity it holds
            EXPECT_TRUE(map.Remove(serials[i], expected[serials[i]]));
            EXPECT_FALSE(map.Remove(serials[i], expected[serials[i]]));
            expected.erase(serials[i]);
        }
    }
    ExpectSame(map, expected, serials);
    for (std::size_t i = 0; i < serials.size(); i += 6) {
        EXPECT_TRUE(map.Add(serials[i], EntityNo(2000 + i)));
        expected[serials[i]] = EntityNo(2000 + i);
    }
    ExpectSame(map, expected, serials);

    map.Clear();
    expected.clear();
    ExpectSame(map, expected, serials);
    EXPECT_TRUE(map.Add(serials[0], EntityNo(0)));
    EXPECT_EQ(map.Find(serials[0]), EntityNo(0));
}

TEST(EntitySerialMapTest, RemovingAnEntityTakesEverySerialItIsUnder) {
    EntitySerialMap map;
    std::map<uint32_t, EntityBase*> expected;
    std::vector<uint32_t> serials;
    // One entity under every fourth serial, among others.
    for (uint32_t i = 0; i < 30; ++i) {
        const uint32_t serial = 0xF0000000u + i * 0x01000000u + i;
        serials.push_back(serial);
        EntityBase* entity = i % 4 == 0 ? EntityNo(1) : EntityNo(100 + i);
        map.Add(serial, entity);
        if (entity != EntityNo(1)) {
            expected[serial] = entity;
        }
    }
    map.RemoveEntity(EntityNo(1));
    ExpectSame(map, expected, serials);
}

}  // namespace
}  // namespace game
