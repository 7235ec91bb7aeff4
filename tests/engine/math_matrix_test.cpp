/*
 * Checks the 4x4 matrix against results worked out without it. Transform matrices are compared
 * with the same steps done by quaternion and vector operations, projections with the corners of
 * the clip cube, and inverses by multiplying back to the identity. Comparisons allow small float
 * errors, except for the inverse of a singular matrix, which must be exactly zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/math/Matrix4x4.h"
#include "tests/engine/MathExpectations.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

using enginetest::ExpectNear;

constexpr float kTolerance = 1e-4f;

void ExpectIdentity(const Matrix4x4& m, float tolerance) {
    for (int32_t r = 0; r < 4; ++r)
        for (int32_t c = 0; c < 4; ++c) EXPECT_NEAR(m(r, c), r == c ? 1.0f : 0.0f, tolerance) << r << "," << c;
}

}  // namespace

TEST(Matrix4x4, TrsTimesItsInverseIsIdentity) {
    struct Case {
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    // The cases go from the identity to uneven scale and a large offset; the last one mirrors x,
    // which makes the determinant negative.
    for (Case c : {Case{{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
                   {{1, -2, 3}, {30, 60, 90}, {2, 2, 2}},
                   {{100, 50, -20}, {-45, 10, 170}, {0.5f, 3, 1.5f}},
                   {{0, 0, 10}, {90, 0, 0}, {-1, 1, 1}}}) {
        Matrix4x4 m = Matrix4x4::TRS(c.position, Quaternion::Euler(c.euler), c.scale);
        ExpectIdentity(m * m.inverse(), 1e-4f);
        // Both orders are checked, since matrix products do not commute.
        ExpectIdentity(m.inverse() * m, 1e-4f);
    }
}

TEST(Matrix4x4, TrsScalesThenRotatesThenTranslates) {
    Vector3 position(1, 2, 3);
    Quaternion rotation = Quaternion::Euler(10, 70, -30);
    Vector3 scale(2, 0.5f, 4);
    Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    Vector3 p(0.3f, -1, 2);
    // The point is scaled first, then rotated, then moved; another order would give a different
    // point because the scale is uneven.
    Vector3 expected = rotation * Vector3::Scale(p, scale) + position;
    ExpectNear(m.MultiplyPoint3x4(p), expected, kTolerance);
    ExpectNear(m.MultiplyPoint(p), expected, kTolerance);
    // A direction has no position, so the translation must drop out.
    ExpectNear(m.MultiplyVector(p), rotation * Vector3::Scale(p, scale), kTolerance);
    ExpectNear(m.GetPosition(), position, kTolerance);
    ExpectNear(m.lossyScale(), scale, kTolerance);
    EXPECT_LE(Quaternion::Angle(m.rotation(), rotation), 1e-2f);
    // Rotation and translation leave the determinant alone, so it is the product of the scales: 2
    // * 0.5 * 4 = 4.
    EXPECT_NEAR(m.determinant(), 4.0f, 1e-4f);
}

TEST(Matrix4x4, SingularMatrixInvertsToZero) {
    // Flattening y makes the determinant 0, so no inverse exists and a division by it would give
    // infinities or NaN.
    Matrix4x4 flat = Matrix4x4::Scale(Vector3(1, 0, 1));
    Matrix4x4 inverse = flat.inverse();
    for (int32_t i = 0; i < 16; ++i) EXPECT_EQ(inverse[i], 0.0f);
    // Rows run from 0 to 3, so row 4 is refused.
    EXPECT_THROW(flat(4, 0), std::out_of_range);
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeToTheClipCube) {
    Matrix4x4 perspective = Matrix4x4::Perspective(60, 2.0f, 0.5f, 100);
    // View space looks along -z.
    ExpectNear(perspective.MultiplyPoint(Vector3(0, 0, -0.5f)), Vector3(0, 0, -1), kTolerance);
    // The far plane gets a wider tolerance than the near one.
    ExpectNear(perspective.MultiplyPoint(Vector3(0, 0, -100)), Vector3(0, 0, 1), 1e-3f);
    // Half of the 60 degree vertical view is 30, so at depth 10 the half height is about 5.77; the
    // aspect of 2 doubles it for x.
    float halfHeight = 10.0f * std::tan(30.0f * engine::Mathf::Deg2Rad);
    Vector3 corner = perspective.MultiplyPoint(Vector3(2 * halfHeight, halfHeight, -10));
    EXPECT_NEAR(corner.x, 1.0f, 1e-5f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-5f);

    // The near and far distances are positive, but the points lie on -z: depth 1 is z = -1 and
    // depth 11 is z = -11.
    Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
    ExpectNear(ortho.MultiplyPoint(Vector3(-4, -2, -1)), Vector3(-1, -1, -1), kTolerance);
    ExpectNear(ortho.MultiplyPoint(Vector3(4, 2, -11)), Vector3(1, 1, 1), kTolerance);
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    // The matrix takes the object's own space to the world, so its origin lands on the eye point;
    // a view matrix would be the inverse.
    Matrix4x4 m = Matrix4x4::LookAt(Vector3(1, 1, 1), Vector3(1, 1, 5), Vector3::up());
    ExpectNear(m.MultiplyPoint3x4(Vector3::zero()), Vector3(1, 1, 1), kTolerance);
    ExpectNear(m.MultiplyVector(Vector3::forward()), Vector3::forward(), kTolerance);
    Matrix4x4 side = Matrix4x4::LookAt(Vector3::zero(), Vector3(3, 0, 0), Vector3::up());
    ExpectNear(side.MultiplyVector(Vector3::forward()), Vector3::right(), kTolerance);
    // Facing +x is a quarter turn about y, which carries the object's right side round to -z.
    ExpectNear(side.MultiplyVector(Vector3::right()), Vector3::back(), kTolerance);
}
