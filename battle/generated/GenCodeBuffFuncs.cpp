/*
 * Fills the four buff dictionaries from the constants below and serves them as one shared,
 * read-only set. The builders use small helpers for single ids, id lists, ranges and series, and
 * all of these end in Add, which refuses a second row for an id. Many effects are spread over
 * several builders: a pause, slow or shield set up at first add has its counterpart in the removal
 * builder, so an id usually has to be changed in both.
 */
#include "battle/generated/GenCodeBuffFuncs.h"

#include <fmt/format.h>

#include <initializer_list>
#include <utility>

#include "core/util/Exceptions.h"

namespace game {

namespace {

using Dic = GenCodeBuffFuncs::Dic;

constexpr const char* kDamageDeepen = "DamageDeepen";
constexpr const char* kDamageReduce = "DamageReduce";

// Each id once, as the generated dictionaries were filled.
void Add(Dic& dic, int32_t id, BuffCmdRow row) {
    // emplace leaves an existing row alone and reports false, so an overlap between two ranges
    // stops the build rather than silently dropping a row. Uniqueness holds per dictionary only:
    // 1801 stands in three of them.
    if (!dic.emplace(id, std::move(row)).second) {
        throw ArgumentException(fmt::format("buff {0} is listed twice in one hook", id));
    }
}

void AddEach(Dic& dic, std::initializer_list<int32_t> ids, const BuffCmdRow& row) {
    for (int32_t id : ids) Add(dic, id, row);
}

void AddRange(Dic& dic, int32_t firstId, int32_t lastId, const BuffCmdRow& row) {
    for (int32_t id = firstId; id <= lastId; ++id) Add(dic, id, row);
}

// Consecutive ids from firstId, one per argument.
void AddValues(Dic& dic, int32_t firstId, EBuffCmdOp op, std::initializer_list<float> values) {
    // The position in the list decides the id, so inserting or removing a value shifts the ids of
    // those after it. With firstId 90011, the third value belongs to 90013.
    int32_t id = firstId;
    for (float value : values) Add(dic, id++, BuffCmdRow{op, value});
}

// Ids firstId..lastId whose argument starts at `first` and grows by `step` per id.
void AddSteps(Dic& dic, int32_t firstId, int32_t lastId, EBuffCmdOp op, float first, float step) {
    // A running float sum, not a product. It is exact for the steps used here, 1 and 400, whose
    // sums are small whole numbers; a fractional step could gather rounding error over a long
    // range.
    float value = first;
    for (int32_t id = firstId; id <= lastId; ++id, value += step) Add(dic, id, BuffCmdRow{op, value});
}

// The same with an integer argument written under a blackboard key.
void AddBlackBoardSteps(Dic& dic, int32_t firstId, int32_t lastId, const char* key, int32_t first) {
    // Grows by 1 per id, with lastId included.
    int32_t value = first;
    for (int32_t id = firstId; id <= lastId; ++id, ++value) {
        Add(dic, id, BuffCmdRow{EBuffCmdOp::WriteBlackBoard, 0, value, false, key});
    }
}

// The rows are filled by position: Op, Value, Number, Flag, Key. The zeros only step over fields
// that the command does not read.
BuffCmdRow Pause(bool isPause) { return BuffCmdRow{EBuffCmdOp::PauseAnim, 0, 0, isPause}; }
// The percentage goes into Number, the field Run passes on for this command; in Value it would be
// ignored.
BuffCmdRow Slow(int32_t pct) { return BuffCmdRow{EBuffCmdOp::ReduceMoveSpeedByPct, 0, pct}; }
BuffCmdRow RemoveShield(int32_t effectID, float delay) {
    // The order turns round here: delay is stored in Value and effectID in Number, and Run passes
    // Number first.
    return BuffCmdRow{EBuffCmdOp::RemoveBuffShield, delay, effectID};
}
// The op decides whether Run overwrites the key's value or adds to it.
BuffCmdRow BlackBoard(EBuffCmdOp op, const char* key, int32_t value) { return BuffCmdRow{op, 0, value, false, key}; }

// Shared by the first add and removal builders, so an id added here is both paused and released.
constexpr std::initializer_list<int32_t> kPausing = {120001, 420001, 1001, 1002, 1003};
// Only the first add builder uses the two shield lists. The removal builder names the same ids
// again with their effects, so a new shield id needs an entry there too.
constexpr std::initializer_list<int32_t> kHeavyShields = {2001,    1065,    2050600, 2051600, 2052600, 2053600, 2054600,
                                                          2055100, 2056100, 2057100, 2058100, 2059100, 2060100};
constexpr std::initializer_list<int32_t> kLightShields = {97000, 97500,  98000,  98500, 99000,
                                                          99500, 101000, 101500, 102500};

Dic BuildFirstAddFuncDic() {
    Dic dic;
    AddEach(dic, kPausing, Pause(true));
    Add(dic, 120081, BuffCmdRow{EBuffCmdOp::AddBackAffact, 0.6f});
    Add(dic, 820041, BuffCmdRow{EBuffCmdOp::AddBackAffact, 0.5f});
    Add(dic, 520021, BlackBoard(EBuffCmdOp::WriteBlackBoard, kDamageDeepen, 2));
    Add(dic, 520081, BlackBoard(EBuffCmdOp::WriteBlackBoard, kDamageDeepen, 3));
    // The same six ids get RecoverMoveSpeed in the removal builder.
    for (auto [id, pct] : std::initializer_list<std::pair<int32_t, int32_t>>{
             {520101, 60}, {1301, 40}, {1302, 50}, {1303, 60}, {1501, 90}, {2026000, 90}}) {
        Add(dic, id, Slow(pct));
    }
    // 1101 gets 3 and 1115 gets 17. The interval builder repeats these rows, so such a buff runs
    // the command at first add and again at each interval.
    AddSteps(dic, 1101, 1115, EBuffCmdOp::AddHpByPct, 3, 1);
    // 1601 writes 40 and 1636 writes 75.
    AddBlackBoardSteps(dic, 1601, 1636, kDamageReduce, 40);
    // 70 values for ids 1701 to 1770, the range that the removal builder covers.
    AddValues(dic, 1701, EBuffCmdOp::AddBuffShieldByValue,
              {6000,  6500,  7000,  7400,  7900,  8400,  8900,  9400,  9800,  10300, 10800, 11300, 11800, 12200,
               12700, 13200, 13700, 14200, 14600, 15100, 15600, 16100, 16600, 17000, 17500, 18000, 18500, 19000,
               19400, 19900, 20400, 20900, 21400, 21800, 22300, 22800, 23300, 23800, 24200, 24700, 25200, 25700,
               26200, 26600, 27100, 27600, 28100, 28600, 29000, 29500, 30000, 30500, 31000, 31400, 31900, 32400,
               32900, 33400, 33800, 34300, 34800, 35300, 35800, 36200, 36700, 37200, 37700, 38200, 38600, 39100});
    // These 70 ids start with the same shield argument; their interval rows differ by id.
    AddRange(dic, 1801, 1870, BuffCmdRow{EBuffCmdOp::AddBuffShield, 0.03f});
    AddEach(dic, kHeavyShields, BuffCmdRow{EBuffCmdOp::AddBuffShield, 0.15f});
    AddEach(dic, kLightShields, BuffCmdRow{EBuffCmdOp::AddBuffShield, 0.005f});
    return dic;
}

Dic BuildIntervalTimeFuncDic() {
    Dic dic;
    Add(dic, 11, BuffCmdRow{EBuffCmdOp::AddHpByPct, -1});
    Add(dic, 820081, BuffCmdRow{EBuffCmdOp::AddHpByPct, -0.03f});
    Add(dic, 820101, BuffCmdRow{EBuffCmdOp::AddHpByPct, -0.06f});
    // Six values, ids 90011 to 90016; the next list has seven, ids 96011 to 96017.
    AddValues(dic, 90011, EBuffCmdOp::AddHpByValue, {200, 300, 400, 570, 800, 1100});
    AddValues(dic, 96011, EBuffCmdOp::AddHpByValue, {200, 300, 400, 550, 700, 1000, 1650});
    AddSteps(dic, 1101, 1115, EBuffCmdOp::AddHpByPct, 3, 1);
    // 70 values, ids 1201 to 1270.
    AddValues(
        dic, 1201, EBuffCmdOp::AddHpByValue,
        {600,  625,  675,  700,  750,  775,  825,  850,  900,  925,  950,  1000, 1025, 1075, 1100, 1150, 1175, 1200,
         1250, 1275, 1325, 1350, 1400, 1425, 1475, 1500, 1525, 1575, 1600, 1650, 1675, 1725, 1750, 1800, 1825, 1850,
         1900, 1925, 1975, 2000, 2050, 2075, 2100, 2150, 2175, 2225, 2250, 2300, 2325, 2375, 2400, 2425, 2475, 2500,
         2550, 2575, 2625, 2650, 2700, 2725, 2750, 2800, 2825, 2875, 2900, 2950, 2975, 3000, 3050, 3075});
    // The argument is 5000 + 400 × (id − 1801), so 1870 gets 32600.
    AddSteps(dic, 1801, 1870, EBuffCmdOp::AddBuffShieldByValue, 5000, 400);
    // 70 values, ids 203001 to 203070.
    AddValues(
        dic, 203001, EBuffCmdOp::AddHpByPct,
        {1.5f,   1.67f,  1.83f,  2,      2.16f, 2.33f,  2.49f,  2.66f, 2.82f,  2.99f,  3.15f,  3.32f,  3.48f,  3.65f,
         3.81f,  3.98f,  4.14f,  4.31f,  4.47f, 4.64f,  4.8f,   4.97f, 5.13f,  5.3f,   5.46f,  5.63f,  5.79f,  5.96f,
         6.12f,  6.29f,  6.45f,  6.62f,  6.78f, 6.95f,  7.11f,  7.28f, 7.44f,  7.61f,  7.77f,  7.94f,  8.1f,   8.27f,
         8.43f,  8.6f,   8.76f,  8.93f,  9.09f, 9.26f,  9.42f,  9.59f, 9.75f,  9.92f,  10.08f, 10.25f, 10.41f, 10.58f,
         10.74f, 10.91f, 11.07f, 11.24f, 11.4f, 11.57f, 11.73f, 11.9f, 12.06f, 12.23f, 12.39f, 12.56f, 12.72f, 12.89f});
    return dic;
}

Dic BuildRemoveFuncDic() {
    Dic dic;
    AddEach(dic, kPausing, Pause(false));
    AddEach(dic, {520101, 1301, 1302, 1303, 1501, 2026000}, BuffCmdRow{EBuffCmdOp::RecoverMoveSpeed});
    // These two ranges must keep covering the shield ids 1701 to 1770 and 1801 to 1870 of first
    // add; an id left out would have no removal command.
    AddRange(dic, 1701, 1770, RemoveShield(25077, 0.7f));
    AddRange(dic, 1801, 1870, RemoveShield(25172, 0.7f));
    // Each shield id has its own effect here. Together with the four ids after the loop, the pairs
    // cover both shield lists.
    for (auto [id, effect] : std::initializer_list<std::pair<int32_t, int32_t>>{{2001, 21582},
                                                                                {1065, 21582},
                                                                                {2050600, 30005},
                                                                                {2051600, 21584},
                                                                                {2052600, 21586},
                                                                                {2053600, 20894},
                                                                                {2054600, 20894},
                                                                                {2055100, 20919},
                                                                                {2056100, 20919},
                                                                                {2057100, 21026},
                                                                                {2058100, 21026},
                                                                                {2059100, 21039},
                                                                                {2060100, 21039},
                                                                                {97000, 21130},
                                                                                {97500, 21130},
                                                                                {98000, 21149},
                                                                                {98500, 21149},
                                                                                {102500, 21197}}) {
        Add(dic, id, RemoveShield(effect, 3.25f));
    }
    AddEach(dic, {99000, 99500, 101000, 101500}, RemoveShield(21169, 3.25f));
    return dic;
}

Dic BuildMultiAddFuncDic() {
    Dic dic;
    // Adds the same amount that first add wrote: 520021 starts at 2, and two more adds bring the
    // key to 6 if nothing else changes it.
    Add(dic, 520021, BlackBoard(EBuffCmdOp::AddToBlackBoard, kDamageDeepen, 2));
    Add(dic, 520081, BlackBoard(EBuffCmdOp::AddToBlackBoard, kDamageDeepen, 3));
    return dic;
}

// The four dictionaries are filled together, in the order first add, interval, removal,
// add again, on the first use of any of them.
struct Dictionaries {
    // Members are initialised in the order they are declared, so moving one of these lines changes
    // the build order.
    Dic firstAdd = BuildFirstAddFuncDic();
    Dic intervalTime = BuildIntervalTimeFuncDic();
    Dic remove = BuildRemoveFuncDic();
    Dic multiAdd = BuildMultiAddFuncDic();
};

const Dictionaries& TheDictionaries() {
    // The functions that Install registers hold references to these rows, so the dictionaries must
    // not be moved, changed or destroyed while those functions can run. The static is initialised
    // once, even with several threads calling; if a builder throws, the next call tries again.
    static const Dictionaries dictionaries;
    return dictionaries;
}

}  // namespace

const Dic& GenCodeBuffFuncs::FirstAddFuncDic() { return TheDictionaries().firstAdd; }
const Dic& GenCodeBuffFuncs::IntervalTimeFuncDic() { return TheDictionaries().intervalTime; }
const Dic& GenCodeBuffFuncs::RemoveFuncDic() { return TheDictionaries().remove; }
const Dic& GenCodeBuffFuncs::MultiAddFuncDic() { return TheDictionaries().multiAdd; }

}  // namespace game
