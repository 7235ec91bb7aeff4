/*
 * Checks how NPC fleets on the galaxy map are built from the config tables and how their periodic
 * check reacts to the player's ship. Tests hand NPC records to Init or OnAddUserScreen, most then
 * move time on with Run, and they read what came out: sent requests, the notice held in the player
 * state, pop-up calls, log lines or events. Range, protection, lifesaving and attack counts are
 * changed between runs, so what a later step sees depends on the ticks that earlier runs have used
 * up.
 */
#include <gtest/gtest.h>

#include "config/tables/CSVFreedomBattleDungeon.h"
#include "config/tables/CSVGalaxyActiveConfig.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVNPCConfig.h"
#include "config/tables/CSVRobotAirShipConfig.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyNpcManager.h"
#include "galaxy/objects/GalaxyShip.h"
#include "protocol/messages/galaxy_challenge.pb.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/galaxy/objects/FleetFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

class NpcFleetTest : public FleetTest {
protected:
    void SetUp() override {
        FleetTest::SetUp();
        room.hasShip = true;
        // Every NPC fights level 500, whose squad maps to ships 2 (size 2) and 3 (size 3);
        // the unknown robot is skipped.
        Load<CSV::CSVNPCConfig>(
            "{ [1] = Row{ ID = 1, Type = 1, BarrierID = 500 }, [2] = Row{ ID = 2, Type = 2, BarrierID = 500 },"
            "  [4] = Row{ ID = 4, Type = 4, BarrierID = 500 }, [9] = Row{ ID = 9, Type = 2, BarrierID = 501 } }");
        // A fleet is found by following ids: NPC 2 gives BarrierID 500, that row gives
        // FreeBattleId 600, and row 600 lists the squad. The number after '#' in '1#70' is a robot
        // id, and robot 70 gives ship 2. NPC 9 goes through 501 to 601, whose one robot has no
        // row, so its ship list stays empty.
        Load<CSV::CSVLevelDataConfig>(
            "{ [500] = Row{ BarrierID = 500, FreeBattleId = 600 }, [501] = Row{ BarrierID = 501, FreeBattleId = 601 } "
            "}");
        Load<CSV::CSVFreedomBattleDungeon>(
            "{ [600] = Row{ BarrierID = 600, EnemySquad = { '1#70', '3#71', '4#999' }, ReinforceShip = {} },"
            "  [601] = Row{ BarrierID = 601, EnemySquad = { '1#999' }, ReinforceShip = {} } }");
        Load<CSV::CSVRobotAirShipConfig>("{ [70] = Row{ ID = 70, ShipID = 2 }, [71] = Row{ ID = 71, ShipID = 3 } }");
        room.data = std::make_shared<GalaxyRoomInfo>();
        room.data->myFighterInfo = own;
    }
    void TearDown() override {
        // The fleets go first, while the fixture's room that the manager points to is still set
        // up.
        npcs.Clear();
        FleetTest::TearDown();
    }
    // The srl is the key that npcs.Get looks up; npcId picks the config row and with it the NPC's
    // Type.
    static pb::ProtoNPCInfo Npc(std::int64_t srl, std::int32_t npcId, Vector2 pos) {
        pb::ProtoNPCInfo npc;
        npc.SetNpcSrl(srl);
        npc.SetNpcId(npcId);
        npc.SetMineSrlId(srl * 10);
        npc.MutablePos().SetX(pos.x);
        npc.MutablePos().SetY(pos.y);
        npc.MutableDir().SetY(1.0f);
        return npc;
    }
    // Frames of 0.125 s for `seconds`, stepping the NPCs; ticks come at 0.625 s after Init
    // and then every 1.125 s.
    void Run(float seconds) {
        // 0.125 is exact in binary, so 3.0 s gives 24 frames and 1.125 s gives 9; a length that is
        // no multiple of 0.125 is cut short. The engine frame comes first so that Update sees the
        // new time.
        for (int i = 0; i < static_cast<int>(seconds / 0.125f); ++i) {
            engine::Engine::Frame(0.125f);
            npcs.Update();
        }
    }
    std::size_t Challenges() const { return sent->All<pb::C2SGalaxyNPCChallenge>().size(); }
    void SetAttacks(std::int32_t count) {
        pb::Int2Int counter;
        counter.SetKey(1090);
        counter.SetValue(count);
        // Replaces the whole counter list, so this is the one counter left in the own record.
        own->galaxyCnt() = {counter};
    }

    GalaxyNpcManager npcs{&room};
};

TEST_F(NpcFleetTest, TheSquadsShipsBuildTheFleetLargestFirst) {
    npcs.Init({Npc(5, 2, {0.0f, 0.0f}), Npc(6, 9, {0.0f, 0.0f})});
    GalaxyNpc* npc = npcs.Get(5);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->shipIds, (std::vector<std::int32_t>{2, 3}));
    ASSERT_EQ(npc->ships.size(), 2u);
    // shipIds keeps the squad's order, 2 then 3, but the larger ship 3 leads the fleet and ship 2
    // follows it.
    EXPECT_EQ(npc->Main->Conf->iId, 3);
    EXPECT_EQ(npc->ships[1]->Conf->iId, 2);
    EXPECT_EQ(npc->ships[1]->Main, npc->Main);
    EXPECT_EQ(npc->Main->MoveType, GalaxyShip::Moving);
    EXPECT_EQ(npc->Main->gameObject()->name(), "galaxyship_npc_2_5");
    EXPECT_EQ(npcs.Get(6), nullptr) << "a squad without ships builds nothing";
    EXPECT_TRUE(AnyContains(log->Messages(engine::LogType::Error), "Error! GalaxyFleet shipIds.Count==0"));
}

TEST_F(NpcFleetTest, AHostileNpcInRangeChallengesEveryTickUntilTheBattleStarts) {
    npcs.Init({Npc(5, 2, {14.9f, 0.0f})});
    Run(3.0f);
    const auto sentChallenges = sent->All<pb::C2SGalaxyNPCChallenge>();
    // The 24 frames cover the ticks at 0.625, 1.75 and 2.875 s, with one challenge for each.
    ASSERT_EQ(sentChallenges.size(), 3u);
    EXPECT_EQ(sentChallenges[0].npcSrl(), 5);
    EXPECT_EQ(State().trigger(), nullptr) << "a hostile NPC never holds the notice";

    // Emptied so that the next count covers the second run alone.
    sent->requests.clear();
    npcs.Get(5)->Main->SetPos({15.0f, 0.0f});  // exactly 15 units: out of range
    Run(3.0f);
    EXPECT_EQ(Challenges(), 0u);
}

TEST_F(NpcFleetTest, ProtectionLifesavingAndTheAttackCountHoldTheChallengeBack) {
    npcs.Init({Npc(5, 2, {1.0f, 0.0f})});
    fleetWorld.challengeTime = 2.0f;
    Run(1.0f);
    EXPECT_EQ(Challenges(), 0u) << "protected until engine time 2";
    // This run holds two ticks. The one at 1.75 s is still before 2 and sends nothing.
    Run(2.0f);
    EXPECT_EQ(Challenges(), 1u) << "the tick at 2.875 s";
    fleetWorld.challengeTime = 0.0f;

    struct Case {
        const char* name;
        std::int32_t attacks;
        bool lifesaving;
        std::size_t sent;
    };
    // Nine frames per case hold exactly one tick, at 4.0, 5.125 and 6.25 s. A limit of 3.7 is
    // floored to 3, so 3 used attacks block the challenge and 2 still allow one. The last case
    // uses 0 attacks, which leaves lifesaving as the one thing that can hold it back.
    for (const Case& c : std::vector<Case>{
             {"3 of floor(3.7) used", 3, false, 0}, {"2 used", 2, false, 1}, {"lifesaving", 0, true, 0}}) {
        sent->requests.clear();
        SetAttacks(c.attacks);
        State().IsLifesavingShip = c.lifesaving;
        Run(1.125f);
        EXPECT_EQ(Challenges(), c.sent) << c.name;
    }
    // Put back by hand, since the TearDown of this class does not touch the flag.
    State().IsLifesavingShip = false;
}

TEST_F(NpcFleetTest, AFriendlyNpcHoldsTheNoticeWithinTheSquareRootOf226) {
    npcs.Init({Npc(5, 1, {14.9f, 0.0f})});
    Run(1.0f);
    EXPECT_EQ(State().trigger(), npcs.Get(5));
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"openGalaxyPlanetPopup(5, true)"}));
    EXPECT_EQ(State().galaxyNPCInfo, npcs.Get(5)->Data);

    // The notice opened at 14.9 units but is let go later than that: 15² + 1² = 226 still holds
    // it, while 15² + 1.1² = 226.21 releases it.
    npcs.Get(5)->Main->SetPos({15.0f, 1.0f});  // a squared distance of 226 stays
    Run(1.125f);
    EXPECT_EQ(State().trigger(), npcs.Get(5));
    npcs.Get(5)->Main->SetPos({15.0f, 1.1f});
    Run(1.125f);
    EXPECT_EQ(State().trigger(), nullptr);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"openGalaxyPlanetPopup(5, false)"}));
}

TEST_F(NpcFleetTest, AMineMonsterChallengesOnlyWhileDiggingsAreLeft) {
    npcs.Init({Npc(5, 4, {1.0f, 0.0f})});
    // At a count of 5 the tick sends no request; at 4 the next tick does.
    own->SetMineWormCnt(5);
    Run(1.0f);
    EXPECT_FALSE(AnyContains(log->Messages(engine::LogType::Warning), "C2SChallengeMonsterMine"));
    own->SetMineWormCnt(4);
    Run(1.125f);
    // The request goes through the galaxy requests of the network layer, unconnected here.
    EXPECT_TRUE(AnyContains(log->Messages(engine::LogType::Warning), "C2SChallengeMonsterMine dropped"));
}

TEST_F(NpcFleetTest, NpcsEnterAndLeaveWithTheScreenAndTakeOnlyTheirSkillBuffs) {
    std::vector<std::string> events;
    auto& center = GameEventCenter::Instance();
    center.RegisterEvent(GameEventID::GalaxyPortAddNpc, engine::Delegate<void(GalaxyNpc*)>([&events](GalaxyNpc* npc) {
                             events.push_back(fmt::format("add {0}", npc->Data->npcSrl()));
                         }));
    center.RegisterEvent(GameEventID::GalaxyPortDelNpc, engine::Delegate<void(GalaxyNpc*)>([&events](GalaxyNpc* npc) {
                             events.push_back(fmt::format("del {0}", npc->Data->npcSrl()));
                         }));
    npcs.Init({});
    // NPC 5 comes twice in one batch but is added once, so it raises one event. NPC 7 was not on
    // the map, and removing it raises none.
    npcs.OnAddUserScreen(std::vector<pb::ProtoNPCInfo>{Npc(5, 2, {}), Npc(5, 2, {}), Npc(6, 1, {})});
    npcs.OnRemoveUserScreen(std::vector<std::int64_t>{6, 7});
    EXPECT_EQ(events, (std::vector<std::string>{"add 5", "add 6", "del 6"}));

    Load<CSV::CSVGalaxyActiveConfig>(
        "{ [1] = Row{ ID = 1, SkillID = 30, Level = 1, Target = 2, BUFF = {103}, Parameter = {1} },"
        "  [2] = Row{ ID = 2, SkillID = 31, Level = 1, Target = 1, BUFF = {104}, Parameter = {1} } }");
    // Skill 30 has Target 2 and grants buff 103, skill 31 has Target 1, and skill 32 has no config
    // row, which adding and removing must both put up with.
    std::vector<pb::Int2Int> skills(3);
    skills[0].SetKey(30);
    skills[0].SetValue(1);
    skills[1].SetKey(31);
    skills[1].SetValue(1);
    skills[2].SetKey(32);
    skills[2].SetValue(1);
    npcs.AddNpcSkillBuff(5, skills);
    EXPECT_TRUE(npcs.Get(5)->CheckExtraSkillBuffExist(103));
    EXPECT_FALSE(npcs.Get(5)->CheckExtraSkillBuffExist(104)) << "a skill aimed at players is skipped";
    npcs.RemoveNpcSkillBuff(5, skills);
    EXPECT_FALSE(npcs.Get(5)->CheckExtraSkillBuffExist(103));
    npcs.AddNpcSkillBuff(99, skills);  // not on the map: nothing
}

}  // namespace
}  // namespace game::testing
