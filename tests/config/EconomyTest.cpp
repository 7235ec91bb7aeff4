// Licences, active galaxy skills, equipment cost templates, reform models and
// cultivation steps: their indices, reloads and the rows that stop a load;
// the columns read twice by items and suns.

#include "GalaxyTablesFixture.h"

#include "config/tables/CSVEquipBattleCostConfig.h"
#include "config/tables/CSVEquipChangeConfig.h"
#include "config/tables/CSVEquipCultivateConfig.h"
#include "config/tables/CSVGalaxyActiveConfig.h"
#include "config/tables/CSVGalaxySunConfig.h"
#include "config/tables/CSVItemNewConfig.h"
#include "config/tables/CSVLicenceConfig.h"
#include "core/util/Exceptions.h"

namespace game::CSV::test {
namespace {

// Keeps the order of the list, so comparisons against it check order as well as content.
template <class List>
std::vector<int32_t> Ids(const List& rows) {
    std::vector<int32_t> ids;
    for (const auto& row : rows) ids.push_back(row->iID);
    return ids;
}

class Economy : public Tables2Test {
protected:
    Economy() {
        // Lua resolves Like when a builder is called, not when it is defined. The builders name
        // just the columns that the indices depend on.
        Run(R"(
            function Licence(id, type) return Like("CSVLicenceConfig", { ID = id, Type = type }) end
            function Active(id, skill, level) return Like("CSVGalaxyActiveConfig", { ID = id, SkillID = skill, Level = level }) end
            function Cost(id, template, number, cost)
                return Like("CSVEquipBattleCostConfig", { ID = id, Template = template, Number = number, Cost = cost })
            end
            function Change(id, group, model, cards)
                return Like("CSVEquipChangeConfig", { ID = id, ReformGroup = group, ModelID = model, CardId = cards })
            end
            function Step(id, group, order) return Like("CSVEquipCultivateConfig", { ID = id, Group = group, Order = order }) end)");
    }
};

TEST_F(Economy, LicencesListTheirRowsByTypeInLoadOrder) {
    // Types 2, 1, 2 put rows 1 and 3 under type 2 and row 2 under type 1.
    CSVLicenceConfig::InitConfig(Lua("{ Licence(1, 2), Licence(2, 1), Licence(3, 2) }"));
    const auto mining = CSVLicenceConfig::GetCfgsByType(2);
    ASSERT_NE(mining, nullptr);
    EXPECT_EQ(*mining, (CSVLicenceConfig::List{CSVLicenceConfig::Get(1), CSVLicenceConfig::Get(3)}));
    // A type without rows gives null, not an empty list, so callers must check before they
    // dereference.
    EXPECT_EQ(CSVLicenceConfig::GetCfgsByType(4), nullptr);

    // Lua holds the index itself: a later load shows through it.
    Run("types = CSV.CSVLicenceConfig.typeDic");
    // The load empties the index before filling it. Otherwise type 2 would count three rows and
    // type 1 would still hold row 2.
    CSVLicenceConfig::InitConfig(Lua("{ [7] = Licence(7, 2) }"));
    Run("count, first = #types[2], types[2][1].iID; noTrade = types[1] == nil");
    EXPECT_EQ(Global<int>("count"), 1);
    EXPECT_EQ(Global<int>("first"), 7);
    EXPECT_TRUE(Global<bool>("noTrade"));
    EXPECT_EQ(Ids(*CSVLicenceConfig::GetCfgsByType(2)), (std::vector<int32_t>{7}));
}

TEST_F(Economy, ActiveSkillsByLevelAndTheDuplicateThatStopsTheLoad) {
    CSVGalaxyActiveConfig::InitConfig(Lua("{ Active(1, 50, 1), Active(2, 50, 2), Active(3, 51, 1) }"));
    EXPECT_EQ(CSVGalaxyActiveConfig::GetActiveCfgByLevel(50, 2), CSVGalaxyActiveConfig::Get(2));
    // An unknown level of a known skill and an unknown skill both give null, without an exception.
    EXPECT_EQ(CSVGalaxyActiveConfig::GetActiveCfgByLevel(50, 3), nullptr);
    EXPECT_EQ(CSVGalaxyActiveConfig::GetActiveCfgByLevel(52, 1), nullptr);

    // Rows 1 and 2 both claim skill 60 at level 1. Row 2 is already stored when the index refuses
    // it, so Contains(2) holds, while row 1 keeps the place in the index and row 3 is not read.
    EXPECT_THROW(CSVGalaxyActiveConfig::InitConfig(Lua("{ Active(1, 60, 1), Active(2, 60, 1), Active(3, 60, 2) }")),
                 ArgumentException);
    EXPECT_EQ(CSVGalaxyActiveConfig::GetActiveCfgByLevel(60, 1), CSVGalaxyActiveConfig::Get(1));
    EXPECT_TRUE(CSVGalaxyActiveConfig::Contains(2));
    EXPECT_FALSE(CSVGalaxyActiveConfig::Contains(3));
    // Skill 50 belonged to the previous load: a load that fails midway has still discarded the old
    // index.
    EXPECT_EQ(CSVGalaxyActiveConfig::GetActiveCfgByLevel(50, 1), nullptr);
}

TEST_F(Economy, CostOfTheFirstRowOfTheTemplateWithThatNumber) {
    CSVEquipBattleCostConfig::InitConfig(
        Lua("{ Cost(1, 3, 1, 10), Cost(2, 3, 2, 20), Cost(3, 3, 2, 25), Cost(4, 4, 1, 40) }"));
    // Rows 2 and 3 share template 3 and number 2. The one loaded first wins, so the cost is 20 and
    // not 25.
    EXPECT_EQ(CSVEquipBattleCostConfig::GetCostByTemplateAndNum(3, 2), 20);
    EXPECT_EQ(CSVEquipBattleCostConfig::GetCostByTemplateAndNum(4, 1), 40);
    EXPECT_TRUE(errors.empty());

    // A miss returns -1 and logs one error, whether the number or the whole template is unknown.
    // The messages gather in errors in call order, so the comparison below also proves that
    // nothing else was logged.
    EXPECT_EQ(CSVEquipBattleCostConfig::GetCostByTemplateAndNum(3, 99), -1);
    EXPECT_EQ(CSVEquipBattleCostConfig::GetCostByTemplateAndNum(8, 1), -1);
    EXPECT_EQ(errors,
              (std::vector<std::string>{"GetCostByTemplateAndNum 当前消耗未找到，请检查!!! templateId 3  usedNum 99",
                                        "GetCostByTemplateAndNum 当前消耗未找到，请检查!!! templateId 8  usedNum 1"}));

    // After the reload template 4 costs 45 instead of 40, and template 3 is gone altogether.
    CSVEquipBattleCostConfig::InitConfig(Lua("{ Cost(5, 4, 1, 45) }"));
    EXPECT_EQ(CSVEquipBattleCostConfig::GetCostByTemplateAndNum(4, 1), 45);
    EXPECT_EQ(CSVEquipBattleCostConfig::GetCostByTemplateAndNum(3, 1), -1);
}

TEST_F(Economy, ReformModelsParseTheirCardBands) {
    // Bands are separated by ';' and hold lowest level, highest level and card id. Row 2 shows
    // what the parser tolerates: spaces around a number are ignored, and so is a fourth part, so '
    // 1 #10#5003#9' gives {1, 10, 5003}.
    CSVEquipChangeConfig::InitConfig(
        Lua("{ Change(1, 8, 101, '1#10#5001;11#20#5002'), Change(2, 9, 102, ' 1 #10#5003#9'), Change(3, 8, 103, "
            "'1#1#1') }"));
    using Info = CSVEquipChangeConfig::ModelCardInfo;
    EXPECT_EQ(*CSVEquipChangeConfig::GetModelCardInfosByModelId(101),
              (std::vector<Info>{{1, 10, 5001}, {11, 20, 5002}}));
    EXPECT_EQ(*CSVEquipChangeConfig::GetModelCardInfosByModelId(102), (std::vector<Info>{{1, 10, 5003}}));
    EXPECT_EQ(Ids(*CSVEquipChangeConfig::GetConfigsByReformGroupId(8)), (std::vector<int32_t>{1, 3}));
    // Unknown groups and models give null and, as the check of errors shows, log nothing.
    EXPECT_EQ(CSVEquipChangeConfig::GetConfigsByReformGroupId(7), nullptr);
    EXPECT_EQ(CSVEquipChangeConfig::GetModelCardInfosByModelId(104), nullptr);
    EXPECT_TRUE(errors.empty());

    // The Lua list counts from 1, so [2] is the band 11 to 20.
    Run("local band = CSV.CSVEquipChangeConfig.GetModelCardInfosByModelId(101)[2] low, high, card = band.MinLevel, "
        "band.MaxLevel, band.CardId");
    EXPECT_EQ(Global<int>("low"), 11);
    EXPECT_EQ(Global<int>("high"), 20);
    EXPECT_EQ(Global<int>("card"), 5002);

    // A model id of the previous load is free again.
    EXPECT_NO_THROW(CSVEquipChangeConfig::InitConfig(Lua("{ Change(4, 8, 101, '2#3#4') }")));
    // The group index is rebuilt too: rows 1 and 3 have left group 8.
    EXPECT_EQ(Ids(*CSVEquipChangeConfig::GetConfigsByReformGroupId(8)), (std::vector<int32_t>{4}));
}

TEST_F(Economy, BadCardBandsStopTheReformLoadAfterTheRowJoinedItsGroup) {
    // In turn: too few parts, a level that is no number, empty text, an empty band after the last
    // ';', an absent column, and a well-formed band for model 101, which row 1 already holds.
    // Unlike the reform group, a model id may appear once per load.
    const char* const badRows[] = {
        "Change(2, 8, 102, '1#10')",
        "Change(2, 8, 102, '1#x#5001')",
        "Change(2, 8, 102, '')",
        "Change(2, 8, 102, '1#10#5001;')",
        "Without(Change(2, 8, 102, ''), 'CardId')",
        "Change(2, 8, 101, '1#10#5001')",
    };
    for (const char* bad : badRows) {
        SCOPED_TRACE(bad);
        EXPECT_ANY_THROW(CSVEquipChangeConfig::InitConfig(
            Lua(std::string("{ Change(1, 8, 101, '1#1#1'), ") + bad + ", Change(3, 8, 103, '1#1#1') }")));
        // Row 2 is listed in its group although its cards failed, because a row joins the group
        // before its model is indexed. Row 1 stays complete and row 3 is never reached.
        EXPECT_EQ(Ids(*CSVEquipChangeConfig::GetConfigsByReformGroupId(8)), (std::vector<int32_t>{1, 2}));
        EXPECT_NE(CSVEquipChangeConfig::GetModelCardInfosByModelId(101), nullptr);
        EXPECT_FALSE(CSVEquipChangeConfig::Contains(3));
    }
}

TEST_F(Economy, CultivationStepsComeBackByOrder) {
    // Group 5 loads orders 3, 1, 2 as ids 1, 2, 4. Steps are keyed by order, so they come back as
    // (1, 2), (2, 4), (3, 1).
    CSVEquipCultivateConfig::InitConfig(Lua("{ Step(1, 5, 3), Step(2, 5, 1), Step(3, 6, 1), Step(4, 5, 2) }"));
    const auto steps = CSVEquipCultivateConfig::GetConfigsByGroup(5);
    ASSERT_NE(steps, nullptr);
    std::vector<std::pair<int32_t, int32_t>> orderAndId;
    for (const auto& [order, step] : *steps) orderAndId.emplace_back(order, step->iID);
    EXPECT_EQ(orderAndId, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 4}, {3, 1}}));
    // Each pair is packed into one number, order times ten plus id, so step 4 at order 2 gives 24.
    // The list also proves that pairs walks the orders upwards.
    Run("orders = {} for order, step in pairs(CSV.CSVEquipCultivateConfig.GetConfigsByGroup(5)) do orders[#orders + 1] "
        "= order * 10 + step.iID end");
    EXPECT_EQ(Global<std::vector<int>>("orders"), (std::vector<int>{12, 24, 31}));

    // Orders must be unique within a group. The second row with order 1 is stored but not added to
    // the group, which therefore keeps a size of 1.
    EXPECT_THROW(CSVEquipCultivateConfig::InitConfig(Lua("{ Step(1, 5, 1), Step(2, 5, 1), Step(3, 5, 2) }")),
                 ArgumentException);
    EXPECT_TRUE(CSVEquipCultivateConfig::Contains(2));
    EXPECT_FALSE(CSVEquipCultivateConfig::Contains(3));
    EXPECT_EQ(CSVEquipCultivateConfig::GetConfigsByGroup(5)->size(), 1u);
    EXPECT_TRUE(errors.empty());

    // Unlike the reform group lookup, a miss here logs an error besides returning null.
    EXPECT_EQ(CSVEquipCultivateConfig::GetConfigsByGroup(6), nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"当前GroupID没有找到对应的数据!!  groupId  6"}));
}

TEST_F(Economy, ColumnsReadTwiceTakeTheShapeTheirKindHolds) {
    CSVItemNewConfig::InitConfig(Lua(
        "{ [1] = Like('CSVItemNewConfig', { Source = 3 }), [2] = Like('CSVItemNewConfig', { Source = { 4, 5 } }) }"));
    // A number fills iSource and leaves the list unset; a list fills iListSource and leaves
    // iSource at 0.
    EXPECT_EQ(CSVItemNewConfig::Get(1)->iSource, 3);
    EXPECT_FALSE(CSVItemNewConfig::Get(1)->iListSource.has_value());
    EXPECT_EQ(CSVItemNewConfig::Get(2)->iSource, 0);
    EXPECT_EQ(CSVItemNewConfig::Get(2)->iListSource, (std::vector<int32_t>{4, 5}));

    CSVGalaxySunConfig::InitConfig(
        Lua("{ [1] = Like('CSVGalaxySunConfig', { Range = 250 }), [2] = Like('CSVGalaxySunConfig', { Range = '100#300' "
            "}) }"));
    EXPECT_EQ(CSVGalaxySunConfig::Get(1)->fRange, 250.0f);
    // A number is also kept as text, 250 as "250". The reverse does not hold: '100#300' leaves
    // fRange at 0 and is not read up to the '#'.
    EXPECT_EQ(CSVGalaxySunConfig::Get(1)->sRange, "250");
    EXPECT_EQ(CSVGalaxySunConfig::Get(2)->fRange, 0.0f);
    EXPECT_EQ(CSVGalaxySunConfig::Get(2)->sRange, "100#300");

    // Other columns, and an absent cell, follow the scheme.
    EXPECT_THROW(CSVItemNewConfig::InitConfig(Lua("{ Without(Like('CSVItemNewConfig'), 'Source') }")), lua::TypeError);
    // Only the column that is read twice tolerates another kind of value. A table in Quality still
    // raises, as does an absent Source above.
    EXPECT_THROW(CSVItemNewConfig::InitConfig(Lua("{ Like('CSVItemNewConfig', { Quality = {} }) }")), lua::TypeError);
    // New builds a row straight from a Lua table, without a load, and treats the Range cell in the
    // same way.
    Run("sun = CSV.CSVGalaxySunConfig.New(Like('CSVGalaxySunConfig', { Range = 'near' })) text = sun.sRange "
        "CSV.CSVItemNewConfig.InitConfig({ [5] = Like('CSVItemNewConfig', { Source = { 7 } }) })");
    EXPECT_EQ(Global<std::string>("text"), "near");
    EXPECT_EQ(CSVItemNewConfig::Get(5)->iListSource, (std::vector<int32_t>{7}));
}

// Each shape of the twice-read cell, and what each of its two fields keeps.
TEST_F(Economy, ColumnsReadTwiceLeaveAFieldNeutralForEveryShapeItsKindCannotHold) {
    struct Case {
        const char* cell;
        int32_t source;
        std::optional<std::vector<int32_t>> sourceList;
    };
    // Text '3' is not converted, 2^40 does not fit 32 bits and gives 0, and 1.5 is cut to 1. One
    // wrong element drops the whole list, while {} gives an empty list, which is distinct from no
    // list.
    const Case items[] = {
        {"true", 0, std::nullopt},           {"'3'", 0, std::nullopt},
        {"2^40", 0, std::nullopt},           {"1.5", 1, std::nullopt},
        {"{ 1, 'x' }", 0, std::nullopt},     {"{}", 0, std::vector<int32_t>{}},
        {"function() end", 0, std::nullopt},
    };
    for (const Case& c : items) {
        CSVItemNewConfig::InitConfig(Lua(std::string("{ Like('CSVItemNewConfig', { Source = ") + c.cell + " }) }"));
        // The row must be stored even when neither field can hold the cell. ASSERT ends the test
        // here if it is not, before Get is dereferenced.
        ASSERT_TRUE(CSVItemNewConfig::Contains(1)) << c.cell;
        EXPECT_EQ(CSVItemNewConfig::Get(1)->iSource, c.source) << c.cell;
        EXPECT_EQ(CSVItemNewConfig::Get(1)->iListSource, c.sourceList) << c.cell;
    }

    struct SunCase {
        const char* cell;
        float range;
        std::optional<std::string> text;
    };
    // The text '12' is kept as text and not parsed into the float. A table or a bool leaves both
    // fields neutral.
    const SunCase suns[] = {{"{ 1 }", 0.0f, std::nullopt}, {"false", 0.0f, std::nullopt}, {"'12'", 0.0f, "12"}};
    for (const SunCase& c : suns) {
        CSVGalaxySunConfig::InitConfig(Lua(std::string("{ Like('CSVGalaxySunConfig', { Range = ") + c.cell + " }) }"));
        ASSERT_TRUE(CSVGalaxySunConfig::Contains(1)) << c.cell;
        EXPECT_EQ(CSVGalaxySunConfig::Get(1)->fRange, c.range) << c.cell;
        EXPECT_EQ(CSVGalaxySunConfig::Get(1)->sRange, c.text) << c.cell;
    }
}

}  // namespace
}  // namespace game::CSV::test
