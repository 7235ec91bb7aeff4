// A plane's numbers from its mecha row, level row and the passive entries its quality
// reaches; its combat attributes; and its use times: the first sortie 10000 ms after its
// creation, the next ones a filling time after it came back, none while it is disabled.

#include <gmock/gmock.h>

#include <limits>

#include "battle/units/AirShipData.h"
#include "battle/units/MechaAttrData.h"
#include "battle/units/MechaBattleAttrData.h"
#include "battle/units/PlaneTimeData.h"
#include "battle/weapons/PooledList.h"
#include "tests/battle/units/PlaneFixture.h"

namespace game::battletest {
namespace {

// Checks a plane's numbers in two fixtures. This one fills attribute records straight from the
// mecha, level and entry rows and compares them with values worked out by hand; a battle is
// started only where the PVP factor matters. PlaneTimeTest below instead starts a battle in its
// set-up and steps its clock, because use times are measured against battle time. There a record
// goes from its first wait to Use, then SetBackTime, then a wait of its own filling time.
class PlaneNumbersTest : public PlaneKitTest {};

TEST_F(PlaneNumbersTest, TheNumbersSumTheActiveEntriesAndFloorAsTheFormulasSay) {
    struct Case {
        int32_t mechaId, quality;
        int32_t maxHp, maxShield, attack, fillingTime, lastTime, skill1001;
    };
    // Quality 1 reaches no entry: hp floor(1.5 x 1001) = 1501. Quality 3 reaches both:
    // filling floor(20000 / 1.5) = 13333, shield 200 x (1 + 1 + 1), skill 1001 at 2 + 2.
    for (const Case& c : {Case{301, 1, 1501, 200, 200, 20000, 30000, 0}, Case{301, 3, 1501, 600, 200, 13333, 30000, 4},
                          Case{302, 1, 150, 10, 20, 1000, -1, 0}}) {
        SCOPED_TRACE(c.mechaId * 10 + c.quality);
        MechaAttrData numbers;
        numbers.Init(0, Mecha(c.mechaId, c.quality));
        EXPECT_EQ(numbers.MaxHp(), c.maxHp);
        EXPECT_EQ(numbers.Hp(), c.maxHp);
        EXPECT_EQ(numbers.MaxShield(), c.maxShield);
        EXPECT_EQ(numbers.Shield(), c.maxShield);
        EXPECT_EQ(numbers.Attack(), c.attack);
        EXPECT_EQ(numbers.FillingTime(), c.fillingTime);
        EXPECT_EQ(numbers.LastTime(), c.lastTime);
        EXPECT_EQ(numbers.GetSkillLevel(1001), c.skill1001);
        // Entry 401 also carries the text '7#1#1'. Only the quality 3 case reaches that entry, so
        // only there does the 0 show that the text was passed over.
        EXPECT_EQ(numbers.GetSkillLevel(7), 0) << "a text of three parts is skipped";
    }
}

// The rows give hp 1001 x 1.5 = 1501.5. The expected 3002 is 2 x 1501, so the floor comes before
// the PVP factor of 2; doubling first would give 3003. The battle is started before Init so that
// the numbers are worked out with PVP running.
TEST_F(PlaneNumbersTest, APvpBattleMultipliesHpAndShieldButNotAttack) {
    script.AddShip(EFactionType::Defense, 1, 1000, 0, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
    StartPvp();
    MechaAttrData numbers;
    numbers.Init(0, Mecha(301));
    EXPECT_EQ(numbers.MaxHp(), 3002);
    EXPECT_EQ(numbers.MaxShield(), 400);
    EXPECT_EQ(numbers.Attack(), 200);
}

TEST_F(PlaneNumbersTest, HpAndShieldAreCappedAtTheirMaximaButHaveNoFloor) {
    MechaAttrData numbers;
    numbers.Init(0, Mecha(301));
    numbers.SetHp(5000);
    numbers.SetShield(5000);
    EXPECT_EQ(numbers.Hp(), 1501);
    EXPECT_EQ(numbers.Shield(), 200);
    // A value below zero is kept as it is, so code that tests for a dead plane has to compare with
    // <= 0 and not with 0.
    numbers.SetHp(-20);
    EXPECT_EQ(numbers.Hp(), -20);
    numbers.ResetHp();
    EXPECT_EQ(numbers.Hp(), 1501);
}

TEST_F(PlaneNumbersTest, TheCompareRecordHasTheSameNumbersWithoutTheResistDictionary) {
    MechaAttrData battle;
    battle.Init(0, Mecha(301, 3));
    Pooled<ComparePlaneAttrData> compare = TakePooled<ComparePlaneAttrData>();
    compare->Init(Mecha(301, 3), AirShipCompareData());
    EXPECT_EQ(compare->MaxHp(), battle.MaxHp());
    EXPECT_EQ(compare->FillingTime(), battle.FillingTime());
    EXPECT_EQ(compare->GetSkillLevel(1001), 4);
    // The four entries are those of row 301's Resist list; the compare record leaves them out,
    // although its sums match.
    EXPECT_EQ(battle.DamageResist().Count(), 4);
    EXPECT_EQ(compare->DamageResist().Count(), 0);
}

TEST_F(PlaneNumbersTest, TheCombatRecordTakesTheRowThenTheShipsPerKindValues) {
    MechaBattleAttrData attributes;
    attributes.Init(301);
    EXPECT_EQ(attributes.GetCritChance(), 100);
    EXPECT_EQ(attributes.GetCritDamage(), 15000);
    EXPECT_EQ(attributes.GetHealDeepen(), 10000);
    // Resist is { 1, 2, 3, 4 } and Deepen { 5, 6, 7, 8 }: SuanShi reads the fourth place and
    // ShiDan the first.
    EXPECT_EQ(attributes.GetAntiDamageDeepen(ESkillDamageType::SuanShi), 4);
    EXPECT_EQ(attributes.GetDamageDeepen(ESkillDamageType::ShiDan), 5);
    BattleAttrDataBase ship;
    ship.m_AntiDamageDeepen = {10, 20, 30, 40};
    ship.m_DamageDeepen = {50, 60, 70, 80};
    attributes.ChangeAntiDamageDeepen(ship);
    attributes.ChangeDamageDeepen(ship);
    // The ship's values replace the row's and are not added to them: JiGuang goes from 2 to 20,
    // not 22, and SuanShi from 8 to 80, not 88.
    EXPECT_EQ(attributes.GetAntiDamageDeepen(ESkillDamageType::JiGuang), 20);
    EXPECT_EQ(attributes.GetDamageDeepen(ESkillDamageType::SuanShi), 80);
    EXPECT_EQ(attributes.GetCritChance(), 100) << "only the per-kind values change";
}

// Steps a real battle clock, which moves 120 ms at a time, around one record with a filling time
// of 240 ms, or two steps. Times in the tests count from start, which is read right after Init so
// that it matches the record's creation.
class PlaneTimeTest : public PlaneKitTest {
protected:
    void SetUp() override {
        PlaneKitTest::SetUp();
        script.AddShip(EFactionType::Defense, 1, 1000, 0, OWN_PLAYER);
        script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
        StartPvp();
        time = TakePooled<PlaneTimeData>();
        time->Init(240);
        start = Now();
    }

    // The target counts from start, not from the call, and has to be a multiple of 120 that is not
    // yet past; otherwise the loop ends beside it and the assertion fails. ASSERT_EQ leaves only
    // this helper, so the calling test would still run on.
    void StepTo(int32_t sinceStart) {
        while (Now() - start < sinceStart) Step();
        ASSERT_EQ(Now() - start, sinceStart);
    }

    Pooled<PlaneTimeData> time;
    int32_t start = 0;
};

TEST_F(PlaneTimeTest, TheFirstSortieWaitsMoreThan10000MsWhateverTheFillingTime) {
    EXPECT_FALSE(time->CanUse());
    StepTo(9960);
    EXPECT_FALSE(time->CanUse());
    EXPECT_EQ(time->GetFillingTime(), 10000);
    // The value is the time already waited, 9960, and not the 40 ms still to go.
    EXPECT_EQ(time->GetRemainFillingTime(), 9960);
    Step();
    EXPECT_TRUE(time->CanUse());
}

TEST_F(PlaneTimeTest, AfterASortieThePlaneWaitsItsFillingTimeFromItsReturnInclusive) {
    StepTo(10080);
    time->Use();
    EXPECT_EQ(time->State, PlaneUsingState::InUse);
    EXPECT_FALSE(time->CanUse()) << "out of the hangar";
    Step();
    time->SetBackTime();
    const int32_t back = Now() - start;
    // The plane is back at 10200, so this stops at 10440, exactly 240 later and still waiting; the
    // next step, at 10560, frees it.
    StepTo(back + 240);
    EXPECT_TRUE(time->InCd()) << "the filling time itself still counts";
    EXPECT_EQ(time->GetFillingTime(), 240);
    Step();
    EXPECT_TRUE(time->CanUse());
}

TEST_F(PlaneTimeTest, ANegativeFillingTimeKeepsThePlaneInItsHangarUntilChangedBack) {
    time->ChangeFillingTime(-1);
    StepTo(10080);
    EXPECT_FALSE(time->CanUse());
    EXPECT_EQ(time->GetRemainFillingTime(), std::numeric_limits<int32_t>::max());
    time->ChangeFillingTime(240);
    // The plane is free at once: the first wait of 10000 ms ran on while it was disabled, and
    // 10080 have passed.
    EXPECT_TRUE(time->CanUse());
    time->ReduceFillingTime(-500);
    EXPECT_FALSE(time->CanUse()) << "the initial 240 plus -500 disables it again";
}

}  // namespace
}  // namespace game::battletest
