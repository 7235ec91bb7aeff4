/*
 * Loads the rows that lead from a bullet's skill to its hit shape, and the rows that damage
 * numbers are drawn from.
 */
#include "tests/battle/view/EntityCtrlCenterFixture.h"

#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVDamageCheckerConfig.h"
#include "config/tables/CSVFlyWordConfig.h"

namespace game::testing {

void EntityCtrlCenterTest::LoadRows() {
    // A bullet's shape is found through its skill and DamageCheckId: skill 500 leads to checker 1,
    // whose 1.5 becomes a thumbnail 3 across.
    Load<CSV::CSVBulletAttrConfig>(
        "{ [1] = Row{ Id = 1, SkillId = 500, SkillLevel = 1, DamageCheckId = 1, Event = {}, Buff = {} },"
        "  [2] = Row{ Id = 2, SkillId = 501, SkillLevel = 1, DamageCheckId = 2, Event = {}, Buff = {} },"
        "  [3] = Row{ Id = 3, SkillId = 502, SkillLevel = 1, DamageCheckId = 1, Event = {}, Buff = {} } }");
    Load<CSV::CSVDamageCheckerConfig>(
        "{ [1] = Row{ BoxId = 1, Shape = 1, ShapeParam = {1.5}, Color = {0, 1, 0, 0.5} },"
        "  [2] = Row{ BoxId = 2, Shape = 2, ShapeParam = {4, 2}, Color = {1, 0, 0, 1} } }");
    // An offset of '0#0' leaves no scatter, so a test can compare a word's start with its anchor
    // exactly.
    Load<CSV::CSVFlyWordConfig>(
        "{ [1] = Row{ Id = 1, Type = 1, RandomOffset = '0#0', AnimationDuration = 900 },"
        "  [2] = Row{ Id = 2, Type = 2, RandomOffset = '0#0', AnimationDuration = 900 },"
        "  [3] = Row{ Id = 3, IsAdd = true, Type = 1, RandomOffset = '0#0', AnimationDuration = 900 } }");
}

}  // namespace game::testing
