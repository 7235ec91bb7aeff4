// The card modification dictionaries: their ids, the operations of each kind on real
// skill and bullet records, and a card's modification reaching the skill it names.

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/core/CardModData.h"
#include "battle/core/GenCodeFuncs.h"
#include "battle/core/ModifyCard.h"
#include "battle/generated/GenCodeSkillModFuncs.h"
#include "battle/weapons/BulletAttrData.h"
#include "battle/weapons/SkillAttrData.h"
#include "config/tables/CSVBulletTrackConfig.h"
#include "config/tables/CSVCardConfig_N.h"
#include "config/tables/CSVSkillModConfig.h"
#include "tests/battle/generated/RecordShip.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {
namespace {

// Copies a pooled list into a plain vector for comparison. A handle that holds no list reads as
// empty, so fields that were not set can be passed as well.
template <class T>
std::vector<T> Values(const PooledList<T>& list) {
    return list ? list->List() : std::vector<T>{};
}

// Lists enter the text by their size only: a list whose values change while its length stays the
// same gives the same text.
std::string Describe(const SkillAttrData& s) {
    return fmt::format("dmg {0} crit {1} ammo {2} cd {3} reload {4} n {5} spread {6} angles {7} delays {8} offsets {9}",
                       s.DamagePPT, s.CritChance, s.AmmoCount, s.AttackSpeed, s.ReloadTime, s.BulletNum,
                       Values(s.SpreadAngles).size(), Values(s.BulletAngles).size(), Values(s.BulletDelays).size(),
                       Values(s.BulletOffsets).size());
}

// Reads through MovementData and DamageCheckerData without a check, so both must be set first, as
// SetUp does.
std::string Describe(const BulletAttrData& b) {
    return fmt::format(
        "life {0} effect {1} across {2} hp {3} attacked {4} extra {5}/{6} speed {7} move {8} scale {9} "
        "params {10} interval {11} events {12} table {13}",
        b.BulletLife, b.EffectID, b.AcrossCount, b.Hp, b.IsCanAttacked, b.ExtraDamagePPT, b.ExtraDamagePPTLimit,
        b.MovementData->BulletMoveSpeed, b.MovementData->MoveID, b.DamageCheckerData->ShapeScale(),
        Values(b.DamageCheckerData->ShapeParam), b.DamageCheckerData->Interval, b.EventList().size(),
        Values(b.DisDamageScale));
}

// Holds one skill record and one bullet record with known starting values. SetUp installs the
// modification entries into the dictionaries of GenCodeFuncs, through which the Run calls find
// them; TearDown empties those dictionaries again, because they are not part of the fixture and
// would otherwise carry over into the next test.
class SkillModFuncsTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        GenCodeSkillModFuncs::Install(GenCodeFuncs::ReviseSkillFuncDic(), GenCodeFuncs::ReviseBulletFuncDic());
        skill.AttackSpeed = 1000;
        skill.ReloadTime = 5000;
        skill.BulletNum = 1;
        // Offsets, angles and delays get one element apiece to agree with BulletNum = 1 above.
        skill.SetBulletOffsets("0#0");
        skill.SetBulletAngles("0");
        skill.SetBulletDelays("0");
        bullet.BulletLife = 1000;
        bullet.IsCanAttacked = true;
        bullet.MovementData = TakePooled<BulletMovementData>();
        bullet.MovementData->BulletMoveSpeed = 8;
        bullet.DamageCheckerData = TakePooled<BulletDamageCheckerData>();
        bullet.DamageCheckerData->Interval = 500;
        bullet.DamageCheckerData->ShapeParam = TakePooledCopy(std::vector<float>{5, 3});
        // Two buff entries with different ids, so that a test can tell a replaced list from one
        // left alone: the Monster list still reads 601 after another kind's list has changed.
        bullet.AddBuffsByCard("1#50#601;2#50#602");
        // Comes last, so that log->Errors() covers what the test body does and not the filling of
        // the records above.
        log.emplace();
    }

    void TearDown() override {
        GenCodeFuncs::ReviseSkillFuncDic().Clear();
        GenCodeFuncs::ReviseBulletFuncDic().Clear();
        BattleSceneTest::TearDown();
    }

    // The pair of calls the card set-up makes for one skill.
    void Apply(int32_t modId) {
        // Both calls get the same id. The two dictionaries share no id, so at most one of the
        // calls finds an entry and changes its record.
        GenCodeFuncs::RunSkillAttrModFunc(modId, skill);
        GenCodeFuncs::RunBulletAttrModFunc(modId, bullet);
    }

    SkillAttrData skill;
    BulletAttrData bullet;
};

TEST_F(SkillModFuncsTest, TheDictionariesHoldTheirIdsByKindAndShareNone) {
    const auto& skills = GenCodeSkillModFuncs::ReviseSkillFuncDic();
    const auto& bullets = GenCodeSkillModFuncs::ReviseBulletFuncDic();
    EXPECT_EQ(skills.size(), 180u);
    EXPECT_EQ(bullets.size(), 315u);
    // One direction is enough: if no skill id is among the bullet ids, no bullet id is among the
    // skill ids either.
    for (const auto& entry : skills) {
        EXPECT_FALSE(bullets.contains(entry.first)) << entry.first;
    }
    std::map<ESkillModOp, int> skillKinds;
    // A kind's counter starts at zero on first use, so a kind without entries is absent from the
    // map. Comparing whole maps then also fails on a kind that is not expected. The expected
    // counts add up to the sizes above, 180 and 315.
    for (const auto& [id, row] : skills) ++skillKinds[row.Op];
    EXPECT_EQ(skillKinds, (std::map<ESkillModOp, int>{{ESkillModOp::DamagePPT, 6},
                                                      {ESkillModOp::CritChance, 2},
                                                      {ESkillModOp::AmmoCount, 1},
                                                      {ESkillModOp::AttackSpeed, 79},
                                                      {ESkillModOp::ReloadTime, 78},
                                                      {ESkillModOp::SpreadAngles, 6},
                                                      {ESkillModOp::Volley, 8}}));
    std::map<EBulletModOp, int> bulletKinds;
    for (const auto& [id, row] : bullets) ++bulletKinds[row.Op];
    EXPECT_EQ(bulletKinds, (std::map<EBulletModOp, int>{{EBulletModOp::BulletLife, 79},
                                                        {EBulletModOp::MoveSpeed, 28},
                                                        {EBulletModOp::ShapeScale, 16},
                                                        {EBulletModOp::EffectID, 140},
                                                        {EBulletModOp::Buffs, 29},
                                                        {EBulletModOp::Events, 7},
                                                        {EBulletModOp::DisDamageScale, 8},
                                                        {EBulletModOp::MoveID, 3},
                                                        {EBulletModOp::Interval, 1},
                                                        {EBulletModOp::Hp, 1},
                                                        {EBulletModOp::AcrossCount, 1},
                                                        {EBulletModOp::Untargetable, 1},
                                                        {EBulletModOp::ExtraDamage, 1}}));
}

// Samples single rows, with exact float comparison. In the ladders neighbouring ids differ by one
// hundredth: 249 is 0.7 and 250 is 0.69, 21 is 0.98 and 40, nineteen steps on, is 0.79. Rows carry
// their operand in Value, Number or Text, depending on their kind.
TEST_F(SkillModFuncsTest, SpotValuesOfTheLaddersAndRuns) {
    const auto& skills = GenCodeSkillModFuncs::ReviseSkillFuncDic();
    const auto& bullets = GenCodeSkillModFuncs::ReviseBulletFuncDic();
    EXPECT_EQ(skills.at(40).Value, 0.79f);
    EXPECT_EQ(skills.at(250).Value, 0.69f);
    EXPECT_EQ(skills.at(100055).Value, 0.25f);
    EXPECT_EQ(skills.at(100121).Value, 0.995f);
    EXPECT_EQ(skills.at(100134).Value, 0.4f);
    // The id right after the 0.4 entry has no row of its own among the skill entries.
    EXPECT_FALSE(skills.contains(100135));
    EXPECT_EQ(skills.at(280).Value, 0.69f);
    EXPECT_EQ(bullets.at(100).Value, 1.4f);
    EXPECT_EQ(bullets.at(320).Value, 1.6f);
    EXPECT_EQ(bullets.at(100234).Value, 0.4f);
    EXPECT_EQ(bullets.at(320154).Number, 11394);
    EXPECT_EQ(bullets.at(820154).Number, 11383);
    EXPECT_EQ(bullets.at(96017).Text, "2#100#96017");
    EXPECT_EQ(bullets.at(420041).Text, "1#20#420041;2#20#420041;3#20#420041");
    EXPECT_EQ(bullets.at(520181).Number, 154);
}

TEST_F(SkillModFuncsTest, FactorsRoundTheProductToSinglePrecisionBeforeTheFloor) {
    struct Case {
        int32_t id;
        int32_t before;
        int32_t after;
        // A pointer to member lets one loop set and read either AttackSpeed or ReloadTime,
        // whichever the case names.
        int32_t SkillAttrData::*skillField;
    };
    const Case cases[] = {
        {249, 1000, 700, &SkillAttrData::AttackSpeed},      // 0.7: a double product would give 699
        {21, 1000, 980, &SkillAttrData::AttackSpeed},       // 0.98
        {21, 1, 0, &SkillAttrData::AttackSpeed},            // no lower bound
        {100061, 999, 999, &SkillAttrData::AttackSpeed},    // 1.001
        {100061, 1000, 1001, &SkillAttrData::AttackSpeed},  // 1.001
        {100041, 500, 499, &SkillAttrData::AttackSpeed},    // 0.999
        {41, 5000, 4900, &SkillAttrData::ReloadTime},       // 0.98
        {100154, 1000, 1600, &SkillAttrData::ReloadTime},   // 1.6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A fresh record per case, since factors applied to the same record would compound.
        SkillAttrData record;
        record.*c.skillField = c.before;
        GenCodeFuncs::RunSkillAttrModFunc(c.id, record);
        EXPECT_EQ(record.*c.skillField, c.after);
    }
    for (auto [id, after] : {std::pair{81, 1020}, std::pair{100315, 250}, std::pair{320, 1600}}) {
        SCOPED_TRACE(id);
        // The life is set back for each id because the same bullet is used throughout; otherwise
        // 81 would leave 1020 as the start for the next factor.
        bullet.BulletLife = 1000;
        GenCodeFuncs::RunBulletAttrModFunc(id, bullet);
        EXPECT_EQ(bullet.BulletLife, after);
    }
}

TEST_F(SkillModFuncsTest, SkillEntriesAddAndReplaceTheirLists) {
    Apply(100021);
    EXPECT_EQ(skill.DamagePPT, -100);
    Apply(100181);
    EXPECT_EQ(skill.CritChance, 100);
    Apply(100161);
    EXPECT_EQ(skill.AmmoCount, 1);
    Apply(120021);
    EXPECT_EQ(Values(skill.SpreadAngles), (std::vector<float>{0, 5, 1}));

    // A volley entry sets the bullet count and the three per-bullet lists together. The lists
    // replace the single elements from SetUp, leaving three of each for three bullets.
    Apply(320101);
    EXPECT_EQ(skill.BulletNum, 3);
    EXPECT_EQ(Values(skill.BulletOffsets), (std::vector<engine::Vector2>{{-1, 0}, {0, 1}, {1, 0}}));
    EXPECT_EQ(Values(skill.BulletAngles), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(Values(skill.BulletDelays), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_TRUE(log->Errors().empty()) << "the lists are checked against the count from before, 1";

    // The second volley starts from a count of 3 and ends with two angles and a count of 2, which
    // shows that the earlier list is replaced and not extended.
    Apply(420021);
    EXPECT_EQ(Values(skill.BulletAngles), (std::vector<float>{-1.5f, 1.5f}));
    EXPECT_EQ(skill.BulletNum, 2);
}

TEST_F(SkillModFuncsTest, BulletEntriesChangeTheirFieldsAndRecords) {
    Apply(100207);
    EXPECT_EQ(bullet.MovementData->BulletMoveSpeed, 10);
    // An odd starting value shows that speed keeps its fraction: 3 x 1.25 = 3.75, where the attack
    // speed and bullet life entries would floor the product.
    bullet.MovementData->BulletMoveSpeed = 3;
    Apply(100207);
    EXPECT_EQ(bullet.MovementData->BulletMoveSpeed, 3.75f);

    Apply(120101);
    EXPECT_EQ(Values(bullet.DamageCheckerData->ShapeParam), (std::vector<float>{10, 6}));
    // Applying the entry again scales the already scaled list, 5 to 10 to 20 and 3 to 6 to 12,
    // while ShapeScale() still reads 2 and not 4.
    Apply(120101);
    EXPECT_EQ(Values(bullet.DamageCheckerData->ShapeParam), (std::vector<float>{20, 12}));
    EXPECT_EQ(bullet.DamageCheckerData->ShapeScale(), 2);

    // Buffs are kept per fighter kind: the entry leaves a single buff group for AirShip, and the
    // Monster list from SetUp keeps its id 601.
    Apply(90011);
    const ListRecycle<BulletAttrData::BuffInfo>* list = nullptr;
    ASSERT_TRUE(bullet.TryGetBulletBuffs(EFighterType::AirShip, list));
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ((*list)[0].Rate, 100);
    EXPECT_EQ((*list)[0].BuffIds, (std::vector<int32_t>{90011}));
    ASSERT_TRUE(bullet.TryGetBulletBuffs(EFighterType::Monster, list));
    EXPECT_EQ((*list)[0].BuffIds, (std::vector<int32_t>{601}));

    // Two events are put in first; one Hit event remains after the entry, so it replaces the list
    // and does not append to it.
    bullet.AddEventsByCard("4#33#0;3#1#0");
    Apply(120181);
    ASSERT_EQ(bullet.EventList().size(), 1u);
    EXPECT_EQ(bullet.EventList()[0]->Condition(), EBulletEventCondition::Hit);
    EXPECT_EQ(bullet.EventList()[0]->EventParams(), (std::vector<int32_t>{110, 0}));

    // A non-zero start shows that the extra damage is added to: 5 + 25 = 30.
    bullet.ExtraDamagePPT = 5;
    Apply(720021);
    EXPECT_EQ(bullet.ExtraDamagePPT, 30);
    EXPECT_EQ(bullet.ExtraDamagePPTLimit, 30000);
    Apply(720001);
    // The list alternates a squared number and a percentage turned into a factor: 45 x 45 = 2025
    // goes with 1.5, and 35 x 35 = 1225 with 1.3.
    EXPECT_EQ(Values(bullet.DisDamageScale), (std::vector<float>{45 * 45, 150 * 0.01f, 35 * 35, 130 * 0.01f}));
    Apply(420101);
    EXPECT_EQ(bullet.DamageCheckerData->Interval, 300);
    // Three entries that touch one field each; SetUp made IsCanAttacked true, so the false below
    // is a real change.
    for (int32_t id : {100341, 120041, 820001}) Apply(id);
    EXPECT_EQ(bullet.Hp, 1);
    EXPECT_EQ(bullet.AcrossCount, 1);
    EXPECT_FALSE(bullet.IsCanAttacked);
    Apply(320171);
    EXPECT_EQ(bullet.EffectID, 12213);
}

// Order matters between these entries. The first factor makes 8 x 1.6 = 12.8, which the row's
// BulletSpeed of 20 then overwrites; the factor applied afterwards acts on the new speed and gives
// 20 x 1.15 = 23.
TEST_F(SkillModFuncsTest, ATrajectoryChangeReplacesTheSpeedThatFactorsActOn) {
    Load<CSV::CSVBulletTrackConfig>("{ [124] = Row{ RouteId = 124, RouteType = 3, BulletSpeed = 20 } }");
    Apply(100214);  // x 1.6, lost to the new row
    Apply(220001);
    EXPECT_EQ(bullet.MovementData->MoveID, 124);
    EXPECT_EQ(bullet.MovementData->RouteType, EBulletMovementType::HuoJian);
    EXPECT_EQ(bullet.MovementData->BulletMoveSpeed, 20);
    Apply(100205);  // x 1.15
    EXPECT_EQ(bullet.MovementData->BulletMoveSpeed, 20 * 1.15f);
}

TEST_F(SkillModFuncsTest, AnIdOfNeitherOrOfTheOtherDictionaryChangesNothing) {
    for (int32_t id : {2, 0, -1, 81, 21, 999999}) {
        SCOPED_TRACE(id);
        const std::string skillBefore = Describe(skill);
        // 81 is a bullet id and 21 a skill id. The swap here and the one below make sure that
        // neither call receives an id from its own dictionary, so both records must stay as they
        // were.
        GenCodeFuncs::RunSkillAttrModFunc(id == 21 ? 81 : id, skill);
        EXPECT_EQ(Describe(skill), skillBefore);
        const std::string bulletBefore = Describe(bullet);
        GenCodeFuncs::RunBulletAttrModFunc(id == 81 ? 21 : id, bullet);
        EXPECT_EQ(Describe(bullet), bulletBefore);
    }
}

// Each use floors its result before the next one starts: 1000 x 0.97 = 970, then 940.9 becomes
// 940, then 911.8 becomes 911. One multiplication by 0.97 cubed would give 912 instead.
TEST_F(SkillModFuncsTest, ACardUsedThreeTimesAppliesItsModificationThreeTimesToTheSkillItNames) {
    Load<CSV::CSVCardConfig_N>(
        "{ [71] = Row{ ID = 71, SkillChangeId = 22 }, [72] = Row{ ID = 72, SkillChangeId = 81 } }");
    // The path runs from the card's SkillChangeId to the row of that id here, and from its SkillId
    // to the skill. 3001 is the id for which RecordShip hands out its skill.
    Load<CSV::CSVSkillModConfig>(
        "{ [22] = Row{ ID = 22, SkillParentParam = 1, SkillId = {3001} },"
        "  [81] = Row{ ID = 81, SkillParentParam = 1, SkillId = {3001} } }");
    RecordShip ship;
    ship.skill.skill.AttackSpeed = 1000;
    ship.skill.bullet.BulletLife = 1000;
    CardModData cardData(ship, nullptr, nullptr);
    std::vector<int32_t> speeds;
    for (int use = 0; use < 3; ++use) {
        ModifyCard(71, 0, 0, CSV::CSVCardConfig_N::Get(71), cardData).Use();
        speeds.push_back(ship.skill.skill.AttackSpeed);
    }
    EXPECT_EQ(speeds, (std::vector<int32_t>{970, 940, 911}));
    EXPECT_EQ(ship.skill.bullet.BulletLife, 1000);
    // Modification 81 is a bullet entry, so this card changes the life and leaves the attack speed
    // at 911, the reverse of the card before.
    ModifyCard(72, 0, 0, CSV::CSVCardConfig_N::Get(72), cardData).Use();
    EXPECT_EQ(ship.skill.bullet.BulletLife, 1020);
    EXPECT_EQ(ship.skill.skill.AttackSpeed, 911);
}

}  // namespace
}  // namespace game::testing
