// The three lasers: the piercing beam that grows to its full length over a hit area that
// has it at once, the linking beam that holds one target and replaces it in the step it
// is lost, and the reflecting beam that bounces off shields.

#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

#include "battle/core/RectListShape_FanSheJiGuang.h"
#include "battle/core/RectShape.h"
#include "battle/units/ShieldLayer.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/ChuanTouJiGuangMovement.h"
#include "battle/weapons/FanSheJiGuangMovement.h"
#include "battle/weapons/LianJieJiGuangMovement.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Physics2D.h"
#include "tests/battle/weapons/MovementKit.h"

namespace game::battletest {
namespace {

using engine::Vector2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compares by distance with an absolute tolerance of 0.001 units, since rotated and reflected
// points carry float rounding that an exact comparison would reject.
MATCHER_P(Near, expected, "") { return (arg - expected).magnitude() < 1e-3f; }

using PiercingLaserTest = MovementTest;

// The speed of 60 units per second gives 7.2 units in each 120 ms step, and the shape's second
// parameter, 30, is the full length.
TEST_F(PiercingLaserTest, TheDrawnBeamGrowsToItsLengthWhileTheHitAreaHasItFromTheFirstUpdate) {
    shooter->barrel = {0.0f, 10.0f};
    auto* rect = static_cast<RectShape*>(bullet.UseShape(EShapeType::Rect, {2.0f, 30.0f}));
    ChuanTouJiGuangMovement laser;
    laser.Init(Track(EBulletMovementType::ChuanTouJiGuang, EBulletDir::FaceCannonDir, 60.0f), &bullet);
    std::vector<float> drawn;
    // A first update of 0 ms puts the beam at the barrel and already sends a beam of length zero,
    // so the loop can read beams.back() before any time has passed.
    bullet.pos = laser.GetPos(0);
    EXPECT_EQ(bullet.pos, Vector2(0.0f, 10.0f));
    // The rectangle is half a unit longer than the beam.
    EXPECT_FLOAT_EQ(rect->GetGraphic().Height(), 30.5f);
    for (int step = 0; step < 6; ++step) {
        if (step > 0) laser.GetPos(120);
        drawn.push_back((beams.back().tip - beams.back().start).magnitude());
    }
    // The fifth advance would reach 36 and is cut to 30. The capped value is compared without the
    // wider tolerance that the accumulated sums need.
    EXPECT_THAT(drawn, ElementsAre(0.0f, ::testing::FloatNear(7.2f, 1e-4f), ::testing::FloatNear(14.4f, 1e-4f),
                                   ::testing::FloatNear(21.6f, 1e-4f), ::testing::FloatNear(28.8f, 1e-4f), 30.0f));
    EXPECT_EQ(beams.back().srl, bullet.Srl());
}

TEST_F(PiercingLaserTest, WithoutARectangleItStaysWhereItIsAndDrawsNothing) {
    // The position is set before UseShape, which builds the shape where the bullet is at that
    // moment. It differs from the barrel at the origin, so a jump to the barrel would show.
    bullet.pos = {4.0f, 4.0f};
    bullet.UseShape(EShapeType::Circle, {2.0f});
    ChuanTouJiGuangMovement laser;
    laser.Init(Track(EBulletMovementType::ChuanTouJiGuang, EBulletDir::FaceCannonDir, 60.0f), &bullet);
    EXPECT_EQ(laser.GetPos(120), Vector2(4.0f, 4.0f));
    EXPECT_THAT(beams, IsEmpty());
}

// The bullet in the base fixture owns the shape that rect points to, so another UseShape call in a
// test would leave rect stale.
class LinkingLaserTest : public MovementTest {
protected:
    void SetUp() override {
        MovementTest::SetUp();
        bullet.skill.AttackRange = 100;
        rect = static_cast<RectShape*>(bullet.UseShape(EShapeType::Rect, {2.0f, 1.0f}));
    }

    // The target must be set before Init, because Init already looks it up: a target that counts
    // as lost ends the bullet there, before any GetPos.
    void Launch(Dummy& target) {
        bullet.targetSrl = target.srl;
        laser.Init(Track(EBulletMovementType::LianJieJiGuang, EBulletDir::None, 100.0f), &bullet);
    }

    RectShape* rect = nullptr;
    LianJieJiGuangMovement laser;
};

TEST_F(LinkingLaserTest, GrowsToTheTargetsShapeAndAnnouncesItsTargetEveryStep) {
    Dummy& target = PlaceRound({0.0f, 50.0f}, 5.0f);
    Launch(target);
    for (int step = 0; step < 3; ++step) EXPECT_EQ(laser.GetPos(120), Vector2::zero());
    // 0.36 s of the 0.45 s from the barrel to the shape's edge at 45.
    EXPECT_THAT(beams.back().tip, Near(Vector2(0.0f, 36.0f)));
    EXPECT_FLOAT_EQ(rect->GetGraphic().Height(), 36.5f);
    // 7 is the owner serial that FakeBullet reports, so the event names the bullet's owner and not
    // the bullet.
    const std::pair<uint32_t, uint32_t> event{7, target.srl};
    EXPECT_THAT(targetEvents, ElementsAre(event, event, event));
    // Five steps at 12 units would give 60, but the beam stops at the shape's edge: 50 less the
    // radius of 5 is 45.
    for (int step = 0; step < 2; ++step) laser.GetPos(120);
    EXPECT_THAT(beams.back().tip, Near(Vector2(0.0f, 45.0f)));
}

TEST_F(LinkingLaserTest, ALostTargetIsReplacedInTheSameStepByTheFirstFighterInRange) {
    Dummy& target = PlaceRound({0.0f, 50.0f}, 5.0f);
    Dummy& far = Place({0.0f, 100.0f});
    Dummy& near = Place({30.0f, 0.0f});
    Dummy& nearer = Place({10.0f, 0.0f});
    // The order of this list decides, not the distance: near at 30 is taken although nearer stands
    // at 10. far comes first but is passed over at distance 100, the value of AttackRange.
    shooter->inView = {&far, &near, &nearer};
    Launch(target);
    laser.GetPos(120);
    Remove(target);
    // Drops the event of the first step, so that the check below sees only the one sent for the
    // replacement.
    targetEvents.clear();
    laser.GetPos(120);
    EXPECT_EQ(bullet.targetSrl, near.srl);
    EXPECT_THAT(targetEvents, ElementsAre(std::pair<uint32_t, uint32_t>{7, near.srl}));
    // Regrown from the gun: 12 of the 30 units to the new target.
    EXPECT_THAT(beams.back().tip, Near(Vector2(12.0f, 0.0f)));
    EXPECT_THAT(bullet.disappear, IsEmpty());
}

TEST_F(LinkingLaserTest, EndsWithNoTargetWhenNoFighterIsInRangeOrItsCasterIsGone) {
    Dummy& target = PlaceRound({0.0f, 50.0f}, 5.0f);
    Dummy& inRange = Place({10.0f, 0.0f});
    shooter->inView = {&inRange};
    Launch(target);
    // With target and shooter both unregistered, the laser cannot fall back on inRange, which is
    // still registered. The reason is reported once.
    Remove(target);
    Remove(*shooter);
    laser.GetPos(120);
    EXPECT_THAT(bullet.disappear, ElementsAre(EBulletDisappearReason::NoTarget));
}

// No GetPos is needed here, since the loss is found during Init.
TEST_F(LinkingLaserTest, ARobotTargetWithoutItsPlaneCountsAsLost) {
    Launch(Place({0.0f, 50.0f}, EFighterType::Mecha));
    EXPECT_THAT(bullet.disappear, ElementsAre(EBulletDisappearReason::NoTarget));
}

// Everything points along +x from the origin, so shields placed on the x axis are met head-on and
// the expected points stay on that axis.
class ReflectingLaserTest : public MovementTest {
protected:
    void SetUp() override {
        MovementTest::SetUp();
        bullet.pos = {0.0f, 0.0f};
        bullet.dir = {1.0f, 0.0f};
        shooter->barrel = {0.0f, 0.0f};
        shooter->cannonDir = {1.0f, 0.0f};
    }

    // The beam meets the circle's edge, not its centre: a shield at x = 100 with radius 10 is hit
    // at x = 90. The layer is what marks the collider as a shield.
    void Shield(Vector2 centre, float radius) {
        engine::GameObject* object = engine::GameObject::Create("ShieldCollider_test");
        object->SetLayer(ShieldLayer());
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        object->transform()->SetPosition(engine::Vector3(centre.x, centre.y, 0.0f));
    }

    std::vector<Vector2> Trace(float length) {
        bullet.UseShape(EShapeType::RectList_FanSheJiGuang, {2.0f, length});
        laser.Init(Track(EBulletMovementType::FanSheJiguang, EBulletDir::FaceCannonDir, 0.0f), &bullet);
        EXPECT_EQ(laser.GetPos(120), Vector2::zero());
        // If no path was sent, an empty list is returned, so the caller's matcher fails instead of
        // back() being called on an empty vector.
        return paths.empty() ? std::vector<Vector2>{} : paths.back();
    }

    FanSheJiGuangMovement laser;
};

TEST_F(ReflectingLaserTest, WithoutShieldsItIsOneStraightSegment) {
    EXPECT_THAT(Trace(300.0f), ElementsAre(Near(Vector2(0.0f, 0.0f)), Near(Vector2(300.0f, 0.0f))));
}

TEST_F(ReflectingLaserTest, BetweenTwoFacingShieldsItReflectsFourTimesAndThenRunsStraightThrough) {
    Shield({100.0f, 0.0f}, 10.0f);
    Shield({-100.0f, 0.0f}, 10.0f);
    const std::vector<Vector2> points = Trace(1000.0f);
    // The legs use 90, then three times 180, which is 630 of the 1000 units. After the fourth
    // reflection the remaining 370 run from -90 to 280, through the shield at 100.
    EXPECT_THAT(points,
                ElementsAre(Near(Vector2(0.0f, 0.0f)), Near(Vector2(90.0f, 0.0f)), Near(Vector2(-90.0f, 0.0f)),
                            Near(Vector2(90.0f, 0.0f)), Near(Vector2(-90.0f, 0.0f)), Near(Vector2(280.0f, 0.0f))));
    ListRecycle<Rectangle> segments;
    // The cast relies on Trace having given the bullet this kind of shape. Six points make five
    // rectangles.
    static_cast<RectListShape_FanSheJiGuang*>(bullet.shape)->GetGraphic(segments);
    EXPECT_EQ(segments.Count(), 5);
}

TEST_F(ReflectingLaserTest, AShieldItStartsInIsPassedOverAndAHitAtItsEndEndsIt) {
    Shield({0.0f, 0.0f}, 5.0f);
    Shield({100.0f, 0.0f}, 10.0f);
    // The length of 90 is used up exactly at the second shield's edge, so no reflected point
    // follows the hit.
    EXPECT_THAT(Trace(90.0f), ElementsAre(Near(Vector2(0.0f, 0.0f)), Near(Vector2(90.0f, 0.0f))));
}

TEST_F(ReflectingLaserTest, WithAnotherShapeItIsLoggedAndDrawsNothing) {
    bullet.UseShape(EShapeType::Rect, {2.0f, 100.0f});
    laser.Init(Track(EBulletMovementType::FanSheJiguang, EBulletDir::FaceCannonDir, 0.0f), &bullet);
    EXPECT_EQ(laser.GetPos(120), Vector2::zero());
    EXPECT_THAT(paths, IsEmpty());
}

}  // namespace
}  // namespace game::battletest
