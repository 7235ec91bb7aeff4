/*
 * Turns the state of the waves and the fighters into one battle result. Init borrows the wave
 * controller and the fighter collection and subscribes to the two events; Dispose undoes both and
 * comes last. In between, BossDead, EventCompletion and PassVirtualWave only store a time or a
 * flag, which the periodic test in Update reads later through CheckDefeat and CheckVictory. Those
 * tests and the end event both arrive at BattleResult, whose latch lets the first caller through
 * to pause the battle and send the request.
 */
#include "battle/units/PVEBattleResultCtrl.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/IEntityCtrlCenter.h"
#include "battle/units/BattleConditions.h"
#include "battle/units/ModeMethodNumbers.h"
#include "battle/units/MonsterWaveCtrl.h"
#include "battle/units/ResultServers.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/lua/LuaScriptManager.h"
#include "network/LogicServerProxy.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::PVEBattleResultCtrl;

// Levels with this iBarrierType do not send the ships' durability with the result; those among
// them with iIsBoss 0 report a starting mileage instead.
constexpr int32_t kMileageBarrierType = 4;
// EBattleVictoryType
constexpr int32_t kKillAllMonster = 1;
constexpr int32_t kKillAllBoss = 2;
// A value of iVictoryCondition outside these three codes never wins: CheckVictory logs it and
// returns false.
constexpr int32_t kEventCompletion = 5;
// The reasons of a lost battle: left by the back button, or lost in the fight.
constexpr int32_t kReasonClickBack = 1;
constexpr int32_t kReasonDefeat = 3;

AirShipBattleMgr& Mgr() { return AirShipBattleMgr::Instance(); }

}  // namespace

void PVEBattleResultCtrl::Init(MonsterWaveCtrl& monsterWaveCtrl, FighterLogicColletion& fighterLogicColletion) {
    HOTFIX_HOOK(Method::Init, void, this, &monsterWaveCtrl, &fighterLogicColletion);
    m_AirshipList = TakePooled<ListRecycle<IFighter*>>();
    m_LevelDataConfig = CSV::CSVLevelDataConfig::Get(Mgr().DungeonID());
    // Without the row Update stops before its tests, so neither code is read. BattleResult copes
    // with the null row and handles the level as one that is not of the mileage type.
    if (!m_LevelDataConfig) {
        engine::Debug::LogErrorFormat(
            "PVEBattleResultCtrl: CSVLevelDataConfig has no row {0}; the battle ends only by its end event",
            Mgr().DungeonID());
    }
    m_MonsterWaveCtrl = &monsterWaveCtrl;
    m_FighterLogicColletion = &fighterLogicColletion;
    m_passVirtureWave = false;
    // The event's arguments go straight into BattleResult, past both tests. Dispose must
    // unregister the same two pairs of event and method.
    GameEventCenter::Instance().RegisterEvent(GameEventID::AirShipPVEBattleEnd,
                                              ENGINE_DELEGATE(this, &PVEBattleResultCtrl::BattleResult));
    GameEventCenter::Instance().RegisterEvent(GameEventID::BossDead,
                                              ENGINE_DELEGATE(this, &PVEBattleResultCtrl::BossDead));
}

void PVEBattleResultCtrl::Update(int32_t ms) {
    HOTFIX_HOOK(Method::Update, void, this, ms);
    m_CumulativeTime += ms;
    // Counted down on each step, not only on a test, and before the test of the same step. The
    // last subtraction may take it below zero, so CheckVictory compares with <= 0.
    if (m_BossDeadTime > 0) {
        m_BossDeadTime -= ms;
    }
    if (m_CumulativeTime < m_CkeckTime) {
        return;
    }
    // The excess over the interval is dropped, not carried over: with steps of 33 ms the test runs
    // on the 16th step, at 528 ms, and the next count starts from 0, not from 28.
    m_CumulativeTime = 0;
    if (!m_LevelDataConfig || m_FighterLogicColletion == nullptr || m_MonsterWaveCtrl == nullptr) {
        return;
    }
    // Defeat goes first and returns, so when both conditions hold in the same test the battle is
    // lost.
    if (CheckDefeat()) {
        BattleResult(false, false);
        return;
    }
    if (CheckVictory()) {
        BattleResult(true, false);
    }
}

bool PVEBattleResultCtrl::CheckDefeat() {
    HOTFIX_HOOK(Method::CheckDefeat, bool, this);
    // Needs both: a pass noted while an ordinary wave runs does not lose the battle by itself.
    // This comes before the level's defeat code, which is then not read.
    if (m_passVirtureWave && m_MonsterWaveCtrl->virtualWave) {
        return true;
    }
    const int32_t code = m_LevelDataConfig->iDefeatCondition;
    const std::optional<bool> lost = BattleConditions::IsDefeat(code, *m_FighterLogicColletion, *m_AirshipList);
    // An empty optional means the code is unknown, which differs from a known code that does not
    // hold yet. The log repeats on each test, as nothing remembers that it was written.
    if (!lost) {
        engine::Debug::LogErrorFormat("未处理的类型!!!  将导致无法失败  battleFaildType : {0}", code);
    }
    return lost.value_or(false);
}

bool PVEBattleResultCtrl::CheckVictory() {
    HOTFIX_HOOK(Method::CheckVictory, bool, this);
    if (m_MonsterWaveCtrl->virtualWave) {
        return false;
    }
    const int32_t code = m_LevelDataConfig->iVictoryCondition;
    // The field can be empty between two waves, so the absence of monsters counts only once
    // spawning is over. A boss effect of 1200 ms that starts just after a test blocks the tests at
    // 500 and 1000 ms, with 700 and 200 left, and lets the one at 1500 ms win.
    const auto allKilled = [this] {
        return m_MonsterWaveCtrl->IsAllMonstersSpawnOver() && !m_FighterLogicColletion->IsMonsterExist() &&
               m_BossDeadTime <= 0;
    };
    switch (code) {
        case kKillAllMonster:
        case kKillAllBoss: return allKilled();
        case kEventCompletion: return m_EventCompletion;
        default:
            engine::Debug::LogErrorFormat("未处理的类型!!!  将导致无法胜利  battleVictoryType : {0}", code);
            return false;
    }
}

void PVEBattleResultCtrl::BossDead(int32_t monsterId) {
    HOTFIX_HOOK(Method::BossDead, void, this, monsterId);
    CSV::CSVMonsterConfig_N::Ptr monster = CSV::CSVMonsterConfig_N::Get(monsterId);
    if (monster && monster->iEffect_Die > 0 && monster->iEffect_time > 0) {
        // The longer wait wins: with 300 ms left, a second boss with 800 raises it to 800, while
        // with 1200 left it stays 1200. A leftover below zero is simply replaced.
        m_BossDeadTime = std::max(m_BossDeadTime, monster->iEffect_time);
    }
}

void PVEBattleResultCtrl::EventCompletion() {
    HOTFIX_HOOK(Method::EventCompletion, void, this);
    // Read only for victory code 5, at the next test. Nothing in this class clears the flag, so a
    // completion between two tests, or during a virtual wave, is kept.
    m_EventCompletion = true;
}

void PVEBattleResultCtrl::PassVirtualWave() {
    HOTFIX_HOOK(Method::PassVirtualWave, void, this);
    // Ends nothing at once: the next test during a virtual wave reports a defeat, and the request
    // carries this flag along with it.
    m_passVirtureWave = true;
}

void PVEBattleResultCtrl::BattleResult(bool isWin, bool isClickBack) {
    HOTFIX_HOOK(Method::BattleResult, void, this, isWin, isClickBack);
    // Taken before any side effect, so a second end neither pauses nor sends again.
    if (!m_resultState.Take()) {
        return;
    }
    SendRewardPos();
    Mgr().PauseBattle();
    bool reportsMileage = false;
    if (m_LevelDataConfig && m_LevelDataConfig->iBarrierType == kMileageBarrierType) {
        // A mileage level with iIsBoss set sends neither durability nor a starting mileage: its
        // SetMileAge is 0.
        reportsMileage = m_LevelDataConfig->iIsBoss == 0;
    } else {
        Mgr().SendAllShipDurability();
    }
    pb::C2SNotifyBattleResult request;
    request.SetChapterId(Mgr().DungeonID());
    request.SetCompletePercent(50);
    request.SetStickTime(Mgr().GetBattleDurTime());
    request.SetResult(isWin);
    CoinCtrl* coins = Mgr().GetCoinCtrl();
    request.SetGold(coins != nullptr ? coins->CurCoin() : 0);
    // The end event may find no wave controller; round and both mileages then stay unset and the
    // rest is still sent.
    if (m_MonsterWaveCtrl != nullptr) {
        request.SetRound(m_MonsterWaveCtrl->RoundIndex);
        request.SetMileAge(reportsMileage ? m_MonsterWaveCtrl->GetCurRoundStartMile() : 0);
        request.SetMaxMileAge(m_MonsterWaveCtrl->GetCurMile());
    }
    request.SetVirture(m_passVirtureWave);
    // A click on the back button gives reason 1 even if isWin is true, a loss in the fight gives
    // 3, and a plain win leaves the reason unset.
    if (!isWin || isClickBack) {
        request.SetReason(isClickBack ? kReasonClickBack : kReasonDefeat);
    }
    Log::d(fmt::format("battle result: chapter {0} {1} after {2} steps, {3} ms of battle time", request.chapterId(),
                       isWin ? "victory" : "defeat", Mgr().CurBattleField().LogicFrameCount(),
                       Mgr().GetBattleDurTime()));
    ResultServers::Send(ResultServers::Logic(), &LogicServerProxy::C2SNotifyBattleResult, request);
}

void PVEBattleResultCtrl::SendRewardPos() {
    HOTFIX_HOOK(Method::SendRewardPos, void, this);
    IBattleCameraCtrl* cameraCtrl = Mgr().GetBattleCameraCtrl();
    engine::Camera* camera = cameraCtrl != nullptr ? cameraCtrl->GetBattleCamera() : nullptr;
    IBattleFieldRender* render = Mgr().GetBattleFieldRender();
    IEntityCtrlCenter* view = render != nullptr ? render->EntityCtrlCenter() : nullptr;
    // Without a camera or a view the reward position is skipped, and BattleResult goes on to send
    // its request.
    if (camera == nullptr || view == nullptr) {
        return;
    }
    const engine::Vector2 pos = view->GetEndDieMonsterPos();
    const engine::Vector3 screen = camera->WorldToScreenPoint(engine::Vector3(pos.x, pos.y, 0.0f));
    LuaScriptManager::Instance().OnSetPVEBattleRewardPos(screen.x, screen.y);
}

void PVEBattleResultCtrl::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    // Both events go first, so neither finds the members half cleared. The latch is left alone:
    // ResultState keeps its answer after this call.
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::AirShipPVEBattleEnd,
                                                ENGINE_DELEGATE(this, &PVEBattleResultCtrl::BattleResult));
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::BossDead,
                                                ENGINE_DELEGATE(this, &PVEBattleResultCtrl::BossDead));
    m_AirshipList.reset();
    m_FighterLogicColletion = nullptr;
    m_MonsterWaveCtrl = nullptr;
    m_LevelDataConfig.reset();
}

}  // namespace game
