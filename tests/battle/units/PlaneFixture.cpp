// The plane rows' set-up and builders, compiled once for each fixture they stand on.

#include "tests/battle/units/PlaneFixture.h"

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
#include "tests/battle/weapons/BulletBattle.h"

namespace game::battletest {

// Fills the config tables planes need and builds carriers whose planes come from mecha rows. SetUp
// lays the plane rows over the base fixture's set-up; Mecha makes one plane record, AddCarrier
// hangs such records on a scripted ship, and StartWithCarrier adds the enemy and starts the
// battle. Ships and their planes must be in the script before the start.
template <class Base>
void PlaneRowsTest<Base>::SetUp() {
    Base::SetUp();
    const std::string globals = BaseGlobalParams();
    // Cuts the text at its last closing brace, appends one row and closes the table again, so "{ A
    // }" becomes "{ A , Row{ ... } }". The factor 2 doubles plane hp in PVP. The word template is
    // required because Load belongs to a dependent base.
    this->template Load<CSV::CSVGlobalParam>(globals.substr(0, globals.rfind('}')) +
                                             ", Row{ ID = 5, Type = 1, Key = 'PvPHPParamMecha', Value = '2' } }");
    const std::string ships = kShipRows;
    // Only a comma is added, as kPlaneShipRows brings the closing brace itself.
    this->template Load<CSV::CSVAirShipConfig>(ships.substr(0, ships.rfind('}')) + "," + kPlaneShipRows);
    this->template Load<CSV::CSVMechaConfig>(kMechaRows);
    this->template Load<CSV::CSVMechaLevelConfig>(kMechaLevelRows);
    this->template Load<CSV::CSVMechaEntryConfig>(kMechaEntryRows);
    this->template Load<CSV::CSVMechaBehaviorArgsConfig>(kMechaBehaviorRows);
    this->template Load<CSV::CSVHangarConfig>(kHangarRows);
    this->template Load<CSV::CSVBuffConfig_N>("{ [1] = Row{ BuffID = 1, BuffType = 1, Duration = -1 } }");
    script.AddPlayer(OWN_PLAYER, EFactionType::Defense);
}

// Separate from SetUp, so a fixture asks for the skill when it wants it. The three rows hang
// together by skill id 3001, the last two also by level 0.
template <class Base>
void PlaneRowsTest<Base>::LoadSkill3001() {
    this->template Load<CSV::CSVSkillConfig_N>(
        "{ [3001] = Row{ SkillID = 3001, SkillType = 1, AnimName = 'atk_', AnimTime = 1500 } }");
    this->template Load<CSV::CSVSkillAttrConfig>(
        "{ [1] = Row{ SkillAttrID = 1, SkillId = 3001, SkillLevel = 0, TargetRelation = 1, TargetType = {2},"
        "             FindTarget = 1, AttackRange = 1000, AmmoCount = 3, AttackSpeed = 1000, LimitTime = 300,"
        "             BulletNum = 1, BulletOffset = {'0#0'}, BulletAngle = {0}, BulletDelay = {0} } }");
    this->template Load<CSV::CSVBulletAttrConfig>(
        "{ [50] = Row{ Id = 50, SkillId = 3001, SkillLevel = 0, Event = {}, Buff = {} } }");
}

template <class Base>
MechaInfo PlaneRowsTest<Base>::Mecha(int32_t mechaId, int32_t quality, int64_t playerId) {
    pb::ProtoPlaneInfo info;
    info.SetPlaneId(mechaId);
    info.SetLevel(1);
    info.SetQuality(quality);
    // Row 301 gives 9301. Two records of one row share the number, even for different players.
    info.SetPlaneSrl(9000 + mechaId);
    info.SetPosition(1);
    return MechaInfo(info, playerId);
}

template <class Base>
AirShipInfo& PlaneRowsTest<Base>::AddCarrier(EFactionType faction, int32_t slot, int32_t shipId,
                                             std::initializer_list<int32_t> mechas, int64_t playerId) {
    // A reference to the script's own record, so planes pushed here, and changes a caller makes
    // before the start, reach the battle.
    AirShipInfo& info = script.AddShip(faction, slot, 1000, 0, playerId, shipId);
    for (int32_t mecha : mechas) info.MechaInfos.push_back(Mecha(mecha, 1, playerId));
    return info;
}

template <class Base>
AirShipLogic& PlaneRowsTest<Base>::StartWithCarrier(int32_t shipId, std::initializer_list<int32_t> mechas) {
    // Added first, which makes the carrier record 0 and the enemy record 1.
    AddCarrier(EFactionType::Defense, 1, shipId, mechas);
    script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
    this->StartPvp();
    return Carrier(0);
}

// Compiles every member of the template for both bases, called or not.
template class PlaneRowsTest<BattleKitTest>;
template class PlaneRowsTest<BulletBattleTest>;

}  // namespace game::battletest
