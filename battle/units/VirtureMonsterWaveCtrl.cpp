/*
 * Flies a virtual length through one level again and again while the progress shown stays the
 * value worked out at the start. Init first fixes that progress from the dungeon's own row, then
 * picks the level to replay, builds its rounds and sets its start and end lengths. Update moves
 * the virtual length on and hands UpdateRounds the distance from the level's start, by which
 * rounds are started. When the field is empty and the rounds are spent, the length and the rounds
 * go back to their beginning.
 */
#include "battle/units/VirtureMonsterWaveCtrl.h"

#include <algorithm>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/units/ModeMethodNumbers.h"
#include "battle/units/RoundLogic.h"
#include "config/tables/CSVRoundConfig.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::VirtureMonsterWaveCtrl;

constexpr int32_t kMileageBarrierType = 4;

// The summed length of the chapter's levels before `level` (by order).
int32_t LengthBefore(const CSV::CSVLevelDataConfig& level) {
    // With orders 1, 2 and 3 of lengths 100, 150 and 200, order 3 gives 250 and order 1 gives 0. A
    // chapter without a list gives 0 too.
    int32_t before = 0;
    if (const CSV::CSVLevelDataConfig::ListPtr levels =
            CSV::CSVLevelDataConfig::GetLevelDatasByChapterId(level.iChapterID)) {
        for (const CSV::CSVLevelDataConfig::Ptr& other : *levels) {
            if (other->iOrderID < level.iOrderID) {
                before += other->iLength;
            }
        }
    }
    return before;
}

}  // namespace

void VirtureMonsterWaveCtrl::Init(int32_t dungeonId, FighterLogicColletion& fighterLogicColletion) {
    HOTFIX_HOOK(Method::Init, void, this, dungeonId, &fighterLogicColletion);
    // Works from dungeonId and not from LevelDataConfig, which below becomes the level that is
    // replayed.
    InitRealLength(dungeonId);
    virtualWave = true;
    m_dungeonId = dungeonId;
    LevelDataConfig = CSV::CSVLevelDataConfig::GetLastLevelCfg(dungeonId);
    if (!LevelDataConfig) {
        LevelDataConfig = CSV::CSVLevelDataConfig::Get(dungeonId);
        m_IsTheCurrentLevel = true;
    }
    m_FighterLogicColletion = &fighterLogicColletion;
    if (!LevelDataConfig) {
        engine::Debug::LogErrorFormat("VirtureMonsterWaveCtrl: CSVLevelDataConfig has no row {0}; nothing is replayed",
                                      dungeonId);
        // No rounds or lengths are set up here; Update still reports the progress and then stops
        // at its own check for the row.
        return;
    }
    InitRoundLogics();
    InitLength();
    m_virturecurLength = m_curLength;
}

void VirtureMonsterWaveCtrl::InitRealLength(int32_t dungeonId) {
    HOTFIX_HOOK(Method::InitRealLength, void, this, dungeonId);
    CSV::CSVLevelDataConfig::Ptr level = CSV::CSVLevelDataConfig::Get(dungeonId);
    if (!level) {
        return;
    }
    // The kept mileage counts only for a level of barrier type 4; any other level's progress is
    // just the length of the levels before it.
    const int32_t mileAge = level->iBarrierType == kMileageBarrierType ? AirShipBattleMgr::Instance().MileAge() : 0;
    int32_t total = 0;
    if (const CSV::CSVLevelDataConfig::ListPtr levels =
            CSV::CSVLevelDataConfig::GetLevelDatasByChapterId(level->iChapterID)) {
        for (const CSV::CSVLevelDataConfig::Ptr& other : *levels) {
            if (other->iIsBoss == 0) {
                total += other->iLength;
            }
        }
    }
    const CSV::CSVRoundConfig::Ptr firstRound = level->iListRoundID && !level->iListRoundID->empty()
                                                    ? CSV::CSVRoundConfig::Get(level->iListRoundID->front())
                                                    : nullptr;
    RoundIndex = firstRound ? firstRound->iRoundNum : 0;
    // Mileage 50, 250 before the level and a total of 1000 give 0.3. The casts come before the
    // division, as whole numbers would cut it to 0.
    m_CurrentSyncPct = static_cast<float>(mileAge + LengthBefore(*level)) / static_cast<float>(total);
    Gameplay::CSCalLuaEventCenter::Instance().CallOnLevelPercentageChanged(m_CurrentSyncPct);
}

void VirtureMonsterWaveCtrl::InitRoundLogics() {
    HOTFIX_HOOK(Method::InitRoundLogics, void, this);
    for (const CSV::CSVRoundConfig::Ptr& row : LevelRoundRows()) {
        AddRound(row);
    }
    OrderRounds();
}

void VirtureMonsterWaveCtrl::InitLength() {
    HOTFIX_HOOK(Method::InitLength, void, this);
    // Adds to the total and does not set it, so a second call would count the earlier levels
    // again. From 0, with 250 before and a level of 200, the flight runs from 250 to 450.
    m_CurLevelConfigLenghthTotal += LengthBefore(*LevelDataConfig);
    m_curLength = static_cast<float>(m_CurLevelConfigLenghthTotal);
    m_levelMaxLength = static_cast<float>(m_CurLevelConfigLenghthTotal + LevelDataConfig->iLength);
}

void VirtureMonsterWaveCtrl::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    m_BattleDurTime += deltaTime;
    // Stands before the check for the row, so the progress is reported even when nothing can be
    // replayed.
    if (TakeSyncTurn()) {
        Gameplay::CSCalLuaEventCenter::Instance().CallOnLevelPercentageChanged(m_CurrentSyncPct);
    }
    if (!LevelDataConfig || m_FighterLogicColletion == nullptr) {
        return;
    }
    // Both conditions are needed: the field can also be empty between two spawns, while rounds
    // still have monsters to come.
    if (!m_FighterLogicColletion->IsMonsterExist() && IsAllMonstersSpawnOver()) {
        m_virturecurLength = m_curLength;
        for (RoundLogic* round : m_RoundLogics) {
            round->Reset();
        }
    }
    // fPrefabLength is the length flown per second: 500 ms at 4 adds 2. The flight waits at the
    // level's end until the rounds are spent.
    m_virturecurLength =
        std::min(m_virturecurLength + static_cast<float>(deltaTime) / 1000.0f * LevelDataConfig->fPrefabLength,
                 m_levelMaxLength);
    // Rounds count from their level's start: at length 260 in a level that begins at 250 they get
    // 10.
    UpdateRounds(deltaTime, m_virturecurLength - static_cast<float>(m_CurLevelConfigLenghthTotal));
}

void VirtureMonsterWaveCtrl::CheckStartRound(RoundLogic& round, float curLevelLength) {
    HOTFIX_HOOK(Method::CheckStartRound, void, this, &round, curLevelLength);
    // A running round is not started twice. The start position itself is enough: a round at 10
    // starts at 10.
    if (round.RoundEnable() || curLevelLength < static_cast<float>(round.RoundConfig()->iMonAppearanceStartPos)) {
        return;
    }
    m_RoundLogic = &round;
    round.SetRoundStart();
}

int32_t VirtureMonsterWaveCtrl::GetCurRoundStartMile() {
    HOTFIX_HOOK(Method::GetCurRoundStartMile, int32_t, this);
    return AirShipBattleMgr::Instance().MileAge();
}

}  // namespace game
