/*
 * Starts a PvP battle that holds one super weapon and hands its logic to the test. SetUp loads the
 * skill and bullet tables and puts the spy in place, but the battle begins only when a test calls
 * StartWithWeapon, since the weapon must be in the script before the start.
 */
#include "tests/battle/weapons/SuperWeaponFixture.h"

#include <gtest/gtest.h>

#include "battle/core/FighterLogicColletion.h"
#include "battle/core/SuperWeaponInfo.h"
#include "battle/weapons/SuperWeaponLogic.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"

namespace game::battletest {

// Defined where SuperWeaponInfo is complete, as the fixture's unique_ptr to it requires.
SuperWeaponTest::SuperWeaponTest() = default;
SuperWeaponTest::~SuperWeaponTest() = default;

void SuperWeaponTest::SetUp() {
    BattleKitTest::SetUp();
    factory.fighterClasses = &spy;
    Load<CSV::CSVSkillConfig_N>("{ [3002] = Row{ SkillID = 3002, SkillType = 1 } }");
    Load<CSV::CSVSkillAttrConfig>(
        "{ [2] = Row{ SkillAttrID = 2, SkillId = 3002, SkillLevel = 1, TargetRelation = 1, TargetType = {2},"
        "             FindTarget = 1, AttackRange = 1000, AmmoCount = 3, AttackSpeed = 1000, BulletNum = 1,"
        "             BulletOffset = {'0#0'}, BulletAngle = {0}, BulletDelay = {0} } }");
    Load<CSV::CSVBulletAttrConfig>("{ [51] = Row{ Id = 51, SkillId = 3002, SkillLevel = 1, Event = {}, Buff = {} } }");
}

void SuperWeaponTest::TearDown() { BattleKitTest::TearDown(); }

SuperWeaponLogic& SuperWeaponTest::StartWithWeapon(int32_t skillAttrId) {
    AirShipInfo& own = script.AddShip(EFactionType::Defense, 1, 1000, 0, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
    pb::ProtoSingGirlInfo girl;
    girl.SetSingGirlId(12);
    girl.SetSkillId(skillAttrId);
    // The fixture keeps ownership and the script gets only a raw pointer, so the info must stay
    // alive as long as the script uses it.
    info = std::make_unique<SuperWeaponInfo>(girl, own);
    script.data->SuperWeaponInfos.push_back(info.get());
    StartPvp();
    // Super weapons draw from the air ships' counter: after the ships 1 and 2.
    IFighter* weapon = nullptr;
    EXPECT_TRUE(Registry().TryGetFighter(3, weapon));
    // A cast to a reference throws std::bad_cast if the fighter with serial 3 is of another class.
    return dynamic_cast<SuperWeaponLogic&>(*weapon);
}

}  // namespace game::battletest
