// The path tool's curves, their drawing one point per frame and the files they write.
#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "tests/support/TempFolder.h"
#include "tools/pathtool/Curves.h"
#include "tools/pathtool/MathUtils.h"

namespace {

using engine::Vector3;
using game::testsupport::TempFolder;

// Engine state is reached through static calls, so it is reset on both sides of a test, and the
// data root points to a temporary folder that receives the curve files.
class PathToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Application::SetDataRoot(folder.path().string());
    }
    void TearDown() override { engine::Engine::Reset(); }

    // Puts a line renderer and the curve on one object and joins them by hand. `line` is kept so
    // that a test can compare what is drawn with the points the curve computed.
    template <class Curve>
    Curve& Place() {
        engine::GameObject* object = engine::GameObject::Create("DrawLine");
        line = object->AddComponent<engine::LineRenderer>();
        auto* curve = object->AddComponent<Curve>();
        curve->lineRenderer = line;
        return *curve;
    }

    // A file that cannot be opened gives an empty list, so a size check has to come before any
    // access by index.
    static std::vector<std::string> Lines(const std::string& path) {
        std::ifstream file(path);
        std::vector<std::string> lines;
        for (std::string text; std::getline(file, text);) lines.push_back(text);
        return lines;
    }

    // Compares x and y only; the tolerance absorbs the rounding of single-precision sines and
    // cosines.
    static void ExpectPoint(const Vector3& point, float x, float y) {
        EXPECT_NEAR(point.x, x, 1e-4f);
        EXPECT_NEAR(point.y, y, 1e-4f);
    }

    TempFolder folder{"path_tool"};
    engine::LineRenderer* line = nullptr;
};

TEST_F(PathToolTest, AClickWritesTheCurveAndTheLineGrowsOnePointPerFrame) {
    auto& circle = Place<DrawLine::CirCle>();
    engine::Input::PressKey(engine::KeyCode::Mouse1);
    // This one frame takes the click, computes the points, writes the file and places the first
    // point, so `index` is already 1 below.
    engine::Engine::Frame(1.0f / 60);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    // The step is 1.2 degrees, and 300 x 1.2 = 360, so point 301 closes the circle on the first
    // one.
    ASSERT_EQ(circle.spiralPointList.size(), 301u);
    EXPECT_EQ(line->positionCount(), 301);
    EXPECT_EQ(circle.index, 1);
    ASSERT_NE(circle.sphere, nullptr);
    ExpectPoint(circle.sphere->transform()->position(), 5, 0);
    engine::Engine::Frame(1.0f / 60);
    // The second frame adds point 1, at 1.2 degrees on the radius of 5.
    ExpectPoint(line->GetPosition(1), 5 * std::cos(1.2f * engine::Mathf::Deg2Rad),
                5 * std::sin(1.2f * engine::Mathf::Deg2Rad));

    const std::vector<std::string> lines = Lines(folder / "DrawLine.CirCle.txt");
    ASSERT_EQ(lines.size(), 301u);
    EXPECT_EQ(lines.front(), "5.00,0.00");
    EXPECT_EQ(lines[75], "0.00,5.00");
    EXPECT_EQ(lines[150], "-5.00,0.00");
    EXPECT_EQ(lines.back(), "5.00,0.00");

    // A click in the middle of the drawing restarts it and rewrites the file.
    circle.radius = 2;
    engine::Input::PressKey(engine::KeyCode::Mouse0);
    engine::Engine::Frame(1.0f / 60);
    // A drawing that simply went on would be past 1 in this third frame.
    EXPECT_EQ(circle.index, 1);
    EXPECT_EQ(Lines(folder / "DrawLine.CirCle.txt").front(), "2.00,0.00");
}

TEST_F(PathToolTest, TheSpiralAccumulatesItsAngleInSinglePrecision) {
    auto& spiral = Place<DrawLine::AchimedeanSpiral>();
    spiral.DrawLines();
    // The count is exact on purpose: an angle summed in another precision may gain or lose the
    // last point.
    ASSERT_EQ(spiral.spiralPointList.size(), 300u);
    ExpectPoint(spiral.spiralPointList.front(), 0.5f, 0);
    EXPECT_EQ(line->positionCount(), 300);

    // At angle 0 the direction matters: from the inside out the start point remains, the other way
    // round nothing does. A negative angle gives no points either way.
    const struct {
        float angle;
        bool inside2out;
        size_t points;
    } cases[] = {{0, true, 1}, {0, false, 0}, {-1, true, 0}, {-1, false, 0}};
    for (const auto& c : cases) {
        spiral.angle = c.angle;
        spiral.inside2out = c.inside2out;
        spiral.DrawLines();
        // The sizes also show that each DrawLines() replaces the earlier points: 300 before the
        // loop, then 1, then 0.
        EXPECT_EQ(spiral.spiralPointList.size(), c.points) << c.angle << " " << c.inside2out;
    }

    spiral.angle = 30;
    spiral.inside2out = true;
    spiral.counterclockwise = false;
    spiral.DrawLines();
    // Turning clockwise, r = a + b x (-t) shrinks: at t = pi the point is (a - b pi) (-1, 0).
    const Vector3 half = spiral.GetPointByAngle1(engine::Mathf::PI);
    // With a = b = 0.5 the radius is 0.5 - 1.571 = -1.071, and a negative radius on the (-1, 0)
    // side puts the point at x = 1.071.
    ExpectPoint(half, -(0.5f - 0.5f * engine::Mathf::PI), 0);
    const Vector3 swapped = spiral.GetPointByAngle2(1);
    // The second form exchanges the axes: x comes from tempY and y from tempX, read here as the
    // call leaves them.
    EXPECT_FLOAT_EQ(swapped.x, spiral.tempY);
    EXPECT_FLOAT_EQ(swapped.y, spiral.tempX);
}

TEST_F(PathToolTest, TheFigureEightStandsOnTheYAxisOrLiesAlongMinusX) {
    auto& eight = Place<DrawLine::Elliptical>();
    eight.DrawLines();
    const auto& points = eight.spiralPointList;
    // The curve starts at the top (0, 6), crosses itself at (0, 2), reaches the bottom (0, -2) at
    // point 150 and closes at 301. The crossing is met at 75 on the way down and stored twice on
    // the way back, at 225 and 226.
    ASSERT_EQ(points.size(), 302u);
    const struct {
        size_t index;
        float x, y;
    } marks[] = {{0, 0, 6}, {301, 0, 6}, {75, 0, 2}, {225, 0, 2}, {226, 0, 2}, {150, 0, -2}};
    for (const auto& mark : marks) {
        SCOPED_TRACE(mark.index);
        ExpectPoint(points[mark.index], mark.x, mark.y);
    }
    // x changes its sign at the crossing, which tells an eight from two loops that merely touch.
    EXPECT_LT(points[74].x, 0);
    EXPECT_GT(points[76].x, 0);

    eight.v_direction = false;
    eight.DrawLines();
    // Lying down, x is the upright curve's height negated: 6 becomes -6 and -2 becomes 2.
    ExpectPoint(eight.spiralPointList[0], -6, 0);
    ExpectPoint(eight.spiralPointList[150], 2, 0);
}

TEST(PathToolMathTest, RotationEntriesAndTheFixedPointFormat) {
    engine::Matrix4x4 matrix = engine::Matrix4x4::identity();
    // Neither an identity nor a rotation would put 7 here, so a write to m33 would show.
    matrix.m33 = 7;
    DrawLine::MathUtils::SetRotationMatrix(matrix, 90, DrawLine::Axle::Z);
    EXPECT_NEAR(matrix.m00, 0, 1e-6f);
    // A turn of +90 degrees about Z takes the x axis to the y axis: m10 is sin 90 = 1 and m01 is
    // -sin 90 = -1.
    EXPECT_FLOAT_EQ(matrix.m10, 1);
    EXPECT_FLOAT_EQ(matrix.m01, -1);
    EXPECT_FLOAT_EQ(matrix.m22, 1);
    EXPECT_FLOAT_EQ(matrix.m33, 7);
    const engine::Matrix4x4 before = matrix;
    // An axis outside the enum must change nothing; a real turn by 30 degrees about Z would have
    // left 0.87 in m00.
    DrawLine::MathUtils::SetRotationMatrix(matrix, 30, static_cast<DrawLine::Axle>(5));
    EXPECT_EQ(matrix.m00, before.m00);
    EXPECT_EQ(matrix.m01, before.m01);

    const struct {
        float value;
        // Halves round away from zero as the decimal reads, not as the float is stored: 2.675f is
        // really about 2.67499995, and plain rounding would print 2.67. A value that rounds to
        // zero loses its minus.
        const char* text;
    } formats[] = {{2.675f, "2.68"}, {0.125f, "0.13"},     {-1.005f, "-1.01"}, {-0.001f, "0.00"},
                   {5, "5.00"},      {1234.5f, "1234.50"}, {0.0f, "0.00"}};
    for (const auto& f : formats) EXPECT_EQ(DrawLine::DrawLine::FormatF2(f.value), f.text) << f.value;
}

}  // namespace
