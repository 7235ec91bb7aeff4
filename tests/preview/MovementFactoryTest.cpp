// The movement holder of preview bullets: which trajectory and direction rule each record
// gets, the self-steering kinds being their own rule, what goes back to the pools, the
// stand-alone direction rules, and every pooled kind flying the same after its reuse.

#include <cmath>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/LayerMask.h"
#include "platform/engine/Random.h"
#include "preview/movements/XBulletDirNone.h"
#include "preview/movements/XBulletDirRules.h"
#include "preview/movements/XCurveDiffusionMovement.h"
#include "preview/movements/XFanSheJiGuangMovement.h"
#include "preview/movements/XHuoJianBezierMovement.h"
#include "preview/movements/XLaserMovements.h"
#include "preview/movements/XLineDiffusionBezierMovement.h"
#include "preview/movements/XLineDiffusionMovement.h"
#include "preview/movements/XLineDiffusionTraceMovement.h"
#include "preview/movements/XNoMoveMovement.h"
#include "preview/movements/XRoundMovement.h"
#include "preview/movements/XStraightMovements.h"
#include "tests/preview/MovementFixture.h"

namespace game::testing {
namespace {

using namespace NerroBattle;

// The kind is the run-time type name of the object behind the interface pointer, since typeid on a
// dereferenced polymorphic pointer looks at the object. The null test comes first because typeid
// on a dereferenced null pointer throws std::bad_typeid.
std::string MovementKind(const BulletMovement& holder) {
    if (holder.Movement() == nullptr) return "none";
    return typeid(*dynamic_cast<IClear*>(holder.Movement())).name();
}

// For a trajectory that is its own rule this gives the trajectory's type name, which the
// self-steering rows below expect.
std::string DirKind(const BulletMovement& holder) {
    if (holder.DirChangement() == nullptr) return "none";
    return typeid(*dynamic_cast<IClear*>(holder.DirChangement())).name();
}

// Routes 0 and 2 share XNoMoveMovement, while 15 and -1 must leave the holder's trajectory null
// and not fall back to a default. Each row keeps the default direction type 1, so only the route
// varies.
TEST_F(MovementTest, EachRouteTypeMakesItsTrajectoryAndUnknownTypesMakeNone) {
    struct Case {
        int32_t route;
        const char* kind;
    };
    const Case cases[] = {
        {0, typeid(XNoMoveMovement).name()},
        {1, typeid(XLineNoLockTargetMovement).name()},
        {2, typeid(XNoMoveMovement).name()},
        {3, typeid(XHuoJianMovement).name()},
        {4, typeid(XChuanTouJiGuangMovement).name()},
        {5, typeid(XLianJieJiGuangMovement).name()},
        {6, typeid(XHuoJianBezierMovement).name()},
        {7, typeid(XFanSheJiGuangMovement).name()},
        {8, typeid(XChildHuoJianBezierMovement).name()},
        {9, typeid(XLineDiffusionMovement).name()},
        {10, typeid(XCurveDiffusionMovement).name()},
        {11, typeid(XLineDiffusionTraceMovement).name()},
        {12, typeid(XLineDiffusionBezierMovement).name()},
        {13, typeid(XRoundMovement).name()},
        {14, typeid(XFollowCasterMovement).name()},
        {15, "none"},
        {-1, "none"},
    };
    for (const Case& c : cases) {
        Shot shot;
        shot.route = static_cast<EBulletMovementType>(c.route);
        shot.speed = 10.0f;
        XBulletLogic* bullet = Shoot(shot);
        EXPECT_EQ(MovementKind(*bullet->Movement()), c.kind) << "route type " << c.route;
    }
}

TEST_F(MovementTest, EachDirectionTypeMakesItsRuleAndTheSelfSteeringTypesAskTheTrajectory) {
    struct Case {
        int32_t route;
        int32_t dir;
        const char* kind;
    };
    // Row {9, 4} pairs direction type 4 with another route than row {6, 4} and still expects the
    // trajectory itself, so the type is not tied to one route: what counts is whether the
    // trajectory can act as a rule. Row {0, 9} shows the other outcome, a null rule.
    const Case cases[] = {
        {0, 0, typeid(XBulletDirNone).name()},
        {0, 1, typeid(XBulletDirNone).name()},
        {0, 2, typeid(XBulletDirAlwaysFaceTarget).name()},
        {0, 3, typeid(XBulletDirFaceMoveDir).name()},
        {6, 4, typeid(XHuoJianBezierMovement).name()},
        {8, 8, typeid(XChildHuoJianBezierMovement).name()},
        {10, 10, typeid(XCurveDiffusionMovement).name()},
        {11, 11, typeid(XLineDiffusionTraceMovement).name()},
        {12, 12, typeid(XLineDiffusionBezierMovement).name()},
        // A self-steering type on a trajectory that does not steer itself, and types
        // without a rule: no rule.
        {0, 9, "none"},
        {9, 4, typeid(XLineDiffusionMovement).name()},
        {0, 5, "none"},
        {0, 7, "none"},
        {0, 13, "none"},
    };
    for (const Case& c : cases) {
        Shot shot;
        shot.route = static_cast<EBulletMovementType>(c.route);
        shot.dir = c.dir;
        shot.speed = 10.0f;
        XBulletLogic* bullet = Shoot(shot);
        EXPECT_EQ(DirKind(*bullet->Movement()), c.kind) << "route " << c.route << " dir " << c.dir;
    }
}

TEST_F(MovementTest, ATrajectoryThatIsItsOwnRuleIsOneObjectAndGoesBackToItsPoolOnce) {
    Shot shot;
    shot.route = EBulletMovementType::LineDiffusion;
    shot.dir = 9;
    shot.special = {300, 300, 200, 1, 1, 1, 1, 0};
    XBulletLogic* bullet = Shoot(shot);
    BulletMovement& holder = *bullet->Movement();
    ASSERT_NE(holder.Movement(), nullptr);
    // Both pointers are cast to IClear before they are compared, so that one object gives one
    // address whichever interface it was reached through.
    EXPECT_EQ(dynamic_cast<IClear*>(holder.Movement()), dynamic_cast<IClear*>(holder.DirChangement()));
    // Counted while the bullet still holds the object, so the difference below is what the
    // bullet's end gives back.
    const int32_t parked = Parked<XLineDiffusionMovement>();
    bullet->SetDisappear(EBulletDisappearReason::TimeOut);
    Steps(1);
    // One object behind two pointers must be parked once. Returning it both as trajectory and as
    // rule would put it in the pool twice, and two later bullets could then share it. The log text
    // searched for next means "repeated recycling".
    EXPECT_EQ(Parked<XLineDiffusionMovement>(), parked + 1);
    EXPECT_FALSE(LoggedError("重复回收"));
}

// The steps must pass with neither part present, so the stepping code has to accept null for both.
// Position and facing are compared exactly, since nothing may write to them.
TEST_F(MovementTest, WithoutATrajectoryOrARuleTheBulletKeepsItsPlaceAndFacing) {
    Shot shot;
    shot.route = static_cast<EBulletMovementType>(15);
    shot.dir = 6;
    XBulletLogic* bullet = Shoot(shot);
    const Vector2 start = bullet->Pos();
    const Vector2 facing = bullet->Dir();
    Steps(3);
    EXPECT_EQ(bullet->Pos(), start);
    EXPECT_EQ(bullet->Dir(), facing);
}

TEST_F(MovementTest, KeepingTheStartDirectionHoldsItForTheWholeFlight) {
    // Turned away from the default (0, 1) so that the two types can be told apart: type 0 is
    // expected to start at (0, 1) and type 1 along the cannon, at (1, 0).
    caster->cannonDir = {1.0f, 0.0f};
    for (int32_t dir : {0, 1}) {
        Shot shot;
        shot.route = EBulletMovementType::HuoJian;
        shot.dir = dir;
        shot.speed = 50.0f;
        XBulletLogic* bullet = Shoot(shot);
        const Vector2 start = bullet->Dir();
        EXPECT_EQ(start, dir == 0 ? Vector2(0.0f, 1.0f) : Vector2(1.0f, 0.0f));
        Steps(4);
        EXPECT_EQ(bullet->Dir(), start) << "dir type " << dir;
    }
}

TEST_F(MovementTest, FacingTheTargetAlwaysGivesNoFacingOnThePointItself) {
    // Straight up from 12 units below at 50 units a second: 6 units a step, on the
    // point after two steps.
    caster->barrel = {1000.0f, 1008.0f};
    // The bullet's y runs 1008, 1014, 1020, 1026, so the three steps cover the cases below the
    // point, on it and above it.
    Shot shot;
    shot.route = EBulletMovementType::HuoJian;
    shot.dir = 2;
    shot.speed = 50.0f;
    XBulletLogic* bullet = Shoot(shot);
    EXPECT_EQ(bullet->Dir(), Vector2(0.0f, 1.0f));
    Steps(1);
    EXPECT_EQ(bullet->Dir(), Vector2(0.0f, 1.0f));
    Steps(1);
    ExpectNear(bullet->Pos(), ShowSkillBattle::kTargetPos, 1e-4f);
    // The position has a tolerance, but the facing must be exactly zero on both axes: neither the
    // old (0, 1) nor a NaN from dividing by a zero length would pass.
    EXPECT_EQ(bullet->Dir().x, 0.0f);
    EXPECT_EQ(bullet->Dir().y, 0.0f);
    Steps(1);
    EXPECT_EQ(bullet->Dir(), Vector2(0.0f, -1.0f)) << "past the point it faces back";
}

TEST_F(MovementTest, FacingTheRouteKeepsTheFacingOnStepsWithoutAMove) {
    // A bullet glued to the muzzle moves only when the barrel does.
    caster->cannonDir = {1.0f, 0.0f};
    Shot shot;
    shot.route = EBulletMovementType::FollowCater;
    shot.dir = 3;
    XBulletLogic* bullet = Shoot(shot);
    EXPECT_EQ(bullet->Dir(), Vector2(1.0f, 0.0f)) << "the creation step leaves the start direction";
    // The muzzle drops 5 units from (1000, 1000), so the move is (0, -5) and its unit vector (0,
    // -1).
    caster->barrel = {1000.0f, 995.0f};
    Steps(1);
    EXPECT_EQ(bullet->Dir(), Vector2(0.0f, -1.0f));
    Steps(1);
    EXPECT_EQ(bullet->Dir(), Vector2(0.0f, -1.0f)) << "a step without a move keeps the facing";
    // The move from (1000, 995) is (3, 4), of length 5, which normalises to (0.6, 0.8).
    caster->barrel = {1003.0f, 999.0f};
    Steps(1);
    ExpectNear(bullet->Dir(), {0.6f, 0.8f}, 1e-6f);
}

// Each pooled kind, taken out of its pool a second time for a bullet of the same record,
// flies exactly as the first one did.
TEST_F(MovementTest, EveryPooledKindFliesTheSameAfterItsReuse) {
    engine::LayerMask::SetLayerName(8, "Shield");
    struct Case {
        const char* name;
        Shot shot;
        // Picks which of the holder's two parts the case follows, as a bare address. It is only
        // compared later and not dereferenced, because by then the bullet has given the object
        // back.
        std::function<const void*(const BulletMovement&)> part;
    };
    auto movement = [](const BulletMovement& holder) -> const void* {
        return dynamic_cast<const IClear*>(holder.Movement());
    };
    auto rule = [](const BulletMovement& holder) -> const void* {
        return dynamic_cast<const IClear*>(holder.DirChangement());
    };
    auto shot = [](EBulletMovementType route, int32_t dir, std::vector<float> special = {}) {
        Shot s;
        s.route = route;
        s.dir = dir;
        s.speed = 30.0f;
        s.angleSpeed = 90.0f;
        s.special = std::move(special);
        s.bezier = {0.5f, 0.3f, 0.5f, 0.6f};
        s.randomSpeed = {1.0f, 3.0f};
        s.offset = {0.5f, 1.0f};
        // A ring radius above 0 makes each of these a random bullet, so its start is drawn and the
        // reseeding below matters.
        s.ringRadius = 4.0f;
        return s;
    };
    Shot laser = shot(EBulletMovementType::ChuanTouJiGuang, 1);
    laser.shape = EShapeType::Rect;
    laser.shapeParam = {1.0f, 6.0f};
    Shot reflecting = shot(EBulletMovementType::FanSheJiguang, 1);
    reflecting.shape = EShapeType::RectList_FanSheJiGuang;
    reflecting.shapeParam = {1.0f, 20.0f};
    // The rocket route appears four times: once to follow the trajectory and three times to follow
    // the rule of types 2, 3 and 1.
    const std::vector<Case> cases = {
        {"no move", shot(EBulletMovementType::None, 1), movement},
        {"straight shown at the muzzle", shot(EBulletMovementType::ZhiXian, 1, {1.0f}), movement},
        {"rocket", shot(EBulletMovementType::HuoJian, 2), movement},
        {"face target", shot(EBulletMovementType::HuoJian, 2), rule},
        {"face route", shot(EBulletMovementType::HuoJian, 3), rule},
        {"keep direction", shot(EBulletMovementType::HuoJian, 1), rule},
        {"piercing laser", laser, movement},
        {"connecting laser", shot(EBulletMovementType::LianJieJiGuang, 1), movement},
        {"reflecting laser", reflecting, movement},
        {"bezier rocket", shot(EBulletMovementType::HuoJianBezier, 4), movement},
        {"child rocket", shot(EBulletMovementType::ChildHuoJianBezier, 8), movement},
        {"line diffusion", shot(EBulletMovementType::LineDiffusion, 9, {240, 240, 120, 1, 2, 1, 2, 0}), movement},
        {"curve diffusion", shot(EBulletMovementType::CurveDiffusion, 10, {5, 240, 90, 240, 120, 1, 2, 1, 2, 45}),
         movement},
        {"trace diffusion", shot(EBulletMovementType::LineDiffusionTrace, 11, {0, 0, 0}), movement},
        {"bezier diffusion", shot(EBulletMovementType::LineDiffusionBezier, 12), movement},
        {"round", shot(EBulletMovementType::Round, 3, {480, 0}), movement},
        {"following round", shot(EBulletMovementType::Round, 1, {480, 1}), movement},
        {"follow caster", shot(EBulletMovementType::FollowCater, 1), movement},
    };
    for (const Case& c : cases) {
        std::vector<Vector2> flights[2];
        const void* objects[2] = {nullptr, nullptr};
        for (int round = 0; round < 2; ++round) {
            // Both rounds start from the same seed, so the random draws repeat and a difference
            // points to state carried over from the first flight.
            engine::Random::InitState(11);
            XBulletLogic* bullet = Shoot(c.shot);
            objects[round] = c.part(*bullet->Movement());
            // The creation step has already run, so the first pair is the state at birth. With 14
            // steps a flight holds 30 vectors, positions at even indices and facings at odd ones;
            // value 5 in a failure message is the facing after the second step.
            flights[round].push_back(bullet->Pos());
            flights[round].push_back(bullet->Dir());
            for (int step = 0; step < 14; ++step) {
                Steps(1);
                flights[round].push_back(bullet->Pos());
                flights[round].push_back(bullet->Dir());
            }
            // The first bullet must be gone before the second is shot: the step after SetDisappear
            // parks its parts. Without it the second bullet would need another object and the
            // address check would fail.
            bullet->SetDisappear(EBulletDisappearReason::TimeOut);
            Steps(1);
        }
        EXPECT_EQ(objects[0], objects[1]) << c.name << ": the second bullet takes the object back from its pool";
        ASSERT_EQ(flights[0].size(), flights[1].size());
        // Equal values are required, with no tolerance: the same inputs go through the same
        // arithmetic, so even a tiny drift means that something survived the reset.
        for (size_t i = 0; i < flights[0].size(); ++i) {
            EXPECT_EQ(flights[0][i].x, flights[1][i].x) << c.name << " value " << i;
            EXPECT_EQ(flights[0][i].y, flights[1][i].y) << c.name << " value " << i;
        }
    }
}

}  // namespace
}  // namespace game::testing
