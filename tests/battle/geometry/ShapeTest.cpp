// Hit shapes: creation from the pools, pose changes, lazily built geometry, ray casts
// and the overlap table.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/CircleShape.h"
#include "battle/core/RectListShape.h"
#include "battle/core/RectListShape_FanSheJiGuang.h"
#include "battle/core/RectShape.h"
#include "tests/battle/geometry/Expect.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/geometry/PooledShape.h"
#include "tests/core/EngineFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

const Vector2 kUp(0.0f, 1.0f);
const Vector2 kRight(1.0f, 0.0f);

class ShapeTest : public EngineTest {
protected:
    // The cast is unchecked, so pass only a shape made as RectList or RectList_FanSheJiGuang. The
    // result is returned by value and stays usable after the recycled list is gone.
    static std::vector<Rectangle> Rectangles(ShapeBase& shape) {
        ListRecycle<Rectangle> list;
        static_cast<RectListShapeBase&>(shape).GetGraphic(list);
        return list.List();
    }
};

TEST_F(ShapeTest, CreateMakesEachKindAndRefusesOthers) {
    // The parameters are read by kind: a circle takes the first as its radius, a rectangle takes
    // width and height, and a list takes groups of four holding offset x, offset y, width and
    // height.
    std::vector<float> two{2.0f, 4.0f};
    PooledShape circle = CreateShape(EShapeType::Circle, {1.0f, 2.0f}, kUp, two);
    PooledShape rect = CreateShape(EShapeType::Rect, {1.0f, 2.0f}, kUp, two, true);
    PooledShape list = CreateShape(EShapeType::RectList, {1.0f, 2.0f}, kUp, {0.0f, 0.0f, 2.0f, 4.0f});
    PooledShape laser = CreateShape(EShapeType::RectList_FanSheJiGuang, {1.0f, 2.0f}, kUp, two);
    ASSERT_TRUE(circle && rect && list && laser);
    EXPECT_EQ(circle->ShapeType(), EShapeType::Circle);
    EXPECT_EQ(rect->ShapeType(), EShapeType::Rect);
    EXPECT_EQ(list->ShapeType(), EShapeType::RectList);
    // The laser reports the plain list kind, so ShapeType() cannot tell the two apart; a cast to
    // the laser class has to rely on how the shape was created.
    EXPECT_EQ(laser->ShapeType(), EShapeType::RectList);
    EXPECT_EQ(As<CircleShape>(circle).GetGraphic().Radius, 2.0f);
    EXPECT_EQ(As<RectShape>(rect).GetGraphic().Height(), 4.0f);
    ExpectNear(As<RectShape>(rect).GetGraphic().Center(), {1.0f, 2.0f});
    EXPECT_EQ(As<RectListShape_FanSheJiGuang>(laser).Height(), 4.0f);
    EXPECT_TRUE(Rectangles(*laser).empty());  // its path comes with Change
    EXPECT_TRUE(log->Errors().empty());

    // Neither number names a kind that Create can build, so each call gives null and logs one
    // error.
    for (int32_t kind : {0, 5}) {
        EXPECT_EQ(ShapeBase::Create(static_cast<EShapeType>(kind), {}, kUp, two), nullptr);
    }
    EXPECT_EQ(log->Errors().size(), 2u);
    EXPECT_TRUE(AnyContains(log->Errors(), "创建Shape失败 请检查Shape类型"));

    // Resetting the log makes the next count cover only the two short parameter lists: a circle
    // without a radius and a rectangle without a height.
    log->Reset();
    EXPECT_EQ(ShapeBase::Create(EShapeType::Circle, {}, kUp, {}), nullptr);
    EXPECT_EQ(ShapeBase::Create(EShapeType::Rect, {}, kUp, {3.0f}), nullptr);
    EXPECT_EQ(log->Errors().size(), 2u);
}

TEST_F(ShapeTest, TinyPoseChangesAreIgnored) {
    PooledShape rect = CreateShape(EShapeType::Rect, {1.0f, 1.0f}, kUp, {2.0f, 2.0f}, true);
    auto& shape = As<RectShape>(rect);
    Rectangle before = shape.GetGraphic();

    shape.SetPos(1.000005f, 1.000005f);  // squared change 5e-11
    shape.SetDir(0.000005f, 1.000005f);
    // An ignored change is not stored either, so the pose still reads exactly as it was at
    // creation.
    EXPECT_EQ(shape.Pos().x, 1.0f);
    EXPECT_EQ(shape.Dir().x, 0.0f);
    ExpectNear(shape.GetGraphic().Center(), before.Center(), 0.0f);

    // Now each axis moves by 1e-5, a squared change of about 2e-10. That is accepted while 5e-11
    // was not, so the threshold lies between them.
    shape.SetPos(1.00001f, 1.00001f);
    EXPECT_EQ(shape.Pos().x, 1.00001f);
    // The rectangle was already built for the old position, so reading the new centre shows that
    // an accepted move makes the geometry build again.
    EXPECT_EQ(shape.GetGraphic().Center().x, 1.00001f);
    shape.SetDir(kRight);
    ExpectNear(shape.GetGraphic().YAxis(), kRight);
}

// Only SetHeight adds the half unit; the height given at creation is used as it is.
TEST_F(ShapeTest, StretchedRectangleIsHalfAUnitLonger) {
    PooledShape rect = CreateShape(EShapeType::Rect, {0.0f, 0.0f}, kRight, {1.0f, 3.0f});
    auto& shape = As<RectShape>(rect);
    EXPECT_EQ(shape.GetGraphic().Height(), 3.0f);
    shape.SetHeight(10.0f);
    EXPECT_EQ(shape.GetGraphic().Height(), 10.5f);
    // Without centre expansion the position is the middle of the bottom edge. Facing +x, the top
    // edge lies at x = 10.5 and the right side is towards -y, half of width 1 away.
    ExpectNear(shape.GetGraphic().RightTop(), {10.5f, -0.5f});
}

// The pose is the same before and after, so a rebuild that depended on a pose change would keep
// the old size. Reading the geometry before Init matters, because it makes sure there is an old
// result to replace.
TEST_F(ShapeTest, ReinitialisedShapeAtTheSamePoseTakesTheNewSize) {
    PooledShape circle = CreateShape(EShapeType::Circle, {4.0f, 4.0f}, kUp, {1.0f});
    EXPECT_EQ(As<CircleShape>(circle).GetGraphic().Radius, 1.0f);
    As<CircleShape>(circle).Init({4.0f, 4.0f}, 2.0f);
    EXPECT_EQ(As<CircleShape>(circle).GetGraphic().Radius, 2.0f);

    PooledShape rect = CreateShape(EShapeType::Rect, {4.0f, 4.0f}, kUp, {1.0f, 1.0f});
    EXPECT_EQ(As<RectShape>(rect).GetGraphic().Width(), 1.0f);
    As<RectShape>(rect).Init({4.0f, 4.0f}, kUp, 3.0f, 1.0f, false);
    EXPECT_EQ(As<RectShape>(rect).GetGraphic().Width(), 3.0f);
}

TEST_F(ShapeTest, RectangleListPlacesItsOffsetsWithTheFacing) {
    std::vector<float> info{0.0f, 2.0f, 1.0f, 1.0f, 3.0f, 0.0f, 2.0f, 4.0f};
    PooledShape list = CreateShape(EShapeType::RectList, {10.0f, 10.0f}, kRight, info, true);
    std::vector<Rectangle> rects = Rectangles(*list);
    ASSERT_EQ(rects.size(), 2u);
    // Facing +x turns the offset (0, 2) to (2, 0) and (3, 0) to (0, -3).
    ExpectNear(rects[0].Center(), {12.0f, 10.0f});
    ExpectNear(rects[1].Center(), {10.0f, 7.0f});
    ExpectNear(rects[1].YAxis(), kRight);
    EXPECT_EQ(rects[1].Width(), 2.0f);
    EXPECT_EQ(rects[1].Height(), 4.0f);

    auto& shape = As<RectListShape>(list);
    // Six values are not a multiple of four, so Init refuses them before touching the shape: the
    // position stays at (10, 10) and both old rectangles remain.
    shape.Init({0.0f, 0.0f}, kUp, {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, true);
    EXPECT_TRUE(AnyContains(log->Errors(), "RectListShape参数数量不正确 Count=6"));
    EXPECT_EQ(shape.Pos().x, 10.0f);
    EXPECT_EQ(Rectangles(shape).size(), 2u);

    shape.Init({0.0f, 0.0f}, kUp, {0.0f, 0.0f, 2.0f, 2.0f}, false);  // bottom-centre form at the offset point
    rects = Rectangles(shape);
    ASSERT_EQ(rects.size(), 1u);
    // The bottom centre is at the origin and the width is 2, which puts the left corner at x = -1.
    ExpectNear(rects[0].LeftBottom(), {-1.0f, 0.0f});
}

TEST_F(ShapeTest, ReusedListShapeKeepsItsRotationAtTheSamePose) {
    std::vector<float> info{0.0f, 2.0f, 1.0f, 1.0f};
    // This is a raw pointer because the test hands the shape back itself; a PooledShape would
    // return it a second time.
    ShapeBase* first = ShapeBase::Create(EShapeType::RectList, {0.0f, 0.0f}, kRight, info, true);
    BrennoAsset::ObjectPoolManager::Instance().DespawnClass(first);
    PooledShape again = CreateShape(EShapeType::RectList, {0.0f, 0.0f}, kRight, info, true);
    // The rest only means something if the pool hands out the same object, which still carries the
    // pose of its first use.
    ASSERT_EQ(again.get(), first);
    std::vector<Rectangle> rects = Rectangles(*again);
    ASSERT_EQ(rects.size(), 1u);
    // Facing +x must turn the offset (0, 2) to (2, 0) although the pose did not change on reuse. A
    // skipped rotation would leave the centre at (0, 2).
    ExpectNear(rects[0].Center(), {2.0f, 0.0f});
}

TEST_F(ShapeTest, LaserPathHasOneRectanglePerSegment) {
    PooledShape laser = CreateShape(EShapeType::RectList_FanSheJiGuang, {}, kUp, {0.5f, 30.0f});
    auto& shape = As<RectListShape_FanSheJiGuang>(laser);
    // Three points make two segments, 10 and 5 long. Each rectangle is 0.1 longer than its
    // segment, hence 10.1 and 5.1.
    shape.Change({{0.0f, 0.0f}, {0.0f, 10.0f}, {5.0f, 10.0f}});
    std::vector<Rectangle> rects = Rectangles(shape);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_FLOAT_EQ(rects[0].Height(), 10.1f);
    EXPECT_FLOAT_EQ(rects[1].Height(), 5.1f);
    EXPECT_EQ(rects[0].Width(), 0.5f);
    ExpectNear(rects[1].YAxis(), kRight);
    // The second rectangle starts at the bend (0, 10) facing +x, so its left corner is half of
    // width 0.5 above it. The extra 0.1 therefore lies at the far end.
    ExpectNear(rects[1].LeftBottom(), {0.0f, 10.25f});

    // A single point has no segment. The call is logged, and the rectangles of the previous path
    // must go rather than linger.
    shape.Change({{1.0f, 1.0f}});
    EXPECT_TRUE(AnyContains(log->Errors(), "反射激光Shape数量不正确 1"));
    EXPECT_TRUE(Rectangles(shape).empty());
}

TEST_F(ShapeTest, RayCastPicksTheNearestContactOfAList) {
    // Two unit squares ahead of the origin along +x, the far one listed first.
    PooledShape list =
        CreateShape(EShapeType::RectList, {0.0f, 0.0f}, kUp, {8.0f, 0.0f, 1.0f, 1.0f, 4.0f, 0.0f, 1.0f, 1.0f}, true);
    Vector2 point;
    EXPECT_TRUE(list->RayCast(Ray({0.0f, 0.0f}, kRight, 20.0f), point));
    // The near square spans x from 3.5 to 4.5 and the far one from 7.5 to 8.5. Stopping at the
    // first hit in list order would give 7.5.
    ExpectNear(point, {3.5f, 0.0f});
    EXPECT_FALSE(list->RayCast(Ray({0.0f, 5.0f}, kRight, 20.0f), point));
    // A miss overwrites the point with zero, so callers must go by the returned bool and not
    // expect an earlier contact to be kept.
    ExpectNear(point, {0.0f, 0.0f});

    PooledShape laser = CreateShape(EShapeType::RectList_FanSheJiGuang, {}, kUp, {1.0f, 20.0f});
    // The first segment covers x from 4.5 to 5.5 and crosses the ray at y = 0; the second runs at
    // y = 5 and is out of its way.
    As<RectListShape_FanSheJiGuang>(laser).Change({{5.0f, -5.0f}, {5.0f, 5.0f}, {2.0f, 5.0f}});
    EXPECT_TRUE(laser->RayCast(Ray({0.0f, 0.0f}, kRight, 20.0f), point));
    ExpectNear(point, {4.5f, 0.0f});

    PooledShape circle = CreateShape(EShapeType::Circle, {6.0f, 0.0f}, kUp, {1.0f});
    EXPECT_TRUE(circle->RayCast(Ray({0.0f, 0.0f}, kRight, 20.0f), point));
    ExpectNear(point, {5.0f, 0.0f});
    PooledShape rect = CreateShape(EShapeType::Rect, {6.0f, 0.0f}, kUp, {2.0f, 2.0f}, true);
    EXPECT_TRUE(rect->RayCast(Ray({0.0f, 0.0f}, kRight, 20.0f), point));
    ExpectNear(point, {5.0f, 0.0f});
}

TEST_F(ShapeTest, OverlapIsTheSameFromEitherSide) {
    // The squares span x from -3.5 to -2.5 and from 2.5 to 3.5, with y from -0.5 to 0.5, which
    // leaves a gap 5 wide between them.
    std::vector<float> squares{-3.0f, 0.0f, 1.0f, 1.0f, 3.0f, 0.0f, 1.0f, 1.0f};
    PooledShape list = CreateShape(EShapeType::RectList, {0.0f, 0.0f}, kUp, squares, true);
    // The numbers sit close to the edge at 2.5: a circle at 1.8 with radius 1 reaches 2.8, a
    // rectangle 4 wide reaches only 2, and one 5.2 wide reaches 2.6. In the first list case only
    // the second square overlaps, from 2.3 to 3.3; raised to y = 3 it clears the squares by 2.
    struct Case {
        EShapeType kind;
        Vector2 pos;
        std::vector<float> param;
        bool overlaps;
    } cases[] = {
        {EShapeType::Circle, {0.0f, 0.0f}, {1.0f}, false},  // in the gap between the squares
        {EShapeType::Circle, {1.8f, 0.0f}, {1.0f}, true},   // reaches the right square
        {EShapeType::Circle, {-3.0f, 0.2f}, {0.3f}, true},  // a point inside the left square
        {EShapeType::Rect, {0.0f, 0.0f}, {4.0f, 1.0f}, false},
        {EShapeType::Rect, {0.0f, 0.0f}, {5.2f, 1.0f}, true},
        {EShapeType::RectList, {0.0f, 0.5f}, {0.0f, 0.0f, 1.0f, 1.0f, 2.8f, 0.0f, 1.0f, 1.0f}, true},
        {EShapeType::RectList, {0.0f, 3.0f}, {0.0f, 0.0f, 1.0f, 1.0f, 2.8f, 0.0f, 1.0f, 1.0f}, false},
    };
    // Both directions are asked because the receiver's kind may lead to different code, and the
    // answer must not depend on who asks.
    for (const Case& c : cases) {
        PooledShape other = CreateShape(c.kind, c.pos, kUp, c.param, true);
        EXPECT_EQ(list->CheckCollider(other.get()), c.overlaps) << static_cast<int>(c.kind) << " at " << c.pos.x;
        EXPECT_EQ(other->CheckCollider(list.get()), c.overlaps) << static_cast<int>(c.kind) << " at " << c.pos.x;
    }
    EXPECT_FALSE(list->CheckCollider(nullptr));

    // The centres are 2 apart and the radii add up to 2, so bare contact counts as overlap.
    PooledShape circle = CreateShape(EShapeType::Circle, {0.0f, 0.0f}, kUp, {1.0f});
    PooledShape touching = CreateShape(EShapeType::Circle, {2.0f, 0.0f}, kUp, {1.0f});
    // Built up from its bottom centre, this covers x from -0.5 to 0.5 and y from 0.8 to 1.8. It is
    // 0.8 from the first circle's centre, but its nearest corner is 1.7 from the second's.
    PooledShape rect = CreateShape(EShapeType::Rect, {0.0f, 0.8f}, kUp, {1.0f, 1.0f});
    EXPECT_TRUE(circle->CheckCollider(touching.get()));
    EXPECT_TRUE(circle->CheckCollider(rect.get()));
    EXPECT_TRUE(rect->CheckCollider(circle.get()));
    EXPECT_FALSE(touching->CheckCollider(rect.get()));
    EXPECT_FALSE(rect->CheckCollider(touching.get()));
}

TEST_F(ShapeTest, ClearResetsTheSizeButKeepsThePose) {
    PooledShape rect = CreateShape(EShapeType::Rect, {3.0f, 4.0f}, kRight, {2.0f, 2.0f}, true);
    (void)As<RectShape>(rect).GetGraphic();
    // The geometry has been read once by now, so the zero width below shows that Clear also
    // discards what was already built.
    rect->Clear();
    // Since the pose survives, a later Init at the same place cannot rely on a pose change to
    // trigger its rebuild.
    ExpectNear(rect->Pos(), {3.0f, 4.0f});
    ExpectNear(rect->Dir(), kRight);
    EXPECT_EQ(As<RectShape>(rect).GetGraphic().Width(), 0.0f);  // rebuilt from the cleared size
    // With no width or height left, the corners all fall on the position.
    ExpectNear(As<RectShape>(rect).GetGraphic().LeftBottom(), {3.0f, 4.0f});
}

}  // namespace
}  // namespace game::testing
