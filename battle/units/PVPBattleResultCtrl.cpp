/*
 * Ends ship battles and picks the report that fits their kind. The base Update tests the rank row
 * and calls the virtual BattleResult, as the end event does, so each subclass replaces only what
 * happens at the end and keeps the timing. All three versions start with TakeResult, which makes
 * the first end the only one to act.
 */
#include "battle/units/PVPBattleResultCtrl.h"

#include <memory>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/units/BattleConditions.h"
#include "battle/units/ModeMethodNumbers.h"
#include "battle/units/ResultReports.h"
#include "battle/units/ResultScreens.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::PVPBattleResultCtrl;

AirShipBattleMgr& Mgr() { return AirShipBattleMgr::Instance(); }

}  // namespace

void PVPBattleResultCtrl::Init(EPVPBattleType type) {
    HOTFIX_HOOK(Method::Init, void, this, type);
    m_PVPBattleType = type;
    // Every kind of battle here uses row 1, whatever the type passed in. Without it Update returns
    // before its test.
    m_RankConfig = CSV::CSVRankConfig::Get(1);
    if (!m_RankConfig) {
        engine::Debug::LogError(
            "PVPBattleResultCtrl: CSVRankConfig has no row 1; the battle ends only by its end event");
    }
    m_AirshipList = TakePooled<ListRecycle<IFighter*>>();
    m_FighterLogicColletion = Mgr().GetFighterLogicCollection();
    GameEventCenter::Instance().RegisterEvent(GameEventID::AirShipPVPBattleEnd,
                                              ENGINE_DELEGATE(this, &PVPBattleResultCtrl::BattleResult));
    m_resultState.Reset();
}

void PVPBattleResultCtrl::Update(int32_t ms) {
    HOTFIX_HOOK(Method::Update, void, this, ms);
    // Once a result is taken, each further step only pauses the battle again; the conditions are
    // not tested any more.
    if (m_resultState.Reported()) {
        Mgr().PauseBattle();
        return;
    }
    m_CumulativeTime += ms;
    if (m_CumulativeTime < m_CheckTime) {
        return;
    }
    m_CumulativeTime = 0;
    if (!m_RankConfig || m_FighterLogicColletion == nullptr) {
        return;
    }
    // An empty outcome means that the battle goes on; otherwise the value says whether it was won.
    const std::optional<bool> outcome = BattleConditions::ShipBattleOutcome(
        m_RankConfig->iVictoryCondition, m_RankConfig->iDefeatCondition, *m_FighterLogicColletion, *m_AirshipList);
    if (outcome) {
        BattleResult(*outcome);
    }
}

bool PVPBattleResultCtrl::TakeResult() {
    HOTFIX_HOOK(Method::TakeResult, bool, this);
    return m_resultState.Take();
}

void PVPBattleResultCtrl::BattleResult(bool isWin) {
    HOTFIX_HOOK(Method::BattleResult, void, this, isWin);
    if (!TakeResult()) {
        return;
    }
    Mgr().PauseBattle();
    ResultScreens::CloseShipView();
    Mgr().SendAllShipDurability();
    ReportByType(isWin);
}

void PVPBattleResultCtrl::ReportByType(bool isWin) {
    HOTFIX_HOOK(Method::ReportByType, void, this, isWin);
    // The arena report needs no battle data, so it comes before the null check. For Friend the
    // GalaxyBattleType decides: 1, for example, sends the galaxy result. Other types and values
    // send no report, though the battle is already paused and the durability sent.
    if (m_PVPBattleType == EPVPBattleType::PVP) {
        ResultReports::SendArenaResult(isWin);
        return;
    }
    const BattleData* battleData = Mgr().BattleData();
    if (m_PVPBattleType != EPVPBattleType::Friend || battleData == nullptr) {
        return;
    }
    switch (battleData->GalaxyBattleType) {
        case 0: ResultReports::SendFriendResult(isWin); break;
        case 1: ResultReports::SendGalaxyBattleResult(isWin, *battleData); break;
        case 2: ResultReports::SendStarPortResult(isWin); break;
        case 3: ResultReports::SendPlanetResult(isWin, "--玩家---请求攻击星球结算结果"); break;
        default: break;
    }
}

void PVPBattleResultCtrl::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    // Dispose leaves the battle type and the latch as they are, so PVPBattleType and ResultState
    // still answer afterwards; FastFightPVPResultCtrl reads the type after disposing the battle.
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::AirShipPVPBattleEnd,
                                                ENGINE_DELEGATE(this, &PVPBattleResultCtrl::BattleResult));
    m_AirshipList.reset();
    m_FighterLogicColletion = nullptr;
    m_RankConfig.reset();
}

void FastFightPVPResultCtrl::BattleResult(bool isWin) {
    HOTFIX_HOOK(methods::FastFightPVPResultCtrl::BattleResult, void, this, isWin);
    if (!TakeResult()) {
        return;
    }
    // DisposeBattle can drop the mode's pointer to this controller while the method still runs.
    // shared_from_this needs an object already owned by a shared_ptr, which is why the modes
    // create it with make_shared.
    const std::shared_ptr<PVPBattleResultCtrl> keepAlive = shared_from_this();
    // The disposal below lets the field drop its battle data; the report still reads it.
    const std::shared_ptr<BattleData> battleData = Mgr().CurBattleField().BattleDataPtr();
    Mgr().PauseBattle();
    Mgr().DisposeBattle(false);
    if (!ResultScreens::OpenFastFightResult()) {
        Mgr().SendAllShipDurability();
        // With no battle data the -1 fails both galaxy comparisons, so *battleData below is
        // reached only with a valid pointer.
        const int32_t galaxyType = battleData ? battleData->GalaxyBattleType : -1;
        // Only galaxy types 0 and 1 have a report here; a Friend fight of another type sends just
        // the durability.
        if (PVPBattleType() == EPVPBattleType::Friend && galaxyType == 1) {
            ResultReports::SendGalaxyBattleResult(isWin, *battleData);
            ResultScreens::CloseFastFightMain();
        } else if (PVPBattleType() == EPVPBattleType::Friend && galaxyType == 0) {
            ResultReports::SendFriendResult(isWin);
        } else if (PVPBattleType() == EPVPBattleType::PVP) {
            ResultReports::SendArenaResult(isWin);
        }
    }
    Mgr().backFightLogic().SetBackData(nullptr);
}

void ReplayPVPResultCtrl::BattleResult(bool isWin) {
    HOTFIX_HOOK(methods::ReplayPVPResultCtrl::BattleResult, void, this, isWin);
    // Uses the same latch as the other kinds, so the inherited Update keeps the replay paused from
    // here on.
    if (!TakeResult()) {
        return;
    }
    Mgr().PauseBattle();
    ResultScreens::OpenReplayResult();
}

}  // namespace game
