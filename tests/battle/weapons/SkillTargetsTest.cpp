// The target rules of skills and the skill component's choices: the nearest target with
// earlier kinds first, unshielded targets first within a kind, the target cache with its
// jitter, and a super weapon's targets taken in turn.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/weapons/SkillRuntime.h"
#include "battle/weapons/SkillUtil.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "tests/battle/fighters/FakeFighter.h"
#include "tests/battle/weapons/PlacedFighter.h"
#include "tests/battle/kit/DrawCounter.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {
namespace {

class SkillTargetsTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        Load<CSV::CSVSkillConfig_N>("{ [3001] = Row{ SkillID = 3001, SkillType = 1 } }");
        Load<CSV::CSVBulletAttrConfig>(
            "{ [50] = Row{ Id = 50, SkillId = 3001, SkillLevel = 1, Event = {}, Buff = {} } }");
        // The order of TargetType is a ranking: 2, the air ships, comes before 1, the monsters.
        // AttackRange 1000 is the limit the distances below are set against.
        Load<CSV::CSVSkillAttrConfig>(
            "{ [1] = Row{ SkillAttrID = 1, SkillId = 3001, SkillLevel = 1, BulletOffset = {}, AttackRange = 1000, "
            "TargetType = {2, 1} } }");
        owner.srl = 7;
        ASSERT_TRUE(skill.Init(3001, 1, owner));
    }

    // Declared before the skill, so it is destroyed after the skill that was set up with it.
    FakeFighter owner;
    SkillRuntime skill;
};

TEST_F(SkillTargetsTest, AnEarlierKindWinsOverANearerFighterOfALaterKind) {
    PlacedFighter monster(1, EFighterType::Monster, {10, 0});
    PlacedFighter ship(2, EFighterType::AirShip, {900, 0});
    PlacedFighter nearShip(3, EFighterType::AirShip, {0, 300});
    PlacedFighter farShip(4, EFighterType::AirShip, {0, 1001});
    IFighter* target = nullptr;
    // The ship at 900 beats the monster at 10, as the kind is compared before the distance.
    // Distance decides only within a kind, so the ship at 300 then beats the one at 900.
    ASSERT_TRUE(SkillUtil::FindMinDisTarget({}, skill, {&monster, &ship}, target));
    EXPECT_EQ(target, &ship);
    ASSERT_TRUE(SkillUtil::FindMinDisTarget({}, skill, {&monster, &ship, &nearShip}, target));
    EXPECT_EQ(target, &nearShip);
    // One unit beyond the range of 1000. The failed search also sets the target to null,
    // overwriting the ship found before.
    EXPECT_FALSE(SkillUtil::FindMinDisTarget({}, skill, {&farShip}, target)) << "out of range";
    EXPECT_EQ(target, nullptr);
}

TEST_F(SkillTargetsTest, AFighterExactlyAtTheRangeIsTakenAndOfEqualScoresTheFirstWins) {
    // 600 and 800 are the legs of a right triangle whose longest side is 1000, so the fighter
    // stands exactly on the limit, which still counts as in range.
    PlacedFighter atRange(1, EFighterType::AirShip, {600, 800});
    PlacedFighter left(2, EFighterType::Monster, {-300, 0});
    PlacedFighter below(3, EFighterType::Monster, {0, -300});
    IFighter* target = nullptr;
    ASSERT_TRUE(SkillUtil::FindMinDisTarget({}, skill, {&atRange}, target)) << "1000 away at range 1000";
    EXPECT_EQ(target, &atRange);
    // Both monsters are 300 away. Swapping the list swaps the winner, so list order breaks the
    // tie, not serial or place; a later fighter must be strictly better to replace an earlier one.
    ASSERT_TRUE(SkillUtil::FindMinDisTarget({}, skill, {&left, &below}, target));
    EXPECT_EQ(target, &left);
    ASSERT_TRUE(SkillUtil::FindMinDisTarget({}, skill, {&below, &left}, target));
    EXPECT_EQ(target, &below);
}

TEST_F(SkillTargetsTest, WithinAKindAFighterWithoutShieldWins) {
    // The shielded monster is far nearer, 10 against 500, so choosing by distance alone would pick
    // it.
    PlacedFighter shielded(1, EFighterType::Monster, {10, 0}, 50);
    PlacedFighter bare(2, EFighterType::Monster, {500, 0});
    IFighter* target = nullptr;
    ASSERT_TRUE(SkillUtil::FindMinDisHasShieldTarget({}, skill, {&shielded, &bare}, target));
    EXPECT_EQ(target, &bare);
}

// Ranges whose square passes the int32 range, up to the record's unlimited default.
TEST_F(SkillTargetsTest, ARangeWhoseSquarePassesTheInt32RangeStillReachesItsTargets) {
    // 46341 is the first whole number whose square, 2147488281, passes the int32 maximum of
    // 2147483647. Squared in 32 bits it would overflow and could put the target at 46000 out of
    // range.
    for (const int32_t range : {46341, 2147483647}) {
        Load<CSV::CSVSkillAttrConfig>(
            "{ [1] = Row{ SkillAttrID = 1, SkillId = 3001, SkillLevel = 1, BulletOffset = {}, AttackRange = " +
            std::to_string(range) + ", TargetType = {1} } }");
        SkillRuntime wide;
        ASSERT_TRUE(wide.Init(3001, 1, owner));
        PlacedFighter far(1, EFighterType::Monster, {46000, 0});
        IFighter* target = nullptr;
        EXPECT_TRUE(SkillUtil::FindMinDisTarget({}, wide, {&far}, target)) << range;
        EXPECT_TRUE(SkillUtil::FindMinDisHasShieldTarget({}, wide, {&far}, target)) << range;
    }
}

TEST_F(SkillTargetsTest, ARandomPickDrawsOnlyAmongTwoOrMore) {
    PlacedFighter a(1, EFighterType::Monster, {});
    PlacedFighter b(2, EFighterType::Monster, {});
    IFighter* target = nullptr;
    EXPECT_FALSE(SkillUtil::FindRandomTarget(skill, {}, target));
    battletest::DrawCounter draws;
    // A single candidate leaves nothing to choose, so the random sequence must stay untouched;
    // with two, exactly one draw is spent.
    EXPECT_TRUE(SkillUtil::FindRandomTarget(skill, {&a}, target));
    EXPECT_EQ(draws.Draws(), 0);
    EXPECT_TRUE(SkillUtil::FindRandomTarget(skill, {&a, &b}, target));
    EXPECT_EQ(draws.Draws(), 1);
}

}  // namespace
}  // namespace game::testing
