// The plane rows' loading and plane records, compiled once for every fixture that loads them.

#include "tests/battle/units/PlaneRows.h"

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVHangarConfig.h"
#include "config/tables/CSVMechaBehaviorArgsConfig.h"
#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVMechaEntryConfig.h"
#include "config/tables/CSVMechaLevelConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "protocol/messages/common.pb.h"
#include "tests/battle/TableRows.h"
#include "tests/battle/kit/ScriptedBattle.h"

namespace game::battletest {

// Loads row texts as config tables into a Lua state and builds plane records whose ids point into
// them. LoadPlaneRows extends two of the kit's tables by cutting the text at its last closing
// brace and appending rows that bring a new one, so such a text must end with the table's brace
// and have no comma after its last row. LoadPlaneSkill3001 is a separate call, needed by mechas
// 308 and 309, which list that skill.
void LoadPlaneRows(lua::State& state, const std::string& globalParams) {
    LoadTableRows<CSV::CSVGlobalParam>(state, globalParams.substr(0, globalParams.rfind('}')) +
                                                  ", Row{ ID = 5, Type = 1, Key = 'PvPHPParamMecha', Value = '2' } }");
    const std::string ships = kShipRows;
    LoadTableRows<CSV::CSVAirShipConfig>(state, ships.substr(0, ships.rfind('}')) + "," + kPlaneShipRows);
    LoadTableRows<CSV::CSVMechaConfig>(state, kMechaRows);
    LoadTableRows<CSV::CSVMechaLevelConfig>(state, kMechaLevelRows);
    LoadTableRows<CSV::CSVMechaEntryConfig>(state, kMechaEntryRows);
    LoadTableRows<CSV::CSVMechaBehaviorArgsConfig>(state, kMechaBehaviorRows);
    LoadTableRows<CSV::CSVHangarConfig>(state, kHangarRows);
    LoadTableRows<CSV::CSVBuffConfig_N>(state, "{ [1] = Row{ BuffID = 1, BuffType = 1, Duration = -1 } }");
}

// The three tables are joined by the id 3001, and the attribute and bullet rows both stand at
// skill level 0, so a change of id or level has to be made in each of them.
void LoadPlaneSkill3001(lua::State& state) {
    LoadTableRows<CSV::CSVSkillConfig_N>(
        state, "{ [3001] = Row{ SkillID = 3001, SkillType = 1, AnimName = 'atk_', AnimTime = 1500 } }");
    LoadTableRows<CSV::CSVSkillAttrConfig>(
        state,
        "{ [1] = Row{ SkillAttrID = 1, SkillId = 3001, SkillLevel = 0, TargetRelation = 1, TargetType = {2},"
        "             FindTarget = 1, AttackRange = 1000, AmmoCount = 3, AttackSpeed = 1000, LimitTime = 300,"
        "             BulletNum = 1, BulletOffset = {'0#0'}, BulletAngle = {0}, BulletDelay = {0} } }");
    LoadTableRows<CSV::CSVBulletAttrConfig>(
        state, "{ [50] = Row{ Id = 50, SkillId = 3001, SkillLevel = 0, Event = {}, Buff = {} } }");
}

// Level 1 is the one level the level table has. The serial is 9000 plus the mecha id, 9301 for
// 301, so two planes of one mecha share it whatever their quality or player.
MechaInfo PlaneMecha(int32_t mechaId, int32_t quality, int64_t playerId) {
    pb::ProtoPlaneInfo info;
    info.SetPlaneId(mechaId);
    info.SetLevel(1);
    info.SetQuality(quality);
    info.SetPlaneSrl(9000 + mechaId);
    info.SetPosition(1);
    return MechaInfo(info, playerId);
}

}  // namespace game::battletest
