// The room record: a full enter reply replaces every list, a room refresh only the own
// record, fighters, star ports and mines; the energy update reaches the own record only.
#include <gtest/gtest.h>

#include "galaxy/world/GalaxyRoomData.h"

namespace game::testing {
namespace {

TEST(GalaxyRoomDataTest, ARefreshKeepsTheListsOnlyAFullEnterReplyCarries) {
    GalaxyRoomInfo data;
    pb::S2CEnterGalaxyRoom enter;
    enter.MutableMyFighterInfo().SetCurEnergy(5.0f);
    enter.fighterInfos().resize(2);
    enter.mineInfos().resize(3);
    enter.sunInfos().resize(1);
    enter.monsters().resize(4);
    GalaxyRoomData::Init(data, enter);
    ASSERT_NE(data.myFighterInfo, nullptr);
    EXPECT_EQ(data.fighterInfos.size(), 2u);
    EXPECT_EQ(data.mineInfos.size(), 3u);
    EXPECT_EQ(data.sunMonsterInfos.size(), 4u);

    pb::ProtoGalaxyRoomInfo refresh;
    refresh.MutableMyFighterInfo().SetCurEnergy(9.0f);
    refresh.fighterInfos().resize(1);
    GalaxyRoomData::Parse(data, refresh);
    EXPECT_EQ(data.myFighterInfo->curEnergy(), 9.0f);
    EXPECT_EQ(data.fighterInfos.size(), 1u);
    EXPECT_TRUE(data.mineInfos.empty());
    EXPECT_EQ(data.sunInfos.size(), 1u);
    EXPECT_EQ(data.sunMonsterInfos.size(), 4u);

    GalaxyRoomData::UpdateShipEnergy(data, 0.0f);
    EXPECT_EQ(data.myFighterInfo->curEnergy(), 0.0f);
    GalaxyRoomInfo empty;
    GalaxyRoomData::UpdateShipEnergy(empty, 3.0f);
    EXPECT_EQ(empty.myFighterInfo, nullptr);
}

}  // namespace
}  // namespace game::testing
