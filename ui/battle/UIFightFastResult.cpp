/*
 * Shows the outcome of a fast fight: win or loss, the player's own row and the rewards. SetParam
 * turns one of four result messages into a flag and an item list, which OnShow then draws, so it
 * has to run first. For a replay of the galaxy mine kind, OnUpdate also counts down and closes the
 * screen. CloseUI and OnReplay both release the row and the battle statistics before popping.
 */
#include "ui/battle/UIFightFastResult.h"

#include <any>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/MultiPlayerInfo.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "config/CSVGlobalParam.h"
#include "network/PlayerManager.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "protocol/messages/arena.pb.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/messages/galaxy_challenge.pb.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UIRewardItem.h"
#include "ui/battle/UiBattleMethodNumbers3.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"

namespace UI {
namespace {

using Method = game::methods::UIFightFastResult;
using game::AirShipBattleMgr;

// Has to stay equal to UIFightFastMain::kTemplateName, the name that pop-up is registered under,
// or OnShow would not close it.
constexpr const char* kFastFightMain = "fightfast/fightFastMain";

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIFightFastResult>("UIFightFastResult");
    game::UIScreenTable::Register<UIFightFastResult>(UIFightFastResult::kTemplateName);
    return true;
}();

using game::MessageOf;

// False also when there is no replay data.
bool ReplayIsMine() {
    const auto& replay = AirShipBattleMgr::Instance().backFightLogic().replayData();
    return replay && replay->subType == game::EFreedomSubType::GalaxyMine;
}

void DisposeStatistics() {
    if (game::IPlayerFightDataCtrl* ctrl = AirShipBattleMgr::Instance().GetPlayerFightDataCtrl()) ctrl->Dispose();
}

}  // namespace

void UIFightFastResult::SetParam(const game::ScreenParams& data) {
    HOTFIX_HOOK(Method::SetParam, void, this);
    // Resetting first means that empty parameters or an unknown message type show a loss without
    // rewards, not the values of an earlier call.
    bWin = false;
    protoItems.clear();
    if (data.empty()) return;
    const std::any& first = data.front();
    const int64_t self = game::Player::PlayerManager::Instance().GetPlayerID();
    // The message's type picks the branch, and each has its own test for a win: the winner's id,
    // the record's flag (no record counts as a loss), the success flag or result code 1. The
    // friend battle branch sets no items, so it ends in the no-award view.
    if (const auto* galaxy = MessageOf<game::pb::S2CNotifyGalaxyBattleResult>(first)) {
        bWin = galaxy->winPlayerId() == self;
        protoItems = galaxy->items();
    } else if (const auto* arena = MessageOf<game::pb::S2CNotifyJJCResult>(first)) {
        bWin = arena->record() != nullptr && arena->record()->win();
        protoItems = arena->items();
    } else if (const auto* friendly = MessageOf<game::pb::S2CFriendBattleResult>(first)) {
        bWin = friendly->success();
    } else if (const auto* mine = MessageOf<game::pb::S2CChallengeMonsterMineResult>(first)) {
        bWin = mine->result() == 1;
        protoItems = mine->items();
    }
}

void UIFightFastResult::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    engine::Transform* root = transform();
    win = ObjectAt(root, "content/win");
    fail = ObjectAt(root, "content/fail");
    award = ObjectAt(root, "content/award");
    noward = ObjectAt(root, "content/noward");
    txtShowtime = ComponentAt<engine::Text>(root, "content/txtShowtime");
    game::UIScreenTable::Close(kFastFightMain);

    selfFightFastPlayer = std::make_unique<FightFastPlayerItem>(NodeAt(root, "content/selfFightFastPlayer"), true);
    // A dynamic_cast of null gives null, so a missing controller and one of another type both
    // leave the row unfilled.
    auto* ctrl = dynamic_cast<game::PlayerFightDataCtrl*>(AirShipBattleMgr::Instance().GetPlayerFightDataCtrl());
    const game::PlayerFightInfo* own = ctrl != nullptr ? ctrl->GetPlayer() : nullptr;
    if (own != nullptr && own->multiPlayerInfo != nullptr) {
        game::MultiPlayerInfo shown = *own->multiPlayerInfo;
        shown.fightValue = game::Player::PlayerManager::Instance().GetGalaxyPower();
        selfFightFastPlayer->SetPlayerInfo(shown, 0);
    }

    // Read before SetBackData(nullptr) below and kept in a local, so the countdown and the rewards
    // rest on the same answer.
    const bool mine = ReplayIsMine();
    bShowTime = mine;
    SetShown(txtShowtime, bShowTime);
    // The fraction is dropped: 5.9 gives a countdown from 5.
    showTimeSec =
        engine::Mathf::ToInt32Truncate(game::CSV::CSVGlobalParam::GetNumberByKey("QuickBattleClosePanelTime"));
    timeCount = 0.0f;
    ShowLeftTIme();
    AirShipBattleMgr::Instance().backFightLogic().SetBackData(nullptr);
    SetShown(win, bWin);
    SetShown(fail, !bWin);
    ShowRewards(mine);
}

void UIFightFastResult::ShowRewards(bool mine) {
    HOTFIX_HOOK(Method::ShowRewards, void, this, mine);
    engine::Transform* root = transform();
    engine::Transform* parent = NodeAt(root, "content/award/Scroll View/Viewport/awardParent");
    engine::Transform* cell = NodeAt(root, "content/award/Scroll View/Viewport/awardParent/rewardItem");
    // The sign of the count depends on the source: for the mine an itemNum of 5 is passed as 5,
    // otherwise as -5.
    for (const game::pb::ProtoItem& item : protoItems) {
        AddRewardCell(parent, cell, item.itemId(), mine ? item.itemNum() : -item.itemNum(), true);
    }
    SetShown(award, !protoItems.empty());
    SetShown(noward, protoItems.empty());
}

// Writes the current number and then lowers it, so showTimeSec always holds the next number to
// show. Starting at 3, OnShow writes 3 and leaves 2; the ticks write 2, 1 and 0, and the last
// leaves -1, on which OnUpdate closes the screen, about three seconds after opening.
void UIFightFastResult::ShowLeftTIme() {
    HOTFIX_HOOK(Method::ShowLeftTIme, void, this);
    if (txtShowtime) txtShowtime->SetText(fmt::format("({0}秒后关闭)", showTimeSec));
    showTimeSec -= 1;
}

void UIFightFastResult::OnUpdate() {
    HOTFIX_HOOK(Method::OnUpdate, void, this);
    if (selfFightFastPlayer) selfFightFastPlayer->Update();
    if (!bShowTime || showTimeSec < 0) return;
    timeCount += engine::Time::deltaTime();
    if (timeCount < 1.0f) return;
    // Starting again from zero drops any surplus, so a frame of 2.5 seconds still counts as one
    // tick.
    timeCount = 0.0f;
    ShowLeftTIme();
    if (showTimeSec < 0) CloseUI();
}

// Shared by both ways out. The row is disposed before the statistics it was filled from.
void UIFightFastResult::DisposeSide() {
    if (selfFightFastPlayer) selfFightFastPlayer->Dispose();
    DisposeStatistics();
}

void UIFightFastResult::CloseUI() {
    HOTFIX_HOOK(Method::CloseUI, void, this);
    DisposeSide();
    game::UIBatteManager::Instance().DisposePop<UIFightFastResult>();
    // Runs last, once the screen has been popped, and only if a callback is set. OnReplay does not
    // call it, since it starts the battle again instead.
    if (s_BattleResultToGalaxy) s_BattleResultToGalaxy();
}

void UIFightFastResult::OnReplay() {
    HOTFIX_HOOK(Method::OnReplay, void, this);
    DisposeSide();
    game::UIBatteManager::Instance().DisposePop<UIFightFastResult>();
    AirShipBattleMgr::Instance().InitReplayBattle();
}

}  // namespace UI
