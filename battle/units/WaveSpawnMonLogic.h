#pragma once

// One spawn slot of a round: a spawn row of the round's monster group placed on one slot
// of its formation. Once the round has started it spawns its count of monsters, the first
// at the slot's appearance time and then one every iMonEnterTime / count ms, at most one
// per step, at the slot's x (spread sideways at random) on the map's top or bottom edge.
// Pooled; the round that made it gives it back.

#include <cstdint>

#include "battle/core/IUpdate.h"
#include "config/tables/CSVMonsterConfig_N.h"
#include "config/tables/CSVSpawnMonsterConfig.h"
#include "config/tables/CSVSpawnMonsterFormConfig.h"
#include "core/boot/IClear.h"

namespace game {

class MonsterWaveCtrl;

class WaveSpawnMonLogic : public IUpdate, public IClear {
public:
    // The sideways spread: a uniform float in [min, max]. It comes from the engine's
    // general random numbers, never from the battle's own stream; tests may fix it.
    using SpreadSource = float (*)(float min, float max);

    // A slot whose texts or monster rows are unusable is logged and spawns nothing (it
    // counts as over at once).
    void Init(int32_t roundConfigId, CSV::CSVSpawnMonsterConfig::Ptr spawnMonsterConfig,
              CSV::CSVSpawnMonsterFormConfig::Ptr formConfig, MonsterWaveCtrl* monsterWaveCtrl);
    bool IsSpawnOver() const;
    void Update(int32_t deltaTime) override;
    // Not spawned yet, the clock back at 0.
    void Reset();
    void Clear() override;

    // Null restores the engine's general random numbers.
    static void SetSpreadSource(SpreadSource source);

private:
    // The three texts of the rows; false, with an error, when one is not usable.
    bool ParseTexts();
    void SpawnMonster();

    CSV::CSVSpawnMonsterConfig::Ptr m_SpawnMonsterConfig;
    CSV::CSVSpawnMonsterFormConfig::Ptr m_FormConfig;
    CSV::CSVMonsterConfig_N::Ptr m_MonsterConfig_N;
    MonsterWaveCtrl* m_MonsterWaveCtrl = nullptr;
    int32_t m_RoundConfigId = 0;
    float m_MonOriginPointY = 0.0f;
    int32_t m_MonBirthDirection = 0;
    int32_t m_SpawnMonsterAttrScaleId = 0;
    int32_t m_SpawnMonsterMaxCount = 0;
    float m_MonOriginPointX = 0.0f;
    float m_MonOriginOffset = 0.0f;
    float m_MonSpawnIntervalTime = 0.0f;
    float m_CurSpawnTime = 0.0f;
    float m_NextSpawnTime = 0.0f;
    int32_t m_SpawnMonsterCurCount = 0;

    static SpreadSource s_SpreadSource;
};

}  // namespace game
