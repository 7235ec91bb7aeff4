/*
 * Each step goes to the window manager through the battle field hooks of the battle singleton,
 * except the replay result, which goes to Lua through the event center. Nothing is kept here
 * between calls.
 */
#include "battle/units/ResultScreens.h"

#include <any>
#include <memory>
#include <vector>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/units/ModeMethodNumbers.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::ResultScreens;

void ResultScreens::CloseShipView() {
    HOTFIX_HOOK(Method::CloseShipView, void);
    AirShipBattleMgr::Instance().BattleFieldHooks().DisposeScreen(kShipView);
}

bool ResultScreens::OpenFastFightResult() {
    HOTFIX_HOOK(Method::OpenFastFightResult, bool);
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    std::shared_ptr<pb::S2CNotifyGalaxyBattleResult> result = mgr.backFightLogic().resultData();
    if (!result) {
        return false;
    }
    // The screen gets type-erased arguments, so it has to unpack exactly a std::shared_ptr to the
    // result message; an any_cast to the raw pointer would fail. The shared pointer keeps the
    // message alive while the list exists.
    mgr.BattleFieldHooks().OpenScreenWith(kFastFightResult, std::vector<std::any>{result});
    return true;
}

void ResultScreens::CloseFastFightMain() {
    HOTFIX_HOOK(Method::CloseFastFightMain, void);
    AirShipBattleMgr::Instance().BattleFieldHooks().CloseScreen(kFastFightMain);
}

void ResultScreens::OpenReplayResult() {
    HOTFIX_HOOK(Method::OpenReplayResult, void);
    Gameplay::CSCalLuaEventCenter::Instance().CallOpenReplayPvpResult();
}

}  // namespace game
