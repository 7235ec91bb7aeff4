#pragma once

#include "config/ConfigTable.h"

#include <memory>

namespace game::CSV {

#define CSVRankConfig_COLUMNS(C, K) \
    C(i, id)                        \
    C(s, Name)                      \
    C(i, GameType)                  \
    C(i, Step)                      \
    C(i, PlayerRankMin)             \
    C(i, PlayerRankMax)             \
    C(s, EnemyForceRobot)           \
    C(i, EnemyRankMin)              \
    C(i, EnemyRankMax)              \
    C(iList, MapId)                 \
    C(iList, WinReward)             \
    C(i, FailReward)                \
    C(i, EnemyPointsMin)            \
    C(i, EnemyPointsMax)            \
    C(i, VictoryCondition)          \
    C(i, DefeatCondition)           \
    C(f, WinVariate)                \
    C(f, FailVariate)               \
    C(i, Variate1)                  \
    C(i, Variate2)

// One ranked-match tier, listed by game type.
class CSVRankConfig : public ConfigTable<CSVRankConfig>, public std::enable_shared_from_this<CSVRankConfig> {
    CSV_TABLE(CSVRankConfig)

public:
    // Appends this row to the tier list of its game type.
    void Add2Dict();
    // The first tier of the type, in load order, whose player-rank range holds `rank`; null when none.
    static Ptr GetConfigByTypeAndRank(int32_t type, int32_t rank);

private:
    static void CustomClear();
    static void CustomProcess(int32_t key, const Ptr& row);

    static inline Dictionary<int32_t, ListPtr> m_TypeDataDict;
};

}  // namespace game::CSV
