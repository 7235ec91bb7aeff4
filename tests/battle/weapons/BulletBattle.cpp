/*
 * Loads the tables a shot passes through before any ship or turret exists. The rows refer to each
 * other by id: turret 101 is the mount, equipment 10 gives it skill 3001, and bullet row 50,
 * loaded later by Fire, names that skill together with checker 1 and track 1. Changing an id here
 * means changing it in the shooting helpers too.
 */
#include "tests/battle/weapons/BulletBattle.h"

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "config/tables/CSVBulletTrackConfig.h"
#include "config/tables/CSVDamageCheckerConfig.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "config/tables/CSVTurretConfig.h"

namespace game::battletest {

BulletBattleTest::BulletBattleTest() = default;
BulletBattleTest::~BulletBattleTest() = default;

void BulletBattleTest::SetUp() {
    BattleKitTest::SetUp();
    // These parameters carry the kit's own along with the shell scales, so the one load serves
    // both.
    Load<CSV::CSVGlobalParam>(kBulletParams);
    Load<CSV::CSVSkillConfig_N>("{ [3001] = Row{ SkillID = 3001, SkillType = 1, DamagePPTBase = 10000 } }");
    // SkillLevel 0 has to match the level Fire asks for.
    Load<CSV::CSVSkillAttrConfig>(
        "{ [1] = Row{ SkillAttrID = 1, SkillId = 3001, SkillLevel = 0, DamageType = 1, TargetRelation = 1,"
        "             TargetType = {2}, DamageTargetType = {2}, FindTarget = 1, AttackRange = 1000,"
        "             AmmoCount = 100, AttackSpeed = 1000, BulletNum = 1, BulletOffset = {'0#0'},"
        "             BulletAngle = {0}, BulletDelay = {0} } }");
    Load<CSV::CSVDamageCheckerConfig>("{ [1] = Row{ BoxId = 1, Shape = 1, ShapeParam = {100}, Interval = 500 } }");
    Load<CSV::CSVBulletTrackConfig>("{ [1] = Row{ RouteId = 1, RouteType = 0, StartPos = 2, Dir = 1 } }");
    Load<CSV::CSVBuffConfig_N>("{ [601] = Row{ BuffID = 601, BuffType = 1, Duration = -1 } }");
    Load<CSV::CSVTurretConfig>("{ [101] = Row{ Id = 101, Pos = { 0, 0 } } }");
    Load<CSV::CSVEquipConfigNew>(
        "{ [10] = Row{ ID = 10, Skill = 3001, ViewRange = 1000, ViewAngle = {180, 180}, RotateSpeed = 0 } }");
}

void BulletBattleTest::TearDown() { BattleKitTest::TearDown(); }

}  // namespace game::battletest
