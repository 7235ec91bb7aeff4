#include "battle/view/CurrentLevel.h"

#include "battle/core/AirShipBattleMgr.h"
#include "config/tables/CSVLevelDataConfig.h"

namespace game {

int32_t CurrentPVEBarrierType() {
    AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
    if (battle.BattleType() != EBattleType::PVE) {
        return -1;
    }
    const CSV::CSVLevelDataConfig::Ptr level = CSV::CSVLevelDataConfig::Get(battle.DungeonID());
    return level ? level->iBarrierType : -1;
}

}  // namespace game
