/*
 * Plays out scripted battles to check when an aid ship joins and how card controllers are shared
 * out among ships. The fixture loads the level tables, a test adds ships and aid records to the
 * battle script, and the battle is then started and stepped. A record's Srl is the signal of
 * arrival: it stays 0 until the ship is in the battle. Tables and records must therefore be ready
 * before the start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/units/EnemyAidCtrl.h"
#include "battle/units/FreedomBattleModeCtrl.h"
#include "battle/units/PVPModeCtrl.h"
#include "config/tables/CSVFreedomBattleDungeon.h"
#include "config/tables/CSVFreedomBattleEnemyAid.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "tests/battle/kit/EventRecorder.h"
#include "tests/battle/modes/ModeKit.h"

namespace game::battletest {
namespace {

class ReinforcementTest : public ModeTest {
protected:
    void SetUp() override {
        ModeTest::SetUp();
        // The trailing 500 of the ReinforceShip entry matches the ReinforceID of the row that
        // SetCondition loads, and its 100 matches the ShipID that AddAidShip writes.
        Load<CSV::CSVFreedomBattleDungeon>(
            "{ [20] = Row{ BarrierID = 20, VictoryCondition = 4, DefeatCondition = 2, EnemySquad = {},"
            "  ReinforceShip = { '0#100#0#500' } } }");
        // Only level 12 carries Reinforce = 1; level 20 lacks it, and the tests of friendly aid
        // depend on that difference.
        Load<CSV::CSVLevelDataConfig>(
            "{ [12] = Row{ BarrierID = 12, BarrierType = 1, FreeBattleId = 12, Reinforce = 1 },"
            "  [20] = Row{ BarrierID = 20, BarrierType = 1, FreeBattleId = 20 } }");
    }

    // A reinforcement record of the battle data's aid list.
    AirShipInfo& AddAidShip(EFactionType faction, int32_t posIndex) {
        // The list holds pointers, so the returned reference stays valid when a further record is
        // added.
        auto& info = *script.data->AidShipInfos.emplace_back(std::make_unique<AirShipInfo>());
        info.ShipID = 100;
        info.FactionType = faction;
        info.PosIndex = posIndex;
        info.MaxHp = info.Hp = 1000;
        info.Name = "aid";
        return info;
    }
    // For type 1 the parameter reads slot#percent, so "2#50" watches the ship in slot 2 at 50
    // percent; for type 2 it is a battle time.
    void SetCondition(int32_t type, const std::string& param, int32_t symbol) {
        Load<CSV::CSVFreedomBattleEnemyAid>(
            "{ [500] = Row{ ReinforceID = 500, ConditionType = " + std::to_string(type) + ", ConditionParam = '" +
            param + "', Symbol = " + std::to_string(symbol) + " } }");
    }
    // The step in which the enemy reinforcement arrived; 0 when it did not within `steps`.
    int ArrivalStep(const AirShipInfo& aid, int steps) {
        // A result equal to `steps` is ambiguous, as the ship may have come in the very last step,
        // so the serial is checked as well.
        return RunUntil([&] { return aid.Srl != 0; }, steps) == steps && aid.Srl == 0 ? 0 : Steps();
    }
    // The reference cast throws std::bad_cast in another mode, and the controller must exist
    // before it is dereferenced.
    FreedomBattleModeCtrl& Freedom() const { return dynamic_cast<FreedomBattleModeCtrl&>(*mgr->GetModelCtrl()); }
};

TEST_F(ReinforcementTest, AnHpConditionBringsTheShipOnceTheSlotsShipFallsBelowHalf) {
    SetCondition(1, "2#50", 2);
    script.AddShip(EFactionType::Defense, 0, 1000, 0, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 2, 1000, 0);
    AirShipInfo& aid = AddAidShip(EFactionType::Attacker, 3);
    StartFreedom(20);
    // 500 of 1000 is exactly 50 percent, which symbol 2 does not accept; 499 below is the first
    // value that passes.
    ShipOf(1)->SetHP(500);
    Step(3);
    EXPECT_EQ(aid.Srl, 0u);

    ShipOf(1)->SetHP(499);
    Step();
    ASSERT_NE(aid.Srl, 0u);
    EXPECT_NE(Ship(aid.Srl), nullptr);
    EXPECT_EQ(Ship(aid.Srl)->FactionType(), EFactionType::Attacker);
    // The newcomer's turrets and cards come from a card controller of its own.
    EXPECT_NE(Freedom().GetCardCtrlBySrl(aid.Srl), nullptr);
    const uint32_t first = aid.Srl;
    // The condition still holds, yet the unchanged serial shows that the ship is not brought in a
    // second time.
    ShipOf(1)->SetHP(100);
    Step(3);
    EXPECT_EQ(aid.Srl, first);
}

TEST_F(ReinforcementTest, AnHpConditionWhoseSlotHasNoMotherShipIsMetAtOnce) {
    SetCondition(1, "2#50", 2);
    script.AddShip(EFactionType::Defense, 0, 1000, 0, OWN_PLAYER);
    // The enemy stands in slot 1 while the condition names slot 2, so there is no ship whose hit
    // points could be compared.
    script.AddShip(EFactionType::Attacker, 1, 1000, 0);
    AirShipInfo& aid = AddAidShip(EFactionType::Attacker, 3);
    StartFreedom(20);
    EXPECT_EQ(ArrivalStep(aid, 5), 1);
}

TEST_F(ReinforcementTest, ATimeConditionComparesTheBattleTimeByItsSymbol) {
    struct Case {
        std::string time;
        int32_t symbol;
        int expectedStep;
    };
    // Arrival in step 250 at 30000 means 120 per step. 30060 lies between step 250 (30000) and
    // step 251 (30120), so symbol 5, at least, is met at 251, while symbol 1, equality, misses it.
    // Symbol 9 is not met at all.
    const Case cases[] = {{"30000", 5, 250}, {"30000", 1, 250}, {"30060", 5, 251}, {"30060", 1, 0}, {"30000", 9, 0}};
    script.AddShip(EFactionType::Defense, 0, 1000, 0, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 1, 1000, 0);
    AirShipInfo& aid = AddAidShip(EFactionType::Attacker, 3);
    for (const Case& c : cases) {
        SetCondition(2, c.time, c.symbol);
        // The record outlives each battle; a serial left from the previous case would end
        // ArrivalStep's wait at once.
        aid.Srl = 0;
        StartFreedom(20);
        EXPECT_EQ(ArrivalStep(aid, 260), c.expectedStep) << c.time << " symbol " << c.symbol;
        mgr->DisposeBattle(false);
    }
}

TEST_F(ReinforcementTest, AConditionOfAnUnknownTypeNeverBringsTheShip) {
    SetCondition(7, "0", 5);
    script.AddShip(EFactionType::Defense, 0, 1000, 0, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 1, 1000, 0);
    AirShipInfo& aid = AddAidShip(EFactionType::Attacker, 3);
    StartFreedom(20);
    EXPECT_EQ(ArrivalStep(aid, 20), 0);
}

TEST_F(ReinforcementTest, AFriendlyAidShipIsCalledOnceIntoTheNextAidSlot) {
    script.AddShip(EFactionType::Defense, 0, 1000, 0, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 1, 1000, 0);
    AirShipInfo& aid = AddAidShip(EFactionType::Defense, 7);
    AirShipInfo& enemyAid = AddAidShip(EFactionType::Attacker, 8);
    script.data->MyMaxAirShipCnt = 2;
    EventRecorder events;
    // Listening starts before the battle, so the single recorded line also shows that starting it
    // raised no such event.
    events.Listen<>(GameEventID::AidNumChanged, "AidNumChanged");
    StartFreedom(12);
    FriendAidCtrl& aids = *Freedom().GetFriendAidCtrl();
    EXPECT_TRUE(aids.IsCanAidShip());

    EXPECT_TRUE(aids.FriendAid(aid));
    // The call replaces the record's own slot 7 with 0.
    EXPECT_EQ(aid.PosIndex, 0);
    ASSERT_NE(Ship(aid.Srl), nullptr);
    EXPECT_EQ(Ship(aid.Srl)->FactionType(), EFactionType::Defense);
    EXPECT_NE(Freedom().GetCardCtrlBySrl(aid.Srl), nullptr);
    EXPECT_EQ(aids.AidNum(), -1);
    EXPECT_EQ(events.lines, std::vector<std::string>{"AidNumChanged"});
    // Two mother ships of the player's side reach the limit of 2.
    EXPECT_FALSE(aids.IsCanAidShip());

    EXPECT_FALSE(aids.FriendAid(aid));
    EXPECT_FALSE(aids.FriendAid(enemyAid));
    // The count is still -1, so neither refused call changed it.
    EXPECT_EQ(aids.AidNum(), -1);
}

TEST_F(ReinforcementTest, ALevelWithoutReinforcementsAndAFastFightRefuseEveryAidCall) {
    script.AddShip(EFactionType::Defense, 0, 1000, 0, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 1, 1000, 0);
    AirShipInfo& aid = AddAidShip(EFactionType::Defense, 7);
    StartFreedom(20);
    EXPECT_FALSE(Freedom().GetFriendAidCtrl()->FriendAid(aid));
    mgr->DisposeBattle(false);

    // Level 12 grants friendly aid in a normal fight, so the refusal here is due to the fast
    // fight.
    script.data->DungeonID = 12;
    mgr->InitGalaxyFreeFast(script.data, EFreedomSubType::Normal);
    Step();
    ASSERT_NE(mgr->GetModelCtrl(), nullptr);
    EXPECT_FALSE(Freedom().GetFriendAidCtrl()->FriendAid(aid));
    EXPECT_EQ(aid.Srl, 0u);
}

TEST_F(ReinforcementTest, AMotherShipWithTwoSubShipsGetsThreeCardControllersItsOwnFirst) {
    AirShipInfo& own = script.AddShip(EFactionType::Defense, 0, 1000, 0, OWN_PLAYER);
    ScriptedBattle::AddSubShip(own, 0);
    ScriptedBattle::AddSubShip(own, 1);
    StartPvp();
    auto& mode = dynamic_cast<PVPModeCtrl&>(*mgr->GetModelCtrl());
    ASSERT_EQ(mode.CardSelectCtrls().size(), 3u);
    EXPECT_EQ(mode.CardSelectCtrls()[0]->AirshipSrl(), own.Srl);
    EXPECT_EQ(mode.CardSelectCtrls()[1]->AirshipSrl(), own.SubAirShips[0]->Srl);
    EXPECT_EQ(mode.CardSelectCtrls()[2]->AirshipSrl(), own.SubAirShips[1]->Srl);
    EXPECT_EQ(mode.GetMainShipCardCtrl(), mode.CardSelectCtrls()[0].get());

    // Once the mother ship is dead, the main card controller is reported as null.
    Kill(0);
    Step();
    EXPECT_EQ(mode.GetMainShipCardCtrl(), nullptr);
}

}  // namespace
}  // namespace game::battletest
