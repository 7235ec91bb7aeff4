// The range meshes of a turret: the band and edge lines of its arc, and a full circle
// without edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/view/TurretATKRangeShowCtrl.h"
#include "config/tables/CSVTurretConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "tests/battle/view/BattleFieldRenderFixture.h"
#include "tests/battle/view/HeldAssets.h"

namespace game::testing {
namespace {

// The arc of a turret that watches 30 degrees left and 45 right, 10 far.
TEST_F(BattleFieldRenderTest, TheRangeBandAndEdgeLinesOfATurret) {
    // The callback handed to the constructor returns an empty arc. GenAnnulus and GenEdgeLine take
    // their angles and radius as arguments, so the meshes checked here follow from the numbers in
    // the calls.
    TurretATKRangeShowCtrl ranges([](const ICarriedCannon&) { return TurretArc{}; });
    engine::GameObject* band = ranges.GenAnnulus(45, 30, 10);
    const engine::Mesh* mesh = band->GetComponent<engine::MeshFilter>()->mesh();
    ASSERT_NE(mesh, nullptr);
    // The arc spans 45 + 30 = 75 degrees, and the counts fit one quad per degree: 76 pairs of
    // vertices make 152, and 75 quads of two triangles make 150 triangles with three indices each.
    EXPECT_EQ(mesh->vertices().size(), 152u);
    EXPECT_EQ(mesh->triangles().size(), 150u * 3);
    EXPECT_EQ(band->name(), "Annulus");

    // Angles count from the y axis, positive toward negative x. At radius 10, -45 ends at (10 sin
    // 45, 10 cos 45) = (7.071, 7.071), and 30 ends at (-10 sin 30, 10 cos 30) = (-5, 8.660).
    const struct {
        int32_t angle;
        float x, y;
    } edges[] = {{-45, 7.071f, 7.071f}, {30, -5.0f, 8.660f}};
    for (const auto& edge : edges) {
        engine::GameObject* line = ranges.GenEdgeLine(0, edge.angle, 10, "Edge");
        const std::vector<engine::Vector3>& points = line->GetComponent<engine::MeshFilter>()->mesh()->vertices();
        ASSERT_EQ(points.size(), 4u);
        // The strip runs start left, start right, end right, end left: its end is the
        // midpoint of the last two.
        EXPECT_NEAR((points[2].x + points[3].x) / 2, edge.x, 1e-3f) << edge.angle;
        EXPECT_NEAR((points[2].y + points[3].y) / 2, edge.y, 1e-3f) << edge.angle;
    }
}

TEST_F(BattleFieldRenderTest, AFullCircleHasNoEdgeLines) {
    TurretATKRangeShowCtrl ranges([](const ICarriedCannon&) { return TurretArc{}; });
    CSV::CSVTurretConfig row;
    row.iId = 77;
    row.iInitialAngle = 90;
    // The children are the band plus two edge lines, or the band alone when the sides add up to
    // 360. 179 + 180 = 359 is the nearest whole-degree case that still has edges.
    const struct {
        int32_t left, right;
        int32_t children;
    } cases[] = {{180, 180, 1}, {179, 180, 3}, {30, 45, 3}};
    for (const auto& c : cases) {
        tasks::Task<engine::Ref<engine::GameObject>> made =
            ranges.GenTurretAtkRange_Mesh(row, TurretArc{c.left, c.right, 10.0f});
        // A material can be pending only on its first use, because later cases request nothing
        // new, so both completions are conditional. The frame after each one gives the waiting
        // task a chance to go on, and the edge material is looked for after the band's.
        if (assets->IsPending(TurretATKRangeShowCtrl::ANNULUS_MATERIAL)) {
            assets->Complete(TurretATKRangeShowCtrl::ANNULUS_MATERIAL);
        }
        engine::Engine::Frame(0.02f);
        if (assets->IsPending(TurretATKRangeShowCtrl::EDGE_LINE_MATERIAL)) {
            assets->Complete(TurretATKRangeShowCtrl::EDGE_LINE_MATERIAL);
        }
        engine::Engine::Frame(0.02f);
        ASSERT_TRUE(made.IsCompleted());
        engine::GameObject* go = made.Result().get();
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->name(), "77");
        EXPECT_EQ(go->transform()->childCount(), c.children) << c.left << " + " << c.right;
        engine::Transform* annulus = go->transform()->Find("Annulus");
        ASSERT_NE(annulus, nullptr);
        EXPECT_NE(annulus->GetComponent<engine::MeshRenderer>()->sharedMaterial(), nullptr);
        // The turret's initial angle of 90 arrives as the band's rotation about z.
        EXPECT_NEAR(annulus->localEulerAngles().z, 90, 1e-3f);
        if (c.children == 3) {
            EXPECT_NE(go->transform()->Find("RightEdgeLine"), nullptr);
            EXPECT_NE(go->transform()->Find("LeftEdgeLine"), nullptr);
        }
    }
    // Three ranges were built from one controller, yet each material was requested once.
    EXPECT_EQ(assets->Requests(TurretATKRangeShowCtrl::ANNULUS_MATERIAL), 1);
    EXPECT_EQ(assets->Requests(TurretATKRangeShowCtrl::EDGE_LINE_MATERIAL), 1);
}

}  // namespace
}  // namespace game::testing
