// The comparison the client sends at a battle start: what each Defense ship carries into
// it, when it is sent at all, and that every pooled record goes home again.

#include <gmock/gmock.h>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/core/AirShipInfo.h"
#include "battle/core/BattleData.h"
#include "battle/core/BattleDataCheckManager.h"
#include "battle/core/CompareData.h"
#include "battle/core/ComparePlane.h"
#include "battle/core/CompareShipAttr.h"
#include "core/pool/ObjectPoolManager.h"
#include "protocol/messages/chapter.pb.h"
#include "tests/battle/check/BattleDataCheckFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

TEST_F(BattleDataCheck, EachDefenseShipSendsItsAttributesPlanesAndSkills) {
    BattleData data;
    // The attacker comes first in the list, so a check that took ships by position instead of
    // faction would send 4001.
    data.AirShipInfos.push_back(Ship(EFactionType::Attacker, 4001));
    data.AirShipInfos.push_back(FullShip(5001));
    const pb::C2SBeginCompareData sent = Check(data);

    EXPECT_EQ(sent.type(), 1);
    ASSERT_EQ(sent.compareShips().size(), 1u);
    const pb::ProtoCompareShipAttr& ship = sent.compareShips()[0];
    // One entry for two ships: no ship data is spawned for the attacker at all.
    EXPECT_THAT(units.spawnedShips, ElementsAre(Pair(0u, 1001)));
    EXPECT_EQ(ship.shipSrl(), 5001);
    // ElementsAre also fixes the order, so moving an attribute in the comparison breaks this test
    // even when its value is right.
    EXPECT_THAT(Values(ship.attrs()),
                ElementsAre(Pair(150, 2000.0f), Pair(250, 1000.0f), Pair(1040, 1.5f), Pair(420, 1.0f), Pair(430, 2.0f),
                            Pair(460, 3.0f), Pair(470, 4.0f), Pair(400, 5.0f), Pair(410, 6.0f), Pair(440, 7.0f),
                            Pair(450, 8.0f), Pair(210, 30.0f)));
    EXPECT_EQ(ship.planeCnt(), 2);
    ASSERT_EQ(ship.planes().size(), 2u);
    const pb::ProtoComparePlane& plane = ship.planes()[0];
    EXPECT_EQ(plane.planeSrl(), 9001);
    EXPECT_EQ(plane.hp(), 200.0f);
    EXPECT_EQ(plane.attack(), 20.0f);
    EXPECT_EQ(plane.reviveTime(), 3000.0f);
    // The fields are skill id, level, attribute row, damage base, attack speed, reload time, ammo
    // count and bullet number. Skill 71 at level 2 matches row 701, which sets only AmmoCount 7,
    // and the columns it leaves out arrive as 0.
    EXPECT_THAT(Values(plane.skills()), ElementsAre(SkillValues{71, 2, 701, 1700, 0, 0, 7, 0}));
    EXPECT_EQ(ship.planes()[1].planeSrl(), 9002);
    EXPECT_EQ(ship.planes()[1].hp(), 400.0f);
    // Equipment 21 contributes its Skill 61 first and then its BulletSkill entries 62 and 65, each
    // at level 0.
    EXPECT_THAT(Values(ship.shipSkills()),
                ElementsAre(SkillValues{61, 0, 501, 1100, 10, 20, 30, 40}, SkillValues{62, 0, 502, 1200, 11, 0, 0, 0},
                            SkillValues{65, 0, 505, 1500, 15, 0, 0, 0}));
    // Skills of super weapons travel in a list of their own, here at level 3 with rows 601 and
    // 602.
    EXPECT_THAT(Values(ship.superWeaponSkills()),
                ElementsAre(SkillValues{63, 3, 601, 1300, 0, 63, 0, 0}, SkillValues{64, 3, 602, 1400, 0, 64, 0, 0}));
}

TEST_F(BattleDataCheck, GalaxyFieldsSendType2AndOthersType1) {
    const std::pair<std::string_view, int32_t> cases[] = {
        {"GalaxyFastFreedomBattleField", 2}, {"GalaxyFastFreeReplayBattle", 2},
        {"GalaxyFastBattleField", 2},        {"GalaxyReplayBattleField", 2},
        {"GalaxyPVEBattleField", 2},         {"GalaxyPVPBattleField", 2},
        {"GalaxyFreedomBattleField", 2},     {"PVPBattleField", 1},
        {"MainLevelBattleField", 1},         {"MultiPersonBattleFiled", 1},
    };
    // No ship is needed to see the type: the message goes out even when its ship list is empty.
    const BattleData noDefenseShip;
    for (const auto& [field, type] : cases) {
        const pb::C2SBeginCompareData sent = Check(noDefenseShip, field);
        EXPECT_EQ(sent.type(), type) << field;
        EXPECT_THAT(sent.compareShips(), IsEmpty()) << field;
    }
}

TEST_F(BattleDataCheck, SwitchedOffItNeitherSendsNorTouchesTheLastComparison) {
    BattleData first;
    first.AirShipInfos.push_back(FullShip(5001));
    Check(first);
    SetDataCheck(0);
    BattleData second;
    second.AirShipInfos.push_back(FullShip(6001));
    // Check returns a sent message, and none is expected here, so the manager is called directly.
    Manager().InitBattleCheck(Field("PVPBattleField"), second);

    // The single frame is the one from the first battle.
    EXPECT_EQ(sender->frames.size(), 1u);
    ASSERT_NE(Manager().InitCompareData(), nullptr);
    // The record is keyed by server serial. Still finding 5001 and not 6001 shows that the switch
    // is read before the old comparison is cleared.
    EXPECT_EQ(Manager().InitCompareData()->m_AllCompareData.Count(), 1);
    EXPECT_TRUE(Manager().InitCompareData()->m_AllCompareData.ContainsKey(5001));
}

TEST_F(BattleDataCheck, EveryRecordGoesBackToItsPoolWhenRebuiltOrReset) {
    BattleData data;
    data.AirShipInfos.push_back(FullShip(5001));
    Check(data);
    // The ship data and its attributes stay with the record; plane attributes go back at once.
    EXPECT_EQ(units.live.count, 2);
    // Building again has to return the two records of the previous comparison; otherwise four
    // would be out.
    Check(data);
    EXPECT_EQ(units.live.count, 2);
    Manager().Clear();
    EXPECT_EQ(units.live.count, 0);
    EXPECT_EQ(Manager().InitCompareData(), nullptr);

    // Clear leaves the manager usable, so the next battle builds a new comparison.
    const pb::C2SBeginCompareData again = Check(data);
    EXPECT_EQ(again.compareShips().size(), 1u);
}

TEST_F(BattleDataCheck, RepeatedSerialsAreComparedOnce) {
    BattleData data;
    data.AirShipInfos.push_back(FullShip(5001));
    data.AirShipInfos.push_back(FullShip(5001));
    // The first ship now has three plane entries but only the serials 9001 and 9002.
    data.AirShipInfos[0]->MechaInfos.push_back(data.AirShipInfos[0]->MechaInfos[0]);
    const pb::C2SBeginCompareData sent = Check(data);

    ASSERT_EQ(sent.compareShips().size(), 1u);
    EXPECT_EQ(sent.compareShips()[0].planes().size(), 2u);
    EXPECT_TRUE(Logged(engine::LogType::Error, "server serial 5001"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "plane 9001 twice"));
    EXPECT_EQ(units.live.count, 2);
}

TEST_F(BattleDataCheck, AShipWhoseValuesFailIsLeftOutAndItsRecordsGoBackToTheirPools) {
    BattleData data;
    data.AirShipInfos.push_back(FullShip(5001));
    data.AirShipInfos.push_back(FullShip(5002));
    // The index starts at zero, so the first request for attributes fails, which is the one for
    // ship 5001.
    units.failingAttrsCall = 0;
    const pb::C2SBeginCompareData sent = Check(data);

    ASSERT_EQ(sent.compareShips().size(), 1u);
    EXPECT_EQ(sent.compareShips()[0].shipSrl(), 5002);
    EXPECT_TRUE(Logged(engine::LogType::Error, "ship 5001 is not compared, its values failed: no attributes"));
    EXPECT_EQ(units.live.count, 2) << "only the compared ship's data and attributes are out";
    Manager().Clear();
    EXPECT_EQ(units.live.count, 0);
}

TEST_F(BattleDataCheck, AShipWithoutPlanesOrRowsSendsEmptyListsAndZeros) {
    BattleData data;
    auto ship = Ship(EFactionType::Defense, 5001);
    // Equipment 22 leads to skill 66, which has no row in either skill table.
    ship->FortList.emplace_back(Fort(11, 22), 0);
    data.AirShipInfos.push_back(std::move(ship));
    const pb::C2SBeginCompareData sent = Check(data);

    ASSERT_EQ(sent.compareShips().size(), 1u);
    const pb::ProtoCompareShipAttr& compared = sent.compareShips()[0];
    // The skill keeps its place with its id and zeros, so a missing row is logged without dropping
    // the entry.
    EXPECT_THAT(Values(compared.shipSkills()), ElementsAre(SkillValues{66, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(compared.planeCnt(), 0);
    EXPECT_THAT(compared.planes(), IsEmpty());
    EXPECT_THAT(compared.superWeaponSkills(), IsEmpty());
    EXPECT_TRUE(Logged(engine::LogType::Error, "CSVSkillConfig_N has no row 66"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "no row of skill 66 level 0"));
}

TEST_F(BattleDataCheck, WithoutTheBattleUnitsNothingIsComparedOrSent) {
    // Without units there is no source for ship values, so the call below logs an error and sends
    // nothing.
    Manager().SetBattleCheckUnits(nullptr);
    BattleData data;
    data.AirShipInfos.push_back(FullShip(5001));
    Manager().InitBattleCheck(Field("PVPBattleField"), data);
    EXPECT_TRUE(sender->frames.empty());
    EXPECT_TRUE(Logged(engine::LogType::Error, "no battle units"));
}

TEST_F(BattleDataCheck, PlanesAreEqualByTheirFourValuesAlone) {
    auto& pools = BrennoAsset::ObjectPoolManager::Instance();
    auto* a = pools.SpawnClass<BattleDataCheckManager::ComparePlane>();
    auto* b = pools.SpawnClass<BattleDataCheckManager::ComparePlane>();
    // Serial, hit points and attack are set here; the fourth value stays as spawned in both
    // records.
    a->m_PlaneSrl = b->m_PlaneSrl = 9001;
    a->m_Hp = 200;
    b->m_Hp = 200;
    a->m_Attack = b->m_Attack = 20;
    // Only b gets a skill, which must not count for equality or the hash.
    b->EquipSkills.Add(BattleDataCheckManager::CompareBattleSkill::Spawn(71, 2));
    EXPECT_TRUE(*a == *b);
    EXPECT_EQ(a->GetHashCode(), b->GetHashCode());
    b->m_Hp = 201;
    EXPECT_FALSE(*a == *b);
    // These were spawned without the manager, so the test itself has to return them.
    pools.DespawnClass(a);
    pools.DespawnClass(b);
}

}  // namespace
}  // namespace game::testing
