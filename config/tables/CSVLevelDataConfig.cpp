#include "config/tables/CSVLevelDataConfig.h"

#include "config/RowLists.h"

namespace game::CSV {

namespace {
constexpr int32_t kMainLineBarrierType = 4;
}  // namespace

CSVLevelDataConfig::ListPtr CSVLevelDataConfig::GetLevelDatasByChapterId(int32_t chapterId) {
    return Lookup(m_LevelDatasDict, chapterId);
}

// Goes back at most two steps along the main line.
CSVLevelDataConfig::Ptr CSVLevelDataConfig::GetLastLevelCfg(int32_t curLevelId) {
    const Ptr last = MainLevelBefore(curLevelId);
    if (!last || !last->HasEvents()) return last;
    const Ptr beforeLast = MainLevelBefore(last->iBarrierID);
    return beforeLast && !beforeLast->HasEvents() ? beforeLast : nullptr;
}

CSVLevelDataConfig::Ptr CSVLevelDataConfig::MainLevelBefore(int32_t levelId) {
    for (const Ptr& level : m_mainLevelConfigs) {
        if (level->iNextBarrier == levelId) return level;
    }
    return nullptr;
}

// An absent "Event" cell counts as no events.
bool CSVLevelDataConfig::HasEvents() const { return iListEvent && !iListEvent->empty(); }

void CSVLevelDataConfig::CustomClear() {
    m_LevelDatasDict.Clear();
    m_mainLevelConfigs.clear();
}

void CSVLevelDataConfig::CustomProcess(int32_t, const Ptr& row) {
    Add2LevelDatasDict(row);
    if (row->iBarrierType == kMainLineBarrierType) m_mainLevelConfigs.push_back(row);
}

void CSVLevelDataConfig::Add2LevelDatasDict(const Ptr& row) { AppendTo(m_LevelDatasDict, row->iChapterID, row); }

CSV_TABLE_BINDING(CSVLevelDataConfig) {
    cls.StaticFunction("GetLevelDatasByChapterId", &CSVLevelDataConfig::GetLevelDatasByChapterId)
        .StaticFunction("GetLastLevelCfg", &CSVLevelDataConfig::GetLastLevelCfg);
}

}  // namespace game::CSV
