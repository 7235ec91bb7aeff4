// A skill's own copies of its skill, bullet, checker and trajectory rows: filling,
// copying and clearing, the card setters and their text parsing, the distance table,
// the checker scale and the speed draw.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/RandomUtils.h"
#include "battle/weapons/BulletAttrData.h"
#include "battle/weapons/SkillAttrData.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVBulletTrackConfig.h"
#include "config/tables/CSVDamageCheckerConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "core/util/Exceptions.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {
namespace {

constexpr int32_t kSkill = 3001;

// A null list reads as an empty one, so a comparison through this helper can't tell the two apart.
// Tests that care compare the list with nullptr directly.
template <class T>
std::vector<T> Values(const PooledList<T>& list) {
    return list ? list->List() : std::vector<T>{};
}

// Loads one linked set of rows: skill 3001 at level 1 has an attribute row and bullet row 50,
// which names checker 7 and trajectory 9. Tests get a complete record from it and reload single
// tables to vary a case.
class AttrRecordsTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        Load<CSV::CSVSkillConfig_N>("{ [3001] = Row{ SkillID = 3001, DamagePPTBase = 12000 } }");
        Load<CSV::CSVSkillAttrConfig>(
            "{ [1] = Row{ SkillAttrID = 1, SkillId = 3001, SkillLevel = 1, AttackSpeed = 1000, AmmoCount = 3,"
            "             ReloadTime = 5000, AttackRange = 40, FindTarget = 1, TargetRelation = 1,"
            "             TargetType = {2, 1}, DamageTargetType = {1}, BulletNum = 2, SpreadAngle = {2, 10, 3},"
            "             BulletOffset = {'0#1', '2#-1'}, BulletAngle = {-5, 5}, BulletDelay = {0, 100},"
            "             IsLimitMove = 1, LimitTime = 300, RangeBullet = {1, 3, 0, 2, 0, 100} } }");
        Load<CSV::CSVDamageCheckerConfig>("{ [7] = Row{ BoxId = 7, Shape = 1, ShapeParam = {5, 3}, Interval = 400 } }");
        Load<CSV::CSVBulletTrackConfig>(
            "{ [9] = Row{ RouteId = 9, RouteType = 1, BulletSpeed = 8, RandomSpeedOffset = {5, 2},"
            "             BezierCurveParam = {1, 2}, StartPos = 1, Dir = 1 } }");
        LoadBullets("");
    }

    // The bullet row of skill 3001 level 1 with the extra columns given.
    void LoadBullets(const std::string& columns) {
        // Loads the table anew with a single row. The columns are pasted in before the closing
        // brace, so the text has to begin with a comma, as in ", Summons = {1}", or be empty.
        Load<CSV::CSVBulletAttrConfig>(
            "{ [50] = Row{ Id = 50, SkillId = 3001, SkillLevel = 1, DamagePPT = 9000, DamageCheckId = 7,"
            "              RouteId = 9, BulletLife = 1000, Attacked = 1, Event = {'4#33#0', '1#110#0'},"
            "              Buff = {'1#50#601', '2#100#602'} " +
            columns + " } }");
    }

    BulletAttrData InitBullet() {
        BulletAttrData bullet;
        // Uses EXPECT because ASSERT can't be used in a function that returns a value. After a
        // failed Init the record is still returned.
        EXPECT_TRUE(bullet.Init(kSkill, 1));
        return bullet;
    }
};

TEST_F(AttrRecordsTest, SkillRecordTakesItsRowAndCopiesAreIndependent) {
    SkillAttrData skill;
    ASSERT_TRUE(skill.Init(kSkill, 1));
    EXPECT_EQ(skill.AttackSpeed, 1000);
    EXPECT_EQ(skill.FindTargetType, ESkillFindType::MinDistance);
    // The order of the row is kept: {2, 1} reads as AirShip, then Monster.
    EXPECT_EQ(Values(skill.TargetTypes), (std::vector<EFighterType>{EFighterType::AirShip, EFighterType::Monster}));
    EXPECT_EQ(Values(skill.BulletOffsets), (std::vector<engine::Vector2>{{0, 1}, {2, -1}}));
    EXPECT_TRUE(skill.IsLimitMove);
    EXPECT_TRUE(skill.IsRandomBullet);
    // The skill row's base of 12000 isn't taken over into this field; it shows up in the bullet
    // record as InitialDamagePPT.
    EXPECT_EQ(skill.DamagePPT, 0);

    SkillAttrData copy;
    copy.CopyFrom(skill);
    // The setter is called on the copy, and the source must keep its {-5, 5}. A list shared
    // between the two would fail here.
    copy.SetBulletAngles("1;2;3");
    EXPECT_EQ(Values(skill.BulletAngles), (std::vector<float>{-5, 5}));
    EXPECT_EQ(Values(copy.SpreadAngles), (std::vector<float>{2, 10, 3}));

    skill.DamagePPT = 100;
    skill.Clear();
    EXPECT_EQ(skill.DamagePPT, 0);
    // A cleared attack speed is the largest integer, not zero, unlike DamagePPT above.
    EXPECT_EQ(skill.AttackSpeed, INT32_MAX);
    EXPECT_EQ(skill.TargetTypes, nullptr);
    EXPECT_EQ(skill.AmmoCount, 3) << "Clear leaves the values it does not name";
}

TEST_F(AttrRecordsTest, MissingRowsAreLoggedAndMakeNoSkill) {
    SkillAttrData skill;
    EXPECT_FALSE(skill.Init(kSkill, 2));
    EXPECT_TRUE(AnyContains(log->Errors(), "CSVSkillAttrConfig has no row for skill 3001 level 2"));
    BulletAttrData bullet;
    EXPECT_FALSE(bullet.Init(kSkill, 2));
    EXPECT_TRUE(AnyContains(log->Errors(), "CSVBulletAttrConfig has no row for skill 3001 level 2"));
    // Empties the skill table while bullet row 50 for level 1 is still loaded, so this failure can
    // come only from the missing skill.
    Load<CSV::CSVSkillConfig_N>("{}");
    EXPECT_FALSE(bullet.Init(kSkill, 1));
    EXPECT_TRUE(AnyContains(log->Errors(), "CSVSkillConfig_N has no row 3001"));
}

TEST_F(AttrRecordsTest, BulletCountChecksCompareWithTheListsAndSkipDelaysUnderRandomDelay) {
    SkillAttrData skill;
    ASSERT_TRUE(skill.Init(kSkill, 1));
    // Raises the count above the two offsets and two delays of the row. Setting the offsets runs
    // the check, which covers the delays too, so one call logs both errors and still stores the
    // list.
    skill.BulletNum = 3;
    skill.SetBulletOffsets("0#1;2#-1");
    EXPECT_EQ(Values(skill.BulletOffsets), (std::vector<engine::Vector2>{{0, 1}, {2, -1}}));
    EXPECT_TRUE(AnyContains(log->Errors(), "SkillID=3001 BulletNum > BulletOffsets.Count"));
    EXPECT_TRUE(AnyContains(log->Errors(), "SkillID=3001 BulletNum > BulletDelays.Count"));

    // Starts a new log, so the next search can't find the delay error logged above.
    log.emplace();
    // There are still two delays for three bullets. With entries in RandomDelay that comparison is
    // skipped.
    skill.RandomDelay->Add(10);
    skill.RandomDelay->Add(20);
    skill.CheckBulletNumError();
    EXPECT_FALSE(AnyContains(log->Errors(), "BulletDelays"));
    EXPECT_EQ(skill.BulletNum, 3) << "the check changes nothing";
}

TEST_F(AttrRecordsTest, SpreadAnglesParseIntegersAndKeepAWrongCount) {
    SkillAttrData skill;
    ASSERT_TRUE(skill.Init(kSkill, 1));
    // Two numbers where three are expected cause an error in the log but are stored all the same.
    skill.SetSpreadAngles("5;20");
    EXPECT_TRUE(AnyContains(log->Errors(), "SpreadAngles 数量不正确"));
    EXPECT_EQ(Values(skill.SpreadAngles), (std::vector<float>{5, 20}));
    // A fraction, an empty text and a letter each throw, even when the other entries are valid
    // integers.
    for (const char* text : {"0;2.5;1", "", "1; x;2"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(skill.SetSpreadAngles(text), FormatException);
    }
    // An offset needs both numbers around its '#': the first text lacks the second number, the
    // other lacks the separator as well.
    EXPECT_THROW(skill.SetBulletOffsets("1#"), FormatException);
    EXPECT_THROW(skill.SetBulletOffsets("1"), FormatException);
    EXPECT_THROW(skill.SetBulletDelays("1;0.5"), FormatException);
}

TEST_F(AttrRecordsTest, DistanceTableStoresDistancesSquaredAndPercentagesAsFactors) {
    // A percentage times the single-precision 0.01, not divided by 100: 20 gives 0.19999999.
    const std::vector<float> example{10000, 50 * 0.01f, 90000, 20 * 0.01f};
    // Without the column the table is one pair, distance 0 with factor 1.
    EXPECT_EQ(Values(InitBullet().DisDamageScale), (std::vector<float>{0, 1}));
    // The pairs are distance and percentage: 100 is stored as 100 * 100 = 10000 with a factor of
    // about 0.5, and 300 as 90000 with about 0.2.
    LoadBullets(", DisDamageScale = {100, 50, 300, 20}");
    EXPECT_EQ(Values(InitBullet().DisDamageScale), example);

    BulletAttrData bullet = InitBullet();
    bullet.SetDisDamageScale("30;130");
    // 30 becomes 900, and percentages above 100 aren't capped: 130 gives about 1.3.
    EXPECT_EQ(Values(bullet.DisDamageScale), (std::vector<float>{900, 130 * 0.01f}));
    // Three entries leave a distance without its percentage, and an empty text is refused as well.
    // Both throw before the table is touched, so the values set last stay.
    for (const char* odd : {"100;50;300", ""}) {
        SCOPED_TRACE(odd);
        EXPECT_THROW(bullet.SetDisDamageScale(odd), ArgumentException);
        EXPECT_EQ(Values(bullet.DisDamageScale), (std::vector<float>{900, 130 * 0.01f}));
    }
    bullet.SetDisDamageScale("100;50;300;20");
    EXPECT_EQ(Values(bullet.DisDamageScale), example);
}

TEST_F(AttrRecordsTest, CheckerScaleMultipliesOnEveryWriteAndACopyScalesOnceMore) {
    BulletAttrData bullet = InitBullet();
    BulletDamageCheckerData& checker = *bullet.DamageCheckerData;
    EXPECT_EQ(Values(checker.ShapeParam), (std::vector<float>{5, 3}));
    // Each call multiplies the current lengths instead of starting again from the row: 5 goes to 6
    // and then 7.8, 3 to 3.6 and then 4.68. ShapeScale gives only the last factor, 1.3, not the
    // product.
    checker.SetShapeScale(1.2f);
    checker.SetShapeScale(1.3f);
    EXPECT_EQ(Values(checker.ShapeParam), (std::vector<float>{5 * 1.2f * 1.3f, 3 * 1.2f * 1.3f}));
    EXPECT_EQ(checker.ShapeScale(), 1.3f);

    BulletDamageCheckerData source;
    source.Init(7);
    source.SetShapeScale(1.5f);
    BulletDamageCheckerData copy;
    // The copy takes lengths that are already scaled and applies the scale again: 5 is 7.5 in the
    // source and 11.25 in the copy, 3 is 4.5 and then 6.75. Copying a copy would grow them
    // further.
    copy.CopyFrom(source);
    EXPECT_EQ(Values(copy.ShapeParam), (std::vector<float>{5 * 2.25f, 3 * 2.25f}));
    EXPECT_EQ(copy.ShapeScale(), 1.5f);
    EXPECT_EQ(copy.Interval, 400);
}

TEST_F(AttrRecordsTest, CardBuffsReplaceOnlyTheNamedKinds) {
    BulletAttrData bullet = InitBullet();
    // Entries are kind, rate and buff ids. Kind 2 replaces the row's buff 602 with 5001, kind 1
    // isn't named and keeps 601, and neither the entry of kind 0 nor the bare 3 gives None or
    // Mecha a list.
    bullet.AddBuffsByCard("2#100#5001;0#100#5002;3");
    const ListRecycle<BulletAttrData::BuffInfo>* list = nullptr;
    ASSERT_TRUE(bullet.TryGetBulletBuffs(EFighterType::AirShip, list));
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ((*list)[0].Rate, 100);
    EXPECT_EQ((*list)[0].BuffIds, (std::vector<int32_t>{5001}));
    ASSERT_TRUE(bullet.TryGetBulletBuffs(EFighterType::Monster, list));
    EXPECT_EQ((*list)[0].BuffIds, (std::vector<int32_t>{601}));
    EXPECT_FALSE(bullet.TryGetBulletBuffs(EFighterType::None, list));
    EXPECT_FALSE(bullet.TryGetBulletBuffs(EFighterType::Mecha, list));
}

TEST_F(AttrRecordsTest, BulletRecordFillsEventsByConditionAndCopiesDeeply) {
    LoadBullets(", Summons = {1}");
    BulletAttrData bullet = InitBullet();
    // The two values come from different tables: the initial one from the skill row, the current
    // one from the bullet row.
    EXPECT_EQ(bullet.InitialDamagePPT, 12000);
    EXPECT_EQ(bullet.DamagePPT, 9000);
    EXPECT_TRUE(bullet.IsWithCasterLife);
    EXPECT_TRUE(bullet.IsCanAttacked);
    EXPECT_EQ(bullet.SummonsType, ESummonsType::None) << "one summons entry is not a summons";
    ASSERT_EQ(bullet.EventList().size(), 2u);
    // The row lists condition 4 before condition 1, so this order can't come from the row.
    EXPECT_EQ(bullet.EventList()[0]->Condition(), EBulletEventCondition::Hit) << "events go in condition order";
    EXPECT_EQ(bullet.EventList()[1]->Condition(), EBulletEventCondition::TimeOut);

    BulletAttrData copy;
    copy.CopyFrom(bullet);
    // From here only the copy is changed, in its buffs, checker and events. The checks that follow
    // look for those changes in the source.
    copy.AddBuffsByCard("1#100#700");
    copy.DamageCheckerData->Interval = 1;
    copy.AddEventsByCard("5#150#2000");
    const ListRecycle<BulletAttrData::BuffInfo>* list = nullptr;
    ASSERT_TRUE(bullet.TryGetBulletBuffs(EFighterType::Monster, list));
    EXPECT_EQ((*list)[0].BuffIds, (std::vector<int32_t>{601}));
    EXPECT_EQ(bullet.DamageCheckerData->Interval, 400);
    EXPECT_EQ(bullet.EventList().size(), 2u);
    // The card's event replaced the two copied ones rather than joining them. Its first number is
    // the condition, and the remaining two are kept as parameters.
    ASSERT_EQ(copy.EventList().size(), 1u);
    EXPECT_EQ(copy.EventList()[0]->EventParams(), (std::vector<int32_t>{150, 2000}));

    EXPECT_EQ(copy.MovementData->MoveID, 0) << "a copied trajectory has no id";
    EXPECT_EQ(copy.MovementData->RandomSpeedOffset, bullet.MovementData->RandomSpeedOffset) << "its lists are shared";
    EXPECT_EQ(copy.MovementData->BulletMoveSpeed, 8);

    bullet.Clear();
    // A cleared bullet goes back to 10000 here, where a cleared skill record goes to 0.
    EXPECT_EQ(bullet.DamagePPT, 10000);
    EXPECT_EQ(bullet.DamageCheckerData, nullptr);
    EXPECT_TRUE(bullet.EventList().empty());
    EXPECT_FALSE(bullet.TryGetBulletBuffs(EFighterType::Monster, list));
}

// The value of the draw after `draws` draws from `seed`.
float DrawAfter(int32_t seed, int draws) {
    // Reseeds the generator that the code under test also draws from, so each call discards the
    // current position in the sequence.
    RandomUtils::Init(seed);
    for (int i = 0; i < draws; ++i) RandomUtils::Random01();
    return RandomUtils::Random01();
}

TEST_F(AttrRecordsTest, MoveSpeedDrawsOnceBetweenTheOffsetsWhateverTheirOrder) {
    constexpr int32_t kSeedBeforeHalf = 30076;  // its next draw is 0.5
    // The expected speeds below rest on this draw. If the generator changes, the test stops here
    // instead of failing on the speeds.
    ASSERT_EQ(DrawAfter(kSeedBeforeHalf, 0), 0.5f);
    struct Case {
        const char* offsets;
        float speed;
        int draws;
    };
    // The speed is the base 8 plus the first offset plus the draw times the absolute difference:
    // {5, 2} gives 5 + 0.5 * 3 = 6.5 and {2, 5} gives 2 + 0.5 * 3 = 3.5. Without offsets the base
    // speed stays and no draw is used.
    const Case cases[] = {{"{5, 2}", 8 + 6.5f, 1}, {"{2, 5}", 8 + 3.5f, 1}, {"nil", 8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offsets);
        Load<CSV::CSVBulletTrackConfig>(std::string("{ [9] = Row{ RouteId = 9, BulletSpeed = 8, RandomSpeedOffset = ") +
                                        c.offsets + " } }");
        BulletMovementData movement;
        movement.Init(9);
        RandomUtils::Init(kSeedBeforeHalf);
        EXPECT_EQ(movement.GetMoveSpeed(), c.speed);
        // Taken before DrawAfter reseeds the generator. Comparing it with the draw after c.draws
        // draws shows how many GetMoveSpeed has used.
        const float next = RandomUtils::Random01();
        EXPECT_EQ(next, DrawAfter(kSeedBeforeHalf, c.draws));
    }
}

TEST_F(AttrRecordsTest, AOneEntrySpeedOffsetReadsItsHighEndAsZeroAndLogs) {
    Load<CSV::CSVBulletTrackConfig>("{ [9] = Row{ RouteId = 9, BulletSpeed = 8, RandomSpeedOffset = {2} } }");
    BulletMovementData movement;
    movement.Init(9);
    RandomUtils::Init(30076);
    // With the second entry read as 0 the difference is 2, so the draw of 0.5 gives 8 + 2 + 1 =
    // 11.
    EXPECT_EQ(movement.GetMoveSpeed(), 8 + (2 + 0.5f * 2));
    EXPECT_TRUE(AnyContains(log->Errors(), "RandomSpeedOffset has one entry"));
}

}  // namespace
}  // namespace game::testing
