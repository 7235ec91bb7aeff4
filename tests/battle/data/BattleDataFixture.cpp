/*
 * Prepares the config rows and server records from which the battle data tests start. The
 * constructor listens to the engine log and then fills the tables through the fixture's Lua state;
 * error lines collect in errors, where Logged looks them up. The static builders each return a
 * protocol record that a test can change or nest in another before converting it. The log
 * subscription is held by its token and ends in the destructor.
 */
#include "BattleDataFixture.h"

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAirShipLevelConfig.h"
#include "config/tables/CSVCardConfig_N.h"
#include "config/tables/CSVCrewAttrConfig.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVEquipCultivateConfig.h"
#include "config/tables/CSVRobotAirShipConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVStellarMonsteConfig.h"
#include "config/tables/CSVTurretConfig.h"
#include "config/tables/CSVUnionBoss.h"
#include "platform/engine/Debug.h"

namespace game::test {

using namespace game::CSV;

BattleDataTest::BattleDataTest() {
    engine::Debug::SetConsoleOutput(false);
    // The listener is added before the first table is loaded, so errors from loading are collected
    // too. It captures this fixture, which is why the token is kept for removal.
    m_logToken = engine::Debug::AddLogMessageReceived(
        [this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(message);
        });
    // InitialValue is a flat list of type and value pairs: 150, 10 gives Hp_Max 10, then 300, 5
    // gives Attack 5.
    Load<CSVAirShipConfig>(
        "{ [1001] = Row{ Id = 1001, LevelGroup = 1, MechaNum = 2, ShipType = 3, Force = 2, InitialValue = { 150, 10, "
        "300, 5, 500, 200 } } }");
    Load<CSVRobotAirShipConfig>("{ [7001] = Row{ ID = 7001, ShipID = 1001, InitialValue = { 150, 20 } } }");
    // At level 5 HpScale multiplies Hp_Max, so 10 becomes 10 * 100 = 1000 hit points.
    Load<CSVAirShipLevelConfig>(
        "{ [1] = Row{ ID = 1, LevelGroup = 1, level = 5, HpScale = 100, ShieldScale = 50, AttackScale = 20, "
        "MoveAccelerateScale = 1 } }");
    Load<CSVTurretConfig>("{ [11] = Row{ Id = 11, BatteryGroup = 4 }, [12] = Row{ Id = 12, BatteryGroup = 5 } }");
    Load<CSVEquipConfigNew>("{ [21] = Row{ ID = 21, Mod = 3 } }");
    Load<CSVEquipCultivateConfig>(
        "{ [31] = Row{ ID = 31, Group = 1, Order = 1, CardId = 41 }, [32] = Row{ ID = 32, Group = 1, Order = 2, CardId "
        "= 42 },"
        "  [33] = Row{ ID = 33, Group = 2, Order = 1, CardId = 999 } }");
    Load<CSVCardConfig_N>("{ [41] = Row{ ID = 41, Sort = 3 }, [42] = Row{ ID = 42, Sort = 1 } }");
    Load<CSVSkillAttrConfig>("{ [51] = Row{ SkillAttrID = 51, SkillId = 61, SkillLevel = 2, BulletOffset = {} } }");
    Load<CSVCrewAttrConfig>(
        "{ [71] = Row{ ID = 71, EquipCultivateId = { 31, 2 } }, [72] = Row{ ID = 72, FilterShipType = 9, "
        "EquipCultivateId = { 32, 1 } } }");
    Load<CSVUnionBoss>("{ [81] = Row{ ID = 81, BarrierID = 9001 } }");
    Load<CSVStellarMonsteConfig>("{ [91] = Row{ Id = 91, Type = 1 }, [92] = Row{ Id = 92, Type = 2 } }");
    // PVP multiplies hit points by this once more, turning 1000 into 2000.
    Load<CSVGlobalParam>("{ [1] = Row{ ID = 1, Type = 1, Key = 'PvPHPParam', Value = '2' } }");
}

BattleDataTest::~BattleDataTest() { engine::Debug::RemoveLogMessageReceived(m_logToken); }

// Matches part of a line, over everything logged since construction.
bool BattleDataTest::Logged(const std::string& text) const {
    for (const std::string& line : errors) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

pb::ProtoBattleShipInfo BattleDataTest::Ship(bool mainShip, int32_t position, int64_t shipSrl) {
    pb::ProtoBattleShipInfo ship;
    // Ship 1001 and level 5 both have rows, so the record can be converted unless a test changes
    // it.
    ship.SetShipId(1001);
    ship.SetMainShip(mainShip);
    ship.SetPosition(position);
    ship.SetLevel(5);
    ship.SetShipSrl(shipSrl);
    return ship;
}

pb::ProtoFortInfo BattleDataTest::Fort(int32_t fortId, std::vector<std::pair<int32_t, int32_t>> develops) {
    pb::ProtoFortInfo fort;
    fort.SetFortId(fortId);
    // MutableEquipInfo hands out a reference into fort, so the equipment is filled in place.
    pb::ProtoShipEquipInfo& equip = fort.MutableEquipInfo();
    equip.SetEquipId(21);
    for (const auto& [attr, count] : develops) {
        pb::ProtoEquipDevelopInfo develop;
        develop.SetAttr(attr);
        develop.SetUpCnt(count);
        equip.developInfos().push_back(develop);
    }
    return fort;
}

pb::PBAttrValue BattleDataTest::Attr(int32_t type, float value) {
    pb::PBAttrValue attr;
    attr.SetType(type);
    attr.SetValue(value);
    return attr;
}

pb::ProtoBattlePlayerInfo BattleDataTest::Player(int64_t playerId, std::vector<pb::ProtoBattleShipInfo> ships,
                                                 std::vector<pb::ProtoBattleShipInfo> aidShips) {
    pb::ProtoBattlePlayerInfo player;
    player.SetPlayerId(playerId);
    player.shipInfos() = std::move(ships);
    player.aidShipInfos() = std::move(aidShips);
    return player;
}

}  // namespace game::test
