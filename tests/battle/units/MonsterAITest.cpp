// The monsters' AI: leaving past the map edge without a death, the toward-type 1 run at a
// ship in view with its stop to fire and its return to the path, the self-destruct's one
// boom, and the aim of skills that do not turn to their target.

#include <gmock/gmock.h>

#include <cstdint>
#include <string>

#include "battle/units/MonsterMovements.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "tests/battle/kit/BulletSpy.h"
#include "tests/battle/kit/EventRecorder.h"
#include "tests/battle/units/MonsterFixture.h"

namespace game::battletest {
namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Skill 4001 (the boom skill of self-destruct monsters: the first of the list) and 4002
// shoot air ships within 10 every 1000 ms; 4001 turns to its target, 4002 as its row
// says (TowardTarget is set per test).
constexpr const char* kSkillAttrRows =
    "{ [1] = Row{ SkillAttrID = 1, SkillId = 4001, SkillLevel = 0, TargetRelation = 1, TargetType = {2},"
    "             FindTarget = 1, AttackRange = 10, AmmoCount = 100, AttackSpeed = 1000, ReloadTime = 1000,"
    "             BulletNum = 1, BulletOffset = {'0#0'}, BulletAngle = {0}, BulletDelay = {0} },"
    "  [2] = Row{ SkillAttrID = 2, SkillId = 4002, SkillLevel = 0, TargetRelation = 1, TargetType = {2},"
    "             FindTarget = 1, AttackRange = 10, AmmoCount = 100, AttackSpeed = 1000, ReloadTime = 1000,"
    "             BulletNum = 1, BulletOffset = {'0#0'}, BulletAngle = {0}, BulletDelay = {0} } }";

// Slot 1: toward-type 1 on a straight path. Slot 2: toward-type 2, self-destruct against
// air ships. Slot 3: toward-type 2 without self-destruct.
constexpr const char* kAiSlots =
    "{ [1] = Row{ Id = 1, MonTowardBool = 1, MoveType = 1 },"
    "  [2] = Row{ Id = 2, MonTowardBool = 0, MoveType = 1, IsBoom = 1, BoomType = { 2 } },"
    "  [3] = Row{ Id = 3, MonTowardBool = 0, MoveType = 1 } }";

class MonsterAITest : public MonsterTest {
protected:
    void SetUp() override {
        MonsterTest::SetUp();
        factory.fighterClasses = &spy;
        Load<CSV::CSVSpawnMonsterFormConfig>(kAiSlots);
        LoadSkills(1);
        Load<CSV::CSVSkillAttrConfig>(kSkillAttrRows);
        Load<CSV::CSVBulletAttrConfig>(
            "{ [50] = Row{ Id = 50, SkillId = 4001, SkillLevel = 0, Event = {}, Buff = {} },"
            "  [51] = Row{ Id = 51, SkillId = 4002, SkillLevel = 0, Event = {}, Buff = {} } }");
        LoadMonster(10.0f, "4001, 4002");
    }

    void LoadSkills(int32_t towardTarget) {
        Load<CSV::CSVSkillConfig_N>(
            fmt::format("{{ [4001] = Row{{ SkillID = 4001, SkillType = 1, TowardTarget = 1 }},"
                        "  [4002] = Row{{ SkillID = 4002, SkillType = 1, TowardTarget = {0} }} }}",
                        towardTarget));
    }

    // Monster 1 without a shield, at the speed and with the skills given.
    void LoadMonster(float speed, const std::string& skills) {
        Load<CSV::CSVMonsterConfig_N>(
            fmt::format("{{ [1] = Row{{ Id = 1, MonsterType = 1, Hp = 100, Speed = {0}, ViewRange = 30, Shape = 1,"
                        "  ShapeParam = {{ 2 }}, MonsterSikillId = {{ {1} }} }} }}",
                        speed, skills));
    }

    // One Defense ship standing at the point.
    AirShipBase* ShipAt(engine::Vector2 pos) {
        AddDefenseShip();
        StartBattle();
        AirShipBase* ship = ShipOf(0);
        ship->SetPosAndDir(pos, {0.0f, 1.0f});
        return ship;
    }

    BulletSpy spy;
};

TEST_F(MonsterAITest, AMonsterMoreThanHalfAUnitPastTheMapEdgeLeavesWithoutADeath) {
    LoadMonster(0.0f, "");
    StartBattle();
    EventRecorder events;
    events.ListenToMonsterNumbers();
    struct Case {
        engine::Vector2 pos;
        bool stays;
    };
    // The map runs from (-500, -300) to (500, 300).
    for (const Case& c : {Case{{0.0f, 300.5f}, true}, Case{{-500.5f, 0.0f}, true}, Case{{0.0f, 300.75f}, false},
                          Case{{0.0f, -300.75f}, false}, Case{{500.75f, 0.0f}, false}, Case{{-500.75f, 0.0f}, false}}) {
        SCOPED_TRACE(Text(c.pos));
        for (int32_t slot : {1, 3}) {
            MonsterLogic* monster = Spawn(slot, c.pos);
            ASSERT_NE(monster, nullptr);
            const uint32_t srl = monster->Srl();
            Step(2);
            EXPECT_EQ(Registered(srl), c.stays);
        }
    }
    EXPECT_THAT(events.lines, IsEmpty());
}

TEST_F(MonsterAITest, ASeenShipStopsTheMonsterForAStepThenItRunsAtItAndStandsToFire) {
    AirShipBase* ship = ShipAt({0.0f, -20.0f});
    MonsterLogic* monster = Spawn(1, {0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_NE(monster, nullptr);
    Step();
    EXPECT_EQ(monster->Pos(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(monster->CurMoveType(), 5);
    EXPECT_EQ(monster->Dir(), engine::Vector2(0.0f, -1.0f));
    Step();
    EXPECT_EQ(monster->Pos(), engine::Vector2(0.0f, -1.2f));
    // Once a skill reaches the ship it stands and fires at it.
    RunUntil([&] { return !spy.shots.empty(); }, 40);
    ASSERT_THAT(spy.shots, SizeIs(1));
    const engine::Vector2 standing = monster->Pos();
    EXPECT_LE((ship->Pos() - standing).magnitude(), 10.0f);
    EXPECT_EQ(monster->CannonDir(), engine::Vector2(0.0f, -1.0f));
    Step(20);
    EXPECT_EQ(monster->Pos(), standing);
    EXPECT_THAT(spy.Targets(), Each(ship->Srl()));
    EXPECT_GT(spy.shots.size(), 1u);
}

TEST_F(MonsterAITest, WithNoShipInViewTheStandingMonsterTakesItsPathAgain) {
    AirShipBase* ship = ShipAt({0.0f, -8.0f});
    MonsterLogic* monster = Spawn(1, {0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_NE(monster, nullptr);
    RunUntil([&] { return !spy.shots.empty(); }, 20);
    ASSERT_FALSE(spy.shots.empty());
    const engine::Vector2 standing = monster->Pos();
    ship->SetPosAndDir({300.0f, -200.0f}, {0.0f, 1.0f});
    Step();
    EXPECT_EQ(monster->CurMoveType(), 1);
    EXPECT_EQ(monster->Pos(), standing);
    // The straight path runs along the facing the run left.
    Step();
    EXPECT_EQ(monster->Pos().x, standing.x);
    EXPECT_NEAR(monster->Pos().y, standing.y - 1.2f, 1e-5f);
}

TEST_F(MonsterAITest, ASelfDestructMonsterBoomsOnceAtTheFirstOverlappingEnemyAndFiresNothingElse) {
    LoadMonster(0.0f, "4001, 4002");
    AirShipBase* ship = ShipAt({0.0f, -3.0f});
    MonsterLogic* boomer = Spawn(2, {0.0f, 0.0f});
    ASSERT_NE(boomer, nullptr);
    Step(30);
    ASSERT_THAT(spy.shots, SizeIs(1));
    EXPECT_EQ(spy.shots.front().targetSrl, ship->Srl());
    // The same monster without self-destruct keeps firing its ready skills.
    spy.shots.clear();
    MonsterLogic* shooter = Spawn(3, {0.0f, 0.0f});
    ASSERT_NE(shooter, nullptr);
    Step(30);
    EXPECT_GT(spy.shots.size(), 1u);
}

TEST_F(MonsterAITest, ASelfDestructMonsterIgnoresKindsItIsNotToBoomAt) {
    Load<CSV::CSVSpawnMonsterFormConfig>(
        "{ [2] = Row{ Id = 2, MonTowardBool = 0, MoveType = 1, IsBoom = 1,"
        "  BoomType = { 3 } } }");
    LoadMonster(0.0f, "4001, 4002");
    ShipAt({0.0f, -3.0f});
    ASSERT_NE(Spawn(2, {0.0f, 0.0f}), nullptr);
    Step(30);
    // Not a boom: the ready skills fire as on any monster.
    EXPECT_GT(spy.shots.size(), 1u);
}

TEST_F(MonsterAITest, ASkillThatDoesNotTurnToItsTargetAimsStraightUpOrDown) {
    struct Case {
        int32_t towardTarget;
        engine::Vector2 aim;
    };
    for (const Case& c : {Case{0, {0.0f, -1.0f}}, Case{1, engine::Vector2(3.0f, -4.0f).normalized()}}) {
        SCOPED_TRACE(c.towardTarget);
        LoadSkills(c.towardTarget);
        LoadMonster(0.0f, "4002");
        ShipAt({3.0f, -4.0f});
        MonsterLogic* monster = Spawn(3, {0.0f, 0.0f});
        ASSERT_NE(monster, nullptr);
        RunUntil([&] { return !spy.shots.empty(); }, 20);
        ASSERT_FALSE(spy.shots.empty());
        EXPECT_EQ(monster->CannonDir(), c.aim);
        mgr->DisposeBattle(false);
        script = ScriptedBattle();
        spy.shots.clear();
    }
}

TEST_F(MonsterAITest, AMonsterBattleRunTwiceGivesTheSameDigestAfterEveryStep) {
    Load<CSV::CSVSpawnMonsterFormConfig>(
        "{ [1] = Row{ Id = 1, MonTowardBool = 1, MoveType = 3, MoveParam = '15#500' },"
        "  [2] = Row{ Id = 2, MonTowardBool = 0, MoveType = 4, MoveParam = '30#400#45', MonBirthDirection = 200 },"
        "  [3] = Row{ Id = 3, MonTowardBool = 0, MoveType = 6 } }");
    std::vector<StepDigest> runs[2];
    for (auto& digests : runs) {
        ShipAt({0.0f, -40.0f});
        for (int32_t slot : {1, 2, 3}) {
            ASSERT_NE(Spawn(slot, {static_cast<float>(slot) * 10.0f, 20.0f}, {0.0f, -1.0f}), nullptr);
        }
        RunUntil([] { return false; }, 100, &digests);
        mgr->DisposeBattle(false);
        script = ScriptedBattle();
    }
    EXPECT_EQ(FirstDifference(runs[0], runs[1]), std::nullopt);
    // The monsters moved and their skills looked for targets.
    EXPECT_NE(runs[0].front().fighters.back().pos, runs[0].back().fighters.back().pos);
    EXPECT_GT(runs[0].back().draws, 0);
}

}  // namespace
}  // namespace game::battletest
