// The gate table: reply-order numbering from 1000, gates filed under the galaxy they stand
// in, and the null answers for a galaxy without gates and an unknown Index.
#include <gtest/gtest.h>

#include "galaxy/world/GalaxyDoors.h"

namespace game::testing {
namespace {

pb::ProtoGalaxyDoorInfo Gate(int32_t galaxy, int32_t toGalaxy) {
    pb::ProtoGalaxyDoorInfo gate;
    gate.SetGalaxy(galaxy);
    gate.SetToGalaxy(toGalaxy);
    return gate;
}

TEST(GalaxyDoorsTest, GatesAreNumberedInReplyOrderAndFiledByTheirGalaxy) {
    GalaxyDoors doors;
    EXPECT_FALSE(doors.IsValid());
    pb::S2CGetAllGalaxyDoors reply;
    reply.doors() = {Gate(1, 2), Gate(2, 1), Gate(1, 3)};
    doors.Parse(reply);
    EXPECT_TRUE(doors.IsValid());

    const std::vector<GalaxyDoors::Door>* first = doors.GetDoors(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[0]->Index(), 1000);
    EXPECT_EQ((*first)[0]->toGalaxy(), 2);
    EXPECT_EQ((*first)[1]->Index(), 1002);
    EXPECT_EQ((*first)[1]->toGalaxy(), 3);
    ASSERT_NE(doors.GetDoor(1001), nullptr);
    EXPECT_EQ(doors.GetDoor(1001)->galaxy(), 2);
    EXPECT_EQ(doors.GetDoor(1001), doors.GetDoors(2)->front().get());

    EXPECT_EQ(doors.GetDoors(3), nullptr);
    EXPECT_EQ(doors.GetDoor(999), nullptr);
    EXPECT_EQ(doors.GetDoor(1003), nullptr);
    EXPECT_EQ(doors.GetAllDoors().size(), 2u);
}

}  // namespace
}  // namespace game::testing
