/*
 * Shows the two players of a running battle and keeps their damage bars up to date. OnInit builds
 * the rows once, and OnShow assigns the players and subscribes to the battle time. Each accepted
 * tick computes one damage total and hands it to both rows, so their shares have the same base.
 * OnClose undoes the subscription and unloads the rows' assets but keeps the rows for another
 * OnShow.
 */
#include "ui/battle/UIMultiplayerInfo.h"

#include <algorithm>
#include <vector>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleData.h"
#include "battle/core/MultiPlayerInfo.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/UiBattleMethodNumbers3.h"
#include "ui/framework/UIScreenTable.h"

namespace UI {
namespace {

using Method = game::methods::UIMultiplayerInfo;
using game::GameEventCenter;
using game::GameEventID;

constexpr int32_t kRefreshMs = 500;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIMultiplayerInfo>("UIMultiplayerInfo");
    game::UIScreenTable::Register<UIMultiplayerInfo>(UIMultiplayerInfo::kTemplateName);
    return true;
}();

}  // namespace

// Each damage value is converted before it is added, so the sum is done in float: 300 and 100 give
// 400.0. A missing or different statistics controller gives 0, and null entries are skipped. The
// result screen uses the same total.
float TotalMultiplayerDamage() {
    auto* ctrl = dynamic_cast<game::PlayerFightDataCtrl*>(game::AirShipBattleMgr::Instance().GetPlayerFightDataCtrl());
    float total = 0.0f;
    if (ctrl == nullptr) return total;
    for (const auto& [playerId, info] : ctrl->GetPlayers()) {
        if (info) total += static_cast<float>(info->damageValue);
    }
    return total;
}

void UIMultiplayerInfo::OnInit() {
    HOTFIX_HOOK(Method::OnInit, void, this);
    multipPlayerInfos[0] = std::make_unique<MultipPlayerItem>(transform()->Find("player1"));
    multipPlayerInfos[1] = std::make_unique<MultipPlayerItem>(transform()->Find("player2"));
}

void UIMultiplayerInfo::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    // Subscribing comes before the early return below, so OnClose has a registration to remove
    // even when there was no battle data.
    GameEventCenter::Instance().RegisterEvent(GameEventID::UpdateBattleDurTime,
                                              ENGINE_DELEGATE(this, &UIMultiplayerInfo::UpdateBattleDurTime));
    // Zero means not refreshed yet, which lets the first tick through whatever its time.
    m_LastRefreshTime = 0;
    const game::BattleData* data = game::AirShipBattleMgr::Instance().GetBattleData();
    if (data == nullptr) return;
    std::vector<const game::MultiPlayerInfo*> players;
    for (const auto& [playerId, info] : data->multiPlayerInfos) {
        if (info) players.push_back(info.get());
    }
    // Sorts by leader, where the result screen sorts by the signed-in player; players with equal
    // flags keep the map's order.
    std::stable_sort(
        players.begin(), players.end(),
        [](const game::MultiPlayerInfo* a, const game::MultiPlayerInfo* b) { return a->leader && !b->leader; });
    for (size_t i = 0; i < multipPlayerInfos.size() && i < players.size(); ++i) {
        if (multipPlayerInfos[i]) multipPlayerInfos[i]->SetPlayerInfo(*players[i]);
    }
}

void UIMultiplayerInfo::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::UpdateBattleDurTime,
                                                ENGINE_DELEGATE(this, &UIMultiplayerInfo::UpdateBattleDurTime));
    for (auto& row : multipPlayerInfos) {
        if (row) row->UnloadAsset();
    }
}

void UIMultiplayerInfo::UpdateBattleDurTime(int32_t battleDurTime) {
    HOTFIX_HOOK(Method::UpdateBattleDurTime, void, this, battleDurTime);
    if (!gameObject()->activeInHierarchy()) return;
    // The gap must exceed the limit: after a refresh at 1000, a tick at 1500 is skipped and one at
    // 1501 refreshes. A hidden strip returns earlier without storing the time.
    if (m_LastRefreshTime != 0 && battleDurTime - m_LastRefreshTime <= kRefreshMs) return;
    m_LastRefreshTime = battleDurTime;
    const float total = TotalMultiplayerDamage();
    for (auto& row : multipPlayerInfos) {
        if (row) row->ShowDamageInfo(total);
    }
}

}  // namespace UI
