// The buff dictionaries of the generated functions: their sizes and ids, and the command
// with its arguments that each hook runs for sample ids, recorded on a stand-in for the
// buff's command object.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/generated/GenCodeBuffFuncs.h"

namespace game::testing {
namespace {

// Writes every command it receives as one line.
class RecordingCmd {
public:
    // Keeps integers by key. A key never written reads as 0, so a command that adds to the stored
    // value starts from 0.
    class Board {
    public:
        void WriteInt(const std::string& key, int32_t value) { values[key] = value; }
        int32_t ReadInt(const std::string& key) const {
            auto found = values.find(key);
            return found != values.end() ? found->second : 0;
        }
        std::map<std::string, int32_t> values;
    };

    // The arguments become text: a bool prints as true or false, and a float in its shortest form,
    // so 0.6f gives "0.6" and 17.0f gives "17". The expected lines below depend on this.
    void PauseAnim(bool isPause) { Record("PauseAnim {0}", isPause); }
    void AddBackAffact(float speed) { Record("AddBackAffact {0}", speed); }
    void ReduceMoveSpeedByPct(int32_t pct) { Record("ReduceMoveSpeedByPct {0}", pct); }
    void RecoverMoveSpeed() { calls.push_back("RecoverMoveSpeed"); }
    void AddHpByPct(float pct) { Record("AddHpByPct {0}", pct); }
    void AddHpByValue(float value) { Record("AddHpByValue {0}", value); }
    void AddBuffShield(float scale) { Record("AddBuffShield {0}", scale); }
    void AddBuffShieldByValue(float value) { Record("AddBuffShieldByValue {0}", value); }
    void RemoveBuffShield(int32_t effectID, float delay) { Record("RemoveBuffShield {0} {1}", effectID, delay); }
    // Points into this object, so it is valid only as long as the recorder lives.
    Board* BlackBoard() { return &board; }

    std::vector<std::string> calls;
    Board board;

private:
    template <class... A>
    void Record(const char* format, A... args) {
        // The format arrives as a parameter and not as a constant, so fmt::runtime is needed to
        // have it checked when the call runs.
        calls.push_back(fmt::format(fmt::runtime(format), args...));
    }
};

using Dic = GenCodeBuffFuncs::Dic;

// The line the hook's command for `id` records, or "" without one.
std::string CommandOf(const Dic& dic, int32_t id) {
    // A missing id is a normal result here, not a failure: the empty string lets a case state that
    // a hook has nothing for that buff.
    auto found = dic.find(id);
    if (found == dic.end()) return "";
    // A fresh recorder for each lookup, so no call or board value carries over from another id.
    RecordingCmd cmd;
    GenCodeBuffFuncs::Run(id, found->second, cmd);
    // Some commands call none of the recorded methods and write to the board instead. Their line
    // is built from the first board entry, so 520081 on first add gives "DamageDeepen 3".
    if (cmd.calls.empty()) {
        const auto& [key, value] = *cmd.board.values.begin();
        return fmt::format("{0} {1}", key, value);
    }
    // Only the first call is reported.
    return cmd.calls.at(0);
}

TEST(GenCodeBuffFuncsTest, TheFourHooksHoldTheirIdsOverThreeHundredAndEightyFourBuffs) {
    const Dic* hooks[] = {&GenCodeBuffFuncs::FirstAddFuncDic(), &GenCodeBuffFuncs::IntervalTimeFuncDic(),
                          &GenCodeBuffFuncs::RemoveFuncDic(), &GenCodeBuffFuncs::MultiAddFuncDic()};
    std::vector<std::size_t> sizes;
    // A set, because one buff may appear in several hooks. The four sizes add up to 644 entries,
    // yet they cover only 384 different ids.
    std::set<int32_t> ids;
    for (const Dic* dic : hooks) {
        sizes.push_back(dic->size());
        for (const auto& entry : *dic) ids.insert(entry.first);
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{228, 241, 173, 2}));
    EXPECT_EQ(ids.size(), 384u);
}

TEST(GenCodeBuffFuncsTest, EachHookRunsItsCommandWithTheTablesArguments) {
    const Dic& firstAdd = GenCodeBuffFuncs::FirstAddFuncDic();
    const Dic& interval = GenCodeBuffFuncs::IntervalTimeFuncDic();
    const Dic& remove = GenCodeBuffFuncs::RemoveFuncDic();
    struct Case {
        const Dic* dic;
        int32_t id;
        std::string command;
    };
    // An empty command states that the hook has no entry for the id. Buff 11, for example, has
    // nothing on first add but takes 1 percent at each interval, while 1001 pauses on first add
    // and has no interval entry.
    const Case cases[] = {
        {&firstAdd, 1001, "PauseAnim true"},
        {&remove, 420001, "PauseAnim false"},
        {&firstAdd, 120081, "AddBackAffact 0.6"},
        {&firstAdd, 1302, "ReduceMoveSpeedByPct 50"},
        {&firstAdd, 2026000, "ReduceMoveSpeedByPct 90"},
        {&remove, 1501, "RecoverMoveSpeed"},
        {&firstAdd, 1115, "AddHpByPct 17"},
        {&firstAdd, 520081, "DamageDeepen 3"},
        {&firstAdd, 1636, "DamageReduce 75"},
        {&firstAdd, 1770, "AddBuffShieldByValue 39100"},
        {&firstAdd, 1801, "AddBuffShield 0.03"},
        {&firstAdd, 2060100, "AddBuffShield 0.15"},
        {&firstAdd, 102500, "AddBuffShield 0.005"},
        {&firstAdd, 11, ""},
        {&interval, 11, "AddHpByPct -1"},
        {&interval, 820081, "AddHpByPct -0.03"},
        {&interval, 90014, "AddHpByValue 570"},
        {&interval, 96017, "AddHpByValue 1650"},
        {&interval, 1205, "AddHpByValue 750"},
        {&interval, 1270, "AddHpByValue 3075"},
        {&interval, 1810, "AddBuffShieldByValue 8600"},
        {&interval, 1870, "AddBuffShieldByValue 32600"},
        {&interval, 203002, "AddHpByPct 1.67"},
        {&interval, 203070, "AddHpByPct 12.89"},
        {&interval, 1001, ""},
        {&remove, 1770, "RemoveBuffShield 25077 0.7"},
        {&remove, 1801, "RemoveBuffShield 25172 0.7"},
        {&remove, 2050600, "RemoveBuffShield 30005 3.25"},
        {&remove, 2054600, "RemoveBuffShield 20894 3.25"},
        {&remove, 101500, "RemoveBuffShield 21169 3.25"},
        {&remove, 1601, ""},
    };
    for (const Case& c : cases) {
        // Adds the id to a failure message, which would otherwise point at the same line for every
        // case.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CommandOf(*c.dic, c.id), c.command);
    }
}

TEST(GenCodeBuffFuncsTest, AddingAgainRaisesDamageDeepenByTheFirstAddsAmount) {
    for (auto [id, step] : {std::pair{520021, 2}, std::pair{520081, 3}}) {
        SCOPED_TRACE(id);
        RecordingCmd cmd;
        // All runs share one recorder, since the sum builds up on its board. The lookup uses at,
        // so an id missing from a dictionary throws and fails the test.
        GenCodeBuffFuncs::Run(id, GenCodeBuffFuncs::FirstAddFuncDic().at(id), cmd);
        // Counts the second and third add. With the first one that makes three steps: 2 + 2 + 2 =
        // 6 for 520021 and 3 + 3 + 3 = 9 for 520081.
        for (int stack = 2; stack <= 3; ++stack) {
            GenCodeBuffFuncs::Run(id, GenCodeBuffFuncs::MultiAddFuncDic().at(id), cmd);
        }
        EXPECT_EQ(cmd.board.ReadInt("DamageDeepen"), 3 * step);
    }
}

}  // namespace
}  // namespace game::testing
