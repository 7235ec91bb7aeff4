/*
 * Describes battle levels and holds two static indexes over them. A clear empties both, then each
 * processed row joins its chapter's list and, if it is on the main line, the second list. The
 * chapter lookup reads the first index, and the search for the previous level reads only the
 * second, so a level of another type is never given as the previous one.
 */
#pragma once

#include "config/ConfigTable.h"

namespace game::CSV {

// The search for the previous level reads BarrierID, NextBarrier and Event, and never LastBarrier,
// so changing LastBarrier alone does not alter its result. ChapterID and BarrierType decide which
// lists a row joins.
#define CSVLevelDataConfig_COLUMNS(C, K) \
    C(i, BarrierID)                      \
    C(i, ChapterID)                      \
    C(i, Name)                           \
    C(i, AreaName)                       \
    C(i, BarrierName)                    \
    C(s, MainStarResource)               \
    C(fList, MainPos)                    \
    C(s, StarPos)                        \
    C(i, IconType)                       \
    C(i, LeveldDistance)                 \
    C(s, StarResource)                   \
    C(s, Icon)                           \
    C(i, FreeBattleIcon)                 \
    C(f, FreeBattleIconSize)             \
    C(fList, FreeBattleIconPos)          \
    C(fList, Pos)                        \
    C(s, Size)                           \
    C(i, RoomId)                         \
    C(i, BarrierType)                    \
    C(i, Length)                         \
    C(f, PrefabLength)                   \
    C(iList, Event)                      \
    C(fList, BackgroundSpeed)            \
    C(i, BgmID)                          \
    C(i, OrderID)                        \
    C(i, LastBarrier)                    \
    C(i, NextBarrier)                    \
    C(i, OpenLevel)                      \
    C(i, CardGetId)                      \
    C(iList, RoundID)                    \
    C(iList, DefeatTip)                  \
    C(i, FreeBattleId)                   \
    C(iList, RandomFreeBattleId)         \
    C(i, Reinforce)                      \
    C(s, ReinforceParam)                 \
    C(i, IsBoss)                         \
    C(iList, OutsideRoundID)             \
    C(iList, EvaluateReward)             \
    C(iList, PowerConsume)               \
    C(i, SuggestPower)                   \
    C(iList, FirstReward)                \
    C(s, RewardShow)                     \
    C(iList, DailyReward)                \
    C(s, DailyRewardShow2)               \
    C(iList, AssistGift)                 \
    C(s, AssistGiftShow)                 \
    C(iList, Monster)                    \
    C(iList, ShipMan)                    \
    C(i, Chance)                         \
    C(i, Line)                           \
    C(i, Protect)                        \
    C(i, VictoryCondition)               \
    C(i, EndDelay)                       \
    C(i, DefeatCondition)                \
    C(i, LevelGrade)                     \
    C(s, Prestige)                       \
    C(s, FirstReachReward)               \
    C(i, Difficulty)                     \
    C(i, Time)                           \
    C(i, BattlePowerType)                \
    C(i, BattlePowerValue)               \
    C(sList, Text)

// One battle level, listed by chapter; main-line levels also in one list.
class CSVLevelDataConfig : public ConfigTable<CSVLevelDataConfig> {
    CSV_TABLE(CSVLevelDataConfig)

public:
    // The chapter's levels, in load order; null when it has none.
    static ListPtr GetLevelDatasByChapterId(int32_t chapterId);
    // The main-line level leading to `curLevelId`, skipping one level with events; null when none.
    static Ptr GetLastLevelCfg(int32_t curLevelId);

private:
    // Both indexes have to be emptied together; leaving one filled would mix rows of two loads.
    static void CustomClear();
    // A row with iChapterID 2 and iBarrierType 4 lands in chapter 2's list and in the main-line
    // list; with iBarrierType 1 it lands in chapter 2's list only.
    static void CustomProcess(int32_t key, const Ptr& row);
    // Creates no order of its own: a chapter's levels keep the order in which rows arrive, not
    // that of iOrderID.
    static void Add2LevelDatasDict(const Ptr& row);
    // The first main-line level whose next level is `levelId`, or null.
    static Ptr MainLevelBefore(int32_t levelId);
    // Decides whether the search for the previous level may stop at this level or has to step back
    // once more.
    bool HasEvents() const;

    // Keyed by iChapterID.
    static inline Dictionary<int32_t, ListPtr> m_LevelDatasDict;
    // Order matters: if two levels name the same next level, the one loaded first is returned.
    static inline List m_mainLevelConfigs;
};

}  // namespace game::CSV
