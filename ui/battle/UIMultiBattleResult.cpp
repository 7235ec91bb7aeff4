/*
 * Keeps the outcome and the rewards from the server's message, builds the screen from them, and
 * takes the battle down on closing. SetParam fills bWin and protoItems and has to run before
 * OnInit, which reads both to pick the win or loss node and to add reward cells. ShowPlayerInfo,
 * called from OnInit, joins the battle's player list with its fight statistics, so the battle must
 * still exist then. CloseResult ends the battle and disposes the screen.
 */
#include "ui/battle/UIMultiBattleResult.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleData.h"
#include "battle/core/MultiPlayerInfo.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "core/log/Log.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/ui/Button.h"
#include "platform/hotfix/PatchRegistry.h"
#include "protocol/messages/double_challenge.pb.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UIMultiplayerInfo.h"
#include "ui/battle/UIRewardItem.h"
#include "ui/battle/UiBattlePopsMethodNumbers.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"

namespace UI {
namespace {

using Method = game::methods::UIMultiBattleResult;

// The button the template binds to the close.
constexpr const char* kCloseButton = "info/btn_close";

// Runs during static initialisation; the returned true only gives the constant a value. The reader
// in the list handles the first parameter, the message SetParam looks for in data[0].
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIMultiBattleResult>("UIMultiBattleResult");
    game::UIScreenTable::Register<UIMultiBattleResult>(
        UIMultiBattleResult::kTemplateName, {&game::ReadLuaMessageParam<game::pb::S2CNotifyDoubleChallengeResult>});
    return true;
}();

}  // namespace

void UIMultiBattleResult::SetParam(const game::ScreenParams& data) {
    HOTFIX_HOOK(Method::SetParam, void, this, hotfix::Opaque(&data));
    // The empty check comes first because data[0] needs at least one element.
    const auto* reply = data.empty() ? nullptr : game::MessageOf<game::pb::S2CNotifyDoubleChallengeResult>(data[0]);
    if (reply == nullptr) {
        game::Log::err("UIMultiBattleResult: the first parameter is not the double challenge result; shown as a loss");
        // Both members are reset, so nothing from an earlier call stays and OnInit takes the loss
        // branch without rewards.
        bWin = false;
        protoItems.clear();
        return;
    }
    // Only a result of 1 is a win; any other value shows as a loss.
    bWin = reply->result() == 1;
    protoItems = reply->items();
}

void UIMultiBattleResult::OnInit() {
    HOTFIX_HOOK(Method::OnInit, void, this);
    engine::Transform* root = transform();
    win = ObjectAt(root, "info/win");
    lose = ObjectAt(root, "info/lose");
    SetShown(win, bWin);
    SetShown(lose, !bWin);
    if (bWin) {
        // The model cell is itself a child of the parent that receives the new cells.
        engine::Transform* parent = NodeAt(root, "info/win/Scroll View/Viewport/awardParent");
        engine::Transform* cell = NodeAt(root, "info/win/Scroll View/Viewport/awardParent/rewardItem");
        for (const game::pb::ProtoItem& item : protoItems)
            AddRewardCell(parent, cell, item.itemId(), item.itemNum(), true);
    }
    ShowPlayerInfo();
    if (const engine::Ref<engine::Button> close = ComponentAt<engine::Button>(root, kCloseButton))
        close->onClick().AddListener(ENGINE_DELEGATE(this, &UIMultiBattleResult::CloseResult));
}

void UIMultiBattleResult::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    game::Log::d(fmt::format("UIMultiBattleResult: the multiplayer result opened ({0})", bWin ? "victory" : "defeat"));
}

void UIMultiBattleResult::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    game::Log::d("UIMultiBattleResult: the multiplayer result closed");
}

// Creates both rows before the battle data is checked, so without data they exist but stay
// unfilled.
void UIMultiBattleResult::ShowPlayerInfo() {
    HOTFIX_HOOK(Method::ShowPlayerInfo, void, this);
    engine::Transform* root = transform();
    multipPlayerInfos[0] = std::make_unique<MultipPlayerItemResult>(NodeAt(root, "info/playerInfo/player1"));
    multipPlayerInfos[1] = std::make_unique<MultipPlayerItemResult>(NodeAt(root, "info/playerInfo/player2"));
    game::AirShipBattleMgr& mgr = game::AirShipBattleMgr::Instance();
    const game::BattleData* data = mgr.BattleData();
    if (data == nullptr) return;
    auto* fights = dynamic_cast<game::PlayerFightDataCtrl*>(mgr.GetPlayerFightDataCtrl());
    std::vector<const game::MultiPlayerInfo*> players;
    int64_t totalHurt = 0;
    // Sums the damage taken over the battle's players. One without a fight record adds nothing:
    // 300 and no record give 300.
    for (const auto& [playerId, info] : data->multiPlayerInfos) {
        if (!info) continue;
        players.push_back(info.get());
        const game::PlayerFightInfo* fight = fights != nullptr ? fights->GetPlayer(info->playerId) : nullptr;
        if (fight != nullptr) totalHurt += fight->hurtValue;
    }
    // Puts the signed-in player in row 0; the stable sort keeps the map's order among the rest.
    std::stable_sort(
        players.begin(), players.end(),
        [](const game::MultiPlayerInfo* a, const game::MultiPlayerInfo* b) { return a->self && !b->self; });
    const float totalDamage = TotalMultiplayerDamage();
    // With one player the second row stays unfilled. A third would get no row, though the hurt
    // total still counts them.
    for (size_t i = 0; i < multipPlayerInfos.size() && i < players.size(); ++i) {
        MultipPlayerItemResult& row = *multipPlayerInfos[i];
        row.SetPlayerInfo(*players[i]);
        row.ShowDamageInfo(totalDamage);
        row.ShowHurtInfo(static_cast<float>(totalHurt));
    }
}

// Rows release their assets before they are destroyed, and the scripts are called last, once the
// battle and the screen have been disposed.
void UIMultiBattleResult::CloseResult() {
    HOTFIX_HOOK(Method::CloseResult, void, this);
    for (auto& row : multipPlayerInfos) {
        if (row) row->UnloadAsset();
        row.reset();
    }
    // The screen is destroyed at the end of the frame: the outcome is read before.
    const bool won = bWin;
    game::AirShipBattleMgr::Instance().DisposeBattle(false);
    game::UIBatteManager::Instance().Dispose<UIMultiBattleResult>();
    game::Gameplay::CSCalLuaEventCenter::Instance().CallOpenMultiPlayerBattleUI(won);
}

}  // namespace UI
