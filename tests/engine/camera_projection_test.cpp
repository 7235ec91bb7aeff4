/*
 * Checks the camera mathematics on their own, without engine objects: view matrix, projection to
 * screen and viewport, the way back, and rays through a pixel. A helper builds a projection from a
 * pose, and what a test does not set stays at the struct's defaults, on which the expected 1920 x
 * 1080 screen and orthographic half height of 5 rest. Many checks run for both projection kinds,
 * because position and depth must mean the same in either.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/math/CameraProjection.h"
#include "platform/engine/math/Quaternion.h"
#include "tests/engine/MathExpectations.h"

using engine::CameraProjection;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Rect;
using engine::Vector3;

namespace {

using enginetest::ExpectNear;

CameraProjection CameraAt(Vector3 position, Quaternion rotation, bool orthographic) {
    CameraProjection camera;
    camera.orthographic = orthographic;
    // The scale is fixed at one, so the matrix holds nothing but the pose.
    camera.cameraToWorld = Matrix4x4::TRS(position, rotation, Vector3::one());
    return camera;
}

}  // namespace

TEST(CameraProjection, ViewMatrixFlipsTheDepthAxis) {
    CameraProjection camera = CameraAt(Vector3(1, 2, 3), Quaternion::identity(), false);
    // View space looks along -z: the point 5 in front of the camera gets z = -5, although screen
    // points count the same distance as positive.
    ExpectNear(camera.worldToCameraMatrix().MultiplyPoint3x4(Vector3(1, 2, 8)), Vector3(0, 0, -5), 1e-5f);
    camera.cameraToWorld = Matrix4x4::TRS(Vector3::zero(), Quaternion::Euler(0, 90, 0), Vector3::one());
    // Turned to look along +x.
    ExpectNear(camera.worldToCameraMatrix().MultiplyPoint3x4(Vector3(4, 0, 0)), Vector3(0, 0, -4), 1e-5f);
}

TEST(CameraProjection, CentreOfTheViewIsTheScreenCentre) {
    for (bool orthographic : {false, true}) {
        CameraProjection camera = CameraAt(Vector3(3, 4, -10), Quaternion::identity(), orthographic);
        // Depth is measured along the view direction from the camera, not from the near plane: 0 -
        // (-10) = 10, and 15 for the point at z = 5 below.
        ExpectNear(camera.WorldToScreenPoint(Vector3(3, 4, 0)), Vector3(960, 540, 10), 1e-3f);
        ExpectNear(camera.WorldToViewportPoint(Vector3(3, 4, 5)), Vector3(0.5f, 0.5f, 15), 1e-5f);
        // Behind the camera the depth is negative.
        EXPECT_LT(camera.WorldToScreenPoint(Vector3(3, 4, -20)).z, 0.0f);
    }
}

TEST(CameraProjection, KnownCornersOfBothProjections) {
    CameraProjection ortho = CameraAt(Vector3(0, 0, -10), Quaternion::identity(), true);
    ExpectNear(ortho.WorldToScreenPoint(Vector3(5 * 16 / 9.0f, 5, 0)), Vector3(1920, 1080, 10), 1e-2f);
    // Depth 60 instead of 10 still meets the corner, since an orthographic view does not narrow
    // with distance.
    ExpectNear(ortho.WorldToScreenPoint(Vector3(-5 * 16 / 9.0f, -5, 50)), Vector3(0, 0, 60), 1e-2f);

    // A perspective view of vertical angle 2 atan(size / d) spans 2 size at
    // distance d, as an orthographic view of that size does.
    CameraProjection perspective = CameraAt(Vector3(0, 0, -1000), Quaternion::identity(), false);
    // The field of view is the full vertical angle in degrees, here 2 atan(0.01), about 1.146. At
    // distance 1000 it spans 10 above and below the axis, and 10 * 16 / 9 to either side.
    perspective.fieldOfView = (float)(2.0 * std::atan(10.0 / 1000.0) * 180.0 / 3.14159265358979323846);
    ExpectNear(perspective.WorldToScreenPoint(Vector3(10 * 16 / 9.0f, 10, 0)), Vector3(1920, 1080, 1000), 0.05f);
    ExpectNear(perspective.WorldToScreenPoint(Vector3(0, -10, 0)), Vector3(960, 0, 1000), 0.05f);
}

TEST(CameraProjection, ScreenAndWorldConversionsAreInverse) {
    for (bool orthographic : {false, true}) {
        CameraProjection camera = CameraAt(Vector3(5, -3, 2), Quaternion::Euler(20, -35, 10), orthographic);
        // A rectangle away from the origin shows whether its offset is added and removed again.
        // The aspect is a field of its own and has to be set to match.
        camera.pixelRect = Rect(100, 50, 800, 600);
        camera.aspect = 800.0f / 600.0f;
        // Centre, two opposite corners, a point inside and one far outside the rectangle, as the
        // conversions do not clamp.
        for (Vector3 screen : {Vector3(500, 350, 10), Vector3(100, 50, 0.5f), Vector3(900, 650, 300),
                               Vector3(123.5f, 611, 42), Vector3(-40, 2000, 7)}) {
            Vector3 world = camera.ScreenToWorldPoint(screen);
            ExpectNear(camera.WorldToScreenPoint(world), screen, 2e-2f);
        }
        for (Vector3 world : {Vector3(0, 0, 0), Vector3(10, 4, 30), Vector3(-6, -8, 15)}) {
            ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world, 1e-3f);
            ExpectNear(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(world)), world, 1e-3f);
        }
    }
}

TEST(CameraProjection, ScreenRayPassesThroughTheScreenPointsAtEveryDepth) {
    for (bool orthographic : {false, true}) {
        CameraProjection camera = CameraAt(Vector3(1, 2, -8), Quaternion::Euler(-15, 40, 0), orthographic);
        Vector3 screen(1500, 200, 0);
        engine::Ray ray = camera.ScreenPointToRay(screen);
        // The ray starts on the near plane under the pixel, not at the camera's position.
        ExpectNear(ray.origin, camera.ScreenToWorldPoint(Vector3(screen.x, screen.y, camera.nearClipPlane)), 1e-4f);
        EXPECT_NEAR(ray.direction.magnitude(), 1.0f, 1e-5f);
        for (float depth : {1.0f, 25.0f, 400.0f}) {
            Vector3 onRay = camera.ScreenToWorldPoint(Vector3(screen.x, screen.y, depth));
            Vector3 fromOrigin = onRay - ray.origin;
            // A zero cross product means that the point lies on the ray's line. Its error grows
            // with the distance, so the tolerance does too: 0.001 at depth 1, 0.4 at depth 400.
            ExpectNear(Vector3::Cross(fromOrigin, ray.direction), Vector3::zero(), 1e-3f * depth);
            // The cross product is also zero for a point behind the origin; the sign of the dot
            // product tells the two apart.
            EXPECT_GT(Vector3::Dot(fromOrigin, ray.direction), 0.0f);
        }
        // Perspective rays fan out from the camera, so for an off-centre pixel only the
        // orthographic ray equals the forward direction.
        if (orthographic) ExpectNear(ray.direction, Quaternion::Euler(-15, 40, 0) * Vector3::forward(), 1e-5f);
    }
}
