/*
 * Passes battle-field notifications on to the Lua scripts and the logic server, and answers from
 * the guide manager whether the tutorial is running. The methods keep nothing between calls and
 * look their target up each time.
 */
#include "battle/core/BattleFieldHooks.h"

#include "battle/core/BattleGuideMgr.h"
#include "core/lua/LuaScriptManager.h"
#include "network/LogicServerProxy.h"
#include "network/NetworkManager.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void BattleFieldHooks::OnPVEBattleStateChange(bool isEnter) {
    HOTFIX_HOOK(methods::BattleFieldHooks::OnPVEBattleStateChange, void, this, isEnter);
    LuaScriptManager::Instance().OnPVEBattleStateChange(isEnter);
}

void BattleFieldHooks::HideCurLuaScreen() {
    HOTFIX_HOOK(methods::BattleFieldHooks::HideCurLuaScreen, void, this);
    LuaScriptManager::Instance().OnHideCurUI();
}

bool BattleFieldHooks::IsBattleGuideOn() {
    HOTFIX_HOOK(methods::BattleFieldHooks::IsBattleGuideOn, bool, this);
    // Reads the live flag, which PrepareGuideBattle raises and BattleGuideMgr::Clear lowers.
    return BattleGuideMgr::Instance().IsBattleGuide;
}

void BattleFieldHooks::SendShipDurability(const pb::C2SShipDurabilityChange& message) {
    HOTFIX_HOOK(methods::BattleFieldHooks::SendShipDurability, void, this, message);
    // Fetched per message, so no proxy pointer is held across a reconnect.
    if (LogicServerProxy* proxy = NetworkManager::Instance().LogicServerProxy()) {
        proxy->C2SShipDurabilityChange(message);
    }
}

}  // namespace game
