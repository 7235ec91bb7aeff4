/*
 * Checks BossMonsterView::TryFindIntersection, which tells where a segment leaves the screen and
 * through which edge. Each test gets a new view and a fixed resolution, so the expected points can
 * be written as plain pixels with y growing upwards.
 */
#include <gtest/gtest.h>

#include "platform/engine/Screen.h"
#include "ui/galaxy/GalaxyMiniMapViews.h"

namespace game {
namespace {

using engine::Vector2;

// The screen edges of a 400 x 300 screen, crossed by segments from its centre.
class TryFindIntersectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetResolution(400, 300, true);
        view = std::make_unique<BossMonsterView>();
    }
    std::unique_ptr<BossMonsterView> view;
};

TEST_F(TryFindIntersectionTest, EachEdgeIsFoundWithItsCrossingAndCornersGoInEdgeOrder) {
    struct Case {
        const char* name;
        Vector2 from, to;
        int edge;
        Vector2 point;
    };
    // Edges count 1 left, 2 top, 3 right, 4 bottom. A segment through a corner meets two edges at
    // one point, and the lower number wins: from (200, 150) to (600, 450) it reaches x = 400 and y
    // = 300 together, halfway along, and 2 is expected.
    const Case cases[] = {
        {"left", {200, 150}, {-200, 150}, 1, {0, 150}},
        {"top", {200, 150}, {200, 450}, 2, {200, 300}},
        {"right", {200, 150}, {600, 150}, 3, {400, 150}},
        {"bottom", {200, 150}, {200, -150}, 4, {200, 0}},
        {"top-left corner: left before top", {200, 150}, {-200, 450}, 1, {0, 300}},
        {"top-right corner: top before right", {200, 150}, {600, 450}, 2, {400, 300}},
        {"bottom-right corner: right before bottom", {200, 150}, {600, -150}, 3, {400, 0}},
        {"bottom-left corner: left before bottom", {200, 150}, {-200, -150}, 1, {0, 0}},
    };
    for (const Case& c : cases) {
        Vector2 point;
        int edge = -1;
        EXPECT_TRUE(view->TryFindIntersection(c.from, c.to, point, edge)) << c.name;
        EXPECT_EQ(edge, c.edge) << c.name;
        EXPECT_NEAR(point.x, c.point.x, 1e-3f) << c.name;
        EXPECT_NEAR(point.y, c.point.y, 1e-3f) << c.name;
    }
}

TEST_F(TryFindIntersectionTest, ASegmentInsideTheScreenCrossesNothing) {
    Vector2 point(7, 7);
    // Starts at -1 so that the 0 checked below must have been written by the call.
    int edge = -1;
    EXPECT_FALSE(view->TryFindIntersection({200, 150}, {390, 20}, point, edge));
    EXPECT_EQ(edge, 0);
}

}  // namespace
}  // namespace game
