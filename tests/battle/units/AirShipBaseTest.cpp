// A ship of a running battle: hits into shield and hp, statistics, regeneration, moves
// held inside the activity range, death news, and ships whose design rows are missing.

#include <gmock/gmock.h>

#include "battle/core/AirShipInfo.h"
#include "battle/core/OutsideAttrData.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/core/PlayerFightInfo.h"
#include "battle/core/ShapeBase.h"
#include "battle/units/AirShipData.h"
#include "battle/units/SubAirShipLogic.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/kit/BattleKitTest.h"
#include "tests/battle/kit/EventRecorder.h"

namespace game::battletest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AirShipBaseTest : public BattleKitTest {
protected:
    // Own ship 0 (Defense, slot 1) against ship 1 (Attacker, slot 1).
    void SetUp() override {
        // The battle data is only prepared here. Each test changes it through own and then calls
        // StartPvp, which builds the ships from it.
        BattleKitTest::SetUp();
        script.AddPlayer(OWN_PLAYER, EFactionType::Defense);
        own = &script.AddShip(EFactionType::Defense, 1, 100, 50, OWN_PLAYER);
        script.AddShip(EFactionType::Attacker, 1, 100, 50, OTHER_PLAYER);
    }

    // Damage recorded for the own player against this ship. -1 means there is no entry, which
    // keeps that case apart from a recorded 0.
    int64_t HurtOf(uint32_t srl) const {
        PlayerFightInfo* player = factory.statistics->GetPlayer(OWN_PLAYER);
        AirShipFightData** entry = player->airshipFightDatas.Find(srl);
        return entry != nullptr ? (*entry)->hurtValue : -1;
    }

    bool Logged(const std::string& text) const { return testing::AnyContains(log->Errors(), text); }

    AirShipInfo* own = nullptr;
    EventRecorder events;
};

TEST_F(AirShipBaseTest, AHitTakesShieldAndHpUnboundedAndRecordsTheShieldPartWholeAndTheHpThereWas) {
    struct Case {
        int32_t shield, hp, shieldHit, hpHit;
        int32_t shieldAfter, hpAfter;
        int64_t hurt;
    };
    // The first: a shield of 50 records the whole shield part of 80 beside the hp part of 30.
    // The second: hp damage on 30 hp records 30; an empty shield records nothing.
    for (const Case& c : {Case{50, 100, 80, 30, -30, 70, 110}, Case{0, 30, 5, 100, -5, -70, 30}}) {
        SCOPED_TRACE(c.hpHit);
        own->Shield = c.shield;
        own->Hp = c.hp;
        StartPvp();
        AirShipBase* ship = ShipOf(0);
        // Listening begins after the start, so only the events of the hit are recorded: hp first,
        // then shield.
        events.ListenToShipNumbers();
        // First case: 50 - 80 = -30 and 100 - 30 = 70, with 80 + 30 = 110 recorded. Second: 0 - 5
        // = -5 and 30 - 100 = -70, with only the 30 hp recorded. Neither value stops at 0.
        ship->OnDamage({c.shieldHit, c.hpHit});
        EXPECT_EQ(ship->Shield(), c.shieldAfter);
        EXPECT_EQ(ship->HP(), c.hpAfter);
        EXPECT_EQ(ship->IsExist(), c.hpAfter > 0);
        EXPECT_THAT(events.lines, ElementsAre(fmt::format("AirShipHpChanged {0} {1}", ship->Srl(), c.hpAfter),
                                              fmt::format("AirShipShieldChanged {0} {1}", ship->Srl(), c.shieldAfter)));
        EXPECT_EQ(HurtOf(ship->Srl()), c.hurt);
        mgr->DisposeBattle(false);
        // Each pass listens anew, so the listeners and lines of the last one are dropped;
        // otherwise the next hit would be reported twice.
        GameEventCenter::Instance().Clear();
        events.lines.clear();
    }
}

TEST_F(AirShipBaseTest, RegenerationEvery5000MsKeepsTheRemainder) {
    own->Hp = 100;
    own->MaxHp = 1000;
    own->AttrData = std::make_shared<OutsideAttrData>();
    own->AttrData->AddAttr(EAttrType::Hp_Recover_Abl, 10);
    StartPvp();
    AirShipBase* ship = ShipOf(0);
    std::vector<int> regenSteps;
    // A step is 120 ms. After step 84 the timer holds 80, and 41 more steps add 4920, which makes
    // exactly 5000 at step 125. Reaching the interval is therefore enough. The 130 steps cover
    // 15600 ms, room for three gains of 10.
    for (int step = 1; step <= 130; ++step) {
        const int32_t before = ship->HP();
        Step();
        if (ship->HP() != before) regenSteps.push_back(step);
    }
    // 42 x 120 = 5040 keeps 40; a timer reset to 0 would give 126 for the third.
    EXPECT_THAT(regenSteps, ElementsAre(42, 84, 125));
    EXPECT_EQ(ship->HP(), 130);
}

TEST_F(AirShipBaseTest, AShieldBelow1StopsShieldRegenerationWhileHpGoesOn) {
    // Raised above the current 100 hp, so that the recovered hp has room.
    own->MaxHp = 1000;
    own->AttrData = std::make_shared<OutsideAttrData>();
    own->AttrData->AddAttr(EAttrType::Hp_Recover_Abl, 10);
    own->AttrData->AddAttr(EAttrType::Shield_Recover_Abl, 7);
    struct Case {
        int32_t shieldHit;
        int32_t shieldAfter;
    };
    // Of a shield of 50.
    for (const Case& c : {Case{80, -30}, Case{50, 0}, Case{49, 8}}) {
        SCOPED_TRACE(c.shieldHit);
        StartPvp();
        AirShipBase* ship = ShipOf(0);
        ship->OnDamage({c.shieldHit, 0});
        // 42 steps are 5040 ms, just past the first recovery, so hp rises once from 100 to 110.
        Step(42);
        EXPECT_EQ(ship->Shield(), c.shieldAfter);
        EXPECT_EQ(ship->HP(), 110);
        mgr->DisposeBattle(false);
    }
}

TEST_F(AirShipBaseTest, AMoveIsHeldInsideTheRangePerAxisAndARepeatChangesNothing) {
    StartPvp();
    AirShipBase* ship = ShipOf(0);
    // Forgets the commands of the start, so the count below covers only the moves.
    Presenter().Forget();
    // Only x lies outside and is cut to 500; y keeps its -12, so one axis doesn't affect the
    // other.
    ship->SetPosAndDir({9999.0f, -12.0f}, {1.0f, 0.0f});
    EXPECT_EQ(ship->Pos(), engine::Vector2(500.0f, -12.0f));
    ship->SetPosAndDir({-9999.0f, -9999.0f}, {1.0f, 0.0f});
    EXPECT_EQ(ship->Pos(), engine::Vector2(-500.0f, -300.0f));
    EXPECT_EQ(ship->Shape()->Pos(), ship->Pos());
    EXPECT_EQ(ship->ColliderShape()->Dir(), engine::Vector2(1.0f, 0.0f));
    const std::size_t sent = Presenter().Lines().size();
    EXPECT_EQ(sent, 4u);
    // The target is outside the range again, but it is held to the spot where the ship already
    // stands, so nothing more is sent.
    ship->SetPosAndDir({-9999.0f, -9999.0f}, {1.0f, 0.0f});
    EXPECT_EQ(Presenter().Lines().size(), sent);
    EXPECT_EQ(Presenter().Lines().back(), fmt::format("AirShipSyncPos {0} (-500,-300)", ship->Srl()));
    // The grid files the ship where it stands now.
    EXPECT_EQ(Registry().GetMinDisAirShip({-500.0f, -300.0f}), ship);
}

TEST_F(AirShipBaseTest, ALoweredMaximumLowersTheShipsValuesThroughItsOwnHandlers) {
    StartPvp();
    AirShipBase* ship = ShipOf(0);
    AirShipBase* other = ShipOf(1);
    // 100 - 60 = 40 and 50 - 20 = 30: values above the new maximum come down to it. The other ship
    // keeps its 100, so a change reaches only the ship whose data it was made on.
    ship->AirShipData()->SetIncreasedMaxHp(-60);
    ship->AirShipData()->SetIncreasedMaxShield(-20);
    EXPECT_EQ(ship->HP(), 40);
    EXPECT_EQ(ship->Shield(), 30);
    EXPECT_EQ(other->HP(), 100);
}

TEST_F(AirShipBaseTest, ALocalShipLostInADuelPostsItsDeathForTheBroadcastsSubShipsToo) {
    ScriptedBattle::AddSubShip(*own, 0);
    StartPvp();
    GameEventCenter::Instance().Clear();
    events.Listen<uint32_t>(GameEventID::AirShipDeadCic, "AirShipDeadCic");
    // Read after the start, because a ship gets its serial when it is spawned and has 0 before.
    const uint32_t subSrl = own->SubAirShips[0]->Srl;
    Ship(subSrl)->OnDamage({0, 1000});
    ShipOf(1)->OnDamage({0, 1000});  // not the local player's
    EXPECT_THAT(events.lines, ElementsAre(fmt::format("AirShipDeadCic {0}", subSrl)));
}

TEST_F(AirShipBaseTest, ASubShipTakesItsShareOfTheMotherShipsNumbersRoundedDown) {
    struct Case {
        int32_t scale, motherMaxHp, maxHp;
    };
    // The scale counts in ten-thousandths: 9000 x 3333 / 10000 = 2999.7 becomes 2999, and 10001 x
    // 5000 / 10000 = 5000.5 becomes 5000. Both fractions are cut off.
    for (const Case& c : {Case{3333, 9000, 2999}, Case{5000, 10001, 5000}}) {
        SCOPED_TRACE(c.scale);
        // Doubled braces are literal ones in the format string; {0} puts the same scale into both
        // columns.
        Load<CSV::CSVSubShipConfig>(
            fmt::format("{{ [200] = Row{{ Id = 200, HpScale = {0}, ShieldScale = {0} }} }}", c.scale));
        own->MaxHp = own->Hp = c.motherMaxHp;
        own->MaxShield = own->Shield = c.motherMaxHp;
        // Sub ships add up in the list, so it is emptied to keep index 0 for the one of this pass.
        own->SubAirShips.clear();
        ScriptedBattle::AddSubShip(*own, 0);
        StartPvp();
        AirShipBase* sub = Ship(own->SubAirShips[0]->Srl);
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->MaxHp(), c.maxHp);
        EXPECT_EQ(sub->HP(), c.maxHp);
        EXPECT_EQ(sub->MaxShield(), c.maxHp);
        mgr->DisposeBattle(false);
    }
}

TEST_F(AirShipBaseTest, ASubShipPlacedRelativeToItsMotherShipEndsAtItsFirstUpdateAfterTheMotherShipDies) {
    ScriptedBattle::AddSubShip(*own, 0);
    StartPvp();
    AirShipBase* mother = ShipOf(0);
    auto* sub = dynamic_cast<SubAirShipLogic*>(Ship(own->SubAirShips[0]->Srl));
    ASSERT_NE(sub, nullptr);
    // Slot row 200 stands 6 to the right of a mother ship facing up.
    EXPECT_EQ(sub->Pos(), mother->Pos() + engine::Vector2(6.0f, 0.0f));
    EXPECT_EQ(sub->Dir(), mother->Dir());
    // Kept because the mother ship leaves the registry in the next step, and its pointer must not
    // be used after that.
    const uint32_t motherSrl = mother->Srl();
    sub->OnDamage({0, 1});
    mother->OnDamage({0, 1000});
    // The mother's death alone doesn't end the sub ship; its own update has to notice it.
    EXPECT_TRUE(sub->IsExist());
    Step();
    EXPECT_FALSE(sub->IsExist());
    EXPECT_EQ(Ship(motherSrl), nullptr);
    const uint32_t subSrl = own->SubAirShips[0]->Srl;
    // Dead but still registered. It is removed one step later, so code that finds a ship by serial
    // can still meet one that no longer exists.
    EXPECT_NE(Ship(subSrl), nullptr);
    Step();
    EXPECT_EQ(Ship(subSrl), nullptr);
}

TEST_F(AirShipBaseTest, MissingDesignRowsAreLoggedAndSpawnNothing) {
    // Config id 999 has no row. This is the third ship added, so its entry is AirShipInfos[2].
    script.AddShip(EFactionType::Attacker, 2, 100, 0, OTHER_PLAYER, 999);
    ScriptedBattle::AddSubShip(*own, 5);  // the ship row has two slots
    ScriptedBattle::AddSubShip(*own, 1);  // a good one after it
    StartPvp();
    // The two mother ships of SetUp and the one good sub ship.
    EXPECT_EQ(Registry().GetAirShips().size(), 3u);
    // A serial of 0 marks an entry that was never spawned.
    EXPECT_EQ(script.data->AirShipInfos[2]->Srl, 0u);
    EXPECT_TRUE(Logged("CSVAirShipConfig has no row 999"));
    EXPECT_TRUE(Logged("CSVAirShipConfig 100 sListSubship has no slot 5 (2 slots)"));
    EXPECT_EQ(own->SubAirShips[0]->Srl, 0u);
    // The bad slot before it doesn't stop the rest of the list from being spawned.
    EXPECT_NE(Ship(own->SubAirShips[1]->Srl), nullptr);
}

}  // namespace
}  // namespace game::battletest
