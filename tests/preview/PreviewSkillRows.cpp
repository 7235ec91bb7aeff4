/*
 * Gives skills 101 and 102, which the equipment rows name, their attributes, bullets, trajectory
 * and hit box. Both bullets share route 1 and damage check 1, so a change to either of those rows
 * reaches both skills.
 */
#include "tests/preview/PreviewFixture.h"

#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVBulletTrackConfig.h"
#include "config/tables/CSVDamageCheckerConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"

namespace game::testing {

void PreviewTest::LoadSkillRows() {
    Load<CSV::CSVSkillConfig_N>("{ [101] = Row{ SkillID = 101 }, [102] = Row{ SkillID = 102 } }");
    // Only skill 101 sets LimitTime; the row of skill 102 leaves that field out.
    Load<CSV::CSVSkillAttrConfig>(
        "{ [10100] = Row{ SkillAttrID = 10100, SkillId = 101, AmmoCount = 3, ReloadTime = 2000, AttackSpeed = 800,"
        "    LimitTime = 500, BulletNum = 1, BulletOffset = { '0#0' }, BulletAngle = { 0 }, BulletDelay = { 0 } },"
        "  [10200] = Row{ SkillAttrID = 10200, SkillId = 102, AmmoCount = 5, ReloadTime = 2000, AttackSpeed = 600,"
        "    BulletNum = 1, BulletOffset = { '0#0' }, BulletAngle = { 0 }, BulletDelay = { 0 } } }");
    // Ids 10100 and 10200 match those of the skill attribute rows. The two bullets differ in
    // BulletLife, 3000 against 1000, and in LifeType.
    Load<CSV::CSVBulletAttrConfig>(
        "{ [10100] = Row{ Id = 10100, SkillId = 101, RouteId = 1, DamageCheckId = 1, BulletLife = 3000,"
        "    LifeType = 1, EffectId = 60, Event = {}, Buff = {} },"
        "  [10200] = Row{ Id = 10200, SkillId = 102, RouteId = 1, DamageCheckId = 1, BulletLife = 1000,"
        "    LifeType = 0, EffectId = 60, Event = {}, Buff = {} } }");
    Load<CSV::CSVBulletTrackConfig>("{ [1] = Row{ RouteId = 1, RouteType = 0, StartPos = 1, Dir = 1 } }");
    Load<CSV::CSVDamageCheckerConfig>("{ [1] = Row{ BoxId = 1, Shape = 1, ShapeParam = { 1 }, Color = {0,0,0,0} } }");
}

}  // namespace game::testing
