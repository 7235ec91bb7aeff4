/*
 * Lists the columns of a round row; ids such as MonsterGroupId stay plain numbers, as nothing is
 * resolved here.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// DeepenScale and ResistScale are lists, the other scale columns single values. IsLast and
// ConsoleBool are tagged i, so code reading them gets numbers, not bool.
#define CSVRoundConfig_COLUMNS(C, K) \
    C(i, RoundID)                    \
    C(i, RoundNum)                   \
    C(i, IsLast)                     \
    C(i, MonAppearanceStartPos)      \
    C(i, GameRespawnStartPos)        \
    C(i, MonsterGroupId)             \
    C(i, RequireSp)                  \
    C(i, ExtraSp)                    \
    C(i, ConsoleBool)                \
    C(i, SupplyType)                 \
    C(i, ExtraCoin)                  \
    C(i, Reward)                     \
    C(i, VictoryReward)              \
    C(f, HpScale)                    \
    C(f, ShieldScale)                \
    C(f, AttackScale)                \
    C(fList, DeepenScale)            \
    C(fList, ResistScale)            \
    C(f, SpeedScale)                 \
    C(f, LootScale)                  \
    C(i, LootChance)

// One round of a level battle.
class CSVRoundConfig : public ConfigTable<CSVRoundConfig> {
    CSV_TABLE(CSVRoundConfig)
};

}  // namespace game::CSV
