#include "config/tables/CSVSpawnMonsterConfig.h"

#include "config/RowLists.h"

namespace game::CSV {

CSVSpawnMonsterConfig::ListPtr CSVSpawnMonsterConfig::GetConfigsByWaveID(int32_t waveId) { return Lookup(m_WaveDict, waveId); }

void CSVSpawnMonsterConfig::CustomClear() { m_WaveDict.Clear(); }

void CSVSpawnMonsterConfig::CustomProcess(int32_t, const Ptr& row) { Add2WaveDict(row); }

void CSVSpawnMonsterConfig::Add2WaveDict(const Ptr& row) { AppendTo(m_WaveDict, row->iMonsterBunchID, row); }

CSV_TABLE_BINDING(CSVSpawnMonsterConfig) { cls.StaticFunction("GetConfigsByWaveID", &CSVSpawnMonsterConfig::GetConfigsByWaveID); }

}  // namespace game::CSV
