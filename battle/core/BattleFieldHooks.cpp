#include "battle/core/BattleFieldHooks.h"

#include "battle/core/BattleGuideMgr.h"
#include "core/lua/LuaScriptManager.h"
#include "network/LogicServerProxy.h"
#include "network/NetworkManager.h"

namespace game {

void BattleFieldHooks::OnPVEBattleStateChange(bool isEnter) {
    LuaScriptManager::Instance().OnPVEBattleStateChange(isEnter);
}

bool BattleFieldHooks::IsBattleGuideOn() { return BattleGuideMgr::Instance().IsBattleGuide; }

void BattleFieldHooks::HideCurLuaScreen() { LuaScriptManager::Instance().OnHideCurUI(); }

void BattleFieldHooks::SendShipDurability(const pb::C2SShipDurabilityChange& message) {
    if (LogicServerProxy* proxy = NetworkManager::Instance().LogicServerProxy()) {
        proxy->C2SShipDurabilityChange(message);
    }
}

}  // namespace game
