// A ship's numbers: filling from the battle record and the ship row, the setters and
// their events, the silent record of the data check, and the combat attributes.

#include <gmock/gmock.h>

#include "battle/core/AirShipInfo.h"
#include "battle/core/OutsideAttrData.h"
#include "battle/units/AirShipData.h"
#include "battle/units/ShipBattleAttrData.h"
#include "config/tables/CSVAirShipConfig.h"
#include "tests/battle/kit/EventRecorder.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fills ship records from one shared info and reads back the stored numbers or the event lines
// they cause. SetUp gives the info hp 0 and a shield below zero, so a bound applied while filling
// would show at once. The recorder listens from SetUp on, so lines posted by InitMotherShip are in
// it too, and a test about the setters must clear them first. A test that needs another row or
// more attributes changes info before it fills the ship.
class AirShipDataTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // Only row 100 has movement values. Rows 101 and 102 exist for their effect offsets, one
        // number short and one number long.
        Load<CSV::CSVAirShipConfig>(
            "{ [100] = Row{ Id = 100, SelfAngleSpeed = 90, GlobalSpeed = 10, Speed = 5, CircleRange = 30,"
            "  CircleRangeMin = 20, CircleRangeMax = 40, CheckerId = 7, EffectOffset = { 1, 2 } },"
            "  [101] = Row{ Id = 101, EffectOffset = { 1 } }, [102] = Row{ Id = 102, EffectOffset = { 1, 2, 3 } } }");
        info.ShipID = 100;
        info.MaxHp = 1000;
        info.Hp = 0;
        info.MaxShield = 300;
        info.Shield = -5;
        info.Name = "named";
        info.AttrData = std::make_shared<OutsideAttrData>();
        info.AttrData->AddAttr(EAttrType::MoveAccelerate, 1000);
        info.AttrData->AddAttr(EAttrType::MoveAccelerate_Pct, 1000);
        // The fraction is there to show how a float attribute becomes an integer number.
        info.AttrData->AddAttr(EAttrType::Hp_Recover_Abl, 12.9f);
        events.ListenToShipNumbers();
    }

    AirShipInfo info;
    battletest::EventRecorder events;
};

TEST_F(AirShipDataTest, AMotherShipTakesItsRecordUnboundedAndItsRowsMovementValues) {
    AirShipData data;
    ASSERT_TRUE(data.InitMotherShip(4, 100, info));
    // Only the maxima announce themselves; hp 0 and a negative shield are taken as they are.
    EXPECT_THAT(events.lines, ElementsAre("AirShipMaxHpChanged 4 1000", "AirShipMaxShieldChanged 4 300"));
    EXPECT_EQ(data.Hp(), 0);
    EXPECT_EQ(data.Shield(), -5);
    // 12.9 is cut to 12; rounding would give 13.
    EXPECT_EQ(data.HpRecover, 12);
    // The two attributes of 1000 count as tenths that add up: 1 + 0.1 + 0.1 = 1.2. Multiplying
    // them would give 1.1 * 1.1 = 1.21.
    EXPECT_FLOAT_EQ(data.MoveAccelerate(), 1.2f);
    // GlobalSpeed 10 times the 1.2 above. MoveSpeed on the next line stays at the row's plain 5.
    EXPECT_FLOAT_EQ(data.RotateTargetMoveSpeed, 12.0f);
    EXPECT_FLOAT_EQ(data.MoveSpeed, 5.0f);
    EXPECT_FLOAT_EQ(data.CirlePathRadius, 30.0f);
    EXPECT_EQ(data.AlarmCheckID, 7);
    EXPECT_EQ(data.Name, "named");
    EXPECT_EQ(data.EffectOffsetXY, engine::Vector2(1.0f, 2.0f));
}

TEST_F(AirShipDataTest, AnEffectOffsetNeedsExactlyTwoNumbers) {
    for (int32_t shipId : {101, 102}) {
        AirShipData data;
        info.ShipID = shipId;
        // A list of the wrong length does not fail the filling; the offset just stays zero.
        ASSERT_TRUE(data.InitMotherShip(4, shipId, info));
        EXPECT_EQ(data.EffectOffsetXY, engine::Vector2::zero());
    }
}

TEST_F(AirShipDataTest, SettersBoundHpByItsMaximumAndPostTheStoredValues) {
    AirShipData data;
    data.InitMotherShip(4, 100, info);
    // Drops the two lines about the maxima that InitMotherShip posted.
    events.lines.clear();
    data.SetHp(5000);
    // The shield has no lower bound here: -40 is stored and posted as it is.
    data.SetShield(-40);
    // The argument is an amount added to the maximum, not a new maximum: 1000 - 500 = 500.
    data.SetIncreasedMaxHp(-500);
    EXPECT_THAT(events.lines,
                ElementsAre("AirShipHpChanged 4 1000", "AirShipShieldChanged 4 -40", "AirShipMaxHpChanged 4 500"));
    // Lowering the maximum leaves hp to the ship's own handler.
    EXPECT_EQ(data.Hp(), 1000);
}

TEST_F(AirShipDataTest, TheDataChecksRecordIsSilent) {
    AirShipCompareData data;
    ASSERT_TRUE(data.InitMotherShip(0, 100, info));
    data.SetHp(5000);
    data.SetShield(-40);
    data.SetIncreasedMaxShield(10);
    EXPECT_THAT(events.lines, IsEmpty());
    // The bound on hp still works without events: 5000 becomes 1000.
    EXPECT_EQ(data.Hp(), 1000);
    EXPECT_EQ(data.MaxShield(), 310);
}

TEST_F(AirShipDataTest, AMissingShipRowIsLoggedWithTheTable) {
    AirShipData data;
    info.ShipID = 555;
    EXPECT_FALSE(data.InitMotherShip(4, 555, info));
    EXPECT_THAT(log->Errors(), ElementsAre(::testing::HasSubstr("CSVAirShipConfig has no row 555")));
}

TEST_F(AirShipDataTest, CombatAttributesAreTheDatasTotalsWithTheFourthSlotsAsNamed) {
    info.AttrData->AddAttr(EAttrType::HealDeepen, 15000);
    info.AttrData->AddAttr(EAttrType::FragmentsDeepen, 30);
    info.AttrData->AddAttr(EAttrType::AntiAcidDeepen, 40);
    info.AttrData->AddAttr(EAttrType::CritDamage, 20000);
    AirShipData data;
    data.InitMotherShip(4, 100, info);
    ShipBattleAttrData attributes;
    attributes.Init(data);
    EXPECT_EQ(attributes.GetHealDeepen(), 15000);
    EXPECT_EQ(attributes.GetCritDamage(), 20000);
    // The value added as FragmentsDeepen comes back under SuanShi, and AntiAcidDeepen does the
    // same on the defending side. The two different numbers, 30 and 40, would show a swap.
    EXPECT_EQ(attributes.GetDamageDeepen(ESkillDamageType::SuanShi), 30);
    EXPECT_EQ(attributes.GetAntiDamageDeepen(ESkillDamageType::SuanShi), 40);
    // The attributes point at the ship's data instead of copying it, so the data must outlive
    // them, as the order of the two locals ensures.
    EXPECT_EQ(attributes.m_AirShipData, &data);
}

}  // namespace
}  // namespace game::testing
