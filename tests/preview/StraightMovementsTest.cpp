// The preview's straight, rocket, following and circling bullets.

#include <vector>

#include <gtest/gtest.h>

#include "battle/weapons/MovementMath.h"
#include "tests/preview/MovementFixture.h"

namespace game::testing {
namespace {

using namespace NerroBattle;

// The first parameter counts as one at 1.7, so its fraction is ignored; 2.0 and an empty list both
// leave the bullet on its ring from the start.
TEST_F(MovementTest, AStraightShotShowsAtTheMuzzleFirstOnlyWhenItsFirstParameterIsOne) {
    struct Case {
        std::vector<float> special;
        bool atMuzzleFirst;
    };
    for (const Case& c : {Case{{1.7f}, true}, Case{{2.0f}, false}, Case{{}, false}}) {
        // A bullet of the ring starts away from the muzzle at (1000, 1000).
        Shot shot;
        shot.route = EBulletMovementType::ZhiXian;
        shot.speed = 10.0f;
        shot.special = c.special;
        shot.ringRadius = 3.0f;
        XBulletLogic* bullet = Shoot(shot);
        const Vector2 facing = bullet->Dir();
        // The flight is measured from where the bullet first shows. Two steps at speed 10 cover 2
        // x 0.12 x 10 = 2.4 units along the facing it had at creation.
        const Vector2 start = c.atMuzzleFirst ? Vector2(1000.0f, 1000.0f) : bullet->Pos();
        EXPECT_NEAR((bullet->Pos() - Vector2(1000.0f, 1000.0f)).magnitude(), c.atMuzzleFirst ? 0.0f : 3.0f, 1e-4f);
        Steps(2);
        ExpectNear(bullet->Pos(), start + facing * 2.4f, 1e-4f);
    }
}

// Each step covers 50 x 0.12 = 6 units along (-0.6, 0.8), as from (1006, 1012) to (1002.4,
// 1016.8). The same direction over three steps shows that the aim is not taken again.
TEST_F(MovementTest, ARocketAimsOnceAtTheTargetPointAndFliesOnPastIt) {
    caster->barrel = {1006.0f, 1012.0f};
    Shot shot;
    shot.route = EBulletMovementType::HuoJian;
    shot.speed = 50.0f;
    XBulletLogic* bullet = Shoot(shot);
    EXPECT_EQ(bullet->Pos(), Vector2(1006.0f, 1012.0f)) << "the creation step does not move it";
    const std::vector<Vector2> flight = Flight(*bullet, 3);
    ExpectNear(flight[0], {1002.4f, 1016.8f});
    ExpectNear(flight[1], {998.8f, 1021.6f});
    ExpectNear(flight[2], {995.2f, 1026.4f});
}

TEST_F(MovementTest, ABulletGluedToTheMuzzleFollowsTheBarrelInTheCannonFrame) {
    caster->cannonDir = {1.0f, 0.0f};
    Shot shot;
    shot.route = EBulletMovementType::FollowCater;
    shot.offset = {2.0f, 3.0f};
    XBulletLogic* bullet = Shoot(shot);
    // Two units to the cannon's right (0, -1), three along it.
    EXPECT_EQ(bullet->Pos(), Vector2(1003.0f, 998.0f));
    caster->barrel = {990.0f, 990.0f};
    caster->cannonDir = {0.0f, 1.0f};
    // With the cannon along (0, 1) its right is (1, 0), so (990, 990) plus two right and three
    // along gives (992, 993). Barrel and direction are both taken anew in the step.
    Steps(1);
    EXPECT_EQ(bullet->Pos(), Vector2(992.0f, 993.0f));
}

class RoundMovementTest : public MovementTest {
protected:
    XBulletLogic* Circle(float curveTime, float follow) {
        Shot shot;
        shot.route = EBulletMovementType::Round;
        shot.speed = 10.0f;
        shot.angleSpeed = 90.0f;
        shot.special = {curveTime, follow};
        shot.offset = {0.0f, 5.0f};
        shot.ringRadius = 4.0f;
        return Shoot(shot);
    }
};

TEST_F(RoundMovementTest, ItStartsOnItsCircleInItsStartDirectionCirclesForItsTimeThenFliesStraight) {
    XBulletLogic* bullet = Circle(480.0f, 0.0f);
    const Vector2 centre{1000.0f, 1005.0f};
    const Vector2 arm = bullet->Dir() * 4.0f;
    ExpectNear(bullet->Pos(), centre + arm, 1e-4f);
    const std::vector<Vector2> flight = Flight(*bullet, 6);
    // 480 ms last exactly four steps, ending at 43.2 degrees; the fifth step is the first straight
    // one.
    for (int step = 0; step < 4; ++step) {
        ExpectNear(flight[step], centre + movement::Rotate(arm, 10.8f * static_cast<float>(step + 1)), 1e-3f);
    }
    ExpectNear(flight[4], flight[3] + bullet->Dir() * 1.2f, 1e-4f);
    ExpectNear(flight[5], flight[4] + bullet->Dir() * 1.2f, 1e-4f);
}

TEST_F(RoundMovementTest, WithoutCirclingTimeItFliesStraightFromItsFirstStep) {
    XBulletLogic* bullet = Circle(0.0f, 0.0f);
    const Vector2 start = bullet->Pos();
    Steps(1);
    ExpectNear(bullet->Pos(), start + bullet->Dir() * 1.2f, 1e-4f);
}

TEST_F(RoundMovementTest, AFollowingBulletWhoseCasterLeavesStaysPutForAStepThenCirclesTheLastCentre) {
    // The long circling time keeps the end of the circle out of this test.
    XBulletLogic* bullet = Circle(100000.0f, 1.0f);
    const Vector2 arm = bullet->Dir() * 4.0f;
    // The step argument counts turns made, not steps run: the step spent standing still adds no
    // angle, so the fourth step ends at turn 3, 32.4 degrees.
    auto at = [&](Vector2 casterPos, int step) {
        return casterPos + Vector2(0.0f, 5.0f) + movement::Rotate(arm, 10.8f * static_cast<float>(step));
    };
    caster->pos = {1002.0f, 1000.0f};
    Steps(1);
    ExpectNear(bullet->Pos(), at({1002.0f, 1000.0f}, 1));
    // Still registered during this step: it follows once more, then the caster is gone.
    caster->pos = {1004.0f, 1000.0f};
    caster->exist = false;
    Steps(1);
    const Vector2 last = bullet->Pos();
    ExpectNear(last, at({1004.0f, 1000.0f}, 2));
    Steps(1);
    EXPECT_EQ(bullet->Pos(), last);
    Steps(1);
    ExpectNear(bullet->Pos(), at({1004.0f, 1000.0f}, 3));
}

}  // namespace
}  // namespace game::testing
