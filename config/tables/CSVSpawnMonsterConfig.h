#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVSpawnMonsterConfig_COLUMNS(C, K) \
    C(i, MonsterGroupId)                    \
    C(i, MonsterBunchID)                    \
    C(s, MonsterGroup)                      \
    C(i, MonEnterTime)                      \
    C(i, MonFormId)

// One spawn group of a wave, also listed by its wave.
class CSVSpawnMonsterConfig : public ConfigTable<CSVSpawnMonsterConfig> {
    CSV_TABLE(CSVSpawnMonsterConfig)

public:
    // The spawn rows of the wave, in load order; null when there are none.
    static ListPtr GetConfigsByWaveID(int32_t waveId);

private:
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);
    static void Add2WaveDict(const Ptr& row);

    static inline Dictionary<int32_t, ListPtr> m_WaveDict;
};

}  // namespace game::CSV
