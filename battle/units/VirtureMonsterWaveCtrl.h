#pragma once

// The virtual wave: the chapter battle that follows a lost battle in a main-line level
// (barrier type 4). It replays the rounds of the main-line level before this one (or of
// this level when none comes before) over and over: once no monster is left and every
// round has spawned all of its monsters, the flight goes back to the replayed level's
// start and every round starts again. It shows the lost level's progress, fixed for the
// whole battle, posts no round starts and sends no checkpoints; the kept mileage stays the
// checkpoint. The PVE mode makes it in place of the plain wave controller.

#include <cstdint>

#include "battle/units/MonsterWaveCtrl.h"

namespace game {

class VirtureMonsterWaveCtrl final : public MonsterWaveCtrl {
public:
    void Init(int32_t dungeonId, FighterLogicColletion& fighterLogicColletion) override;
    void Update(int32_t deltaTime) override;
    // The kept mileage, unchanged.
    int32_t GetCurRoundStartMile() override;
    void CheckStartRound(RoundLogic& round, float curLevelLength) override;
    void InitLength() override;
    void InitRoundLogics() override;

    float VirtureCurLength() const { return m_virturecurLength; }
    bool IsTheCurrentLevel() const { return m_IsTheCurrentLevel; }
    float CurrentSyncPct() const { return m_CurrentSyncPct; }

private:
    // The lost level's progress, computed once, and its first round's number.
    void InitRealLength(int32_t dungeonId);

    float m_virturecurLength = 0.0f;
    bool m_IsTheCurrentLevel = false;
    float m_CurrentSyncPct = 0.0f;
};

}  // namespace game
