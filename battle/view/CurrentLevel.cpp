/*
 * Looks up the barrier type of the running battle's level afresh on each call and keeps nothing
 * between calls.
 */
#include "battle/view/CurrentLevel.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

int32_t CurrentPVEBarrierType() {
    HOTFIX_HOOK(methods::CurrentLevel::CurrentPVEBarrierType, int32_t);
    AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
    // The dungeon id is used as a level row key only after the battle proves to be PVE.
    if (battle.BattleType() != EBattleType::PVE) {
        return -1;
    }
    const CSV::CSVLevelDataConfig::Ptr level = CSV::CSVLevelDataConfig::Get(battle.DungeonID());
    return level ? level->iBarrierType : -1;
}

}  // namespace game
