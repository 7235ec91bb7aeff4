#pragma once

// The flight of a chapter battle along a level of fixed length. Every logic step it
// advances the distance flown with battle time, reports the progress to the Lua screens,
// fires the level's distance broadcasts and starts each round when the distance reaches
// the round's start position; started rounds spawn their monsters. Each round start is
// posted as RoundStart and its checkpoint sent to the logic server. A level of barrier
// type 4 continues from the mileage the server kept.
//
// The PVE mode controller makes one per battle, steps it first in every logic step and
// disposes it with the battle; the result controller asks it whether every monster has
// been spawned. The virtual wave derives from it and replaces the six virtual steps.
// Distances are in level length units from the start of the chapter.

#include <cstdint>
#include <vector>

#include "battle/core/IUpdate.h"
#include "config/tables/CSVCicConfig.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVRoundConfig.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class FighterLogicColletion;
class RoundLogic;

class MonsterWaveCtrl : public IUpdate {
public:
    // The next distance broadcast and the distance that fires it.
    struct CicConfigInfo {
        CSV::CSVCicConfig::Ptr config;
        float threshold = 0.0f;
    };

    MonsterWaveCtrl() = default;
    // Rounds still held (a controller destroyed without Dispose) are deleted with it.
    ~MonsterWaveCtrl() override;
    MonsterWaveCtrl(const MonsterWaveCtrl&) = delete;
    MonsterWaveCtrl& operator=(const MonsterWaveCtrl&) = delete;

    // The registry outlives the controller's battle. A level without a row is logged and
    // flies nowhere: no rounds, no distance, no reports.
    virtual void Init(int32_t dungeonId, FighterLogicColletion& fighterLogicColletion);
    // One logic step: battle time, distance, progress report, broadcasts, then each
    // round's start check and step, in list order.
    void Update(int32_t deltaTime) override;
    // The checkpoint the server keeps: the respawn position of the last round passed
    // (started, none of its monsters left), unless the kept mileage is a checkpoint of
    // its own that lies beyond it. 0 for a level not of barrier type 4.
    virtual int32_t GetCurRoundStartMile();
    // Starts the round once `curLevelLength` (the distance within this level) reaches
    // its start position.
    virtual void CheckStartRound(RoundLogic& round, float curLevelLength);
    virtual void InitLength();
    virtual void InitRoundLogics();

    // True when every round has spawned all of its monsters (true for no rounds).
    bool IsAllMonstersSpawnOver() const;
    // floor of the distance flown.
    int32_t GetCurMile() const;
    // Forwards to the registry; answers the serial, 0 when nothing was spawned.
    uint32_t SpawnMonster(int32_t monsterAttrScaleID, int32_t monFormID, int32_t roundID, engine::Vector2 bornPos,
                          engine::Vector2 monDir);
    // Battle time 0, the references dropped, every round back to its pool.
    void Dispose();

    // iRoundID of the round started last (before the first start: of the first round
    // built); 0 without rounds.
    int32_t RoundId() const;
    // iRoundNum of the round started last; 0 before the first.
    int32_t RoundIndex = 0;
    // Null without a level row.
    CSV::CSVLevelDataConfig::Ptr LevelDataConfig;
    bool virtualWave = false;

    float CurLength() const { return m_curLength; }
    float LevelMaxLength() const { return m_levelMaxLength; }
    float ChapterMaxLength() const { return m_chapterMaxLength; }
    const std::vector<RoundLogic*>& RoundLogics() const { return m_RoundLogics; }

protected:
    // Whether the level is of barrier type 4 (it keeps a mileage).
    bool KeepsMileage() const;
    // The level's round row ids turned into rows; a missing row is logged and left out.
    std::vector<CSV::CSVRoundConfig::Ptr> LevelRoundRows() const;
    // Each round's start check and step, in list order.
    void UpdateRounds(int32_t deltaTime, float curLevelLength);
    // Every round back to its pool and the list emptied.
    void ReleaseRounds();
    // A pooled round made from the row, appended to the list.
    void AddRound(const CSV::CSVRoundConfig::Ptr& row);
    // The first listed round becomes the current one; then the list is ordered by start
    // distance, rounds of one start keeping their listed order.
    void OrderRounds();
    // Whether a progress report is due: none sent yet, or more than 500 ms of battle time
    // since the last. A due report counts as sent now.
    bool TakeSyncTurn();

    FighterLogicColletion* m_FighterLogicColletion = nullptr;
    std::vector<RoundLogic*> m_RoundLogics;
    RoundLogic* m_RoundLogic = nullptr;
    float m_curLength = 0.0f;
    float m_levelMaxLength = 0.0f;
    float m_chapterMaxLength = 0.0f;
    int32_t m_BattleDurTime = 0;
    int32_t m_LastSyncTime = 0;
    float m_LastSyncPct = 0.0f;
    int32_t m_CurLevelConfigLenghthTotal = 0;
    int32_t m_dungeonId = 0;
    CicConfigInfo m_CSVCicConfigInfo;

private:
    void CheckSyncLevelPercentage();
    void CheckCicBroadcast();
    // The next broadcast of the level beyond the distance flown; none, with an error,
    // when its table text is unusable.
    CicConfigInfo NextCicConfig() const;
};

}  // namespace game
