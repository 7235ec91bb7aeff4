/*
 * Declares the levels of the active galaxy skills and a static index over them. The load hooks
 * fill and empty the index that GetActiveCfgByLevel reads, so a lookup before any row is processed
 * gives null.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// The index does not use ID: it finds a row by SkillID and Level, and that pair must be unique in
// the table.
#define CSVGalaxyActiveConfig_COLUMNS(C, K) \
    C(i, ID)                                \
    C(i, SkillID)                           \
    C(i, Level)                             \
    C(i, SwitchSkill)                       \
    C(i, Target)                            \
    C(i, Range)                             \
    C(i, CD)                                \
    C(i, Dec)                               \
    C(iList, BUFF)                          \
    C(iList, Parameter)                     \
    C(i, Time)                              \
    C(i, EffectID)                          \
    C(i, Scale)                             \
    C(i, AffectedID)                        \
    C(i, AffecteScale)                      \
    C(iList, AffecteParameter)

// One level of an active galaxy skill.
class CSVGalaxyActiveConfig : public ConfigTable<CSVGalaxyActiveConfig> {
    CSV_TABLE(CSVGalaxyActiveConfig)

public:
    // The row of that skill and level, or null.
    static Ptr GetActiveCfgByLevel(int32_t skillId, int32_t level);

private:
    // Empties the index so that a new load can add the same pairs again.
    static void CustomClear();
    // Ignores the key and files the row under its own SkillID and Level.
    static void CustomProcess(int32_t key, const Ptr& row);

    // SkillID to Level to row.
    static inline Dictionary<int32_t, Dictionary<int32_t, Ptr>> m_ActiveSkillDict;
};

}  // namespace game::CSV
