/*
 * Binds the labels of the battle's top bar and keeps round, oil, gold and battle time current.
 * BindCommon comes first, since the other steps use the node and labels it stores. InitRoundShow
 * and ShowCurrentSpAndCoins write the starting values, and the handlers added by RegisterCommon
 * write later changes. Two owned parts, the CIC part and an exchangeable HUD part, live until
 * DisposeCommon.
 */
#include "ui/battle/UITopBasePanel.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleUtils.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVRoundConfig.h"
#include "core/events/GameEventCenter.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/UiBattleMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::UITopBasePanel;
using game::AirShipBattleMgr;
using game::GameEventCenter;
using game::GameEventID;

// A null node or a missing child gives an empty reference. Users of the labels test for that, so a
// layout may leave a label out.
engine::Ref<engine::Text> TextAt(engine::Transform* node, const char* path) {
    engine::Transform* child = node != nullptr ? node->Find(path) : nullptr;
    return child != nullptr ? engine::Ref<engine::Text>(child->GetComponent<engine::Text>())
                            : engine::Ref<engine::Text>();
}

void SetShown(const engine::Ref<engine::Text>& label, bool shown) {
    if (label) label->gameObject()->SetActive(shown);
}

// 0 when the round has no row.
int32_t RoundNum(int32_t roundId) {
    const auto round = game::CSV::CSVRoundConfig::Get(roundId);
    return round ? round->iRoundNum : 0;
}

}  // namespace

void UITopBasePanel::BindCommon(engine::Transform* transTopPanel) {
    HOTFIX_HOOK(Method::BindCommon, void, this);
    m_TransTopPanel = transTopPanel;
    tex_OilNum = TextAt(transTopPanel, "oil/oilNum");
    tex_GoldNum = TextAt(transTopPanel, "gold/goldNum");
    tex_DurTime = TextAt(transTopPanel, "timeBg/durTimeText");
    tex_RoundProgress = TextAt(transTopPanel, "roundProgressText");
    tex_AreaName = TextAt(transTopPanel, "AreaName");
    tex_BarrierName = TextAt(transTopPanel, "BarrierName");
    com_CICPart = std::make_unique<UICICPart>();
    com_CICPart->Init(transTopPanel != nullptr ? transTopPanel->Find("cicLayout") : nullptr);
    // The mask is a sibling of the top panel, hence the search from the parent. It starts hidden,
    // and its canvas group is kept.
    engine::Transform* parent = transTopPanel != nullptr ? transTopPanel->parent() : nullptr;
    if (engine::Transform* mask = parent != nullptr ? parent->Find("mask") : nullptr) {
        canvasgroup_mask = mask->GetComponent<engine::CanvasGroup>();
        mask->gameObject()->SetActive(false);
    }
}

void UITopBasePanel::InitTopHudCom(std::unique_ptr<ITopHudPart> part, const char* child) {
    HOTFIX_HOOK(Method::InitTopHudCom, void, this, std::string(child));
    // Takes ownership of the part, which must not be null because it is used at once. Before
    // BindCommon there would be no node to search, and the part would be initialised with null.
    com_TopHudPart = std::move(part);
    com_TopHudPart->Init(m_TransTopPanel ? m_TransTopPanel->Find(child) : nullptr);
}

void UITopBasePanel::InitRoundShow() {
    HOTFIX_HOOK(Method::InitRoundShow, void, this);
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    const bool isPve = mgr.BattleType() == game::EBattleType::PVE;
    SetShown(tex_AreaName, isPve);
    SetShown(tex_BarrierName, isPve);
    // Outside PVE there are no area, barrier or round texts, so the three labels are hidden and no
    // level row is read.
    if (!isPve) {
        SetShown(tex_RoundProgress, false);
        return;
    }
    const auto level = game::CSV::CSVLevelDataConfig::Get(mgr.DungeonID());
    const auto* mode = dynamic_cast<const game::IPVEModeCtrl*>(mgr.GetModelCtrl());
    // A mode controller that is missing or not a PVE one counts as round id 0. The stored number
    // is also what RoundChanged compares with, so a start event for the round already shown writes
    // nothing.
    m_CurRoundIndex = RoundNum(mode != nullptr ? mode->RoundId() : 0);
    // The maximum is the length of the level's round list, or 0 without a row or list. Round
    // number 3 in a list of 8 reads "第3/8回合".
    m_RoundMaxIndex = level && level->iListRoundID ? static_cast<int32_t>(level->iListRoundID->size()) : 0;
    ShowRoundText();
    if (tex_AreaName) tex_AreaName->SetText(Lang(level ? level->iAreaName : 0));
    if (tex_BarrierName) tex_BarrierName->SetText(Lang(level ? level->iBarrierName : 0));
}

void UITopBasePanel::ShowRoundText() {
    HOTFIX_HOOK(Method::ShowRoundText, void, this);
    if (tex_RoundProgress) tex_RoundProgress->SetText(fmt::format("第{0}/{1}回合", m_CurRoundIndex, m_RoundMaxIndex));
}

void UITopBasePanel::ShowCurrentSpAndCoins() {
    HOTFIX_HOOK(Method::ShowCurrentSpAndCoins, void, this);
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    // The change handlers are reused to write the starting amounts, since events report just later
    // changes. A missing controller shows 0.
    BattleSPChange(mgr.GetSPCtrl() != nullptr ? mgr.GetSPCtrl()->CurSp() : 0);
    BattleCoinChange(mgr.GetCoinCtrl() != nullptr ? mgr.GetCoinCtrl()->CurCoin() : 0);
}

void UITopBasePanel::RegisterCommon() {
    HOTFIX_HOOK(Method::RegisterCommon, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    // No flag guards against a second registration, unlike a class that tracks its state, so calls
    // must be paired with UnRegisterCommon. An event added here has to be removed there too.
    events.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(this, &UITopBasePanel::RoundChanged));
    events.RegisterEvent(GameEventID::BattleSPChange, ENGINE_DELEGATE(this, &UITopBasePanel::BattleSPChange));
    events.RegisterEvent(GameEventID::BattleCoinChange, ENGINE_DELEGATE(this, &UITopBasePanel::BattleCoinChange));
    events.RegisterEvent(GameEventID::UpdateBattleDurTime, ENGINE_DELEGATE(this, &UITopBasePanel::UpdateBattleDurTime));
}

void UITopBasePanel::UnRegisterCommon() {
    HOTFIX_HOOK(Method::UnRegisterCommon, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    events.UnRegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(this, &UITopBasePanel::RoundChanged));
    events.UnRegisterEvent(GameEventID::BattleSPChange, ENGINE_DELEGATE(this, &UITopBasePanel::BattleSPChange));
    events.UnRegisterEvent(GameEventID::BattleCoinChange, ENGINE_DELEGATE(this, &UITopBasePanel::BattleCoinChange));
    events.UnRegisterEvent(GameEventID::UpdateBattleDurTime,
                           ENGINE_DELEGATE(this, &UITopBasePanel::UpdateBattleDurTime));
}

void UITopBasePanel::RoundChanged(int32_t curRoundId) {
    HOTFIX_HOOK(Method::RoundChanged, void, this, curRoundId);
    // The event carries a round id, while the label shows the number from that round's row. Two
    // ids with the same number leave the text alone, and an id without a row counts as 0.
    const int32_t roundNum = RoundNum(curRoundId);
    if (roundNum == m_CurRoundIndex) return;
    m_CurRoundIndex = roundNum;
    ShowRoundText();
}

// The value is the whole amount, not a difference; it replaces the text.
void UITopBasePanel::BattleSPChange(int32_t totalSp) {
    HOTFIX_HOOK(Method::BattleSPChange, void, this, totalSp);
    if (tex_OilNum) tex_OilNum->SetText(std::to_string(totalSp));
}

void UITopBasePanel::BattleCoinChange(int32_t coinNum) {
    HOTFIX_HOOK(Method::BattleCoinChange, void, this, coinNum);
    if (tex_GoldNum) tex_GoldNum->SetText(std::to_string(coinNum));
}

bool UITopBasePanel::ShowDurTime(int32_t battleDurTime) {
    HOTFIX_HOOK(Method::ShowDurTime, bool, this, battleDurTime);
    // The result tells whether the time moved at all, not whether the text was rewritten. From
    // 61000 to 61016 it is true though both are second 61 and the label is left alone; at 62004
    // the text is made again.
    if (battleDurTime == m_BattleDurTime) return false;
    m_BattleDurTime = battleDurTime;
    // At the time scale of 1 the "mm:ss" text is a function of the whole seconds: it is made
    // and written when they change, not at every step.
    const int32_t seconds = battleDurTime / 1000;
    if (tex_DurTime && m_ShownSeconds != seconds) {
        tex_DurTime->SetText(game::BattleUtils::MillisecondsToMinutesSeconds(battleDurTime, 1));
        m_ShownSeconds = seconds;
    }
    return true;
}

void UITopBasePanel::DisposeCommon() {
    HOTFIX_HOOK(Method::DisposeCommon, void, this);
    // Each part is disposed before its pointer is released. A second call finds both pointers
    // empty and just cancels the timer again. The events are not touched here; UnRegisterCommon
    // removes them.
    if (com_CICPart) com_CICPart->Dispose();
    com_CICPart.reset();
    if (com_TopHudPart) com_TopHudPart->Dispose();
    com_TopHudPart.reset();
    skipTimerHandle.Cancel();
}

}  // namespace UI
