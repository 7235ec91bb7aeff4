/*
 * Loads the ship side of the preview's design data from Lua table text. Rows refer to each other
 * by id: ship mode 51 and turret model 53 are asset keys, and equipment 1 and 2 point to skills
 * 101 and 102, which LoadSkillRows supplies. An id changed here has to change in the rows and
 * descriptions that use it.
 */
#include "tests/preview/PreviewFixture.h"

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVSubShipConfig.h"
#include "config/tables/CSVTurretConfig.h"

namespace game::testing {

void PreviewTest::LoadShipRows() {
    Load<CSV::CSVGlobalParam>(
        "{ Row{ ID = 1, Type = 3, Key = 'BattleSpeedScale', Value = '0;1;2;4' },"
        "  Row{ ID = 2, Type = 1, Key = 'Disengage', Value = '5000' } }");
    // Asset 60 is used by no ship or turret row; the bullet rows name it as their EffectId.
    Assets(
        "{ [51] = Row{ ConfigID = 51, ResourceType = 1, Path = 'Ship', Toward = 1 },"
        "  [53] = Row{ ConfigID = 53, ResourceType = 1, Path = 'Turret', Toward = 1 },"
        "  [60] = Row{ ConfigID = 60, ResourceType = 1, Path = 'Bullet', Toward = 1 } }");
    Load<CSV::CSVAirShipConfig>(
        "{ [1001] = Row{ Id = 1001, ShipMode = 51, TrialCameraSize = 30 },"
        "  [1002] = Row{ Id = 1002, ShipMode = 51, TunnelModelSize = 150 } }");
    Load<CSV::CSVSubShipConfig>("{ [4001] = Row{ Id = 4001, Pos = { 5, -3, 90 } } }");
    Load<CSV::CSVTurretConfig>(
        "{ [2001] = Row{ Id = 2001, ModelId = 53, Pos = { 2, 1 } },"
        "  [2002] = Row{ Id = 2002, ModelId = 53, Pos = { -2, 1 } },"
        "  [2011] = Row{ Id = 2011, ModelId = 53, Pos = { 0, 1 } } }");
    Load<CSV::CSVEquipConfigNew>(
        "{ [1] = Row{ ID = 1, Skill = 101, BarrelLength = 2, ViewAngle = { 1, 2 } },"
        "  [2] = Row{ ID = 2, Skill = 102, BarrelLength = 1, ViewAngle = { 1, 2 } } }");
}

}  // namespace game::testing
