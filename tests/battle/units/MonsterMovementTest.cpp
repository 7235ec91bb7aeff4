// The monsters' paths: the zig-zag's heading table, the curve's one turn per step, the
// swing about the birth direction, the run at the nearest air ship, standing still under
// a move limit, and parameter texts that lack numbers.

#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

#include "battle/units/MonsterMovements.h"
#include "battle/core/VectorRotate.h"
#include "tests/battle/units/MonsterFixture.h"

namespace game::battletest {
namespace {

using ::testing::ElementsAre;

// Slots by path kind, all toward-type 2 so the AI never changes the path: 1 straight,
// 2 zig-zag of 30 degrees every 2000 ms, 3 turning by 15 degrees every 1000 ms, 4 swinging
// 20 degrees every 1000 ms in phase steps of 90 about a birth direction of 90, 5 and 6 at
// the nearest air ship, 7 a zig-zag whose text lacks its period.
constexpr const char* kPathSlots =
    "{ [1] = Row{ Id = 1, MoveType = 1 },"
    "  [2] = Row{ Id = 2, MoveType = 2, MoveParam = '30#2000' },"
    "  [3] = Row{ Id = 3, MoveType = 3, MoveParam = '15#1000' },"
    "  [4] = Row{ Id = 4, MoveType = 4, MoveParam = '20#1000#90', MonBirthDirection = 90 },"
    "  [5] = Row{ Id = 5, MoveType = 5 },"
    "  [6] = Row{ Id = 6, MoveType = 6 },"
    "  [7] = Row{ Id = 7, MoveType = 2, MoveParam = '30' } }";

constexpr engine::Vector2 kDown{0.0f, -1.0f};

class MonsterMovementTest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        Load<CSV::CSVSpawnMonsterFormConfig>(kPathSlots);
    }

    // The unit heading of one path advance of dt ms, measured from the origin so that
    // the distance already run costs no precision.
    static engine::Vector2 Heading(MonsterLogic& monster, int32_t dt) {
        monster.SetPos(0.0f, 0.0f);
        monster.Movement()->UpdateMove(dt);
        return monster.Pos().normalized();
    }

    static void ExpectNear(engine::Vector2 actual, engine::Vector2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-5f);
        EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    }
};

TEST_F(MonsterMovementTest, TheZigZagSwingsOneWayInTheFirstAndLastQuarterAndTheOtherInTheMiddle) {
    StartBattle();
    MonsterLogic* monster = Spawn(2, {0.0f, 0.0f}, kDown);
    ASSERT_NE(monster, nullptr);
    struct Case {
        int32_t dt;
        int32_t totalMs;
        float angle;
    };
    const Case cases[] = {{499, 499, -30},  {1, 500, 30},   {999, 1499, 30}, {1, 1500, -30},
                          {499, 1999, -30}, {1, 2000, -30}, {500, 2500, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totalMs);
        ExpectNear(Heading(*monster, c.dt), RotateByDegrees(kDown, c.angle));
    }
    // Only the straight paths turn the monster.
    EXPECT_EQ(monster->Dir(), kDown);
}

TEST_F(MonsterMovementTest, TheCurveTurnsOncePerStepAfterEachIntervalEvenWhenAStepOvershoots) {
    StartBattle();
    MonsterLogic* monster = Spawn(3, {0.0f, 0.0f}, kDown);
    ASSERT_NE(monster, nullptr);
    ExpectNear(Heading(*monster, 1000), kDown);
    ExpectNear(Heading(*monster, 1), RotateByDegrees(kDown, 15));
    ExpectNear(Heading(*monster, 1000), RotateByDegrees(kDown, 30));
    ExpectNear(Heading(*monster, 3500), RotateByDegrees(kDown, 45));
    // The overshoot is carried: the next step turns again at once.
    ExpectNear(Heading(*monster, 1), RotateByDegrees(kDown, 60));
}

TEST_F(MonsterMovementTest, TheSwingKeepsTheAmplitudeUntilThePeriodThenHeadsByTheBirthDirection) {
    StartBattle();
    MonsterLogic* monster = Spawn(4, {0.0f, 0.0f}, kDown);
    ASSERT_NE(monster, nullptr);
    ExpectNear(Heading(*monster, 999), RotateByDegrees(kDown, 20));
    // Phase 90: cos 90 x 20 is almost 0, so the heading is the birth direction less 90.
    ExpectNear(Heading(*monster, 1), engine::Vector2(1.0f, 0.0f));
    // Phase 180: -20 degrees from there, whatever the spawn direction was.
    ExpectNear(Heading(*monster, 1000), RotateByDegrees({1.0f, 0.0f}, -20));
}

TEST_F(MonsterMovementTest, WithoutAirShipsTheRunAtTheNearestShipGoesStraightDown) {
    StartBattle();
    for (int32_t slot : {5, 6}) {
        SCOPED_TRACE(slot);
        MonsterLogic* monster = Spawn(slot, {0.0f, 0.0f}, {1.0f, 0.0f});
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(monster->Dir(), kDown);
        Step();
        EXPECT_EQ(monster->Pos(), engine::Vector2(0.0f, -1.2f));
        EXPECT_EQ(dynamic_cast<Direct2Target*>(monster->Movement())->TargetSrl(), 0u);
    }
}

TEST_F(MonsterMovementTest, TheRunAtAShipKeepsItsHeadingAndOnlyKindSixAimsAgainWhenTheTargetIsGone) {
    AddDefenseShip(1);
    AddDefenseShip(2);
    StartBattle();
    AirShipBase* near = ShipOf(0);
    AirShipBase* far = ShipOf(1);
    near->SetPosAndDir({0.0f, -10.0f}, {0.0f, 1.0f});
    far->SetPosAndDir({40.0f, 0.0f}, {0.0f, 1.0f});
    MonsterLogic* keeps = Spawn(5, {0.0f, 0.0f}, {1.0f, 0.0f});
    MonsterLogic* aimsAgain = Spawn(6, {0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_NE(keeps, nullptr);
    ASSERT_NE(aimsAgain, nullptr);
    EXPECT_EQ(keeps->Dir(), kDown);
    EXPECT_EQ(aimsAgain->Dir(), kDown);
    // A target that moves away does not turn either.
    near->SetPosAndDir({-30.0f, -10.0f}, {0.0f, 1.0f});
    Step();
    EXPECT_EQ(aimsAgain->Dir(), kDown);
    near->OnDamage({0, 100000});
    Step(2);
    EXPECT_EQ(keeps->Dir(), kDown);
    const engine::Vector2 toFar = (far->Pos() - aimsAgain->Pos()).normalized();
    ExpectNear(aimsAgain->Dir(), toFar);
    EXPECT_EQ(dynamic_cast<Direct2Target*>(aimsAgain->Movement())->TargetSrl(), far->Srl());
}

TEST_F(MonsterMovementTest, AZeroStepMovesNoPath) {
    StartBattle();
    for (int32_t slot = 1; slot <= 6; ++slot) {
        SCOPED_TRACE(slot);
        MonsterLogic* monster = Spawn(slot, {1.0f, 1.0f}, kDown);
        ASSERT_NE(monster, nullptr);
        monster->Movement()->UpdateMove(0);
        EXPECT_EQ(monster->Pos(), engine::Vector2(1.0f, 1.0f));
    }
}

TEST_F(MonsterMovementTest, AMoveLimitHoldsTheMonsterAndItsPathTimers) {
    Load<CSV::CSVBuffConfig_N>("{ [2] = Row{ BuffID = 2, BuffType = 1, Duration = -1, CtrlFlag = { 2 } } }");
    StartBattle();
    MonsterLogic* monster = Spawn(3, {0.0f, 0.0f}, kDown);
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(monster->GetBuffCmp()->AddBuff(2, nullptr), nullptr);
    monster->Movement()->UpdateMove(1500);
    EXPECT_EQ(monster->Pos(), engine::Vector2(0.0f, 0.0f));
    monster->GetBuffCmp()->RemoveBuff(2);
    // Had the timer run, this step would turn.
    ExpectNear(Heading(*monster, 1), kDown);
}

TEST_F(MonsterMovementTest, MissingOrMalformedPathNumbersReadAsZeroAndAreLogged) {
    struct Case {
        const char* text;
        std::vector<int32_t> numbers;
        bool logged;
    };
    for (const Case& c : {Case{"30", {30, 0}, true}, Case{"3.5#2", {0, 2}, true}, Case{"1#2#3", {1, 2}, false},
                          Case{"", {0, 0}, true}}) {
        SCOPED_TRACE(c.text);
        log.emplace();
        EXPECT_EQ(ParseMoveParams(c.text, 2, 7), c.numbers);
        EXPECT_EQ(Logged("CSVSpawnMonsterFormConfig ID=7: sMoveParam"), c.logged);
    }
    // A zig-zag without a period still moves (its swing side is then fixed).
    StartBattle();
    MonsterLogic* monster = Spawn(7, {0.0f, 0.0f}, kDown);
    ASSERT_NE(monster, nullptr);
    ExpectNear(Heading(*monster, 120), RotateByDegrees(kDown, -30));
}

}  // namespace
}  // namespace game::battletest
