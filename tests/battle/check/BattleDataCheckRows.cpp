/*
 * Fills the config tables the battle data check reads from Lua table expressions: SetDataCheck
 * writes the global parameter table with only the IsDataCheck switch in it, and LoadRows the
 * turret, equipment, skill, skill attribute and mecha rows, which refer to each other by id.
 */
#include "tests/battle/check/BattleDataCheckFixture.h"

#include <string>

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "config/tables/CSVTurretConfig.h"

namespace game::testing {

void BattleDataCheck::SetDataCheck(int value) {
    Load<CSV::CSVGlobalParam>("{ [1] = Row{ ID = 1, Type = 1, Key = 'IsDataCheck', Value = '" + std::to_string(value) +
                              "' } }");
}

void BattleDataCheck::LoadRows() {
    Load<CSV::CSVTurretConfig>("{ [11] = Row{ Id = 11 } }");
    // Equipment 22 names skill 66, which neither skill table below has, so it serves as the
    // missing-row case.
    Load<CSV::CSVEquipConfigNew>(
        "{ [21] = Row{ ID = 21, Skill = 61, BulletSkill = { 62, 65 } }, [22] = Row{ ID = 22, Skill = 66 } }");
    Load<CSV::CSVSkillConfig_N>(
        "{ [61] = Row{ SkillID = 61, DamagePPTBase = 1100 }, [62] = Row{ SkillID = 62, DamagePPTBase = 1200 },"
        "  [63] = Row{ SkillID = 63, DamagePPTBase = 1300 }, [64] = Row{ SkillID = 64, DamagePPTBase = 1400 },"
        "  [65] = Row{ SkillID = 65, DamagePPTBase = 1500 }, [71] = Row{ SkillID = 71, DamagePPTBase = 1700 } }");
    // Attribute rows are matched by skill id and level. Rows without a SkillLevel answer for level
    // 0, while skills 63, 64 and 71 have rows for levels 3, 3 and 2.
    Load<CSV::CSVSkillAttrConfig>(
        "{ [501] = Row{ SkillAttrID = 501, SkillId = 61, AttackSpeed = 10, ReloadTime = 20, AmmoCount = 30,"
        "               BulletNum = 40, BulletOffset = {} },"
        "  [502] = Row{ SkillAttrID = 502, SkillId = 62, AttackSpeed = 11, BulletOffset = {} },"
        "  [505] = Row{ SkillAttrID = 505, SkillId = 65, AttackSpeed = 15, BulletOffset = {} },"
        "  [601] = Row{ SkillAttrID = 601, SkillId = 63, SkillLevel = 3, ReloadTime = 63, BulletOffset = {} },"
        "  [602] = Row{ SkillAttrID = 602, SkillId = 64, SkillLevel = 3, ReloadTime = 64, BulletOffset = {} },"
        "  [701] = Row{ SkillAttrID = 701, SkillId = 71, SkillLevel = 2, AmmoCount = 7, BulletOffset = {} } }");
    Load<CSV::CSVMechaConfig>("{ [31] = Row{ ID = 31, Skill = { 71 } } }");
}

}  // namespace game::testing
