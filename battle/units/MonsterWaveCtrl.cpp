/*
 * Flies a battle along one level and starts its rounds by distance. Init loads the level row,
 * builds the rounds and then the lengths; Update turns time into distance and passes it to the
 * progress report, the broadcast and the rounds, in that order. m_curLength counts from the start
 * of the chapter, while round start positions count from the start of the level, so the length of
 * the earlier levels is subtracted before they are compared. A null LevelDataConfig means no level
 * or a disposed battle, and the steps test it for that reason. Rounds come from the object pool
 * and are held here until ReleaseRounds.
 */
#include "battle/units/MonsterWaveCtrl.h"

#include <algorithm>
#include <exception>
#include <string>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleGuideMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/units/BattleLogicServer.h"
#include "battle/units/RoundLogic.h"
#include "battle/units/WaveMethodNumbers.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "network/LogicServerProxy.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "protocol/messages/chapter.pb.h"

namespace game {

namespace {

using Method = methods::MonsterWaveCtrl;

// The barrier type of the main-line levels, which keep a mileage between battles.
constexpr int32_t kMileageBarrierType = 4;
// A new progress report once more than this much battle time has passed (ms).
constexpr int32_t kSyncInterval = 500;

}  // namespace

// ReleaseRounds empties the list, so a round already given back to the pool is not deleted here.
MonsterWaveCtrl::~MonsterWaveCtrl() {
    for (RoundLogic* round : m_RoundLogics) {
        delete round;
    }
}

// The registry is stored before the row lookup, so SpawnMonster still forwards to it when the
// level has no row.
void MonsterWaveCtrl::Init(int32_t dungeonId, FighterLogicColletion& fighterLogicColletion) {
    HOTFIX_HOOK(Method::Init, void, this, dungeonId, &fighterLogicColletion);
    m_dungeonId = dungeonId;
    m_FighterLogicColletion = &fighterLogicColletion;
    RoundIndex = 0;
    LevelDataConfig = CSV::CSVLevelDataConfig::Get(dungeonId);
    if (!LevelDataConfig) {
        Log::err(fmt::format("{0} has no row {1}; the battle spawns no monsters", CSV::CSVLevelDataConfig::TypeName(),
                             dungeonId));
        return;
    }
    InitRoundLogics();
    InitLength();
}

bool MonsterWaveCtrl::KeepsMileage() const {
    HOTFIX_HOOK(Method::KeepsMileage, bool, const_cast<MonsterWaveCtrl*>(this));
    return LevelDataConfig && LevelDataConfig->iBarrierType == kMileageBarrierType;
}

std::vector<CSV::CSVRoundConfig::Ptr> MonsterWaveCtrl::LevelRoundRows() const {
    HOTFIX_HOOK(Method::LevelRoundRows, std::vector<CSV::CSVRoundConfig::Ptr>, const_cast<MonsterWaveCtrl*>(this));
    std::vector<CSV::CSVRoundConfig::Ptr> rows;
    if (!LevelDataConfig || !LevelDataConfig->iListRoundID) {
        return rows;
    }
    for (int32_t roundId : *LevelDataConfig->iListRoundID) {
        if (CSV::CSVRoundConfig::Ptr row = CSV::CSVRoundConfig::Get(roundId)) {
            rows.push_back(std::move(row));
        } else {
            Log::err("关卡回合不存在回合id为" + std::to_string(roundId) + "   关卡id为" +
                     std::to_string(LevelDataConfig->iBarrierID));
        }
    }
    return rows;
}

void MonsterWaveCtrl::InitRoundLogics() {
    HOTFIX_HOOK(Method::InitRoundLogics, void, this);
    // With a kept mileage of 300 and rounds starting at 100, 300 and 500, only the last two are
    // built. Other levels compare with 0.
    const int32_t mileAge = KeepsMileage() ? AirShipBattleMgr::Instance().MileAge() : 0;
    const std::vector<CSV::CSVRoundConfig::Ptr> rows = LevelRoundRows();
    for (const CSV::CSVRoundConfig::Ptr& row : rows) {
        if (row->iMonAppearanceStartPos >= mileAge) {
            AddRound(row);
        }
    }
    // Every round starts before the kept mileage: the level is flown again from its rounds.
    if (m_RoundLogics.empty()) {
        for (const CSV::CSVRoundConfig::Ptr& row : rows) {
            AddRound(row);
        }
    }
    OrderRounds();
}

void MonsterWaveCtrl::AddRound(const CSV::CSVRoundConfig::Ptr& row) {
    HOTFIX_HOOK(methods::MonsterWaveCtrlSteps::AddRound, void, this, row.get());
    auto* round = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<RoundLogic>();
    // The round gets this controller as its second argument, so it must not be used after the
    // controller is gone.
    round->Init(row, this);
    m_RoundLogics.push_back(round);
}

void MonsterWaveCtrl::OrderRounds() {
    HOTFIX_HOOK(methods::MonsterWaveCtrlSteps::OrderRounds, void, this);
    m_RoundLogic = m_RoundLogics.empty() ? nullptr : m_RoundLogics.front();
    // GetCurRoundStartMile stops at the first round not yet passed and so relies on this order.
    // The current round was taken before the sort: rows listed with starts 500 and 100 leave the
    // one at 500 current until a round starts.
    std::stable_sort(m_RoundLogics.begin(), m_RoundLogics.end(), [](const RoundLogic* a, const RoundLogic* b) {
        return a->RoundConfig()->iMonAppearanceStartPos < b->RoundConfig()->iMonAppearanceStartPos;
    });
}

// Example: a chapter has levels of order 1, 2 and 3 with lengths 100, 200 and 300, the third a
// boss level. For level 2 with a kept mileage of 50, the earlier levels give 100, so m_curLength
// is 150 and m_levelMaxLength 300. m_chapterMaxLength is also 300, because boss levels are left
// out of it, though they do count among the earlier levels.
void MonsterWaveCtrl::InitLength() {
    HOTFIX_HOOK(Method::InitLength, void, this);
    if (!LevelDataConfig) {
        return;
    }
    m_chapterMaxLength = 0.0f;
    m_curLength = KeepsMileage() ? static_cast<float>(AirShipBattleMgr::Instance().MileAge()) : 0.0f;
    if (const CSV::CSVLevelDataConfig::ListPtr levels =
            CSV::CSVLevelDataConfig::GetLevelDatasByChapterId(LevelDataConfig->iChapterID)) {
        for (const CSV::CSVLevelDataConfig::Ptr& level : *levels) {
            if (level->iOrderID < LevelDataConfig->iOrderID) {
                m_CurLevelConfigLenghthTotal += level->iLength;
            }
            if (level->iIsBoss == 0) {
                m_chapterMaxLength += static_cast<float>(level->iLength);
            }
        }
    }
    m_curLength += static_cast<float>(m_CurLevelConfigLenghthTotal);
    m_levelMaxLength = static_cast<float>(m_CurLevelConfigLenghthTotal + LevelDataConfig->iLength);
    // Must come after m_curLength is final, since the search starts from that distance.
    m_CSVCicConfigInfo = NextCicConfig();
}

// A failure leaves an empty config. CheckCicBroadcast then returns before it would search again,
// so the error is logged once and not on every step.
MonsterWaveCtrl::CicConfigInfo MonsterWaveCtrl::NextCicConfig() const {
    HOTFIX_HOOK(Method::NextCicConfig, CicConfigInfo, const_cast<MonsterWaveCtrl*>(this));
    try {
        auto [config, threshold] = CSV::CSVCicConfig::GetConfigIdByType4(m_dungeonId, m_curLength);
        return {std::move(config), threshold};
    } catch (const std::exception& error) {
        Log::err(fmt::format("{0}: the distance broadcasts of level {1} stop: {2}", CSV::CSVCicConfig::TypeName(),
                             m_dungeonId, error.what()));
        return {};
    }
}

void MonsterWaveCtrl::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    m_BattleDurTime += deltaTime;
    if (!LevelDataConfig) {
        return;
    }
    // The division is done in float; in integers a step under 1000 ms would add nothing. 50 ms at
    // fPrefabLength 10 adds 0.5, and the distance stops at the end of the level.
    m_curLength = std::min(m_curLength + static_cast<float>(deltaTime) / 1000.0f * LevelDataConfig->fPrefabLength,
                           m_levelMaxLength);
    CheckSyncLevelPercentage();
    CheckCicBroadcast();
    UpdateRounds(deltaTime, m_curLength - static_cast<float>(m_CurLevelConfigLenghthTotal));
}

void MonsterWaveCtrl::UpdateRounds(int32_t deltaTime, float curLevelLength) {
    HOTFIX_HOOK(Method::UpdateRounds, void, this, deltaTime, curLevelLength);
    // By index: a handler of the round start may dispose the battle and empty the list.
    for (std::size_t i = 0; i < m_RoundLogics.size(); ++i) {
        RoundLogic* round = m_RoundLogics[i];
        CheckStartRound(*round, curLevelLength);
        // After a dispose the list is empty and the round is back in the pool, so it must not be
        // stepped. Otherwise a round started just now gets its first Update in the same step.
        if (i < m_RoundLogics.size() && m_RoundLogics[i] == round) {
            round->Update(deltaTime);
        }
    }
}

void MonsterWaveCtrl::CheckSyncLevelPercentage() {
    HOTFIX_HOOK(Method::CheckSyncLevelPercentage, void, this);
    const bool isBattleGuide = BattleGuideMgr::Instance().IsBattleGuide;
    // A guide battle reports on any level; other battles only on a mileage level that is not a
    // boss level.
    if (!isBattleGuide && (!KeepsMileage() || LevelDataConfig->iIsBoss == 1)) {
        return;
    }
    // Asked last, because a positive answer already marks the report as sent.
    if (!TakeSyncTurn()) {
        return;
    }
    // A fraction of the chapter and not a percentage: 150 of 300 gives 0.5.
    m_LastSyncPct = m_curLength / m_chapterMaxLength;
    Gameplay::CSCalLuaEventCenter::Instance().CallOnLevelPercentageChanged(m_LastSyncPct);
    if (isBattleGuide) {
        GameEventCenter::Instance().Post(GameEventID::LevelProgressChanged, m_curLength, m_chapterMaxLength);
    }
}

bool MonsterWaveCtrl::TakeSyncTurn() {
    HOTFIX_HOOK(methods::MonsterWaveCtrlSteps::TakeSyncTurn, bool, this);
    // A last time of 0 stands for no report yet. With steps of 50 ms, a report at 50 is followed
    // by one at 600, because 550 is exactly 500 later and not yet due.
    if (m_LastSyncTime > 0 && m_BattleDurTime - m_LastSyncTime <= kSyncInterval) {
        return false;
    }
    m_LastSyncTime = m_BattleDurTime;
    return true;
}

void MonsterWaveCtrl::CheckCicBroadcast() {
    HOTFIX_HOOK(Method::CheckCicBroadcast, void, this);
    if (AirShipBattleMgr::Instance().BattleType() != EBattleType::PVE || !m_CSVCicConfigInfo.config ||
        m_curLength < m_CSVCicConfigInfo.threshold) {
        return;
    }
    LuaScriptManager::Instance().SendCicConfigId2Lua(m_CSVCicConfigInfo.config->iID, 0);
    // At most one broadcast goes out per step; if the next threshold is already reached, it waits
    // for the following step.
    m_CSVCicConfigInfo = NextCicConfig();
}

void MonsterWaveCtrl::CheckStartRound(RoundLogic& round, float curLevelLength) {
    HOTFIX_HOOK(Method::CheckStartRound, void, this, &round, curLevelLength);
    if (round.RoundEnable() || curLevelLength < static_cast<float>(round.RoundConfig()->iMonAppearanceStartPos)) {
        return;
    }
    // The current round and RoundIndex are set before the post, so handlers of RoundStart that ask
    // for them get the new round.
    m_RoundLogic = &round;
    round.SetRoundStart();
    RoundIndex = round.RoundConfig()->iRoundNum;
    GameEventCenter::Instance().Post(GameEventID::RoundStart, round.RoundConfig()->iRoundID);
    if (!LevelDataConfig) {
        return;  // the battle was disposed by a handler of the round start
    }
    pb::C2SNotifyChapterMileAge notice;
    // The message's chapter id carries the level's iBarrierID, not iChapterID.
    notice.SetChapterId(LevelDataConfig->iBarrierID);
    notice.SetMileAge(GetCurRoundStartMile());
    // Without a proxy the notice is dropped and the battle goes on.
    if (LogicServerProxy* proxy = BattleLogicServer::Proxy()) {
        proxy->C2SNotifyChapterMileAge(notice);
    }
}

int32_t MonsterWaveCtrl::GetCurRoundStartMile() {
    HOTFIX_HOOK(Method::GetCurRoundStartMile, int32_t, this);
    if (!KeepsMileage()) {
        return 0;
    }
    const int32_t mileAge = AirShipBattleMgr::Instance().MileAge();
    int32_t passedRoundId = 0;
    // Stops at the first round that has not started or still has monsters, so a later cleared
    // round does not count while an earlier one is unfinished.
    for (const RoundLogic* round : m_RoundLogics) {
        if (!round->RoundEnable() || m_FighterLogicColletion == nullptr ||
            m_FighterLogicColletion->CheckRoundMonsterExist(round->RoundConfig()->iRoundID)) {
            break;
        }
        passedRoundId = round->RoundConfig()->iRoundID;
    }
    int32_t respawnPos = 0;
    bool mileAgeIsRespawnPos = false;
    // Searches all rows of the level, including those InitRoundLogics left out for lying before
    // the kept mileage.
    for (const CSV::CSVRoundConfig::Ptr& row : LevelRoundRows()) {
        if (row->iRoundID == passedRoundId) {
            respawnPos = row->iGameRespawnStartPos;
        }
        if (row->iGameRespawnStartPos == mileAge) {
            mileAgeIsRespawnPos = true;
        }
    }
    // Example with a kept mileage of 300: a passed round with respawn position 500 gives 500. One
    // with 200 gives 300 if some row respawns at 300, otherwise 200. If no row has the passed id,
    // respawnPos is 0 and the same choice applies, so a resumed battle can keep its checkpoint.
    return respawnPos >= mileAge || !mileAgeIsRespawnPos ? respawnPos : mileAge;
}

bool MonsterWaveCtrl::IsAllMonstersSpawnOver() const {
    HOTFIX_HOOK(Method::IsAllMonstersSpawnOver, bool, const_cast<MonsterWaveCtrl*>(this));
    return std::all_of(m_RoundLogics.begin(), m_RoundLogics.end(),
                       [](const RoundLogic* round) { return round->IsSpawnMonsterOver(); });
}

// Counts the earlier levels of the chapter too: 149.9 gives 149.
int32_t MonsterWaveCtrl::GetCurMile() const {
    HOTFIX_HOOK(Method::GetCurMile, int32_t, const_cast<MonsterWaveCtrl*>(this));
    return engine::Mathf::FloorToInt(m_curLength);
}

uint32_t MonsterWaveCtrl::SpawnMonster(int32_t monsterAttrScaleID, int32_t monFormID, int32_t roundID,
                                       engine::Vector2 bornPos, engine::Vector2 monDir) {
    HOTFIX_HOOK(Method::SpawnMonster, uint32_t, this, monsterAttrScaleID, monFormID, roundID, bornPos, monDir);
    // The registry is null before Init and after Dispose.
    if (m_FighterLogicColletion == nullptr) {
        return 0;
    }
    return m_FighterLogicColletion->SpawnMonster(monsterAttrScaleID, monFormID, roundID, bornPos, monDir);
}

int32_t MonsterWaveCtrl::RoundId() const {
    HOTFIX_HOOK(Method::RoundId, int32_t, const_cast<MonsterWaveCtrl*>(this));
    return m_RoundLogic != nullptr && m_RoundLogic->RoundConfig() ? m_RoundLogic->RoundConfig()->iRoundID : 0;
}

// LevelDataConfig is cleared so that a CheckStartRound still running stops after its post, and
// later Updates only count time. The distance flown is kept, so GetCurMile still answers.
void MonsterWaveCtrl::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    m_BattleDurTime = 0;
    LevelDataConfig = nullptr;
    m_FighterLogicColletion = nullptr;
    m_RoundLogic = nullptr;
    m_CSVCicConfigInfo = {};
    ReleaseRounds();
}

void MonsterWaveCtrl::ReleaseRounds() {
    HOTFIX_HOOK(Method::ReleaseRounds, void, this);
    std::vector<RoundLogic*> rounds;
    // The member list is emptied before the first round is despawned, so code that reads it
    // meanwhile finds no round already returned to the pool.
    rounds.swap(m_RoundLogics);
    for (RoundLogic* round : rounds) {
        BrennoAsset::ObjectPoolManager::Instance().DespawnClass(round);
    }
}

}  // namespace game
