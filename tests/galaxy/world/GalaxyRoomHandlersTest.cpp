// The battle server's galaxy room, view, follow, buff and energy messages, as the galaxy
// world answers them.

#include <gmock/gmock.h>

#include "config/tables/CSVGalaxyBuffConfig.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/GalaxyFollow.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyRoomData.h"
#include "network/PlayerManager.h"
#include "platform/engine/Debug.h"
#include "tests/galaxy/world/GalaxyHandlersFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

// The first reply, without the flag, builds the room; the second, with flag 1, must keep the same
// object and only update it. Two buff rows are loaded so that the change from 3 to 4 can be seen.
TEST_F(GalaxyHandlersTest, AnEnterReplyBuildsTheRoomAndItsRefreshFlagOnlyRefreshesIt) {
    Load<CSV::CSVGalaxyBuffConfig>("{ [3] = Row{ ID = 3, BuffType = 3 }, [4] = Row{ ID = 4, BuffType = 3 } }");
    ASSERT_TRUE(Manager().StartEnterGalaxy(0));
    pb::S2CGetAllGalaxyInfo info;
    info.SetLastEnterGalxy(5);
    Manager().ResGetAllInfo(info);
    pb::S2CEnterGalaxyRoom enter = EnterReply();
    enter.SetBuffId(3);
    handlers.OnS2CEnterGalaxyRoom(enter);
    // The room exists as soon as the enter reply is handled, but it is checked for being on only
    // after the gates have arrived and frames have run.
    ASSERT_NE(Manager().Room(), nullptr);
    Manager().ResGetAllDoors(Doors());
    Frames();
    ASSERT_TRUE(Room().IsOn);
    ASSERT_NE(Manager().CurrentGalaxyBuff(), nullptr);
    EXPECT_EQ(Manager().CurrentGalaxyBuff()->iID, 3);
    // Kept to compare addresses: a room built anew by the second reply would not be this object.
    GalaxyRoom* built = &Room();
    Forget();
    fleetCalls->clear();

    enter.SetFlag(1);
    enter.SetBuffId(4);
    handlers.OnS2CEnterGalaxyRoom(enter);
    EXPECT_EQ(&Room(), built);
    ASSERT_NE(Manager().CurrentGalaxyBuff(), nullptr);
    EXPECT_EQ(Manager().CurrentGalaxyBuff()->iID, 4);
    // A refresh asks the battle server for the room's line info and nothing else, and the fleets
    // get a single "Refresh" instead of being set up again.
    EXPECT_EQ(Sent(*battleRequests), std::vector<int32_t>{Cmd<pb::C2SGetGalaxyRoomLineInfo>()});
    EXPECT_THAT(*fleetCalls, ElementsAre("Refresh"));
}

// The flagged reply goes first because the plain one turns the room off, after which the flag
// could no longer be seen to matter.
TEST_F(GalaxyHandlersTest, AnExitReplyWithTheRefreshFlagLeavesTheRoomOn) {
    EnterGalaxy5();
    pb::S2CExitGalaxyRoom exit;
    exit.SetFlag(1);
    handlers.OnS2CExitGalaxyRoom(exit);
    EXPECT_TRUE(Room().IsOn);
    exit.SetFlag(0);
    handlers.OnS2CExitGalaxyRoom(exit);
    EXPECT_FALSE(Room().IsOn);
}

TEST_F(GalaxyHandlersTest, AnNpcStopAfterLeavingTheRoomOnlyWarns) {
    EnterGalaxy5();
    // Exit turns the room off but leaves the object with the manager, so the handler still finds a
    // room and has to look at its state.
    Room().Exit(false);
    std::vector<std::string> warnings;
    const int token =
        engine::Debug::AddLogMessageReceived([&](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Warning) warnings.push_back(message);
        });
    pb::S2CNPCStopMove stop;
    stop.SetNpcSrlId(5);
    handlers.OnS2CNPCStopMove(stop);
    // The listener writes to a local vector, so it is removed before that vector dies, and before
    // the ASSERT below, which may return early.
    engine::Debug::RemoveLogMessageReceived(token);
    ASSERT_EQ(warnings.size(), 1u);
    // The text says that the room has been left and the Npc position cannot be synced.
    EXPECT_NE(warnings.front().find("已退出房间 无法同步Npc位置"), std::string::npos);
}

// No galaxy is entered here. The own record names self + 1 as leader, and the leader's record
// lists self among its followers; from this the follow state takes both the leader's id and its
// fighter record.
TEST_F(GalaxyHandlersTest, PositionReportsSetTheFollowStateEvenWithoutARoom) {
    const int64_t self = Player::PlayerManager::Instance().GetPlayerID();
    pb::S2CChangeGalaxyPosition report;
    pb::ProtoFighterInfo& own = report.fighterInfos().emplace_back();
    own.SetPlayerId(self);
    own.SetLeaderPlayerId(self + 1);
    pb::ProtoFighterInfo& leader = report.fighterInfos().emplace_back();
    leader.SetPlayerId(self + 1);
    leader.followPlayers() = {self};
    handlers.OnS2CChangeGalaxyPosition(report);
    EXPECT_EQ(Manager().galaxyFollow.leaderPlayerId, self + 1);
    ASSERT_NE(Manager().galaxyFollow.FollowFighter(), nullptr);
    EXPECT_EQ(Manager().galaxyFollow.FollowFighter()->playerId(), self + 1);
    Manager().galaxyFollow.Clear();
}

// The scene buff is set from the message alone, while the current buff needs a config row, so an
// id without a row gives the first and not the second.
TEST_F(GalaxyHandlersTest, TheBuffChangeSetsTheGalaxyBuff) {
    pb::S2CGalaxyBuffChange change;
    change.SetBuffId(6);
    handlers.OnS2CGalaxyBuffChange(change);
    EXPECT_NE(Manager().SceneBuff(), nullptr);
    EXPECT_EQ(Manager().CurrentGalaxyBuff(), nullptr);  // no row 6
}

// The message carries the energy now held, not the amount spent: 40 arrives and the record reads
// 40. Once the room is off, the 100 is ignored and the 40 stays.
TEST_F(GalaxyHandlersTest, EnergyReachesTheRoomRecordOnlyWhileTheRoomIsOn) {
    EnterGalaxy5();
    auto own = std::make_shared<pb::ProtoFighterInfo>();
    Room().ResetMyFinghtInfo(own);
    pb::S2CCostEnergy cost;
    cost.SetCurEnergy(40.0f);
    handlers.OnS2CCostEnergy(cost);
    EXPECT_FLOAT_EQ(Room().GalaxyRoomData->myFighterInfo->curEnergy(), 40.0f);
    Room().Exit(false);
    pb::S2CRecoveryEnergy recovered;
    recovered.SetCurEnergy(100.0f);
    handlers.OnS2CRecoveryEnergy(recovered);
    EXPECT_FLOAT_EQ(Room().GalaxyRoomData->myFighterInfo->curEnergy(), 40.0f);
}

// Change code 2 would place a union port and the fighter record would set the player's id if a
// room were there. Without one, no room is created, no step is recorded and PlayerId() stays 0.
TEST_F(GalaxyHandlersTest, RoomMessagesWithoutARoomDoNothing) {
    pb::S2CAddUserScreen added;
    added.rolelist().resize(1);
    handlers.OnS2CAddUserScreen(added);
    pb::S2CGalaxyFighterChange fighter;
    fighter.MutableMyFighterInfo().SetPlayerId(5);
    handlers.OnS2CGalaxyFighterChange(fighter);
    pb::S2CStarPortGensChange change;
    change.SetChange(2);
    handlers.OnS2CStarPortGensChange(change);
    pb::S2CCostEnergy cost;
    handlers.OnS2CCostEnergy(cost);
    EXPECT_EQ(Manager().Room(), nullptr);
    EXPECT_TRUE(road.steps.empty());
    EXPECT_EQ(GalaxyPlayerManager::Instance().PlayerId(), 0);
}

}  // namespace
}  // namespace game::testing
