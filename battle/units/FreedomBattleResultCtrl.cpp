/*
 * Watches a freedom battle for its end and reports the outcome. Update runs the time limit first
 * and the ship conditions second; either one, or the FreedomBattleEnd event, leads to
 * BattleResult, where TakeResult stops a second report. Report then opens the settlement view and
 * picks the sender by sub type, while the fast fight and replay classes finish in their own way.
 * Init has to come before the first Update, and Dispose has to follow to take back the event
 * registration.
 */
#include "battle/units/FreedomBattleResultCtrl.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/units/BattleConditions.h"
#include "battle/units/DamageTestManager.h"
#include "battle/units/ModeMethodNumbers.h"
#include "battle/units/ResultReports.h"
#include "battle/units/ResultScreens.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::FreedomBattleResultCtrl;

AirShipBattleMgr& Mgr() { return AirShipBattleMgr::Instance(); }

// Type 10 is the damage test's, DamageTestManager::DAMAGE_TEST_BARRIER_TYPE.
bool IsTimeLimitedBarrier(int32_t barrierType) { return barrierType == 2 || barrierType == 9 || barrierType == 10; }

// The level that "NewAccountBattle" names (its first number); 0 when it names none.
int32_t NewAccountBattleLevel() {
    CSV::CSVGlobalParam::NumberList levels = CSV::CSVGlobalParam::GetNumberListByKey("NewAccountBattle");
    return levels && !levels->empty() ? static_cast<int32_t>(levels->front()) : 0;
}

}  // namespace

void FreedomBattleResultCtrl::Init(int32_t dungeonID, int32_t freeBattleId) {
    HOTFIX_HOOK(Method::Init, void, this, dungeonID, freeBattleId);
    m_AirShipList = TakePooled<ListRecycle<IFighter*>>();
    m_FighterLogicColletion = Mgr().GetFighterLogicCollection();
    CSV::CSVLevelDataConfig::Ptr level = CSV::CSVLevelDataConfig::Get(dungeonID);
    if (!level) {
        engine::Debug::LogErrorFormat("FreedomBattleResultCtrl: CSVLevelDataConfig has no row {0}", dungeonID);
    }
    // A positive id from the battle data wins; otherwise the level row supplies it. An id of 0 on
    // a level whose iFreeBattleId is 7 loads row 7.
    if (freeBattleId <= 0 && level) {
        freeBattleId = level->iFreeBattleId;
    }
    // Has to be set before CheckShowTime is called below, which reads it.
    m_ShowLeftTime = level && IsTimeLimitedBarrier(level->iBarrierType);
    m_FreedomBattleDungeonCfg = CSV::CSVFreedomBattleDungeon::Get(freeBattleId);
    if (!m_FreedomBattleDungeonCfg) {
        engine::Debug::LogErrorFormat(
            "FreedomBattleResultCtrl: CSVFreedomBattleDungeon has no row {0}; the battle ends only by time or its end "
            "event",
            freeBattleId);
    }
    m_DungeonTime = CheckShowTime() && level ? level->iTime : 0;
    // Dispose unregisters with the same object and method; the two calls have to stay in step.
    GameEventCenter::Instance().RegisterEvent(GameEventID::FreedomBattleEnd,
                                              ENGINE_DELEGATE(this, &FreedomBattleResultCtrl::BattleResult));
    m_resultState.Reset();
}

bool FreedomBattleResultCtrl::CheckShowTime() const {
    HOTFIX_HOOK(Method::CheckShowTime, bool, const_cast<FreedomBattleResultCtrl*>(this));
    const EFreedomSubType subType = Mgr().FreedomSubType();
    // These two sub types run the clock whatever the level's barrier type.
    if (subType == EFreedomSubType::UnionBoss || subType == EFreedomSubType::GalaxySunMonster) {
        return true;
    }
    return m_ShowLeftTime;
}

void FreedomBattleResultCtrl::Update(int32_t ms) {
    HOTFIX_HOOK(Method::Update, void, this, ms);
    // Once the result is out, a further step only pauses the battle again and checks nothing.
    if (m_resultState.Reported()) {
        Mgr().PauseBattle();
        return;
    }
    // True means the battle was just lost by time. The step has to stop there, since reporting may
    // already have disposed this controller.
    if (CheckShowTime() && CheckDungeonTime(ms)) {
        return;
    }
    m_CumulativeTime += ms;
    if (m_CumulativeTime < CHECK_TIME) {
        return;
    }
    // The remainder is dropped, not carried over: with an interval of 1000 and steps of 300, a
    // check would come every 1200 ms.
    m_CumulativeTime = 0;
    if (!m_FreedomBattleDungeonCfg || m_FighterLogicColletion == nullptr) {
        return;
    }
    const std::optional<bool> outcome = BattleConditions::ShipBattleOutcome(
        m_FreedomBattleDungeonCfg->iVictoryCondition, m_FreedomBattleDungeonCfg->iDefeatCondition,
        *m_FighterLogicColletion, *m_AirShipList);
    // An empty outcome means neither side has met its condition, and the battle goes on.
    if (outcome) {
        BattleResult(*outcome);
    }
}

bool FreedomBattleResultCtrl::CheckDungeonTime(int32_t ms) {
    HOTFIX_HOOK(Method::CheckDungeonTime, bool, this, ms);
    m_DungeonIntervalTime += ms;
    if (m_DungeonIntervalTime < DUNGEON_TIME_INTERVAL) {
        return false;
    }
    m_DungeonIntervalTime = 0;
    // Runs before the post, so the damage rate is already updated when DungeonTime goes out.
    CountDps();
    // The limit is compared with the manager's battle time, not with the interval counter, so
    // remainders dropped above do not add up. A limit is noticed at the first interval tick at or
    // after it.
    const int32_t battleTime = Mgr().GetBattleDurTime();
    GameEventCenter::Instance().Post(GameEventID::DungeonTime, battleTime, m_DungeonTime);
    // A level without a time limit is never lost by time.
    if (m_DungeonTime > 0 && battleTime >= m_DungeonTime) {
        BattleResult(false);
        return true;
    }
    return false;
}

// Counts the ticks since the player first did damage, with -1 meaning none yet. If damage is first
// seen on tick 5, that tick sets 0, tick 6 passes 1 and tick 7 passes 2, so idle time before the
// first hit does not lower the rate.
void FreedomBattleResultCtrl::CountDps() {
    HOTFIX_HOOK(Method::CountDps, void, this);
    // The cast gives null both for a missing controller and for one of another kind; either way
    // nothing is counted.
    auto* statistics = dynamic_cast<PlayerFightDataCtrl*>(Mgr().GetPlayerFightDataCtrl());
    PlayerFightInfo* player = statistics != nullptr ? statistics->GetPlayer() : nullptr;
    if (player == nullptr) {
        return;
    }
    if (m_DpsTimeCount == -1) {
        if (player->damageValue > 0) {
            m_DpsTimeCount = 0;
        }
        return;
    }
    m_DpsTimeCount += 1;
    player->SetDamageDps(m_DpsTimeCount);
}

bool FreedomBattleResultCtrl::TakeResult() {
    HOTFIX_HOOK(Method::TakeResult, bool, this);
    return m_resultState.Take();
}

void FreedomBattleResultCtrl::BattleResult(bool isWin) {
    HOTFIX_HOOK(Method::BattleResult, void, this, isWin);
    // The event and the time limit can both arrive for one battle; whoever comes second leaves
    // here without side effects.
    if (!TakeResult()) {
        return;
    }
    // The damage test's report disposes the battle, and with it this controller's owner.
    const std::shared_ptr<FreedomBattleResultCtrl> keepAlive = shared_from_this();
    Mgr().PauseBattle();
    Mgr().SendAllShipDurability();
    // The story may end after the battle is gone: the report keeps what it reads.
    const std::shared_ptr<BattleData> battleData = Mgr().CurBattleField().BattleDataPtr();
    // Read now and handed on, because a report delayed by the story may run when the manager no
    // longer holds this battle.
    const EFreedomSubType subType = Mgr().FreedomSubType();
    const int32_t newAccountLevel = NewAccountBattleLevel();
    // A level of 0 means the parameter names none, so the report is sent directly with the real
    // outcome.
    if (newAccountLevel == 0 || Mgr().DungeonID() != newAccountLevel) {
        Report(isWin, battleData, subType);
        return;
    }
    auto& luaEvents = Gameplay::CSCalLuaEventCenter::Instance();
    // Without a plot player assigned, the report runs at once rather than never.
    if (!luaEvents.onPlayPlot) {
        // On the level that the parameter names, the report says win even if the battle was lost;
        // the delayed report below does the same.
        Report(true, battleData, subType);
        return;
    }
    // The callback owns the controller and the battle data, so both stay alive until the story
    // lets go of it, even after Dispose.
    luaEvents.CallOnPlayPlot(
        [self = shared_from_this(), battleData, subType] { self->Report(true, battleData, subType); });
}

void FreedomBattleResultCtrl::Report(bool isWin, const std::shared_ptr<BattleData>& battleData,
                                     EFreedomSubType subType) {
    HOTFIX_HOOK(Method::Report, void, this, isWin, battleData, subType);
    ResultScreens::CloseShipView();
    LuaScriptManager::Instance().OpenArenaSettlementView(isWin);
    // The views above open even without data; only the sending is skipped.
    if (!battleData) {
        engine::Debug::LogError("FreedomBattleResultCtrl: no battle data; the result is not sent");
        return;
    }
    const BattleData& data = *battleData;
    // Fetched again instead of using the member, which Dispose sets to null and a delayed report
    // may find cleared.
    FighterLogicColletion* registry = Mgr().GetFighterLogicCollection();
    // There is no default: a sub type outside these cases sends nothing.
    switch (subType) {
        case EFreedomSubType::Normal: ResultReports::SendNormalFreedomResult(isWin, data); break;
        // This report takes no win flag, so running out of time is not passed on as a defeat here.
        case EFreedomSubType::UnionBoss: ResultReports::SendUnionBossResult(data, registry); break;
        case EFreedomSubType::Galaxy: ResultReports::SendStarPortResult(isWin); break;
        case EFreedomSubType::Entrust: ResultReports::SendEntrustResult(isWin); break;
        case EFreedomSubType::MultiPlayer: ResultReports::SendMultiPlayerResult(isWin, data); break;
        case EFreedomSubType::GensGalaxyPort: ResultReports::SendGensGalaxyPortResult(isWin, data, registry); break;
        // Disposes the running battle from inside this call, so no member should be used after it.
        case EFreedomSubType::DamageTest: DamageTestManager::Instance().DisposeBattle(); break;
        case EFreedomSubType::GalaxyNPC: ResultReports::SendGalaxyNPCResult(isWin); break;
        case EFreedomSubType::GalaxyPlanet: ResultReports::SendPlanetResult(isWin, "-----请求攻击星球结算结果"); break;
        case EFreedomSubType::GalaxyMine: ResultReports::SendGalaxyMineResult(isWin); break;
        case EFreedomSubType::GalaxySunMonster: ResultReports::SendGalaxySunMonsterResult(isWin, data, registry); break;
    }
}

void FreedomBattleResultCtrl::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::FreedomBattleEnd,
                                                ENGINE_DELEGATE(this, &FreedomBattleResultCtrl::BattleResult));
    m_AirShipList.reset();
    // With the registry and the row gone, a late Update stops before the ship conditions.
    m_FighterLogicColletion = nullptr;
    m_FreedomBattleDungeonCfg.reset();
    m_CumulativeTime = 0;
    // Back to waiting for the first damage.
    m_DpsTimeCount = -1;
}

// Sends results itself only if the fast fight screen does not open, and then a win or loss only
// for a galaxy mine. The sends come before DisposeBattle because they read the sub type and the
// ships of the current battle.
void FastFightFreedomResultCtrl::BattleResult(bool isWin) {
    HOTFIX_HOOK(methods::FastFightFreedomResultCtrl::BattleResult, void, this, isWin);
    if (!TakeResult()) {
        return;
    }
    // DisposeBattle below may release the owner's hold on this controller while the method is
    // still running.
    const std::shared_ptr<FreedomBattleResultCtrl> keepAlive = shared_from_this();
    if (!ResultScreens::OpenFastFightResult()) {
        Mgr().SendAllShipDurability();
        if (Mgr().FreedomSubType() == EFreedomSubType::GalaxyMine) {
            ResultReports::SendGalaxyMineResult(isWin);
        }
    }
    Mgr().PauseBattle();
    Mgr().DisposeBattle(false);
    Mgr().backFightLogic().SetBackData(nullptr);
}

// Sends no result and does not dispose the battle; it stays paused behind the replay screen.
void ReplayFreeResultCtrl::BattleResult(bool isWin) {
    HOTFIX_HOOK(methods::ReplayFreeResultCtrl::BattleResult, void, this, isWin);
    if (!TakeResult()) {
        return;
    }
    Mgr().PauseBattle();
    ResultScreens::OpenReplayResult();
}

}  // namespace game
