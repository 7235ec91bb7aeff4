/*
 * Builds two indexes while battle levels load, one by chapter and one of main-line levels, and
 * answers lookups from them. Stepping back along the main line searches for the level whose
 * iNextBarrier names the current one.
 */
#include "config/tables/CSVLevelDataConfig.h"

#include "config/RowLists.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

namespace {
// A row with this iBarrierType enters the main-line list as well as its chapter's list; other rows
// enter only the latter.
constexpr int32_t kMainLineBarrierType = 4;
}  // namespace

CSVLevelDataConfig::ListPtr CSVLevelDataConfig::GetLevelDatasByChapterId(int32_t chapterId) {
    HOTFIX_HOOK(methods::CSVLevelDataConfig::GetLevelDatasByChapterId, CSVLevelDataConfig::ListPtr, chapterId);
    return Lookup(m_LevelDatasDict, chapterId);
}

// Goes back at most two steps along the main line.
CSVLevelDataConfig::Ptr CSVLevelDataConfig::GetLastLevelCfg(int32_t curLevelId) {
    HOTFIX_HOOK(methods::CSVLevelDataConfig::GetLastLevelCfg, CSVLevelDataConfig::Ptr, curLevelId);
    // With main-line levels 1, 2 and 3 in a chain and events on 2 only, asking for 3 finds 2,
    // passes over it and returns 1. If 1 has events too, the answer is null, as no third step is
    // taken.
    const Ptr last = MainLevelBefore(curLevelId);
    if (!last || !last->HasEvents()) return last;
    const Ptr beforeLast = MainLevelBefore(last->iBarrierID);
    return beforeLast && !beforeLast->HasEvents() ? beforeLast : nullptr;
}

CSVLevelDataConfig::Ptr CSVLevelDataConfig::MainLevelBefore(int32_t levelId) {
    HOTFIX_HOOK(methods::CSVLevelDataConfig::MainLevelBefore, CSVLevelDataConfig::Ptr, levelId);
    for (const Ptr& level : m_mainLevelConfigs) {
        if (level->iNextBarrier == levelId) return level;
    }
    return nullptr;
}

// An absent "Event" cell counts as no events.
bool CSVLevelDataConfig::HasEvents() const {
    // The cast is needed because this method is const, so `this` points to a const row.
    HOTFIX_HOOK(methods::CSVLevelDataConfig::HasEvents, bool, const_cast<CSVLevelDataConfig*>(this));
    return iListEvent && !iListEvent->empty();
}

void CSVLevelDataConfig::CustomClear() {
    m_LevelDatasDict.Clear();
    m_mainLevelConfigs.clear();
}

void CSVLevelDataConfig::CustomProcess(int32_t, const Ptr& row) {
    Add2LevelDatasDict(row);
    if (row->iBarrierType == kMainLineBarrierType) m_mainLevelConfigs.push_back(row);
}

void CSVLevelDataConfig::Add2LevelDatasDict(const Ptr& row) {
    HOTFIX_HOOK(methods::CSVLevelDataConfig::Add2LevelDatasDict, void, row);
    AppendTo(m_LevelDatasDict, row->iChapterID, row);
}

CSV_TABLE_BINDING(CSVLevelDataConfig) {
    cls.StaticFunction<&CSVLevelDataConfig::GetLevelDatasByChapterId>("GetLevelDatasByChapterId")
        .StaticFunction<&CSVLevelDataConfig::GetLastLevelCfg>("GetLastLevelCfg");
}

}  // namespace game::CSV
