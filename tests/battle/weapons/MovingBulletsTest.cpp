// Trajectories on real bullets of a running battle: the bullet asks its holder for the
// position, then for the facing, in its spawn step and in every step after.

#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

#include "battle/core/PresenterBridge.h"
#include "battle/weapons/BulletLogic.h"
#include "battle/weapons/MovementMath.h"
#include "tests/battle/weapons/BulletBattle.h"

namespace game::battletest {
namespace {

using engine::Vector2;

class MovingBulletsTest : public BulletBattleTest {
protected:
    void SetUp() override {
        BulletBattleTest::SetUp();
        Load<CSV::CSVBulletTrackConfig>(
            "{ [2] = Row{ RouteId = 2, RouteType = 4, BulletSpeed = 60, StartPos = 1, Dir = 1 },"
            "  [3] = Row{ RouteId = 3, RouteType = 3, BulletSpeed = 100, AngleSpeed = 90, StartPos = 1, Dir = 3 } }");
        Load<CSV::CSVDamageCheckerConfig>(
            "{ [1] = Row{ BoxId = 1, Shape = 1, ShapeParam = {1}, Interval = 500 },"
            "  [2] = Row{ BoxId = 2, Shape = 2, ShapeParam = {2, 30}, Interval = 500 } }");
        AddShooter();
        script.AddShip(EFactionType::Attacker, 1, 100000, 0, OTHER_PLAYER);
        StartPvp();
        Presenter().GetPresenterBridge()->Register(
            EBattleFieldPresenterFunc::BulletJiGuangSyncPos,
            engine::Delegate<void(uint32_t, Vector2, Vector2)>::WithToken(
                this, 12, [this](uint32_t, Vector2 start, Vector2 tip) { beams.push_back((tip - start).magnitude()); },
                engine::DelegateNames{"MovingBulletsTest", "Beam"}));
    }

    uint32_t Enemy() const { return ShipOf(1)->Srl(); }

    std::vector<float> beams;
};

TEST_F(MovingBulletsTest, APiercingLaserSitsAtTheBarrelAndGrowsFromItsSpawnStep) {
    BulletLogic* laser = Fire("BulletType = 2, DamageCheckId = 2, RouteId = 2", Enemy());
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->Pos(), shooter->GetBarrelPos());
    Step();
    ASSERT_EQ(beams.size(), 2u);
    EXPECT_EQ(beams[0], 0.0f);
    EXPECT_NEAR(beams[1], 7.2f, 1e-4f);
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
    float before = movement::UnsignedAngle(rocket->Dir(), ShipOf(1)->Pos() - rocket->Pos());
    ASSERT_GT(before, 10.8f) << "the target lies off the launch direction";
    for (int step = 0; step < 4; ++step) {
        const Vector2 dir = rocket->Dir();
        Step();
        EXPECT_NEAR(movement::UnsignedAngle(dir, rocket->Dir()), 10.8f, 0.05f);
        const float after = movement::UnsignedAngle(rocket->Dir(), ShipOf(1)->Pos() - rocket->Pos());
        EXPECT_LT(after, before);
        before = after;
    }
}

}  // namespace
}  // namespace game::battletest
