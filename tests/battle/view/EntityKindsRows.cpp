/*
 * Loads the skill, aircraft, hangar and bullet rows, whose ids and times the tests count on.
 */
#include "tests/battle/view/EntityKindsFixture.h"

#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVHangarConfig.h"
#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVSkillConfig_N.h"

namespace game::testing {

void EntityKindsTest::LoadRows() {
    // With updates of 120, the animation's 360 and the effect's 300 both end at the third.
    Load<CSV::CSVSkillConfig_N>(
        "{ [900] = Row{ SkillID = 900, AnimName = 'attack', AnimTime = 360, EffectId = 14, EffectTime = 300, "
        "EffectSkew = {1, 2} } }");
    Load<CSV::CSVMechaConfig>(
        "{ [5] = Row{ ID = 5, Type = 1, ModelId = 17, InitialZoom = 0.5 },"
        "  [6] = Row{ ID = 6, Type = 2, ModelId = 17, InitialZoom = 1 } }");
    Load<CSV::CSVHangarConfig>("{ [8] = Row{ Id = 8, InitialAngle = 90, Pos = {3, 4} } }");
    // A bullet of skill 500 at level 1 plays sound 31 once and starts 32 as its loop.
    Load<CSV::CSVBulletAttrConfig>(
        "{ [1] = Row{ Id = 1, SkillId = 500, SkillLevel = 1, BulletSoundID = 31, BulletSoundLoop = 32, "
        "BulletHitSoundId = 33, Event = {}, Buff = {} } }");
}

}  // namespace game::testing
