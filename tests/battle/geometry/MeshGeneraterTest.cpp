// The flat meshes of the turret range displays: the edge strip and the ring sector.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/MeshGenerater.h"
#include "platform/engine/math/Mathf.h"
#include "tests/battle/geometry/Expect.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/core/EngineFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// Angles run counter-clockwise from +x in the z = 0 plane, so OnCircle(90, r) is the point (0, r)
// straight up.
Vector3 OnCircle(float degrees, float radius) {
    float radians = degrees * engine::Mathf::Deg2Rad;
    return {engine::Mathf::Cos(radians) * radius, engine::Mathf::Sin(radians) * radius, 0.0f};
}

TEST(MeshGeneraterTest, LineIsAStripCentredOnTheSegment) {
    // The segment runs up x = 1 with width 1, so its sides lie half a width away, at x = 0.5 and x
    // = 1.5.
    FlatMesh mesh = MeshGenerater::GenLine2DMesh({Vector2(1.0f, 0.0f), Vector2(1.0f, 2.0f), 1.0f});
    ASSERT_EQ(mesh.vertices.size(), 4u);
    ExpectNear(mesh.vertices[0], {0.5f, 0.0f, 0.0f});
    ExpectNear(mesh.vertices[1], {1.5f, 0.0f, 0.0f});
    ExpectNear(mesh.vertices[2], {1.5f, 2.0f, 0.0f});
    ExpectNear(mesh.vertices[3], {0.5f, 2.0f, 0.0f});
    ASSERT_EQ(mesh.uv.size(), 4u);
    ExpectNear(mesh.uv[0], {0.0f, 1.0f});
    ExpectNear(mesh.uv[1], {0.0f, 0.0f});
    ExpectNear(mesh.uv[2], {1.0f, 0.0f});
    ExpectNear(mesh.uv[3], {1.0f, 1.0f});
    // Both triangles share the diagonal 0-2 and run clockwise with x to the right and y up;
    // swapping two indices would turn a face the other way.
    EXPECT_EQ(mesh.triangles, (std::vector<int32_t>{0, 2, 1, 0, 3, 2}));

    // The ends lie about 1e-6 apart, too close to give a usable direction, so the corners are
    // expected on the point itself and not half a width beside it.
    FlatMesh point = MeshGenerater::GenLine2DMesh({Vector2(3.0f, 3.0f), Vector2(3.0f, 3.000001f), 1.0f});
    for (const Vector3& vertex : point.vertices) {
        ExpectNear(vertex, {3.0f, 3.0f, 0.0f});
    }
}

TEST(MeshGeneraterTest, RingSectorStepsByFractionsOfADegree) {
    // The two 30 degree angles at 2 steps per degree make (30 + 30) * 2 = 120 steps. That needs
    // 121 rays of two vertices, 242 in all, and two triangles or six indices per step.
    FlatMesh mesh = MeshGenerater::GenAnnulusMesh({5.0f, 0.3f, 30, 30, 2});
    const std::size_t steps = 120;
    ASSERT_EQ(mesh.vertices.size(), 2 * steps + 2);
    ASSERT_EQ(mesh.uv.size(), 2 * steps + 2);
    ASSERT_EQ(mesh.triangles.size(), 6 * steps);
    // The sector is centred on 90 degrees, so it starts at 90 - 30 = 60. Even indices lie on the
    // inner radius 5, odd ones on the outer radius 5 + 0.3, and one step is half a degree.
    ExpectNear(mesh.vertices[0], OnCircle(60.0f, 5.0f));
    ExpectNear(mesh.vertices[1], OnCircle(60.0f, 5.3f));
    ExpectNear(mesh.vertices[2], OnCircle(60.5f, 5.0f));
    ExpectNear(mesh.vertices[2 * steps], OnCircle(120.0f, 5.0f));
    ExpectNear(mesh.vertices[2 * steps + 1], OnCircle(120.0f, 5.3f));
    ExpectNear(mesh.uv[2], {1.0f / 120.0f, 0.0f});
    ExpectNear(mesh.uv[2 * steps + 1], {1.0f, 1.0f});
    EXPECT_EQ(std::vector<int32_t>(mesh.triangles.begin(), mesh.triangles.begin() + 12),
              (std::vector<int32_t>{0, 2, 1, 2, 3, 1, 2, 4, 3, 4, 5, 3}));
    // The last step starts at vertex 238 and its second triangle is 240, 241, 239, so the list
    // ends on 239 = 2 * 120 - 1.
    EXPECT_EQ(mesh.triangles.back(), static_cast<int32_t>(2 * steps - 1));
}

// These cases read the captured log and so need the fixture. GoogleTest does not let TEST and
// TEST_F share a suite name, hence the separate class.
class MeshGeneraterLogTest : public EngineTest {};

TEST_F(MeshGeneraterLogTest, NoStepsGiveTheStartRaysAndNegativeStepsNothing) {
    // The step count is a product, so zero angles and zero steps per degree both give 0 steps,
    // which leaves one ray of two vertices and no triangles.
    for (const AnnulusMeshData& none : {AnnulusMeshData{2.0f, 1.0f, 0, 0, 3}, AnnulusMeshData{2.0f, 1.0f, 10, 20, 0}}) {
        FlatMesh mesh = MeshGenerater::GenAnnulusMesh(none);
        ASSERT_EQ(mesh.vertices.size(), 2u);
        ExpectNear(mesh.vertices[0], OnCircle(90.0f - static_cast<float>(none.RightAngle), 2.0f));
        ExpectNear(mesh.vertices[1], OnCircle(90.0f - static_cast<float>(none.RightAngle), 3.0f));
        ExpectNear(mesh.uv[0], {0.0f, 0.0f});
        ExpectNear(mesh.uv[1], {0.0f, 1.0f});
        EXPECT_TRUE(mesh.triangles.empty());
    }
    EXPECT_TRUE(log->Errors().empty());

    // (-10 + 5) * 1 = -5 steps, which would ask for 2 * -5 + 2 = -8 vertices; the mesh must stay
    // empty and the count be logged.
    FlatMesh negative = MeshGenerater::GenAnnulusMesh({2.0f, 1.0f, -10, 5, 1});
    EXPECT_TRUE(negative.vertices.empty());
    EXPECT_TRUE(negative.triangles.empty());
    EXPECT_TRUE(AnyContains(log->Errors(), "GenAnnulusMesh steps=-5"));
}

}  // namespace
}  // namespace game::testing
