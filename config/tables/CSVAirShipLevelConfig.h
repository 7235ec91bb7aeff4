/*
 * Declares the level table with two ways to find a row: by its id through the base class, or by
 * level group and level through an index of its own. The using declaration is needed because the
 * two-argument Get would otherwise hide the inherited one.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

#define CSVAirShipLevelConfig_COLUMNS(C, K) \
    C(i, ID)                                \
    C(i, LevelGroup)                        \
    C(i, level)                             \
    C(sList, ItemCost)                      \
    C(i, LevelMax)                          \
    C(f, AttackScale)                       \
    C(f, HpScale)                           \
    C(f, ShieldScale)                       \
    C(f, LoadScale)                         \
    C(f, PlaneHpShieldPlusScale)            \
    C(f, PlaneAttackPlusScale)              \
    C(f, MoveAccelerateScale)               \
    C(i, LimitProficiencyLevel)             \
    C(f, CannonDeepen)                      \
    C(f, LaserDeepen)                       \
    C(f, ExplosiveDeepen)                   \
    C(f, AcidDeepen)                        \
    C(f, AntiCannonDeepen)                  \
    C(f, AntiLaserDeepen)                   \
    C(f, AntiExplosiveDeepen)               \
    C(f, AntiAcidDeepen)                    \
    C(f, HealDeepen)

// The stat multipliers of one ship level, found by (level group, level).
class CSVAirShipLevelConfig : public ConfigTable<CSVAirShipLevelConfig> {
    CSV_TABLE(CSVAirShipLevelConfig)

public:
    using ConfigTable::Get;
    // The row of that level group and level; KeyNotFoundException when none.
    static Ptr Get(int32_t levelGroup, int32_t level);

private:
    // Shared by the filling and the lookup; a change to the packing must serve both.
    static int32_t FormatLevelKey(int32_t levelGroup, int32_t level);
    // Empties the index below, which the class keeps in addition to the base table.
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);

    // One index for the whole program, holding the same row objects by shared pointer rather than
    // copies.
    static inline Dictionary<int32_t, Ptr> m_LevelDic;
};

}  // namespace game::CSV
