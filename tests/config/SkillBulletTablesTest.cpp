// Skill and bullet tables: level keys, bullet offsets, events and buffs,
// duplicates in either table, and reloading.

#include "ConfigTestFixture.h"

#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "core/util/Exceptions.h"

namespace game::CSV::test {
namespace {

using Skill = CSVSkillAttrConfig;
using Bullet = CSVBulletAttrConfig;

// Both tables are indexed by skill and level besides their Lua key, and the tests check the two
// ways in against each other.
class SkillBulletTables : public ConfigTest {
protected:
    SkillBulletTables() {
        DefineRow<Skill>("SkillRow");
        DefineRow<Bullet>("BulletRow");
        // Shot fills in empty tables for events and buffs that are left out, since a row without
        // an Event cell stops the load.
        Run("function Shot(id, skill, level, events, buffs) "
            "return BulletRow{ Id = id, SkillId = skill, SkillLevel = level, Event = events or {}, Buff = buffs or {} "
            "} end");
    }

    // Flattens the points to pairs so that they can be compared with ==. The list must not be
    // null; tests of an unknown level compare the pointer itself.
    static std::vector<std::pair<float, float>> PointsOf(const Skill::Points& points) {
        std::vector<std::pair<float, float>> result;
        for (const auto& p : *points) result.emplace_back(p.x, p.y);
        return result;
    }
};

// Each offset cell is 'x#y', so '-2#0' becomes (-2, 0). A level with an empty list gives a list
// without points, while a level that has no row gives null; callers have to tell the two apart.
TEST_F(SkillBulletTables, BulletOffsetsPerSkillLevel) {
    Skill::InitConfig(
        Lua("{ SkillRow{ SkillId = 7, SkillLevel = 1, BulletOffset = { '0#1.5', '-2#0' } }, "
            "SkillRow{ SkillId = 7, SkillLevel = 2, BulletOffset = {} } }"));
    EXPECT_EQ(PointsOf(Skill::GetBulletOffests(7, 1)),
              (std::vector<std::pair<float, float>>{{0.0f, 1.5f}, {-2.0f, 0.0f}}));
    ASSERT_NE(Skill::GetBulletOffests(7, 2), nullptr);
    EXPECT_TRUE(Skill::GetBulletOffests(7, 2)->empty());
    EXPECT_EQ(Skill::GetBulletOffests(7, 3), nullptr);
    // Rows written without keys are numbered from 1 by Lua, so level 2 sits under key 2 and both
    // lookups must return the same row.
    EXPECT_EQ(Skill::Get(7, 2), Skill::Get(2));
    EXPECT_EQ(Skill::Get(8, 0), nullptr);
    // Lua lists count from 1, so [2] is the second offset, '-2#0'.
    Run("x = CSV.CSVSkillAttrConfig.GetBulletOffests(7, 1)[2].x level = CSV.CSVSkillAttrConfig.Get(7, 1).iSkillLevel");
    EXPECT_EQ(Global<float>("x"), -2.0f);
    EXPECT_EQ(Global<int>("level"), 1);
}

TEST_F(SkillBulletTables, LevelWrapsIntoTheNextSkill) {
    // Level 256 of skill 7 has the key of level 0 of skill 8.
    Skill::InitConfig(Lua("{ SkillRow{ SkillId = 7, SkillLevel = 256, BulletOffset = {} } }"));
    // The key is skill * 256 + level: 7 * 256 + 256 = 2048 = 8 * 256 + 0. Levels therefore have to
    // stay within 0 to 255 to keep skills apart.
    EXPECT_EQ(Skill::Get(8, 0), Skill::Get(1));
}

// A repeated skill and level does not stop this table's load. The index keeps the first row and
// its offsets, the second row is still stored under its own Lua key, and the third row loads as
// usual.
TEST_F(SkillBulletTables, RepeatedSkillLevelIsLoggedAndTheFirstStays) {
    Skill::InitConfig(
        Lua("{ SkillRow{ SkillAttrID = 1, SkillId = 3, SkillLevel = 2, BulletOffset = { '1#1' } }, "
            "SkillRow{ SkillAttrID = 2, SkillId = 3, SkillLevel = 2, BulletOffset = { '9#9' } }, "
            "SkillRow{ SkillAttrID = 3, SkillId = 3, SkillLevel = 3, BulletOffset = {} } }"));
    // The logged key is 3 * 256 + 2 = 770.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"添加相同key:770 技能属性表CSVSkillAttrConfig中SkillId是3 SkillLevel是2"}));
    EXPECT_EQ(Skill::Get(3, 2)->iSkillAttrID, 1);
    EXPECT_EQ(PointsOf(Skill::GetBulletOffests(3, 2)), (std::vector<std::pair<float, float>>{{1.0f, 1.0f}}));
    EXPECT_TRUE(Skill::Contains(2));
    EXPECT_NE(Skill::Get(3, 3), nullptr);
}

// The bad cells are an absent list, an offset with a single number and an offset whose x is not a
// number. In each case row 2 is already in the primary dictionary when its offsets fail, so
// Contains(2) holds, and row 3 is never reached.
TEST_F(SkillBulletTables, BadBulletOffsetStopsTheLoad) {
    const char* cells[] = {"nil", "{ '1' }", "{ 'a#1' }"};
    for (const char* cell : cells) {
        EXPECT_ANY_THROW(Skill::InitConfig(
            Lua(std::string("{ SkillRow{ SkillId = 1, BulletOffset = {} }, SkillRow{ SkillId = 2, BulletOffset = ") +
                cell + " }, SkillRow{ SkillId = 3, BulletOffset = {} } }")))
            << cell;
        // The rows give no SkillLevel, and the row helper's value for it is found as level 0.
        EXPECT_NE(Skill::Get(1, 0), nullptr) << cell;
        EXPECT_TRUE(Skill::Contains(2)) << cell;
        EXPECT_FALSE(Skill::Contains(3)) << cell;
    }
}

// An event text is a condition followed by its parameters, split at '#'. Events of one row are
// grouped by condition and keep their order: '5#3001#800' and '5#3002' form one list of two under
// IntervalTime, and the '3' between them goes to HpZero.
TEST_F(SkillBulletTables, BulletEventsByCondition) {
    Bullet::InitConfig(Lua("{ [4] = Shot(40, 1, 1, { '5#3001#800', '3', '5#3002', '' }) }"));
    Bullet::EventList events;
    ASSERT_TRUE(Bullet::TryGetBulletEvents(40, EBulletEventCondition::IntervalTime, events));
    ASSERT_EQ(events->size(), 2u);
    EXPECT_EQ((*events)[0].EventParams(), (std::vector<int32_t>{3001, 800}));
    EXPECT_EQ((*events)[1].EventParams(), (std::vector<int32_t>{3002}));
    ASSERT_TRUE(Bullet::TryGetBulletEvents(40, EBulletEventCondition::HpZero, events));
    EXPECT_EQ((*events)[0].Condition(), EBulletEventCondition::HpZero);
    // A condition without parameters has an empty parameter list, whereas the blank entry below
    // has no list at all.
    EXPECT_EQ((*events)[0].EventParams(), std::vector<int32_t>{});
    // A blank entry lands under None, without parameters.
    ASSERT_TRUE(Bullet::TryGetBulletEvents(40, EBulletEventCondition::None, events));
    EXPECT_EQ((*events)[0].EventParams(), std::nullopt);
    // Events are keyed by the row's Id column, not its Lua key.
    EXPECT_FALSE(Bullet::TryGetBulletEvents(4, EBulletEventCondition::HpZero, events));
    // A failed lookup sets the output to null, so the list found by the previous call is not left
    // behind in the variable.
    EXPECT_EQ(events, nullptr);
    EXPECT_FALSE(Bullet::TryGetBulletEvents(40, EBulletEventCondition::Hit, events));
}

// A buff text is fighter type, rate and then any number of buff ids: '2#50#1001#1002' is type 2,
// rate 50, ids 1001 and 1002. '2#100' has no ids and still counts as an entry, so type 2 has two
// entries.
TEST_F(SkillBulletTables, BulletBuffsByFighterKind) {
    Bullet::InitConfig(Lua("{ Shot(40, 1, 1, {}, { '2#50#1001#1002', '2#100', '1#30#7' }) }"));
    Bullet::BuffList buffs;
    ASSERT_TRUE(Bullet::TryGetBulletBuff(40, 2, buffs));
    ASSERT_EQ(buffs->size(), 2u);
    EXPECT_EQ((*buffs)[0].FighterType, 2);
    EXPECT_EQ((*buffs)[0].Rate, 50);
    EXPECT_EQ((*buffs)[0].BuffIds, (std::vector<int32_t>{1001, 1002}));
    EXPECT_TRUE((*buffs)[1].BuffIds.empty());
    // Clone must copy the id list too; sharing it would let the added 8 show up in the table's own
    // record.
    auto copy = (*buffs)[0].Clone();
    copy.BuffIds.push_back(8);
    EXPECT_EQ((*buffs)[0].BuffIds.size(), 2u);
    ASSERT_TRUE(Bullet::TryGetBulletBuff(40, 1, buffs));
    EXPECT_EQ((*buffs)[0].BuffIds, (std::vector<int32_t>{7}));
    EXPECT_FALSE(Bullet::TryGetBulletBuff(40, 3, buffs));
    // A record that was not parsed from a cell starts with rate 100.
    EXPECT_EQ(Bullet::BulletBuffAddRateInfo().Rate, 100);
}

// Every bad row stands between two good ones. The bad row is stored under its Lua key before its
// index entry, events or buffs fail, so it is present afterwards, and the row after it is not. A
// repeated skill level throws here, unlike in the skill table, where it is just logged.
TEST_F(SkillBulletTables, BadBulletRowsStopTheLoad) {
    const char* rows[] = {
        "Shot(2, 1, 1)",                                                // repeated skill level of row 1
        "Shot(2, 1, 2, { 'x' })",                                       // event condition that is not a number
        "Shot(2, 1, 2, {}, { '2' })",                                   // buff without a rate
        "BulletRow{ Id = 2, SkillId = 1, SkillLevel = 2, Buff = {} }",  // no Event cell
    };
    for (const char* row : rows) {
        EXPECT_ANY_THROW(Bullet::InitConfig(Lua(std::string("{ Shot(1, 1, 1), ") + row + ", Shot(3, 1, 3) }"))) << row;
        // The first row keeps its index entry, even when the second row asks for the same skill
        // and level.
        EXPECT_EQ(Bullet::Get(1, 1), Bullet::Get(1)) << row;
        EXPECT_TRUE(Bullet::Contains(2)) << row;
        EXPECT_FALSE(Bullet::Contains(3)) << row;
    }
}

// Events and buffs are appended to lists while loading, so InitConfig has to empty those lists
// first. Without that the second load would leave 4 events and 2 buffs, or fail on the repeated
// skill level.
TEST_F(SkillBulletTables, LoadingTwiceLeavesNothingDoubled) {
    const auto table = Lua("{ Shot(40, 1, 1, { '1#5', '1#6' }, { '2#50#9' }) }");
    Bullet::InitConfig(table);
    Bullet::InitConfig(table);
    Bullet::EventList events;
    Bullet::BuffList buffs;
    ASSERT_TRUE(Bullet::TryGetBulletEvents(40, EBulletEventCondition::Hit, events));
    EXPECT_EQ(events->size(), 2u);
    ASSERT_TRUE(Bullet::TryGetBulletBuff(40, 2, buffs));
    EXPECT_EQ(buffs->size(), 1u);
}

// In Lua the lookups return two results, whether something was found and then the list, in place
// of the C++ output parameter. The chunk also uses the record types directly, by filling an event
// from a text with Init and by cloning a buff.
TEST_F(SkillBulletTables, RecordsAndLookupsFromLua) {
    Run(R"(
        local B = CSV.CSVBulletAttrConfig
        B.InitConfig({ Shot(40, 1, 1, { '5#3001#800' }, { '2#50#1001#1002' }) })
        local found, events = B.TryGetBulletEvents(40, 5)
        eventFound, condition, param = found, events[1].Condition, events[1].EventParams[2]
        local hasBuff, buffs = B.TryGetBulletBuff(40, 2)
        buffFound, rate, buffId = hasBuff, buffs[1].Rate, buffs[1].BuffIds[2]
        noBuff = B.TryGetBulletBuff(40, 1)
        local event = B.BulletEventCfg()
        event:Init('2#7')
        parsed = event.Condition * 100 + event.EventParams[1]
        local clone = buffs[1]:Clone()
        cloneRate = clone.Rate
        skill = B.Get(1, 1).iId
    )");
    EXPECT_TRUE(Global<bool>("eventFound"));
    EXPECT_EQ(Global<int>("condition"), 5);
    EXPECT_EQ(Global<int>("param"), 800);
    EXPECT_TRUE(Global<bool>("buffFound"));
    EXPECT_EQ(Global<int>("rate"), 50);
    EXPECT_EQ(Global<int>("buffId"), 1002);
    // The Lua assignment takes the first of the two results, the found flag.
    EXPECT_FALSE(Global<bool>("noBuff"));
    // Init('2#7') gives condition 2 and one parameter 7, so 2 * 100 + 7 = 207.
    EXPECT_EQ(Global<int>("parsed"), 207);
    EXPECT_EQ(Global<int>("cloneRate"), 50);
    EXPECT_EQ(Global<int>("skill"), 40);
}

}  // namespace
}  // namespace game::CSV::test
