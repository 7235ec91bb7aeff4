// The logic server's battle-start messages as the battle core answers them: each
// runs its prelude, converts the message and starts its mode on the battle manager;
// a message the conversion refuses starts nothing. A pick-up's reply flies its items
// from the last tap on the view.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/LogicBattleHandlers.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAirShipLevelConfig.h"
#include "config/tables/CSVUnionBoss.h"
#include "protocol/messages/arena.pb.h"
#include "protocol/messages/chapter.pb.h"
#include "protocol/messages/double_challenge.pb.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/messages/gens_activity.pb.h"
#include "tests/battle/kit/RecordingDropDisplay.h"
#include "tests/battle/manager/BattleManagerFixture.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

// Every test hands messages straight to the handlers and reads the outcome from the manager and
// the journal, with no network between them.
class LogicBattleHandlersTest : public BattleManagerTest {
protected:
    // The base comes first, since it builds the engine that the tables are loaded into. The rows
    // fit the messages: ship 1001 points to level group 1, which has a row for level 5, and boss
    // 81 points to barrier 9001.
    void SetUp() override {
        BattleManagerTest::SetUp();
        Load<CSV::CSVAirShipConfig>("{ [1001] = Row{ Id = 1001, LevelGroup = 1, InitialValue = { 150, 10 } } }");
        Load<CSV::CSVAirShipLevelConfig>("{ [1] = Row{ ID = 1, LevelGroup = 1, level = 5, HpScale = 100 } }");
        Load<CSV::CSVUnionBoss>("{ [81] = Row{ ID = 81, BarrierID = 9001 } }");
    }

    // A player with one main ship of ship 1001 at level 5, server serial id × 10.
    static pb::ProtoBattlePlayerInfo Side(int64_t playerId) {
        // Player 7 gets serial 70 and player 2 gets 20, so two sides of a battle do not share a
        // serial. The room's monsters use player 0 and serial 0.
        pb::ProtoBattleShipInfo ship;
        ship.SetShipId(1001);
        ship.SetMainShip(true);
        ship.SetLevel(5);
        ship.SetShipSrl(playerId * 10);
        pb::ProtoBattlePlayerInfo player;
        player.SetPlayerId(playerId);
        player.shipInfos().push_back(ship);
        return player;
    }

    // The journal's lines that the starts' preludes write, in order.
    std::vector<std::string> Prelude() const {
        // Other journal lines are skipped. Order and repeats are kept, so a prelude that ran twice
        // would fail the comparison.
        static const std::vector<std::string> kPreludeLines = {"PauseGalaxy", "DisposeGalaxySceneBattle",
                                                               "HideCurLuaScreen"};
        std::vector<std::string> lines;
        for (const std::string& line : world.journal) {
            if (std::find(kPreludeLines.begin(), kPreludeLines.end(), line) != kPreludeLines.end())
                lines.push_back(line);
        }
        return lines;
    }

    LogicBattleHandlers handlers;
};

// Adds a display that records the flying items. It is set on the handler class and not on an
// instance, so it would outlast the test if it were not taken back.
class PickFlotsamReplyTest : public LogicBattleHandlersTest {
protected:
    void SetUp() override {
        LogicBattleHandlersTest::SetUp();
        LogicBattleHandlers::SetDropDisplay(&drops);
    }
    void TearDown() override {
        // Comes before the base tear-down and before drops is destroyed, so the handlers do not
        // keep a pointer to a dead display.
        LogicBattleHandlers::SetDropDisplay(nullptr);
        LogicBattleHandlersTest::TearDown();
    }

    void StartChapter() {
        pb::S2CChallengeChapter m;
        m.SetChapterId(CHAPTER);
        m.MutableBattlePlayerInfo() = Side(OWN_PLAYER);
        handlers.StartChapter(m);
        // The count needs the data of a started battle. The 2 differs from the 5 and 4 of the
        // replies, so it shows whether a reply was taken.
        mgr->SetSurplusPickNum(2);
    }

    // Items (1 x3, then 3 x2) and 5 pick-ups left.
    static pb::S2CPickFlotsam Reply(int32_t left = 5) {
        pb::S2CPickFlotsam reply;
        reply.SetChapterId(CHAPTER);
        for (auto [id, num] : {std::pair{1, 3}, std::pair{3, 2}}) {
            pb::ProtoItem& item = reply.items().emplace_back();
            item.SetItemId(id);
            item.SetItemNum(num);
        }
        reply.SetLeftFlotsamCnt(left);
        return reply;
    }

    battletest::RecordingDropDisplay drops;
};

TEST_F(PickFlotsamReplyTest, TheItemsFlyInOrderFromTheLastTapsScreenPointAndTheCountIsKept) {
    StartChapter();
    world.clickPos = {3.0f, 4.0f};
    handlers.PickFlotsam(Reply(5));
    // The tap at (3,4) arrives as (1003,2004), which shows that the point was converted to the
    // screen and not passed on raw. Each item makes one entry, in the order of the reply.
    EXPECT_THAT(drops.picked, ElementsAreArray({"(1003,2004) item 1 x3", "(1003,2004) item 3 x2"}));
    EXPECT_EQ(mgr->SurplusPickNum(), 5);

    // A camera controller whose camera is gone shows nothing, and still keeps the count.
    drops.hasCamera = false;
    handlers.PickFlotsam(Reply(4));
    // These are still the two entries of the first reply.
    EXPECT_EQ(drops.picked.size(), 2u);
    EXPECT_EQ(mgr->SurplusPickNum(), 4);
}

TEST_F(PickFlotsamReplyTest, WithoutTheViewOrItsCameraControllerNothingHappens) {
    // The scene still loads: the view is there, its camera controller not yet.
    world.holdSceneLoads = true;
    StartChapter();
    ASSERT_NE(mgr->GetBattleFieldRender(), nullptr);
    ASSERT_EQ(mgr->GetBattleCameraCtrl(), nullptr);
    handlers.PickFlotsam(Reply());
    EXPECT_TRUE(drops.picked.empty());
    // The reply carried 5, but the count stays at 2. Without a camera controller the handler drops
    // the whole reply, unlike the case of a controller whose camera is gone, where the count is
    // still taken.
    EXPECT_EQ(mgr->SurplusPickNum(), 2);

    // Now the view itself is gone, and the reply has to be ignored in the same way.
    mgr->DisposeBattle(false);
    handlers.PickFlotsam(Reply());
    EXPECT_TRUE(drops.picked.empty());
}

TEST_F(LogicBattleHandlersTest, EachStartRunsItsPreludeAndStartsItsMode) {
    struct Case {
        const char* name;
        std::function<void(LogicBattleHandlers&)> deliver;
        std::vector<std::string> prelude;
        std::string modeInit;
        EBattleType battleType;
    };
    // The preludes differ: a chapter just hides the Lua screen, a friend battle leaves out
    // "PauseGalaxy", and the other four run all three steps.
    const std::vector<Case> cases = {
        {"chapter",
         [](LogicBattleHandlers& h) {
             pb::S2CChallengeChapter m;
             m.SetChapterId(CHAPTER);
             m.MutableBattlePlayerInfo() = Side(OWN_PLAYER);
             h.StartChapter(m);
         },
         {"HideCurLuaScreen"},
         "PVEModeCtrl.Init",
         EBattleType::PVE},
        {"arena",
         [](LogicBattleHandlers& h) {
             pb::S2CJJCFight m;
             m.MutableBattleInfo() = Side(OWN_PLAYER);
             m.MutableOtherBattleInfo() = Side(2);
             h.StartArena(m);
         },
         {"PauseGalaxy", "DisposeGalaxySceneBattle", "HideCurLuaScreen"},
         "PVPModeCtrl 2.Init",
         EBattleType::PVP},
        {"free battle",
         [](LogicBattleHandlers& h) {
             pb::S2CChallengeFreeBattleChapter m;
             m.SetChapterId(501);
             m.MutableBattleInfo() = Side(OWN_PLAYER);
             m.MutableOtherBattleInfo() = Side(2);
             h.StartFreeBattle(m);
         },
         {"PauseGalaxy", "DisposeGalaxySceneBattle", "HideCurLuaScreen"},
         "FreedomBattleModeCtrl 0.Init",
         EBattleType::Freedom},
        {"union boss",
         [](LogicBattleHandlers& h) {
             pb::S2CChallengeGensBoss m;
             m.SetBossId(81);
             m.SetBossHp(900);
             m.MutableBattleInfo() = Side(OWN_PLAYER);
             m.MutableOtherBattleInfo() = Side(2);
             h.StartGensBoss(m);
         },
         {"PauseGalaxy", "DisposeGalaxySceneBattle", "HideCurLuaScreen"},
         "FreedomBattleModeCtrl 0.Init",
         EBattleType::Freedom},
        {"friend battle",
         [](LogicBattleHandlers& h) {
             pb::S2CFriendBattle m;
             m.SetStartPlayerId(OWN_PLAYER);
             m.MutableSelfBattleInfo() = Side(OWN_PLAYER);
             m.MutableFriendBattleInfo() = Side(2);
             h.StartFriendBattle(m);
         },
         {"DisposeGalaxySceneBattle", "HideCurLuaScreen"},
         "PVPModeCtrl 3.Init",
         EBattleType::PVP},
        {"multi-player room",
         [](LogicBattleHandlers& h) {
             pb::S2CRoomStart m;
             pb::ProtoMulitRoomInfo& room = m.MutableRoomInfo();
             room.SetChapterId(701);
             room.SetRoomPlayerId(OWN_PLAYER);
             room.playerInfos() = {Side(OWN_PLAYER)};
             m.MutableMonsterInfo() = Side(0);
             h.StartMultiPerson(m);
         },
         {"PauseGalaxy", "DisposeGalaxySceneBattle", "HideCurLuaScreen"},
         "FreedomBattleModeCtrl 0.Init",
         EBattleType::Freedom},
    };
    for (const Case& c : cases) {
        // Three rows expect "FreedomBattleModeCtrl 0.Init", so a line left from an earlier row
        // could hide a start that failed.
        world.journal.clear();
        c.deliver(handlers);
        EXPECT_THAT(Prelude(), ElementsAreArray(c.prelude)) << c.name;
        EXPECT_THAT(world.journal, Contains(c.modeInit)) << c.name;
        EXPECT_EQ(mgr->BattleType(), c.battleType) << c.name;
        // Makes room for the next row, whose start a running battle would refuse.
        mgr->DisposeBattle(false);
    }
}

// The handler is stricter than InitPVEBattle, which logs level 999 and starts it anyway. Here the
// missing row ends the matter before the manager is asked.
TEST_F(LogicBattleHandlersTest, AChapterWithoutALevelRowOrPlayerStartsNothing) {
    pb::S2CChallengeChapter noRow;
    noRow.SetChapterId(999);
    noRow.MutableBattlePlayerInfo() = Side(OWN_PLAYER);
    handlers.StartChapter(noRow);
    EXPECT_THAT(log->Errors(), Contains(HasSubstr("chapter 999: no level row, the battle does not start")));

    // An empty message has no player to convert. The journal and the modes are not cleared in
    // between, so the two checks cover both messages.
    handlers.StartChapter(pb::S2CChallengeChapter{});
    EXPECT_THAT(world.journal, Not(Contains("PVEModeCtrl.Init")));
    EXPECT_TRUE(world.modes.empty());
}

TEST_F(LogicBattleHandlersTest, AResultNoticeWhileTheBattleStepsUnreportedIsLoggedAndLeavesItAlone) {
    mgr->InitPVPBattle(Data(22222), 9, EBattleType::PVP, EPVPBattleType::PVP, false);
    Frames(1, 0.25f);
    // One frame takes the battle into its stepping phase. Without that the notice would meet
    // another situation and the test would prove nothing.
    ASSERT_TRUE(mgr->GetIsBattleing());
    pb::S2CNotifyBattleResult result;
    // Not virtual, main level, no result set: taken as an answer, this notice would switch the
    // wave to virtualWave, so the nomalWave checked below shows that it was ignored.
    result.SetChapterId(MAIN_LEVEL);
    result.SetVirture(false);

    EXPECT_TRUE(mgr->IsResultUnasked());
    handlers.BattleResult(&result);
    EXPECT_THAT(log->Messages(engine::LogType::Warning), Contains(HasSubstr("never asked for and is ignored")));
    EXPECT_THAT(world.journal, Not(Contains("dispose airship/airShip")));
    EXPECT_EQ(mgr->GetWaveState(), AirShipBattleMgr::WaveState::nomalWave);

    // Once the battle has sent its result, the notice is its answer, though the field steps on.
    LastMode()->reported = true;
    // The report of the mode decides, not the phase of the field. The very same notice is now
    // accepted and closes the screen.
    EXPECT_FALSE(mgr->IsResultUnasked());
    handlers.BattleResult(&result);
    EXPECT_THAT(world.journal, Contains("dispose airship/airShip"));
    mgr->DisposeBattle(false);
}

// No battle runs here, so nothing marks the notice as unasked and it is handled. A main level that
// is neither virtual nor won moves the wave to virtualWave, in line with the table of the wave
// test.
TEST_F(LogicBattleHandlersTest, TheResultNoticeClosesTheBattleScreenAndSetsTheWave) {
    pb::S2CNotifyBattleResult result;
    result.SetChapterId(MAIN_LEVEL);
    result.SetVirture(false);
    result.SetResult(false);
    handlers.BattleResult(&result);
    EXPECT_THAT(world.journal, Contains("dispose airship/airShip"));
    EXPECT_EQ(mgr->GetWaveState(), AirShipBattleMgr::WaveState::virtualWave);
}

}  // namespace
}  // namespace game::testing
