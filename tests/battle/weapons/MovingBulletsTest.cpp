// Trajectories on real bullets of a running battle: the bullet asks its holder for the
// position, then for the facing, in its spawn step and in every step after.

#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

#include "battle/core/PresenterBridge.h"
#include "battle/units/AirShipBase.h"
#include "battle/units/CannonLogic.h"
#include "battle/weapons/BulletLogic.h"
#include "battle/weapons/MovementMath.h"
#include "config/tables/CSVBulletTrackConfig.h"
#include "config/tables/CSVDamageCheckerConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "tests/battle/weapons/BulletBattle.h"

namespace game::battletest {
namespace {

using engine::Vector2;

// Each test picks a track by RouteId and a hit box by DamageCheckId in the text it passes to Fire.
// The beams are kept as lengths only, the paths as full point lists.
class MovingBulletsTest : public BulletBattleTest {
protected:
    void SetUp() override {
        BulletBattleTest::SetUp();
        // Route 2 serves the piercing laser, 3 the homing rocket and 4 the reflecting laser. Route
        // 4 has no speed, as its beam has its whole length at once.
        Load<CSV::CSVBulletTrackConfig>(
            "{ [2] = Row{ RouteId = 2, RouteType = 4, BulletSpeed = 60, StartPos = 1, Dir = 1 },"
            "  [3] = Row{ RouteId = 3, RouteType = 3, BulletSpeed = 100, AngleSpeed = 90, StartPos = 1, Dir = 3 },"
            "  [4] = Row{ RouteId = 4, RouteType = 7, StartPos = 1, Dir = 1 } }");
        Load<CSV::CSVDamageCheckerConfig>(
            "{ [1] = Row{ BoxId = 1, Shape = 1, ShapeParam = {1}, Interval = 500 },"
            "  [2] = Row{ BoxId = 2, Shape = 2, ShapeParam = {2, 30}, Interval = 500 },"
            "  [3] = Row{ BoxId = 3, Shape = 4, ShapeParam = {2, 300}, Interval = 500 } }");
        AddShooter();
        script.AddShip(EFactionType::Attacker, 1, 100000, 0, OTHER_PLAYER);
        StartPvp();
        // The handlers must be registered before a test fires, because a laser already sends its
        // beam in the spawn step and the tests count that one.
        Presenter().GetPresenterBridge()->Register(
            EBattleFieldPresenterFunc::BulletJiGuangSyncPos,
            engine::Delegate<void(uint32_t, Vector2, Vector2)>::WithToken(
                this, 12, [this](uint32_t, Vector2 start, Vector2 tip) { beams.push_back((tip - start).magnitude()); },
                engine::DelegateNames{"MovingBulletsTest", "Beam"}));
        Presenter().GetPresenterBridge()->Register(
            EBattleFieldPresenterFunc::BulletJiGuangSyncPos_FanShe,
            engine::Delegate<void(uint32_t, std::vector<Vector2>)>::WithToken(
                this, 13, [this](uint32_t, std::vector<Vector2> points) { paths.push_back(points); },
                engine::DelegateNames{"MovingBulletsTest", "Path"}));
    }

    uint32_t Enemy() const { return ShipOf(1)->Srl(); }

    std::vector<float> beams;
    std::vector<std::vector<Vector2>> paths;
};

TEST_F(MovingBulletsTest, APiercingLaserSitsAtTheBarrelAndGrowsFromItsSpawnStep) {
    BulletLogic* laser = Fire("BulletType = 2, DamageCheckId = 2, RouteId = 2", Enemy());
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->Pos(), shooter->GetBarrelPos());
    Step();
    // One entry comes from the spawn step and one from Step. The size is asserted first, so that
    // the indexing below cannot run past the end.
    ASSERT_EQ(beams.size(), 2u);
    EXPECT_EQ(beams[0], 0.0f);
    // 60 units per second over a 120 ms step is 7.2 units, well under the box's length of 30.
    EXPECT_NEAR(beams[1], 7.2f, 1e-4f);
}

TEST_F(MovingBulletsTest, AReflectingLaserWithoutShieldsRunsItsWholeLengthFromTheBarrelEveryStep) {
    BulletLogic* laser = Fire("BulletType = 2, DamageCheckId = 3, RouteId = 4", Enemy());
    ASSERT_NE(laser, nullptr);
    Step();
    ASSERT_EQ(paths.size(), 2u);
    // Both the spawn step's path and the next one must be complete: two points, 300 units apart,
    // which is the second ShapeParam of box 3.
    for (const std::vector<Vector2>& path : paths) {
        ASSERT_EQ(path.size(), 2u);
        EXPECT_EQ(path[0], shooter->GetBarrelPos());
        EXPECT_NEAR((path[1] - path[0]).magnitude(), 300.0f, 1e-3f);
    }
}

TEST_F(MovingBulletsTest, AHomingRocketFacingItsRouteTurnsTowardItsTargetStepByStep) {
    // Launched 60 degrees off the cannon's direction.
    Load<CSV::CSVSkillAttrConfig>(
        "{ [1] = Row{ SkillAttrID = 1, SkillId = 3001, SkillLevel = 0, DamageType = 1, TargetRelation = 1,"
        "             TargetType = {2}, DamageTargetType = {2}, FindTarget = 1, AttackRange = 1000,"
        "             AmmoCount = 100, AttackSpeed = 1000, BulletNum = 1, BulletOffset = {'0#0'},"
        "             BulletAngle = {60}, BulletDelay = {0} } }");
    BulletLogic* rocket = Fire("BulletType = 1, DamageCheckId = 1, RouteId = 3", Enemy());
    ASSERT_NE(rocket, nullptr);
    // The angle runs from the rocket's facing to the line from the rocket to the target. It is
    // worked out again after each step because that line shifts as the rocket flies.
    float before = movement::UnsignedAngle(rocket->Dir(), ShipOf(1)->Pos() - rocket->Pos());
    // 10.8 degrees is one step's turn: 90 degrees per second over 120 ms. With less than that
    // left, the rocket could not make a full turn without passing the target's direction.
    ASSERT_GT(before, 10.8f) << "the target lies off the launch direction";
    for (int step = 0; step < 4; ++step) {
        // The old facing is kept as a copy, so the turn made by this step alone can be measured
        // after it.
        const Vector2 dir = rocket->Dir();
        Step();
        EXPECT_NEAR(movement::UnsignedAngle(dir, rocket->Dir()), 10.8f, 0.05f);
        const float after = movement::UnsignedAngle(rocket->Dir(), ShipOf(1)->Pos() - rocket->Pos());
        // A turn of the right size could still go the wrong way, so the remaining angle must also
        // shrink in every step. Four turns come to 43.2 degrees, less than the 60 of the launch.
        EXPECT_LT(after, before);
        before = after;
    }
}

}  // namespace
}  // namespace game::battletest
