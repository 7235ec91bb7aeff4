// Skills of a running battle: the view hears of casts and reloads, the target cache
// holds a failed search back for 800 ms with its jitter drawn per skill examined, a
// super weapon's volley takes its candidates in turn, and a volley longer than its delay
// list reads the missing delays as 0.

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/weapons/SkillComponent.h"
#include "battle/weapons/SkillRuntime.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/kit/DrawCounter.h"
#include "tests/battle/weapons/PlacedFighter.h"
#include "tests/battle/weapons/SkillsInBattleFixture.h"

namespace game::battletest {
namespace {

using ::testing::ElementsAre;

TEST_F(SkillsInBattleTest, TheViewHearsOfEachCastAndOfTheReloadAfterTheLastRound) {
    testing::PlacedFighter owner(77, EFighterType::Cannon, {0, 0});
    SkillRuntime* skill = SkillsOf(owner, {3001}).GetSkillByID(3001);
    Presenter().Forget();
    for (int cast = 0; cast < 3; ++cast) {
        skill->Cast(&owner, 0, {}, {}, 0);
        Step(9);
    }
    EXPECT_THAT(Presenter().LinesOf("EntityUsedSkill"),
                ElementsAre("EntityUsedSkill 77 3001 0", "EntityUsedSkill 77 3001 0", "EntityUsedSkill 77 3001 0"));
    EXPECT_THAT(Presenter().LinesOf("EntityAmmoRoload"), ElementsAre("EntityAmmoRoload 77 1 5000"));
}

TEST_F(SkillsInBattleTest, AFailedSearchHoldsTheQueryBackAndEachReadySkillDrawsItsJitter) {
    testing::PlacedFighter owner(77, EFighterType::Cannon, {0, 0});
    testing::PlacedFighter ship(5, EFighterType::AirShip, {0, 100});
    owner.inView = {&ship};
    SkillComponent& component = SkillsOf(owner, {3001, 3002});
    int32_t skillID = 0;
    IFighter* target = nullptr;
    DrawCounter draws;
    EXPECT_TRUE(component.TryGetValidSkillInfoInSkillRange(skillID, target, 0, 0));
    EXPECT_EQ(skillID, 3002) << "the first skill found no monster";
    EXPECT_EQ(target, &ship);
    EXPECT_EQ(draws.Draws(), 2);

    Step(4);  // 480 ms after the failed search
    draws.Restart();
    EXPECT_FALSE(component.TryGetValidSkillInfoInSkillRange(skillID, target, 0, 0));
    EXPECT_EQ(draws.Draws(), 1) << "the query ends at the first skill";

    Step(5);  // 1080 ms: past 800 plus any jitter
    EXPECT_TRUE(component.TryGetValidSkillInfoInSkillRange(skillID, target, 0, 0));
    EXPECT_EQ(skillID, 3002);
}

TEST_F(SkillsInBattleTest, ASuperWeaponsVolleyTakesItsCandidatesInTurnAndAShortDelayListReadsZero) {
    testing::PlacedFighter weapon(88, EFighterType::SuperWeapon, ShipOf(0)->Pos());
    weapon.faction = EFactionType::Defense;
    SkillComponent& component = SkillsOf(weapon, {3002});
    EXPECT_TRUE(testing::AnyContains(log->Errors(), "SkillID=3002 BulletNum > BulletDelays.Count"));
    ASSERT_TRUE(component.UseSkillByIDAutoSelectTarget(3002));
    const std::vector<uint32_t> targets = spy.Targets();
    ASSERT_EQ(targets.size(), 5u);
    EXPECT_NE(targets[0], targets[1]);
    EXPECT_THAT(targets, ElementsAre(targets[0], targets[1], targets[0], targets[1], targets[0]));
    EXPECT_THAT(spy.Delays(), ElementsAre(0, 100, 0, 0, 0));

    testing::PlacedFighter plainOwner(89, EFighterType::VirtualPlayer, ShipOf(0)->Pos());
    SkillComponent other;
    const std::vector<int32_t> ids{3002};
    other.Init(&plainOwner, &ids);
    EXPECT_FALSE(other.UseSkillByIDAutoSelectTarget(3002)) << "only super weapons pick their own targets";
    other.Clear();
}

}  // namespace
}  // namespace game::battletest
