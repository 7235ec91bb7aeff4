// Global parameters: parsing by type into the typed stores, errors logged per
// row, first name wins, reloads, the readers from Lua, the required keys.

#include "ConfigTestFixture.h"

#include "config/CSVGlobalParam.h"
#include "config/GlobalParamKeys.h"

namespace game::CSV::test {
namespace {

using Param = CSVGlobalParam;

// P leaves out what the caller leaves out: a nil field does not exist in a Lua row, so P(8, 2,
// 'none') has no Value cell.
class GlobalParam : public ConfigTest {
protected:
    GlobalParam() {
        Run("function P(id, type, key, value) return { ID = id, Type = type, Key = key, Value = value } end");
    }
};

TEST_F(GlobalParam, ValuesGoToTheStoreOfTheirType) {
    // Types 1 to 4 mean number, text, number list and text list. The load must accept all eight
    // rows without a logged error, which is checked at the end.
    Param::InitConfig(Lua(R"({ P(1, 1, 'speed', ' -2.5 '), P(2, 2, 'color', '#FFFFFF'), P(3, 3, 'scales', '1;2.5;-3'),
        P(4, 4, 'names', 'a;;b'), P(5, 7, 'other', 'x'), P(6, 1, 'both', '4'), P(7, 2, 'both', 'four'), P(8, 2, 'none') })"));
    EXPECT_EQ(Param::GetNumberByKey("speed"), -2.5f);
    EXPECT_EQ(Param::GetStringByKey("color"), "#FFFFFF");
    EXPECT_EQ(*Param::GetNumberListByKey("scales"), (std::vector<float>{1.0f, 2.5f, -3.0f}));
    // Text lists keep an empty piece: 'a;;b' has three entries, whereas a number list with such a
    // piece is rejected.
    EXPECT_EQ(*Param::GetStringListByKey("names"), (std::vector<std::string>{"a", "", "b"}));
    // Type 7 is none of the four, and its value lands among the texts.
    EXPECT_EQ(Param::GetStringByKey("other"), "x");
    // A name must be unique only within one store, so 'both' can hold the number 4 and the text
    // 'four' without an error.
    EXPECT_EQ(Param::GetNumberByKey("both"), 4.0f);
    EXPECT_EQ(Param::GetStringByKey("both"), "four");
    // A text row without a value stores no text.
    EXPECT_EQ(Param::GetStringByKey("none"), std::nullopt);
    // Names are case-sensitive; absent keys read 0 or null.
    EXPECT_EQ(Param::GetNumberByKey("Speed"), 0.0f);
    EXPECT_EQ(Param::GetNumberListByKey("speed"), nullptr);
    EXPECT_EQ(Param::GetStringListByKey("scales"), nullptr);
    // Readers share the stored list.
    EXPECT_EQ(Param::GetNumberListByKey("scales"), Param::GetNumberListByKey("scales"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(GlobalParam, RowsThatDoNotParseAreLoggedAndSkipped) {
    struct Case {
        const char* row;
        const char* name;
    };
    // A case's position fixes its ID: index 0 is row 11, index 5 is row 16. A new case has to go
    // at the end with the next ID.
    const Case cases[] = {
        {"P(11, 1, 'n', 'abc')", "number that is not one"},
        {"P(12, 3, 'n', '1;;2')", "number list with an empty piece"},
        {"P(13, 3, 'n', '1;x')", "number list with a bad piece"},
        {"P(14, 1, 'n')", "number without a value"},
        {"P(15, 4, 'n')", "text list without a value"},
        {"{ ID = 16, Type = 2, Value = 'v' }", "row without a name"},
    };
    for (const Case& c : cases) {
        errors.clear();
        // Row 99 comes after the bad row, so reading 'after' as 1 shows that the load went on.
        Param::InitConfig(
            Lua("{ [" + std::to_string(&c - cases + 11) + "] = " + c.row + ", [99] = P(99, 1, 'after', '1') }"));
        EXPECT_EQ(errors, (std::vector<std::string>{"全局表解析错误ID=" + std::to_string(&c - cases + 11)})) << c.name;
        // A bad value keeps the row out of the typed stores only; the row itself can still be
        // found by its ID.
        EXPECT_TRUE(Param::Contains(static_cast<int32_t>(&c - cases + 11))) << c.name;
        EXPECT_EQ(Param::GetNumberByKey("n"), 0.0f) << c.name;
        EXPECT_EQ(Param::GetNumberListByKey("n"), nullptr) << c.name;
        EXPECT_EQ(Param::GetStringListByKey("n"), nullptr) << c.name;
        EXPECT_EQ(Param::GetNumberByKey("after"), 1.0f) << c.name;
    }
}

TEST_F(GlobalParam, FirstRowOfANameWinsAndTheSecondIsLogged) {
    // Row 5 is written first, but rows load in ascending key order, so row 3 claims the name and
    // row 5 is the one logged.
    Param::InitConfig(Lua("{ [5] = P(5, 2, 'title', 'first'), [3] = P(3, 2, 'title', 'lower id') }"));
    EXPECT_EQ(Param::GetStringByKey("title"), "lower id");
    EXPECT_EQ(errors, (std::vector<std::string>{"全局表解析错误ID=5"}));
}

TEST_F(GlobalParam, ReloadWithoutAKeyMakesItAbsent) {
    Param::InitConfig(Lua("{ P(1, 1, 'gone', '3'), P(2, 4, 'list', 'a'), P(3, 1, 'kept', '1') }"));
    // Only row 3 is left. Its name must not clash with the previous load's 'kept', or the value
    // would stay 1.
    Param::InitConfig(Lua("{ [3] = P(3, 1, 'kept', '2') }"));
    EXPECT_EQ(Param::GetNumberByKey("gone"), 0.0f);
    EXPECT_EQ(Param::GetStringListByKey("list"), nullptr);
    EXPECT_EQ(Param::GetNumberByKey("kept"), 2.0f);
    EXPECT_FALSE(Param::Contains(1));
}

TEST_F(GlobalParam, AbsentIdOrTypeStopsTheLoad) {
    // Row 2 has no Type, which raises instead of being logged. Row 1 was already stored and stays
    // readable; row 3 is never reached.
    EXPECT_THROW(Param::InitConfig(Lua("{ P(1, 1, 'a', '1'), { ID = 2, Key = 'b', Value = '2' }, P(3, 1, 'c', '3') }")),
                 lua::TypeError);
    EXPECT_EQ(Param::GetNumberByKey("a"), 1.0f);
    EXPECT_FALSE(Param::Contains(3));
}

TEST_F(GlobalParam, ReadersFromLua) {
    // Lua lists count from 1, so [2] of '4;5' is 5.
    Run(R"(
        local G = CSV.CSVGlobalParam
        G.InitConfig({ P(1, 1, 'n', '1.5'), P(2, 3, 'l', '4;5'), P(3, 4, 's', 'a;b'), P(4, 2, 't', 'x') })
        n, l2, s1, t = G.GetNumberByKey('n'), G.GetNumberListByKey('l')[2], G.GetStringListByKey('s')[1], G.GetStringByKey('t')
        absent = G.GetStringByKey('nothing') == nil and G.GetNumberListByKey('nothing') == nil and G.GetNumberByKey('nothing') == 0
        numberType = G.EGlobleValueType.NumberList
    )");
    EXPECT_EQ(Global<float>("n"), 1.5f);
    EXPECT_EQ(Global<float>("l2"), 5.0f);
    EXPECT_EQ(Global<std::string>("s1"), "a");
    EXPECT_EQ(Global<std::string>("t"), "x");
    EXPECT_TRUE(Global<bool>("absent"));
    EXPECT_EQ(Global<int>("numberType"), 3);
}

TEST_F(GlobalParam, RequiredKeysMustBeDefinedWithTheirItems) {
    Param::InitConfig(Lua(R"({ P(1, 3, 'BattleSpeedScale', '0'), P(2, 4, 'AirShipHpShowRule', '4;4;万'),
        P(3, 1, 'CBARangeParam', '1') })"));
    const auto missing = MissingGlobalParams();
    // Too few items, the wrong kind and absent keys count; a complete one does not.
    EXPECT_NE(std::find(missing.begin(), missing.end(), "BattleSpeedScale"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "CBARangeParam"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "GalaxyShipFuelTransform"), missing.end());
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "AirShipHpShowRule"), missing.end());
    // AcidtoHp is just as absent here, but it is not a key the check demands.
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "AcidtoHp"), missing.end());
}

}  // namespace
}  // namespace game::CSV::test
