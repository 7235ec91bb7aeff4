/*
 * Fills the two sides of the pop-up from the battle's player records, then passes each frame's
 * update on to both. OnShow creates the items and hands out the records, OnUpdate drives them, and
 * OnClose disposes them. The items stay allocated after OnClose; CloseUI only asks the UI manager
 * to pop the screen.
 */
#include "ui/battle/UIFightFastMain.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleData.h"
#include "battle/core/MultiPlayerInfo.h"
#include "network/PlayerManager.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UiBattleMethodNumbers3.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"

namespace UI {
namespace {

using Method = game::methods::UIFightFastMain;
using game::AirShipBattleMgr;

// The bool exists only so that its initializer runs during static initialization, which registers
// the class by component name and by template name.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIFightFastMain>("UIFightFastMain");
    game::UIScreenTable::Register<UIFightFastMain>(UIFightFastMain::kTemplateName);
    return true;
}();

}  // namespace

void UIFightFastMain::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    selfFightFastPlayer =
        std::make_unique<FightFastPlayerItem>(NodeAt(transform(), "content/selfFightFastPlayer"), false);
    otherFightFastPlayer =
        std::make_unique<FightFastPlayerItem>(NodeAt(transform(), "content/otherFightFastPlayer"), false);
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    const game::BattleData* data = mgr.GetBattleData();
    // Without battle data both items exist but stay unfilled, and OnUpdate still updates them.
    if (data == nullptr) return;
    game::Player::PlayerManager& player = game::Player::PlayerManager::Instance();
    const int32_t otherDungeon = mgr.FreedomSubType() == game::EFreedomSubType::GalaxyMine ? mgr.DungeonID() : 0;
    // Every record whose id is not the signed-in player's goes to the one other item, so with
    // several of them the last one visited is set last.
    for (const auto& [playerId, info] : data->multiPlayerInfos) {
        if (!info) continue;
        if (playerId == player.GetPlayerID()) {
            // Galaxy power is written into a copy, so the battle's own record keeps its fighting
            // value.
            m_SelfShown = std::make_unique<game::MultiPlayerInfo>(*info);
            m_SelfShown->fightValue = player.GetGalaxyPower();
            selfFightFastPlayer->SetPlayerInfo(*m_SelfShown, 0);
        } else {
            otherFightFastPlayer->SetPlayerInfo(*info, otherDungeon);
        }
    }
}

void UIFightFastMain::OnUpdate() {
    HOTFIX_HOOK(Method::OnUpdate, void, this);
    if (selfFightFastPlayer) selfFightFastPlayer->Update();
    if (otherFightFastPlayer) otherFightFastPlayer->Update();
}

void UIFightFastMain::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    if (selfFightFastPlayer) selfFightFastPlayer->Dispose();
    if (otherFightFastPlayer) otherFightFastPlayer->Dispose();
}

void UIFightFastMain::CloseUI() {
    HOTFIX_HOOK(Method::CloseUI, void, this);
    game::UIBatteManager::Instance().DisposePop<UIFightFastMain>();
}

}  // namespace UI
