/*
 * Lists the level's daily rewards and carries out the player's choice to leave the battle or go
 * on. ReadFields takes the buttons, the layout and the model cell from the template, and OnShow
 * relies on them. Listeners are added in OnShow and removed in OnClose, so a reopened pop does not
 * answer one click twice. Going on closes just the pop, while leaving also disposes the battle and
 * its screens before the scripts are called.
 */
#include "ui/battle/UIMultipInstruction.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleGuideMgr.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "core/log/Log.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/BattleGuidePanel.h"
#include "ui/battle/UIAirShipView.h"
#include "ui/battle/UIMultiBattleResult.h"
#include "ui/battle/UiBattlePopsMethodNumbers.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"

namespace UI {
namespace {

using Method = game::methods::UIMultipInstruction;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIMultipInstruction>("UIMultipInstruction");
    game::UIScreenTable::Register<UIMultipInstruction>(UIMultipInstruction::kTemplateName);
    return true;
}();

}  // namespace

void UIMultipInstruction::OnInit() { HOTFIX_HOOK(Method::OnInit, void, this); }

void UIMultipInstruction::OnDispose() { HOTFIX_HOOK(Method::OnDispose, void, this); }

void UIMultipInstruction::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    if (btn_Back) btn_Back->onClick().AddListener(ENGINE_DELEGATE(this, &UIMultipInstruction::OnBackClick));
    if (btn_Continue) btn_Continue->onClick().AddListener(ENGINE_DELEGATE(this, &UIMultipInstruction::OnContinueClick));
    InitRewardItem();
    game::Log::d("UIMultipInstruction: the multiplayer instruction pop opened");
}

// RemoveAllListeners clears the whole list of each button, including any listener that other code
// added.
void UIMultipInstruction::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    if (btn_Back) btn_Back->onClick().RemoveAllListeners();
    if (btn_Continue) btn_Continue->onClick().RemoveAllListeners();
    game::Log::d("UIMultipInstruction: the multiplayer instruction pop closed");
}

// The dungeon id picks the level row. A missing row, an unset reward field and an empty one all
// end as an empty string, and no cell is added.
void UIMultipInstruction::InitRewardItem() {
    HOTFIX_HOOK(Method::InitRewardItem, void, this);
    const auto level = game::CSV::CSVLevelDataConfig::Get(game::AirShipBattleMgr::Instance().DungeonID());
    const std::string rewards = level ? level->sDailyRewardShow2.value_or("") : std::string();
    if (rewards.empty() || !com_RewardItem) return;
    for (const RewardEntry& entry : ParseRewardEntries(rewards, "UIMultipInstruction")) {
        AddRewardCell(trans_RewardLayout.get(), com_RewardItem->transform(), entry.itemId, entry.itemNum, false);
    }
}

// Leaves the battle: the pop goes first, then the battle's screen, the battle itself and the
// result screen, and the scripts are called at the end.
void UIMultipInstruction::OnBackClick() {
    HOTFIX_HOOK(Method::OnBackClick, void, this);
    game::UIBatteManager& windows = game::UIBatteManager::Instance();
    windows.DisposePop<UIMultipInstruction>();
    game::BattleGuideMgr& guide = game::BattleGuideMgr::Instance();
    // A guide battle has its guide state cleared and BattleGuidePanel disposed; any other battle
    // disposes UIAirShipView instead.
    if (guide.IsBattleGuide) {
        guide.Clear();
        windows.Dispose<BattleGuidePanel>();
    } else {
        windows.Dispose<UIAirShipView>();
    }
    game::AirShipBattleMgr::Instance().DisposeBattle(false);
    windows.Dispose<UIMultiBattleResult>();
    // Leaving passes false, the value UIMultiBattleResult::CloseResult passes for a loss.
    game::Gameplay::CSCalLuaEventCenter::Instance().CallOpenMultiPlayerBattleUI(false);
}

// Nothing has to be resumed, since the pop opens without pausing the battle.
void UIMultipInstruction::OnContinueClick() {
    HOTFIX_HOOK(Method::OnContinueClick, void, this);
    game::UIBatteManager::Instance().DisposePop<UIMultipInstruction>();
}

// The strings are the template's field keys and must match it exactly; renaming a member here does
// not rename its key.
void UIMultipInstruction::ReadFields(const engine::FieldReader& fields) {
    btn_Back = fields.ComponentField<engine::Button>("btn_Back");
    btn_Continue = fields.ComponentField<engine::Button>("btn_Continue");
    trans_RewardLayout = fields.ComponentField<engine::Transform>("trans_RewardLayout");
    com_RewardItem = fields.ComponentField<UIRewardItem>("com_RewardItem");
}

}  // namespace UI
