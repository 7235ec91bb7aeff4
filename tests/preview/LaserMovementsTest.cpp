// The preview's lasers: the piercing beam growing to its length, the connecting beam
// growing to the target point and staying there, and the reflecting beam bouncing off
// shields. The beams are read back from the bullets' line views.

#include <vector>

#include <gtest/gtest.h>

#include "battle/core/RectListShape_FanSheJiGuang.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/physics/Physics2D.h"
#include "tests/preview/MovementFixture.h"

namespace game::testing {
namespace {

using namespace NerroBattle;

// Builds a laser shot with the line view switched on, which the tests need to read the beam back.
// For the piercing and reflecting kinds the second entry of `shapeParam` is the beam's full
// length; the connecting kind takes its length from the distance to the target.
Shot Laser(EBulletMovementType route, float speed, EShapeType shape, std::vector<float> shapeParam) {
    Shot shot;
    shot.route = route;
    shot.speed = speed;
    shot.shape = shape;
    shot.shapeParam = std::move(shapeParam);
    shot.laserView = true;
    return shot;
}

TEST_F(MovementTest, APiercingBeamGrowsAlongTheFacingToItsLengthAndKeepsIt) {
    caster->cannonDir = {0.6f, 0.8f};
    XBulletLogic* bullet = Shoot(Laser(EBulletMovementType::ChuanTouJiGuang, 30.0f, EShapeType::Rect, {1.0f, 6.0f}));
    // Read before any step: a new beam starts with length 0.
    std::vector<float> lengths{BeamLength(bullet->Srl())};
    for (int step = 0; step < 3; ++step) {
        Steps(1);
        lengths.push_back(BeamLength(bullet->Srl()));
    }
    EXPECT_FLOAT_EQ(lengths[0], 0.0f);
    // One step is 120 ms, so speed 30 adds 3.6. The second step would reach 7.2 and is cut to the
    // shape's length of 6.
    EXPECT_NEAR(lengths[1], 3.6f, 1e-4f);
    EXPECT_NEAR(lengths[2], 6.0f, 1e-4f);
    EXPECT_NEAR(lengths[3], 6.0f, 1e-4f);
    EXPECT_EQ(bullet->Pos(), Vector2(1000.0f, 1000.0f));
    const std::vector<Vector2> beam = Beam(bullet->Srl());
    ExpectNear(beam[0], {1000.0f, 1000.0f});
    // The full length 6 along (0.6, 0.8) adds (3.6, 4.8) to the start, which itself does not move.
    ExpectNear(beam[1], {1003.6f, 1004.8f});
}

// Speed 0 leaves the beam at nothing; it does not count as grown to its length of 6 at once.
TEST_F(MovementTest, APiercingBeamAtSpeedZeroNeverGrows) {
    XBulletLogic* bullet = Shoot(Laser(EBulletMovementType::ChuanTouJiGuang, 0.0f, EShapeType::Rect, {1.0f, 6.0f}));
    Steps(3);
    EXPECT_FLOAT_EQ(BeamLength(bullet->Srl()), 0.0f);
}

// A beam's movement comes back from its class pool: the second beam grows from nothing
// exactly as the first did, never from the length the first one reached.
TEST_F(MovementTest, EachBeamTakenAgainFromItsPoolGrowsFromZeroAsTheFirstDid) {
    caster->cannonDir = {0.6f, 0.8f};
    // Puts the connecting beam 12 units from the target point.
    caster->barrel = {1000.0f, 1008.0f};
    const struct {
        const char* name;
        Shot shot;
    } beams[] = {
        {"piercing", Laser(EBulletMovementType::ChuanTouJiGuang, 30.0f, EShapeType::Rect, {1.0f, 6.0f})},
        {"connecting", Laser(EBulletMovementType::LianJieJiGuang, 24.0f, EShapeType::Rect, {1.0f, 1.0f})},
    };
    for (const auto& beam : beams) {
        SCOPED_TRACE(beam.name);
        std::vector<float> lengths[2];
        // The first round brings the movement to its full length, the second takes it from the
        // pool again. Six steps cover the whole growth of both kinds, two steps for the piercing
        // beam and five for the connecting one.
        for (std::vector<float>& round : lengths) {
            XBulletLogic* bullet = Shoot(beam.shot);
            round.push_back(BeamLength(bullet->Srl()));
            for (int step = 0; step < 6; ++step) {
                Steps(1);
                round.push_back(BeamLength(bullet->Srl()));
            }
            // Ends the bullet, and the step after it lets the movement go back to its pool before
            // the next round shoots. Without this the second round would not test reuse.
            bullet->SetDisappear(EBulletDisappearReason::TimeOut);
            Steps(1);
        }
        EXPECT_FLOAT_EQ(lengths[1][0], 0.0f);
        // Compared exactly, since both rounds go through the same arithmetic from the same start.
        EXPECT_EQ(lengths[0], lengths[1]);
    }
}

TEST_F(MovementTest, AConnectingBeamReachesTheTargetOnItsFifthStepAndStaysOnIt) {
    caster->barrel = {1000.0f, 1008.0f};
    XBulletLogic* bullet = Shoot(Laser(EBulletMovementType::LianJieJiGuang, 24.0f, EShapeType::Rect, {1.0f, 1.0f}));
    std::vector<float> lengths;
    for (int step = 0; step < 6; ++step) {
        Steps(1);
        lengths.push_back(BeamLength(bullet->Srl()));
    }
    // Speed 24 gives 2.88 a step, and 12 units take 500 ms. After four steps (480 ms) the beam
    // measures 11.52; the fifth passes 500 ms and is held at 12.
    const float expected[] = {2.88f, 5.76f, 8.64f, 11.52f, 12.0f, 12.0f};
    for (int step = 0; step < 6; ++step) EXPECT_NEAR(lengths[step], expected[step], 1e-3f) << "step " << step + 1;
    EXPECT_EQ(bullet->Pos(), Vector2(1000.0f, 1008.0f));
    ExpectNear(Beam(bullet->Srl())[1], ShowSkillBattle::kTargetPos);
}

TEST_F(MovementTest, AConnectingBeamKeepsTheGrowthTimeOfItsStartWhenTheBarrelMoves) {
    caster->barrel = {1000.0f, 1008.0f};
    XBulletLogic* bullet = Shoot(Laser(EBulletMovementType::LianJieJiGuang, 24.0f, EShapeType::Rect, {1.0f, 1.0f}));
    // Moved after the shot, from 12 to 18 units away from the target. The growth time stays the
    // 500 ms worked out at the start.
    caster->barrel = {1000.0f, 1002.0f};
    Steps(4);
    // After 480 of 500 ms the beam covers 0.96 of the present distance, 17.28. A growth time taken
    // anew from 18 units would be 750 ms and give only 0.64 of it.
    EXPECT_NEAR(BeamLength(bullet->Srl()), 0.96f * 18.0f, 1e-3f);
    Steps(1);
    EXPECT_NEAR(BeamLength(bullet->Srl()), 18.0f, 1e-3f);
}

class ReflectingLaserTest : public MovementTest {
protected:
    void SetUp() override {
        MovementTest::SetUp();
        // Shields are recognised by their layer's name, so layer 8, the default of Wall, must
        // carry it before a beam is fired.
        engine::LayerMask::SetLayerName(8, "Shield");
    }

    // A shield wall of the given centre and size.
    static void Wall(Vector2 centre, Vector2 size, int32_t layer = 8) {
        engine::GameObject* object = engine::GameObject::Create("ShieldWall");
        object->SetLayer(layer);
        // The size is the full extent around the centre: a wall at x 1012 that is 4 wide has its
        // near face at x 1010.
        object->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        object->transform()->SetPosition(engine::Vector3(centre.x, centre.y, 0.0f));
    }

    // Fires along (0.6, 0.8) from (1000, 1000) and runs one step. The speed is 0 because this beam
    // does not grow: it has its whole length after that step.
    XBulletLogic* Fire(float length, EShapeType shape = EShapeType::RectList_FanSheJiGuang) {
        caster->cannonDir = {0.6f, 0.8f};
        XBulletLogic* bullet = Shoot(Laser(EBulletMovementType::FanSheJiguang, 0.0f, shape, {1.0f, length}));
        Steps(1);
        return bullet;
    }
};

TEST_F(ReflectingLaserTest, WithoutAShieldInReachItIsOneSegmentOfItsWholeLength) {
    // A collider of another layer is no shield.
    Wall({1012.0f, 1000.0f}, {4.0f, 1000.0f}, 0);
    XBulletLogic* bullet = Fire(20.0f);
    const std::vector<Vector2> beam = Beam(bullet->Srl());
    ASSERT_EQ(beam.size(), 2u);
    ExpectNear(beam[0], {1000.0f, 1000.0f});
    // 20 units along (0.6, 0.8) are (12, 16). The end lies beyond the collider's face at x 1010,
    // so the beam went through it unbroken.
    ExpectNear(beam[1], {1012.0f, 1016.0f});
}

TEST_F(ReflectingLaserTest, BetweenTwoParallelShieldsItBouncesFourTimesThenRunsStraightThroughTheWall) {
    Wall({1012.0f, 1000.0f}, {4.0f, 1000.0f});
    Wall({988.0f, 1000.0f}, {4.0f, 1000.0f});
    XBulletLogic* bullet = Fire(200.0f);
    const std::vector<Vector2> beam = Beam(bullet->Srl());
    // The faces stand at x 1010 and 990. The first leg is 10 / 0.6 = 16.67 long, and the three
    // crossings after it 33.33 each, rising 26.67. That leaves 83.33 of the 200 for the last leg,
    // which adds (50, 66.67) and passes through the wall at 1010 because the four bounces are
    // spent.
    const std::vector<Vector2> expected = {{1000.0f, 1000.0f},    {1010.0f, 1013.3333f}, {990.0f, 1040.0f},
                                           {1010.0f, 1066.6667f}, {990.0f, 1093.3333f},  {1040.0f, 1160.0f}};
    ASSERT_EQ(beam.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) ExpectNear(beam[i], expected[i], 2e-3f);
    ListRecycle<Rectangle> segments;
    // The cast relies on the shape type that Fire uses by default. Six beam points make five
    // segments, so the hit shape agrees with the drawn line.
    static_cast<RectListShape_FanSheJiGuang*>(bullet->Shape())->GetGraphic(segments);
    EXPECT_EQ(segments.Count(), 5);
    EXPECT_EQ(bullet->Pos(), Vector2(1000.0f, 1000.0f));
}

TEST_F(ReflectingLaserTest, ABeamUsedUpAtAShieldEndsOnIt) {
    Wall({1012.0f, 1000.0f}, {4.0f, 1000.0f});
    // 16.67 is exactly the distance to the face, 10 / 0.6. Nothing is left to reflect, so there
    // must be no further point of a zero-length leg.
    XBulletLogic* bullet = Fire(1000.0f / 60.0f);
    const std::vector<Vector2> beam = Beam(bullet->Srl());
    ASSERT_EQ(beam.size(), 2u);
    ExpectNear(beam[1], {1010.0f, 1013.3333f}, 2e-3f);
}

TEST_F(ReflectingLaserTest, WithAnotherShapeItIsLoggedKeepsItsPlaceAndDrawsNothing) {
    Wall({1012.0f, 1000.0f}, {4.0f, 1000.0f});
    XBulletLogic* bullet = Fire(20.0f, EShapeType::Rect);
    EXPECT_TRUE(LoggedError("反射激光Shape类型必须为4"));
    // More steps after the logged error show that the bullet carries on without moving or drawing.
    Steps(2);
    EXPECT_EQ(bullet->Pos(), Vector2(1000.0f, 1000.0f));
    EXPECT_FLOAT_EQ(BeamLength(bullet->Srl()), 0.0f);
}

TEST_F(MovementTest, APiercingLaserWithoutARectangleIsLoggedAndDrawsNothing) {
    // A circle has a single parameter and so no length for the beam to grow to.
    XBulletLogic* bullet = Shoot(Laser(EBulletMovementType::ChuanTouJiGuang, 30.0f, EShapeType::Circle, {1.0f}));
    EXPECT_TRUE(LoggedError("piercing laser"));
    Steps(2);
    EXPECT_EQ(bullet->Pos(), Vector2(1000.0f, 1000.0f));
    EXPECT_FLOAT_EQ(BeamLength(bullet->Srl()), 0.0f);
}

}  // namespace
}  // namespace game::testing
