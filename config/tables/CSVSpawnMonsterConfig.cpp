/*
 * Files each loaded row under its iMonsterBunchID and hands back the list for one such id.
 * CustomProcess fills the index, CustomClear empties it, and scripts reach the lookup through the
 * binding.
 */
#include "config/tables/CSVSpawnMonsterConfig.h"

#include "config/RowLists.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

CSVSpawnMonsterConfig::ListPtr CSVSpawnMonsterConfig::GetConfigsByWaveID(int32_t waveId) {
    HOTFIX_HOOK(methods::CSVSpawnMonsterConfig::GetConfigsByWaveID, CSVSpawnMonsterConfig::ListPtr, waveId);
    // A wave without rows is an ordinary answer here, null, so callers must test the result before
    // walking it.
    return Lookup(m_WaveDict, waveId);
}

void CSVSpawnMonsterConfig::CustomClear() { m_WaveDict.Clear(); }

// The row's key is ignored, as one wave gathers several rows.
void CSVSpawnMonsterConfig::CustomProcess(int32_t, const Ptr& row) { Add2WaveDict(row); }

void CSVSpawnMonsterConfig::Add2WaveDict(const Ptr& row) {
    HOTFIX_HOOK(methods::CSVSpawnMonsterConfig::Add2WaveDict, void, row);
    AppendTo(m_WaveDict, row->iMonsterBunchID, row);
}

CSV_TABLE_BINDING(CSVSpawnMonsterConfig) {
    cls.StaticFunction<&CSVSpawnMonsterConfig::GetConfigsByWaveID>("GetConfigsByWaveID");
}

}  // namespace game::CSV
