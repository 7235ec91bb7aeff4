/*
 * Forwards each step of the galaxy battle interface to a singleton and keeps no state of its own,
 * so the order of the steps is wholly the caller's. Battle starts, back data and the two battle
 * disposals go through Battles(); pausing, scene, window and Lua steps go to their own managers.
 * Every method runs its HOTFIX_HOOK first, with its own method number and return type, and only
 * then hands over. Battle data comes in as a shared_ptr by value and is moved on, so this object
 * holds no reference to it afterwards.
 */
#include "app/ClientGalaxyBattleRoad.h"

#include "app/AppMethodNumbers.h"
#include "battle/core/AirShipBattleMgr.h"
#include "core/lua/LuaScriptManager.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/UIFightFastResult.h"
#include "ui/framework/UIBatteManager.h"

namespace app {

using Method = game::methods::ClientGalaxyBattleRoad;

namespace {

game::AirShipBattleMgr& Battles() { return game::AirShipBattleMgr::Instance(); }

}  // namespace

void ClientGalaxyBattleRoad::PauseGalaxy() {
    HOTFIX_HOOK(Method::PauseGalaxy, void, this);
    game::GalaxyManager::Instance().Pause();
}

void ClientGalaxyBattleRoad::CloseScreens() {
    HOTFIX_HOOK(Method::CloseScreens, void, this);
    game::UIBatteManager::Instance().CloseAll();
}

void ClientGalaxyBattleRoad::LeaveGalaxyScene() {
    HOTFIX_HOOK(Method::LeaveGalaxyScene, void, this);
    game::GalaxySceneManager::Instance().DisposeBattle();
}

void ClientGalaxyBattleRoad::DisposeBattle() {
    HOTFIX_HOOK(Method::DisposeBattle, void, this);
    Battles().DisposeBattle(false);
}

void ClientGalaxyBattleRoad::HideLuaScreen() {
    HOTFIX_HOOK(Method::HideLuaScreen, void, this);
    game::LuaScriptManager::Instance().OnHideCurUI();
}

// Runs the caller's converter on the spot, once, and returns its result unchecked, null included.
// The hook is given only `this`, not the converter.
std::shared_ptr<game::BattleData> ClientGalaxyBattleRoad::Convert(const Converter& convert) {
    HOTFIX_HOOK(Method::Convert, std::shared_ptr<game::BattleData>, this);
    return convert();
}

void ClientGalaxyBattleRoad::StartFriendFight(std::shared_ptr<game::BattleData> data, std::int64_t fromPlayerId) {
    // The hook must stay ahead of the call below: it takes `data` too, and std::move leaves that
    // pointer empty. The same order holds in the other methods that take a shared_ptr.
    HOTFIX_HOOK(Method::StartFriendFight, void, this, data, fromPlayerId);
    Battles().InitPVPBattle(std::move(data), fromPlayerId, game::EBattleType::PVP, game::EPVPBattleType::Friend, true);
}

void ClientGalaxyBattleRoad::StartFreedom(std::shared_ptr<game::BattleData> data, game::EFreedomSubType subType) {
    HOTFIX_HOOK(Method::StartFreedom, void, this, data, subType);
    Battles().InitFreedomBattle(std::move(data), true, subType);
}

void ClientGalaxyBattleRoad::StartFastFight(std::shared_ptr<game::BattleData> data, game::EFreedomSubType subType) {
    HOTFIX_HOOK(Method::StartFastFight, void, this, data, subType);
    Battles().InitGalaxyFreeFast(std::move(data), subType);
}

void ClientGalaxyBattleRoad::SetBackData(std::shared_ptr<game::BattleData> data) {
    HOTFIX_HOOK(Method::SetBackData, void, this, data);
    Battles().backFightLogic().SetBackData(std::move(data));
}

void ClientGalaxyBattleRoad::CommonDisposeBattle() {
    HOTFIX_HOOK(Method::CommonDisposeBattle, void, this);
    Battles().CommonDisposeBattle(false);
}

void ClientGalaxyBattleRoad::OpenFastFightResult(std::shared_ptr<game::pb::S2CChallengeMonsterMineResult> result) {
    HOTFIX_HOOK(Method::OpenFastFightResult, void, this, result);
    // The open task is handed to Forget and not awaited, so this method can return before the
    // pop-up is open. The result travels inside the ScreenParams.
    tasks::Forget(game::UIBatteManager::Instance().OpenPop<UI::UIFightFastResult>(
        game::UIBatteManager::FightPath(UI::UIFightFastResult::kTemplateName), game::ScreenParams{std::move(result)}));
}

}  // namespace app
