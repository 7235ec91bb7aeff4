/*
 * Keeps a second index of the level rows, keyed by level group and level packed into one integer.
 * Filling and reading both go through FormatLevelKey, so the two sides stay in step.
 */
#include "config/tables/CSVAirShipLevelConfig.h"

#include "core/util/Arithmetic.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

int32_t CSVAirShipLevelConfig::FormatLevelKey(int32_t levelGroup, int32_t level) {
    HOTFIX_HOOK(methods::CSVAirShipLevelConfig::FormatLevelKey, int32_t, levelGroup, level);
    // Group 2 with level 5 gives 33554432 + 5 = 33554437. Levels from 0 to 16777215 stay clear of
    // the group's bits.
    return WrapAdd(level, ShiftLeft(levelGroup, 24));
}

CSVAirShipLevelConfig::Ptr CSVAirShipLevelConfig::Get(int32_t levelGroup, int32_t level) {
    HOTFIX_HOOK(methods::CSVAirShipLevelConfig::Get, CSVAirShipLevelConfig::Ptr, levelGroup, level);
    return m_LevelDic.At(FormatLevelKey(levelGroup, level));
}

// Rows left here would clash with the same keys on the next load.
void CSVAirShipLevelConfig::CustomClear() { m_LevelDic.Clear(); }

void CSVAirShipLevelConfig::CustomProcess(int32_t, const Ptr& row) {
    // Add does not replace, so a group and level pair may occur once.
    m_LevelDic.Add(FormatLevelKey(row->iLevelGroup, row->ilevel), row);
}

CSV_TABLE_BINDING(CSVAirShipLevelConfig) {
    cls.StaticFunction<[](int32_t id) { return CSVAirShipLevelConfig::ConfigTable::Get(id); },
                       [](int32_t levelGroup, int32_t level) { return CSVAirShipLevelConfig::Get(levelGroup, level); }>(
        "Get");
}

}  // namespace game::CSV
