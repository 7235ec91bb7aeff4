// The value types of the battle plane and the static tests of BattleUtils.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/BattleUtils.h"
#include "platform/engine/math/Mathf.h"
#include "tests/battle/geometry/Expect.h"

namespace game::testing {
namespace {

using engine::Vector2;

// Angles run counterclockwise from +x, so 90 degrees points along +y, the facing of the sectors
// tested below.
Vector2 AtDegrees(float degrees, float length) {
    float radians = degrees * engine::Mathf::Deg2Rad;
    return Vector2(engine::Mathf::Cos(radians), engine::Mathf::Sin(radians)) * length;
}

TEST(AABBTest, OverlapIncludesTouchingBoxes) {
    AABB unit{0.0f, 0.0f, 1.0f, 1.0f};
    struct Case {
        AABB other;
        bool overlaps;
    } cases[] = {
        {{0.5f, 0.5f, 2.0f, 2.0f}, true},  {{1.0f, 0.0f, 2.0f, 1.0f}, true},    // shares the right edge
        {{0.0f, 1.0f, 1.0f, 2.0f}, true},  {{-1.0f, -1.0f, 0.0f, 0.0f}, true},  // shares a corner
        {{0.2f, 0.2f, 0.8f, 0.8f}, true},  {{1.1f, 0.0f, 2.0f, 1.0f}, false},   {{-2.0f, 0.0f, -0.1f, 1.0f}, false},
        {{0.0f, 1.1f, 1.0f, 2.0f}, false}, {{0.0f, -2.0f, 1.0f, -0.1f}, false},
    };
    for (const Case& c : cases) {
        // Checked in both argument orders, as overlap must not depend on which box comes first.
        EXPECT_EQ(BattleUtils::CheckAABB(unit, c.other), c.overlaps) << c.other.XMin << "," << c.other.YMin;
        EXPECT_EQ(BattleUtils::CheckAABB(c.other, unit), c.overlaps) << c.other.XMin << "," << c.other.YMin;
    }
}

TEST(RectangleTest, BottomCentreAndCentreFormsPlaceTheCorners) {
    // This constructor takes the facing, the bottom centre, the width and the height. The facing
    // (0, 2) is normalised to (0, 1), and the centre lies half the height, 2, above the given
    // point.
    Rectangle standing(Vector2(0.0f, 2.0f), Vector2(0.0f, 0.0f), 2.0f, 4.0f);
    ExpectNear(standing.YAxis(), {0.0f, 1.0f});
    ExpectNear(standing.XAxis(), {1.0f, 0.0f});
    ExpectNear(standing.LeftBottom(), {-1.0f, 0.0f});
    ExpectNear(standing.RightBottom(), {1.0f, 0.0f});
    ExpectNear(standing.LeftTop(), {-1.0f, 4.0f});
    ExpectNear(standing.RightTop(), {1.0f, 4.0f});
    ExpectNear(standing.Center(), {0.0f, 2.0f});
    EXPECT_EQ(standing.HalfWidth(), 1.0f);
    EXPECT_EQ(standing.HalfHeight(), 2.0f);

    // Facing +x, the right-hand axis is -y.
    Rectangle centred(2.0f, 4.0f, Vector2(10.0f, 10.0f), Vector2(1.0f, 0.0f));
    ExpectNear(centred.XAxis(), {0.0f, -1.0f});
    // From the centre (10, 10), half the height back along the facing gives x = 8, and half the
    // width against the right-hand axis (0, -1) gives y = 11.
    ExpectNear(centred.LeftBottom(), {8.0f, 11.0f});
    ExpectNear(centred.RightBottom(), {8.0f, 9.0f});
    ExpectNear(centred.RightTop(), {12.0f, 9.0f});
    ExpectNear(centred.LeftTop(), {12.0f, 11.0f});
    ExpectNear(centred.Center(), {10.0f, 10.0f});
    const auto& vertices = centred.VertexArr();
    // The vertices go round the outline from the left bottom by way of the right bottom, so
    // neighbours in the array share an edge.
    ExpectNear(vertices[0], centred.LeftBottom());
    ExpectNear(vertices[1], centred.RightBottom());
    ExpectNear(vertices[2], centred.RightTop());
    ExpectNear(vertices[3], centred.LeftTop());

    // The bounds follow the turned corners: facing +x, the height of 4 lies along x and the width
    // of 2 along y.
    AABB box = centred.GetAABB();
    EXPECT_FLOAT_EQ(box.XMin, 8.0f);
    EXPECT_FLOAT_EQ(box.YMin, 9.0f);
    EXPECT_FLOAT_EQ(box.XMax, 12.0f);
    EXPECT_FLOAT_EQ(box.YMax, 11.0f);
}

TEST(RectangleTest, DegenerateRectanglesAreSafeToTest) {
    // A facing this short counts as none. Both axes become zero and the corners collapse onto the
    // given point (3, 3).
    Rectangle noFacing(Vector2(0.000001f, 0.0f), Vector2(3.0f, 3.0f), 2.0f, 2.0f);
    ExpectNear(noFacing.XAxis(), {0.0f, 0.0f});
    ExpectNear(noFacing.LeftTop(), {3.0f, 3.0f});
    Rectangle flat(2.0f, 0.0f, Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f));
    ExpectNear(flat.LeftBottom(), flat.LeftTop());
    Rectangle thin(0.0f, 2.0f, Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f));
    Rectangle box(4.0f, 4.0f, Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f));

    // The overlap results are dropped here on purpose; what matters is that the calls return. The
    // contact point is checked for NaN, which a division by a zero-length side or axis would
    // produce.
    for (const Rectangle* degenerate : {&noFacing, &flat, &thin}) {
        (void)BattleUtils::CheckRectInRect(*degenerate, box);
        (void)BattleUtils::CheckCircleInRect(Circle(Vector2(0.0f, 0.0f), 1.0f), *degenerate);
        Vector2 point;
        BattleUtils::CalRayRectContactor(Ray(Vector2(-5.0f, 0.0f), Vector2(1.0f, 0.0f), 10.0f), *degenerate, point);
        EXPECT_FALSE(std::isnan(point.x) || std::isnan(point.y));
    }
    EXPECT_TRUE(BattleUtils::CheckRectInRect(flat, box));
    EXPECT_TRUE(BattleUtils::CheckRectInRect(thin, box));
    Vector2 point;
    // The flat rectangle is the segment from (-1, 0) to (1, 0), and the ray runs along it. The
    // contact is the end that the ray reaches first.
    EXPECT_TRUE(BattleUtils::CalRayRectContactor(Ray(Vector2(-5.0f, 0.0f), Vector2(1.0f, 0.0f), 10.0f), flat, point));
    ExpectNear(point, {-1.0f, 0.0f});
}

TEST(CircleTest, CirclesOverlapUpToTouching) {
    Circle a(Vector2(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(a.RadiusSquare, 1.0f);
    // The distance of 3 equals the sum of the radii, 1 + 2, and still counts; with 1.9 the sum
    // falls short.
    EXPECT_TRUE(BattleUtils::CheckCircleInCircle(a, Circle(Vector2(3.0f, 0.0f), 2.0f)));
    EXPECT_FALSE(BattleUtils::CheckCircleInCircle(a, Circle(Vector2(3.0f, 0.0f), 1.9f)));
    // Boxes overlap at the corner, the circles do not.
    EXPECT_FALSE(BattleUtils::CheckCircleInCircle(a, Circle(Vector2(1.9f, 1.9f), 1.0f)));
}

// Up to a radius of 0.5 the circle is tested as a bare point: at x = 1.4 it reaches over the edge
// at x = 1 and still does not count. At 0.6 the distance from the centre to the nearest point of
// the rectangle decides. For the corner (1, 4) that is about 0.57 from (1.4, 4.4), inside the
// radius, and about 0.71 from (1.5, 4.5), outside it.
TEST(CircleTest, SmallCircleAgainstRectangleIsItsCentrePoint) {
    Rectangle rect(2.0f, 4.0f, Vector2(0.0f, 2.0f), Vector2(0.0f, 1.0f));  // x in [-1, 1], y in [0, 4]
    struct Case {
        Vector2 centre;
        float radius;
        bool touches;
    } cases[] = {
        {{0.0f, 2.0f}, 0.5f, true},
        {{1.0f, 2.0f}, 0.5f, false},  // on the right edge: the winding number counts it out
        {{1.4f, 2.0f}, 0.5f, false},
        {{1.0f, 2.0f}, 0.6f, true},  // larger circles use the clamp test
        {{1.5f, 2.0f}, 0.6f, true},
        {{1.7f, 2.0f}, 0.6f, false},
        {{1.4f, 4.4f}, 0.6f, true},   // near the corner, within the radius
        {{1.5f, 4.5f}, 0.6f, false},  // corner box overlaps, the circle does not reach
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleUtils::CheckCircleInRect(Circle(c.centre, c.radius), rect), c.touches)
            << c.centre.x << "," << c.centre.y << " r " << c.radius;
    }
}

TEST(RectangleTest, SeparatingAxesOfBothRectangles) {
    Rectangle square(2.0f, 2.0f, Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f));
    Vector2 diagonal(1.0f, 1.0f);
    // A diamond whose box overlaps the square's box but which only its own axes separate.
    Rectangle farDiamond(2.0f, 2.0f, Vector2(2.2f, 2.2f), diagonal);
    // Makes sure that the bounding boxes are not what rejects the pair, so the next two checks
    // depend on the diamond's own axes.
    ASSERT_TRUE(BattleUtils::CheckAABB(square.GetAABB(), farDiamond.GetAABB()));
    // Measured along the diagonal, the square's corner reaches 1.41 from the origin, while the
    // diamond begins at 3.11 - 1 = 2.11. The nearer diamond below begins at 2.26 - 1 = 1.26, so
    // there the two overlap.
    EXPECT_FALSE(BattleUtils::CheckRectInRect(square, farDiamond));
    EXPECT_FALSE(BattleUtils::CheckRectInRect(farDiamond, square));

    Rectangle nearDiamond(2.0f, 2.0f, Vector2(1.6f, 1.6f), diagonal);
    EXPECT_TRUE(BattleUtils::CheckRectInRect(square, nearDiamond));
    EXPECT_TRUE(BattleUtils::CheckRectInRect(nearDiamond, square));
    EXPECT_FALSE(BattleUtils::CheckRectInRect(square, Rectangle(2.0f, 2.0f, Vector2(0.0f, 2.5f), Vector2(0.0f, 1.0f))));
}

TEST(PolygonTest, WindingNumberOfSquareAndConcaveShape) {
    // A square with a notch cut from the top down to (2, 1). At y = 3 the right arm begins at x =
    // 3.33, so (3.5, 3) is inside, while (2, 3) lies between the arms although the outline's
    // bounding box contains it.
    std::vector<Vector2> arrow{{0.0f, 0.0f}, {4.0f, 0.0f}, {4.0f, 4.0f}, {2.0f, 1.0f}, {0.0f, 4.0f}};
    EXPECT_TRUE(BattleUtils::IsPointInPolygon({1.0f, 0.5f}, arrow));
    EXPECT_TRUE(BattleUtils::IsPointInPolygon({3.5f, 3.0f}, arrow));
    EXPECT_FALSE(BattleUtils::IsPointInPolygon({2.0f, 3.0f}, arrow));  // in the notch
    EXPECT_FALSE(BattleUtils::IsPointInPolygon({5.0f, 1.0f}, arrow));
    // A polygon without points contains nothing.
    EXPECT_FALSE(BattleUtils::IsPointInPolygon({1.0f, 1.0f}, std::vector<Vector2>{}));
}

TEST(SectorTest, NarrowAndWideSectors) {
    // The two angles are measured from the facing to the left and to the right, so 60 and 60 span
    // 120 degrees, from 30 to 150.
    Sector narrow(Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f), 10.0f, 60.0f, 60.0f);
    EXPECT_TRUE(BattleUtils::CheckPointInSector(narrow, AtDegrees(90.0f + 50.0f, 5.0f)));
    EXPECT_TRUE(BattleUtils::CheckPointInSector(narrow, AtDegrees(90.0f - 50.0f, 5.0f)));
    EXPECT_FALSE(BattleUtils::CheckPointInSector(narrow, AtDegrees(90.0f + 70.0f, 5.0f)));
    EXPECT_FALSE(BattleUtils::CheckPointInSector(narrow, AtDegrees(90.0f - 70.0f, 5.0f)));
    EXPECT_FALSE(BattleUtils::CheckPointInSector(narrow, AtDegrees(90.0f, 10.5f)));
    EXPECT_TRUE(BattleUtils::CheckPointInSector(narrow, Vector2(0.0f, 0.0f)));  // the apex
    ExpectNear(narrow.LeftDir, AtDegrees(150.0f, 1.0f));
    ExpectNear(narrow.RightDir, AtDegrees(30.0f, 1.0f));

    Sector wide(Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f), 10.0f, 150.0f, 150.0f);
    // With 150 degrees to each side, the edge directions lie at 240 and 300 degrees and their sum
    // points down, into the 60-degree gap. The bisector therefore has to be reversed to point into
    // the sector.
    EXPECT_GT(wide.AngleBisectorVector.y, 0.0f);  // flipped into the sector
    EXPECT_TRUE(BattleUtils::CheckPointInSector(wide, Vector2(-5.0f, 0.0f)));
    EXPECT_TRUE(BattleUtils::CheckPointInSector(wide, AtDegrees(230.0f, 5.0f)));
    EXPECT_FALSE(BattleUtils::CheckPointInSector(wide, AtDegrees(250.0f, 5.0f)));
    EXPECT_FALSE(BattleUtils::CheckPointInSector(wide, AtDegrees(290.0f, 5.0f)));

    // Undoes that reversal on a copy: a point that was inside now falls outside, so the test
    // relies on the stored bisector.
    Sector unflipped = wide;
    unflipped.AngleBisectorVector = -wide.AngleBisectorVector;
    EXPECT_FALSE(BattleUtils::CheckPointInSector(unflipped, Vector2(-5.0f, 0.0f)));

    // At 180 degrees to each side both edges coincide behind the facing, and no direction may be
    // left out, including the one along that seam.
    Sector full(Vector2(1.0f, 1.0f), Vector2(1.0f, 0.0f), 3.0f, 180.0f, 180.0f);
    for (float degrees = 0.0f; degrees < 360.0f; degrees += 15.0f) {
        EXPECT_TRUE(BattleUtils::CheckPointInSector(full, Vector2(1.0f, 1.0f) + AtDegrees(degrees, 2.0f))) << degrees;
    }
}

TEST(SectorTest, PointStraightBehindTheApexIsOutside) {
    Sector sector(Vector2(5.0f, 5.0f), Vector2(0.0f, 1.0f), 10.0f, 30.0f, 30.0f);
    EXPECT_FALSE(BattleUtils::CheckPointInSector(sector, Vector2(5.0f, 0.0f)));
    // A sideways offset of about half a millionth still counts as straight behind.
    EXPECT_FALSE(BattleUtils::CheckPointInSector(sector, Vector2(5.0000005f, 1.0f)));
    EXPECT_TRUE(BattleUtils::CheckPointInSector(sector, Vector2(5.0f, 10.0f)));
}

TEST(RayTest, CircleContactIsTheEntryOrFromInsideTheExit) {
    Circle circle(Vector2(10.0f, 0.0f), 2.0f);
    // Preset to a value that no contact has, so the checks show that the call wrote the point.
    Vector2 point(9.0f, 9.0f);
    EXPECT_TRUE(BattleUtils::CalRayCircleContactor(Ray(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), 5.0f), circle, point));
    ExpectNear(point, {8.0f, 0.0f});  // the length does not bound the ray
    // The longer direction vector gives the same contact, so its length does not scale the result.
    EXPECT_TRUE(BattleUtils::CalRayCircleContactor(Ray(Vector2(0.0f, 0.0f), Vector2(4.0f, 0.0f), 5.0f), circle, point));
    ExpectNear(point, {8.0f, 0.0f});
    // The ray starts at the centre, so the entry lies behind it and the exit at 2 upward is
    // reported.
    EXPECT_TRUE(
        BattleUtils::CalRayCircleContactor(Ray(Vector2(10.0f, 0.0f), Vector2(0.0f, 1.0f), 5.0f), circle, point));
    ExpectNear(point, {10.0f, 2.0f});

    struct Miss {
        Ray ray;
        const char* what;
    } misses[] = {
        {Ray(Vector2(0.0f, 0.0f), Vector2(-1.0f, 0.0f), 5.0f), "behind the start"},
        {Ray(Vector2(0.0f, 3.0f), Vector2(1.0f, 0.0f), 5.0f), "passing by"},
        {Ray(Vector2(0.0f, 0.0f), Vector2(0.0f, 0.0f), 5.0f), "without direction"},
        {Ray(Vector2(10.0f, 0.0f), Vector2(0.0f, 0.0f), 5.0f), "without direction, from inside"},
    };
    for (const Miss& miss : misses) {
        // Preset again for each miss: a failed call must overwrite the point with zero and not
        // leave the old value.
        point = Vector2(9.0f, 9.0f);
        EXPECT_FALSE(BattleUtils::CalRayCircleContactor(miss.ray, circle, point)) << miss.what;
        EXPECT_EQ(point.x, 0.0f) << miss.what;
        EXPECT_EQ(point.y, 0.0f) << miss.what;
    }
}

TEST(RayTest, RectangleContactIsWhereTheLineEnters) {
    Rectangle upright(Vector2(0.0f, 1.0f), Vector2(10.0f, -1.0f), 2.0f, 2.0f);  // x in [9, 11], y in [-1, 1]
    Vector2 point;
    // The ray's length is 1 and the rectangle is 9 away, so here too the length is no limit.
    EXPECT_TRUE(BattleUtils::CalRayRectContactor(Ray(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f), 1.0f), upright, point));
    ExpectNear(point, {9.0f, 0.0f});
    EXPECT_TRUE(BattleUtils::CalRayRectContactor(Ray(Vector2(0.0f, 0.5f), Vector2(2.0f, 0.0f), 1.0f), upright, point));
    ExpectNear(point, {9.0f, 0.5f});
    // From inside, the line's entry behind the start.
    EXPECT_TRUE(BattleUtils::CalRayRectContactor(Ray(Vector2(10.0f, 0.0f), Vector2(1.0f, 0.0f), 1.0f), upright, point));
    ExpectNear(point, {9.0f, 0.0f});

    point = Vector2(5.0f, 5.0f);
    EXPECT_FALSE(BattleUtils::CalRayRectContactor(Ray(Vector2(0.0f, 2.0f), Vector2(1.0f, 0.0f), 1.0f), upright, point));
    ExpectNear(point, {0.0f, 0.0f});
    point = Vector2(5.0f, 5.0f);
    // Starting inside still counts as a contact, as shown above; a rectangle lying wholly behind
    // the start does not.
    EXPECT_FALSE(BattleUtils::CalRayRectContactor(Ray(Vector2(20.0f, 0.0f), Vector2(1.0f, 0.0f), 1.0f), upright, point))
        << "a rectangle behind the start";
    ExpectNear(point, {0.0f, 0.0f});
}

TEST(RayTest, RotatedRectangleIsFoundOutsideItsUnrotatedBox) {
    // Facing down from (0, 0): it covers x in [-1, 1], y in [-4, 0], its left-bottom corner is (1, 0).
    Rectangle down(Vector2(0.0f, -1.0f), Vector2(0.0f, 0.0f), 2.0f, 4.0f);
    ExpectNear(down.LeftBottom(), {1.0f, 0.0f});
    Vector2 point;
    EXPECT_TRUE(BattleUtils::CalRayRectContactor(Ray(Vector2(0.0f, -10.0f), Vector2(0.0f, 1.0f), 20.0f), down, point));
    // Coming from below, the ray first meets the edge at y = -4, which is the rectangle's top
    // because it faces down.
    ExpectNear(point, {0.0f, -4.0f});

    Rectangle tilted(2.0f, 2.0f, Vector2(5.0f, 5.0f), Vector2(1.0f, 1.0f));
    EXPECT_TRUE(BattleUtils::CalRayRectContactor(Ray(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f), 20.0f), tilted, point));
    // The near edge lies half the height, 1, before the centre along the diagonal, which is 0.7071
    // on each axis.
    ExpectNear(point, {5.0f - 0.70710678f, 5.0f - 0.70710678f});
}

TEST(FrameTest, WorldAndLocalPositionsAreInverse) {
    Vector2 origin(3.0f, -2.0f);
    // The axes are perpendicular and of unit length; the round trip depends on that, because local
    // coordinates are projections onto them. The offset (4, 3) gives 2.4 - 2.4 = 0 on x and 3.2 +
    // 1.8 = 5 on y.
    Vector2 xAxis(0.6f, -0.8f);
    Vector2 yAxis(0.8f, 0.6f);
    Vector2 local = BattleUtils::World2LocalPos(Vector2(7.0f, 1.0f), origin, xAxis, yAxis);
    ExpectNear(local, {0.0f, 5.0f});
    ExpectNear(BattleUtils::Local2WorldPos(local, origin, xAxis, yAxis), {7.0f, 1.0f});
}

// Division truncates toward zero and minutes do not roll over into hours. 125 s at scale 2 is 62
// s, shown as 01:02, and scale 0 gives 00:00. Minutes and seconds carry their own signs, so -5 s
// reads 00:-05. The time is reduced to 32 bits: 2 to the power 32 plus 65000 ms reads as 65 s.
TEST(TextTest, MinutesAndSecondsOfMilliseconds) {
    struct Case {
        int64_t ms;
        int32_t timeScale;
        const char* text;
    } cases[] = {
        {125000, 1, "02:05"},    {125000, 2, "01:02"},
        {125000, 0, "00:00"},    {999, 1, "00:00"},
        {6000000, 1, "100:00"},  {-5000, 1, "00:-05"},
        {-125000, 1, "-02:-05"}, {125000, -1, "-02:-05"},
        {-600000, 1, "-10:00"},  {int64_t{INT32_MIN}, 1, "-35791:-23"},
        {3599000, 1, "59:59"},   {(int64_t{1} << 32) + 65000, 1, "01:05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleUtils::MillisecondsToMinutesSeconds(c.ms, c.timeScale), c.text) << c.ms << " / " << c.timeScale;
    }
}

// The extreme value stands in different positions, including the last, so an argument left out of
// the comparison would show.
TEST(FourValuesTest, LargestAndSmallest) {
    EXPECT_EQ(BattleUtils::Max(1.0f, -2.0f, 7.5f, 3.0f), 7.5f);
    EXPECT_EQ(BattleUtils::Min(1.0f, -2.0f, 7.5f, 3.0f), -2.0f);
    EXPECT_EQ(BattleUtils::Max(1.0f, 2.0f, 3.0f, 4.0f), 4.0f);
    EXPECT_EQ(BattleUtils::Min(4.0f, 3.0f, 2.0f, 1.0f), 1.0f);
}

}  // namespace
}  // namespace game::testing
