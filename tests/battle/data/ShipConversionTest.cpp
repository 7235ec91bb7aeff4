// One ship of a battle-start message: its numbers, turrets, cards, planes,
// sub-ships, crew bonuses, super weapons and tactics.

#include "BattleDataFixture.h"
#include "battle/core/ProtoData2ClientData.h"
#include "config/tables/CSVAirShipConfig.h"
#include "core/util/Exceptions.h"

namespace game::test {
namespace {

// Converts one ship message at a time through GetAirShipInfo and checks the resulting AirShipInfo.
// Crew bonuses and fleet tactics are read from the player message and not from the ship, so a test
// must fill the player member before it calls Convert. GoogleTest builds a new fixture for each
// test, so nothing put into player carries over.
class ShipConversion : public BattleDataTest {
protected:
    // Passes Defense and player ID 77 as fixed arguments; the tests look for these two values in
    // the ship and in what hangs from it.
    std::unique_ptr<AirShipInfo> Convert(const pb::ProtoBattleShipInfo& ship, EBattleType battleType = EBattleType::PVE,
                                         bool isGalaxyFight = false) {
        return ProtoData2ClientData::GetAirShipInfo(battleType, player, ship, EFactionType::Defense, 77, isGalaxyFight);
    }

    static pb::ProtoPlaneInfo Plane(int32_t planeId, int32_t position) {
        pb::ProtoPlaneInfo plane;
        plane.SetPlaneId(planeId);
        plane.SetPosition(position);
        plane.SetLevel(2);
        // Deriving the serial from the ID lets a test see that the two still belong together after
        // sorting.
        plane.SetPlaneSrl(planeId * 10);
        return plane;
    }

    // The ID selects a crew row, which decides whether the bonus fits the ship; the values to add
    // travel in the message itself.
    static pb::ProtoAttrInfo CrewAttr(int32_t id, std::vector<pb::PBAttrValue> attrs) {
        pb::ProtoAttrInfo info;
        info.SetId(id);
        info.attrs() = std::move(attrs);
        return info;
    }

    // An entry applies to the ship whose server serial equals shipSrl; followShipSrl names the
    // ship to follow, with 0 for none.
    static pb::ProtoShipTactics Tactics(int64_t shipSrl, int32_t tactics, int64_t followShipSrl) {
        pb::ProtoShipTactics entry;
        entry.SetShipSrl(shipSrl);
        entry.SetTactics(tactics);
        entry.SetFollowShipSrl(followShipSrl);
        return entry;
    }

    pb::ProtoBattlePlayerInfo player;
};

TEST_F(ShipConversion, NumbersComeFromTheTotalsAndTheServersCurrentValues) {
    struct Case {
        EBattleType battleType;
        float hp, shield;
        int32_t maxHp, startHp, maxShield, startShield;
    };
    // Hp_Max 10 x level scale 100 and +50 percent; Shield_Max 400 flat; PVP scales both maxima by "PvPHPParam" 2.
    const Case cases[] = {
        {EBattleType::PVE, 0, 0, 1500, 1500, 400, 400},
        {EBattleType::Freedom, 1234.7f, 99.9f, 1500, 1234, 400, 99},
        {EBattleType::PVP, 0, 0, 3000, 3000, 800, 800},
        {EBattleType::PVP, 10, 0, 3000, 10, 800, 800},
    };
    for (const Case& c : cases) {
        pb::ProtoBattleShipInfo ship = Ship(true, 3, 5005);
        // Kind 152 raises the maximum hull from 10 * 100 = 1000 to 1500. Kinds 211 and 210
        // together give the shield recovery of 30 + 12 = 42.
        ship.allAttrs() = {Attr(152, 5000), Attr(251, 400), Attr(211, 30), Attr(210, 12)};
        // A zero in the case means that the current value is left out of the message, and the ship
        // then starts at its maximum. A value that is sent loses its fraction, 1234.7 becoming
        // 1234, and is not scaled in PVP: 10 stays 10 beside a maximum of 3000.
        if (c.hp != 0) ship.allAttrs().push_back(Attr(100, c.hp));
        if (c.shield != 0) ship.allAttrs().push_back(Attr(200, c.shield));
        ship.SetSkinId(8);
        ship.SetName("flagship");
        const auto info = Convert(ship, c.battleType);
        EXPECT_EQ(info->MaxHp, c.maxHp) << c.hp;
        EXPECT_EQ(info->Hp, c.startHp) << c.hp;
        EXPECT_EQ(info->MaxShield, c.maxShield) << c.hp;
        EXPECT_EQ(info->Shield, c.startShield) << c.hp;
        EXPECT_EQ(info->Attack, 100) << "attack is never scaled";
        EXPECT_EQ(info->ShieldRecover, 42);
        EXPECT_EQ(info->ShipID, 1001);
        EXPECT_EQ(info->ShipSeverSrl, 5005);
        EXPECT_EQ(info->SkinID, 8);
        EXPECT_EQ(info->Name, "flagship");
        EXPECT_EQ(info->PosIndex, 3);
        EXPECT_TRUE(info->IsMain);
        EXPECT_EQ(info->FactionType, EFactionType::Defense);
        EXPECT_EQ(info->PlayerId, 77);
        EXPECT_EQ(info->ShipType, 3);
        EXPECT_EQ(info->ForceType, 2);
        EXPECT_EQ(info->MechaNum, 2);
        EXPECT_TRUE(info->nomalAttack);
        EXPECT_EQ(info->Srl, 0u);
    }
}

TEST_F(ShipConversion, RobotShipTakesTheRobotRowsInitialValues) {
    pb::ProtoBattleShipInfo ship = Ship(false, 0);
    ship.SetRobotShipId(7001);
    const auto info = Convert(ship);
    EXPECT_EQ(info->MaxHp, 2000);
    // The ordinary ship row would give an attack of 100, so 0 shows that the robot row replaces
    // those initial values and is not merged with them.
    EXPECT_EQ(info->Attack, 0);
}

TEST_F(ShipConversion, TurretsWithEquipmentGiveFortsAndTheirDevelopmentsCards) {
    pb::ProtoBattleShipInfo ship = Ship(true, 0);
    // A turret with an ID but no equipment. It must yield neither a fort nor cards, so the three
    // turrets sent below become two forts.
    pb::ProtoFortInfo bare;
    bare.SetFortId(12);
    ship.fortInfos() = {Fort(11, {{31, 2}, {32, 1}}), bare, Fort(12, {{33, 4}})};
    // The recoin entry names the same development, 32, that the equipment already lists, with a
    // count of its own.
    ship.fortInfos()[0].equipInfo()->recoinDevelopInfos().resize(1);
    ship.fortInfos()[0].equipInfo()->recoinDevelopInfos()[0].SetAttr(32);
    ship.fortInfos()[0].equipInfo()->recoinDevelopInfos()[0].SetUpCnt(5);
    const auto info = Convert(ship);

    ASSERT_EQ(info->FortList.size(), 2u);
    EXPECT_EQ(info->FortList[0].FortId, 11);
    EXPECT_EQ(info->FortList[0].CannonGroupID, 4);
    EXPECT_EQ(info->FortList[0].Attack, 100);
    EXPECT_EQ(info->FortList[0].EquipData.EquipId, 21);
    EXPECT_EQ(info->FortList[0].EquipData.EquipConfig->iMod, 3);
    EXPECT_EQ(info->FortList[1].FortId, 12);
    EXPECT_EQ(info->FortList[1].CannonGroupID, 5);

    struct Card {
        int32_t turret, card, uses, sort;
    };
    // Developments 31, 32 and 33 lead to cards 41, 42 and 999, and the count sent becomes the
    // number of uses. Cards follow turret order, with a turret's recoin entries after its ordinary
    // ones. Card 42 therefore appears twice, with 1 and 5 uses, and is not merged.
    const Card expected[] = {{11, 41, 2, 3}, {11, 42, 1, 1}, {11, 42, 5, 1}, {12, 999, 4, 0}};
    ASSERT_EQ(info->CardList.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const CardInfo& card = info->CardList[i];
        EXPECT_EQ(card.TurrentID(), expected[i].turret) << i;
        EXPECT_EQ(card.CardId(), expected[i].card) << i;
        EXPECT_EQ(card.UseNum(), expected[i].uses) << i;
        EXPECT_EQ(card.SortValue(), expected[i].sort) << i;
    }
    EXPECT_FALSE(info->CardList[3].CardConfig()) << "a card without a row is kept for the card setup to report";
}

TEST_F(ShipConversion, PlanesAreOrderedByPositionAndOwnedByThePlayer) {
    pb::ProtoBattleShipInfo ship = Ship(true, 0);
    // Sent out of order, with planes 101 and 102 sharing position 1; both must be kept, 101 ahead
    // of 102.
    ship.planes() = {Plane(301, 3), Plane(101, 1), Plane(201, 2), Plane(102, 1)};
    const auto info = Convert(ship);
    std::vector<int32_t> order;
    for (const MechaInfo& mecha : info->MechaInfos) {
        order.push_back(mecha.MechaId());
        EXPECT_EQ(mecha.PlayerId(), 77);
        EXPECT_EQ(mecha.PlaneSrl(), mecha.MechaId() * 10);
        EXPECT_EQ(mecha.Level(), 2);
    }
    EXPECT_EQ(order, (std::vector<int32_t>{101, 102, 201, 301}));
}

TEST_F(ShipConversion, SubShipsShareTheMothersAttributesAndTakeItsAttack) {
    pb::ProtoBattleShipInfo ship = Ship(true, 4, 9);
    ship.SetSkinId(6);
    ship.subShips().resize(2);
    ship.subShips()[0].SetShipId(2001);
    ship.subShips()[1].SetShipId(2002);
    // Only the second sub-ship gets a turret, which shows that forts and cards are built from the
    // sub-ship's own list.
    ship.subShips()[1].fortInfos() = {Fort(12, {{31, 1}})};
    ship.planes() = {Plane(101, 1)};
    const auto info = Convert(ship);

    ASSERT_EQ(info->SubAirShips.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const AirShipInfo& sub = *info->SubAirShips[i];
        EXPECT_EQ(sub.ShipID, 2001 + static_cast<int32_t>(i));
        // The position is the index in the sub-ship list, not the mother's 4.
        EXPECT_EQ(sub.PosIndex, static_cast<int32_t>(i));
        // AttrData is a pointer, so this checks for the same store and not for equal contents: an
        // attribute added through the mother is also seen by her sub-ships.
        EXPECT_EQ(sub.AttrData, info->AttrData);
        EXPECT_EQ(sub.Attack, 100);
        EXPECT_EQ(sub.SkinID, 6);
        EXPECT_EQ(sub.PlayerId, 77);
        // Server serial, faction and the main flag are not taken over from the mother, unlike
        // skin, player ID and attack, and her planes stay with her.
        EXPECT_EQ(sub.ShipSeverSrl, 0);
        EXPECT_EQ(sub.FactionType, EFactionType::None);
        EXPECT_FALSE(sub.IsMain);
        EXPECT_TRUE(sub.MechaInfos.empty());
    }
    ASSERT_EQ(info->SubAirShips[1]->FortList.size(), 1u);
    EXPECT_EQ(info->SubAirShips[1]->FortList[0].Attack, 100);
    ASSERT_EQ(info->SubAirShips[1]->CardList.size(), 1u);
    EXPECT_EQ(info->SubAirShips[1]->CardList[0].CardId(), 41);
}

TEST_F(ShipConversion, CrewAddsAttributesAndCardsOnlyToShipsItFits) {
    pb::ProtoCrewInfo crew;
    // Row 71 fits the ship and row 72 does not, so only the first may change attributes. Critical
    // chance becomes 200 + 300 = 500, while the 100 for kind 550 is dropped.
    crew.attrs() = {CrewAttr(71, {Attr(500, 300), Attr(300, 1000)}), CrewAttr(72, {Attr(550, 100)})};
    player.crewInfos() = {crew};
    pb::ProtoBattleShipInfo ship = Ship(true, 0);
    ship.fortInfos() = {Fort(11, {{32, 1}})};
    const auto info = Convert(ship);

    EXPECT_EQ(info->AttrData->GetAttrValue(EAttrType::CritChance), 500.0f) << "added to the initial 200";
    EXPECT_EQ(info->AttrData->GetAttrValue(EAttrType::CritDamage), 0.0f) << "row 72 is for ship type 9";
    // The order of steps matters here: the ship's Attack is copied out at 100 before the crew adds
    // 1000 to the store, whose own total then reads 1100. Applying the crew earlier would change
    // both numbers.
    EXPECT_EQ(info->Attack, 100) << "crew attributes do not reach the attack taken before them";
    EXPECT_EQ(info->AttrData->GetAttrTotalValue(EAttrType::Attack), 1100);
    ASSERT_EQ(info->CardList.size(), 2u);
    EXPECT_EQ(info->CardList[0].CardId(), 42);
    // A crew card belongs to no turret, so its turret ID is 0, and it comes after the turret
    // cards.
    EXPECT_EQ(info->CardList[1].TurrentID(), 0);
    EXPECT_EQ(info->CardList[1].CardId(), 41);
    EXPECT_EQ(info->CardList[1].UseNum(), 2);
}

TEST_F(ShipConversion, SuperWeaponsAddTheirBattleAttributes) {
    pb::ProtoBattleShipInfo ship = Ship(true, 0);
    ship.singGirls().resize(2);
    ship.singGirls()[0].SetSingGirlId(401);
    ship.singGirls()[0].SetSkillId(51);
    // These values go into the ship's own store: 200 + 50 = 250 for kind 500, and 0 + 7 for kind
    // 950, which had no value before.
    ship.singGirls()[0].battleAttrs() = {Attr(500, 50), Attr(950, 7)};
    ship.singGirls()[0].subSkillIds() = {5, 6};
    // This weapon has neither a skill nor battle attributes. It must still be converted, with
    // skill 0 at level 1, and accounts for the single error logged.
    ship.singGirls()[1].SetSingGirlId(402);
    const auto info = Convert(ship);

    ASSERT_EQ(info->SuperWeaponInfos.size(), 2u);
    const SuperWeaponInfo& own = *info->SuperWeaponInfos[0];
    EXPECT_EQ(own.SuperWeaponId, 401);
    EXPECT_TRUE(own.IsOwnSkill());
    // The message's 51 is a row key and not the final skill: the row supplies skill 61 and level
    // 2.
    EXPECT_EQ(own.SkillId, 61);
    EXPECT_EQ(own.SkillLevel, 2);
    EXPECT_EQ(own.SubSkillIds, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(own.FactionType, EFactionType::Defense);
    EXPECT_EQ(own.PlayerId, 77);
    // The client serial is still 0 after conversion and is set later. The weapon must read it
    // through the ship, because a copy made during conversion would stay at 0.
    info->Srl = 12;
    EXPECT_EQ(own.FollowShipClientSrl(), 12u);

    const SuperWeaponInfo& plain = *info->SuperWeaponInfos[1];
    EXPECT_FALSE(plain.IsOwnSkill());
    EXPECT_EQ(plain.SkillId, 0);
    EXPECT_EQ(plain.SkillLevel, 1);

    EXPECT_EQ(info->AttrData->GetAttrValue(EAttrType::CritChance), 250.0f);
    EXPECT_EQ(info->AttrData->GetAttrValue(EAttrType::HitChance), 7.0f);
    EXPECT_EQ(errors, std::vector<std::string>{"超武的战斗属性为null!!!"});
}

TEST_F(ShipConversion, TacticsComeFromTheFleetRecordOfTheFight) {
    const pb::ProtoBattleShipInfo ship = Ship(true, 0, 500);
    EXPECT_EQ(Convert(ship)->Tactics, EShipTactics::Free) << "no fleet record";

    // Serial 500 is listed twice and the first match counts, so the ship gets tactics 4, Follow,
    // behind ship 400. The entry for 400 must be passed over.
    player.MutableChapterTeam().shipTacticses() = {Tactics(400, 2, 0), Tactics(500, 4, 400), Tactics(500, 3, 0)};
    player.MutableGalaxyTeam().shipTacticses() = {Tactics(500, 3, 0)};
    const auto chapter = Convert(ship);
    EXPECT_EQ(chapter->Tactics, EShipTactics::Follow);
    EXPECT_EQ(chapter->TacticsFollowShipSrl, 400);
    // With the galaxy flag set, the galaxy fleet's record is read instead of the chapter's, and
    // its value 3 means Supply.
    EXPECT_EQ(Convert(ship, EBattleType::PVP, true)->Tactics, EShipTactics::Supply);

    // A fleet record that does not list the ship gives the same result as having no record: Free,
    // following nobody.
    const auto unlisted = Convert(Ship(true, 0, 600));
    EXPECT_EQ(unlisted->Tactics, EShipTactics::Free);
    EXPECT_EQ(unlisted->TacticsFollowShipSrl, 0);
}

TEST_F(ShipConversion, MissingRowsNameTheirTable) {
    struct Case {
        std::function<void(pb::ProtoBattleShipInfo&)> change;
        const char* table;
    };
    // Each change points one reference at a row that does not exist, so the conversion must stop
    // there with an exception naming the table and the key.
    const Case cases[] = {
        {[](pb::ProtoBattleShipInfo& s) { s.SetShipId(1002); }, "CSVAirShipConfig has no row 1002"},
        {[](pb::ProtoBattleShipInfo& s) { s.SetRobotShipId(7002); }, "CSVRobotAirShipConfig has no row 7002"},
        {[](pb::ProtoBattleShipInfo& s) { s.fortInfos() = {Fort(13)}; }, "CSVTurretConfig has no row 13"},
        {[](pb::ProtoBattleShipInfo& s) {
             s.fortInfos() = {Fort(11, {{34, 1}})};
         },
         "CSVEquipCultivateConfig has no row 34"},
        {[](pb::ProtoBattleShipInfo& s) {
             s.singGirls().resize(1);
             s.singGirls()[0].SetSkillId(52);
         },
         "CSVSkillAttrConfig has no row 52"},
    };
    for (const Case& c : cases) {
        // The ship is built anew for each case, so a broken reference from one case cannot trigger
        // the error expected in the next.
        pb::ProtoBattleShipInfo ship = Ship(true, 0);
        c.change(ship);
        try {
            Convert(ship);
            // ADD_FAILURE records the failure and lets the loop go on to the remaining tables,
            // where FAIL would leave the test at once.
            ADD_FAILURE() << "converted without " << c.table;
        } catch (const KeyNotFoundException& e) {
            EXPECT_EQ(std::string(e.what()), c.table);
        }
    }
}

}  // namespace
}  // namespace game::test
