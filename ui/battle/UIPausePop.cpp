/*
 * Runs the pause pop-up: shows what the battle would reward and turns its two buttons into either
 * a resumed battle or a posted end-of-battle event. OnShow adds the click listeners and starts the
 * reward row, where RewardText picks a config text by battle type and MakeCells turns it into
 * cells while their prefabs load. A friend duel shows a tip instead of rewards. The battle manager
 * supplies the battle type, level and rank, so it must still hold the paused battle while the pop
 * is open.
 */
#include "ui/battle/UIPausePop.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "config/tables/CSVDropConfig.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVRankConfig.h"
#include "config/tables/CSVRoundConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/battle/LangText.h"
#include "ui/battle/UIRewardItem.h"
#include "ui/battle/UiBattleMethodNumbers.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"

namespace UI {
namespace {

using Method = game::methods::UIPausePop;
using game::AirShipBattleMgr;
using game::GameEventCenter;
using game::GameEventID;

// The constant exists for the side effect of its initializer: it makes the component and the
// screen known by name during static initialization, before a template can ask for them.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIPausePop>("UIPausePop");
    game::UIScreenTable::Register<UIPausePop>(UIPausePop::kTemplateName);
    return true;
}();

}  // namespace

void UIPausePop::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    if (btn_Back) btn_Back->onClick().AddListener(ENGINE_DELEGATE(this, &UIPausePop::BackBtnClickHandler));
    if (btn_Continue) btn_Continue->onClick().AddListener(ENGINE_DELEGATE(this, &UIPausePop::ContinueClickHandler));
    InitRewardItem();
}

// Undoes the listeners of OnShow; without this, showing the same instance again would run each
// handler twice per click.
void UIPausePop::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    if (btn_Back) btn_Back->onClick().RemoveAllListeners();
    if (btn_Continue) btn_Continue->onClick().RemoveAllListeners();
}

void UIPausePop::ContinueClickHandler() {
    HOTFIX_HOOK(Method::ContinueClickHandler, void, this);
    AirShipBattleMgr::Instance().ResumeBattle();
    game::UIBatteManager::Instance().DisposePop<UIPausePop>();
}

// Ends the battle by event and, unlike ContinueClickHandler, makes no ResumeBattle call. The first
// argument, false, reports a loss. A battle type without a case posts nothing, yet the pop still
// closes.
void UIPausePop::BackBtnClickHandler() {
    HOTFIX_HOOK(Method::BackBtnClickHandler, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    switch (AirShipBattleMgr::Instance().BattleType()) {
        case game::EBattleType::Freedom: events.Post(GameEventID::FreedomBattleEnd, false); break;
        case game::EBattleType::PVP: events.Post(GameEventID::AirShipPVPBattleEnd, false); break;
        case game::EBattleType::PVE: events.Post(GameEventID::AirShipPVEBattleEnd, false, true); break;
        default: break;
    }
    // Kept as the last statement, so no member of the pop is touched after it has been disposed
    // of.
    game::UIBatteManager::Instance().DisposePop<UIPausePop>();
}

std::shared_ptr<game::CSV::CSVRoundConfig> UIPausePop::GetMaxRoundConfig() {
    HOTFIX_HOOK(Method::GetMaxRoundConfig, std::shared_ptr<game::CSV::CSVRoundConfig>);
    const auto level = game::CSV::CSVLevelDataConfig::Get(AirShipBattleMgr::Instance().DungeonID());
    if (!level || !level->iListRoundID) return nullptr;
    // Ids without a row are passed over. With rounds 11, 12, 13 where only 12 has iIsLast 1, the
    // loop returns 12 and never looks up 13.
    for (int32_t roundId : *level->iListRoundID) {
        const auto round = game::CSV::CSVRoundConfig::Get(roundId);
        if (round && round->iIsLast == 1) return round;
    }
    return nullptr;
}

// PVE and Freedom take the level's own reward text; PVP goes from rank row to drop row to its
// fixed reward. An empty result makes InitRewardItem log and show no cells.
std::string UIPausePop::RewardText() {
    HOTFIX_HOOK(Method::RewardText, std::string, this);
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    const game::EBattleType battleType = mgr.BattleType();
    if (battleType == game::EBattleType::PVE || battleType == game::EBattleType::Freedom) {
        const auto level = game::CSV::CSVLevelDataConfig::Get(mgr.DungeonID());
        return level ? level->sRewardShow.value_or("") : std::string();
    }
    if (battleType != game::EBattleType::PVP) return {};
    const auto rank = game::CSV::CSVRankConfig::GetConfigByTypeAndRank(mgr.PVPFightType(), mgr.MyPVPRank());
    if (!rank) return {};
    // Only the first win reward counts: a list of 501, 502 looks up drop 501. A missing or empty
    // list gives id 0, which is still looked up and logged below if it has no row.
    const int32_t dropId = rank->iListWinReward && !rank->iListWinReward->empty() ? rank->iListWinReward->front() : 0;
    if (const auto drop = game::CSV::CSVDropConfig::Get(dropId)) return drop->sFixedReward.value_or("");
    game::Log::err(fmt::format("段位表id={0}中的ListWinReward={1}在掉落表里找不到", rank->iid, dropId));
    return {};
}

void UIPausePop::InitRewardItem() {
    HOTFIX_HOOK(Method::InitRewardItem, void, this);
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    const game::BattleData* data = mgr.BattleData();
    // The battle data may be null, so it is tested before its PVP kind is read. The friend branch
    // must return before RewardText, which would otherwise offer the ranked reward.
    if (mgr.BattleType() == game::EBattleType::PVP && data != nullptr &&
        data->pvpBattleType == game::EPVPBattleType::Friend) {
        if (go_Line) go_Line->SetActive(false);
        if (tex_FriendTipText) {
            tex_FriendTipText->gameObject()->SetActive(true);
            tex_FriendTipText->SetText(Lang("Duel_Halt_Tip"));
        }
        return;
    }
    const std::string rewards = RewardText();
    if (rewards.empty()) {
        game::Log::err("rewardInfosStr == null or empty!!!!! please check!!!");
        return;
    }
    tasks::Forget(MakeCells(trans_RewardLayout, rewards));
}

// Static and with parameters by value, because the task can outlive both the caller's locals and
// the pop itself.
tasks::Task<> UIPausePop::MakeCells(engine::Ref<engine::Transform> layout, std::string rewards) {
    for (const RewardEntry& entry : ParseRewardEntries(rewards, "UIPausePop")) {
        engine::Ref<engine::GameObject> cell =
            co_await game::AssetsManager::Instance().LoadPrefab(UIRewardItem::kTemplatePath, layout.get(), 0);
        // The layout may have gone during the wait, so it is checked after each load and ends the
        // task. A prefab that failed to load costs only its own cell. Loading one at a time keeps
        // the cells in the order of the text.
        if (!layout) co_return;
        if (!cell) continue;
        cell->SetActive(true);
        if (auto* item = cell->GetComponent<UIRewardItem>()) item->SetData(entry.itemId, entry.itemNum, false);
    }
}

void UIPausePop::ReadFields(const engine::FieldReader& fields) {
    btn_Back = fields.ComponentField<engine::Button>("btn_Back");
    btn_Continue = fields.ComponentField<engine::Button>("btn_Continue");
    go_Line = fields.ObjectField("go_Line");
    trans_RewardLayout = fields.ComponentField<engine::Transform>("trans_RewardLayout");
    tex_FriendTipText = fields.ComponentField<engine::Text>("tex_FriendTipText");
}

}  // namespace UI

// The round look-up is the one member the scripts use. It reads nothing of the pop, so it
// is there on the class table and on an open pop alike.
LUA_BINDING(UIPausePop) {
    using UI::UIPausePop;
    lua::Class<UIPausePop, game::UIPopupBase>(state, "UI.UIPausePop")
        .StaticFunction<&UIPausePop::GetMaxRoundConfig>("GetMaxRoundConfig")
        .Method<[](UIPausePop&) { return UIPausePop::GetMaxRoundConfig(); }>("GetMaxRoundConfig");
}
