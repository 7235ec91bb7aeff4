/*
 * Writes a rotation about one coordinate axis into the caller's matrix in place. The result is a
 * pure rotation only if the matrix was the identity before; repeated calls overwrite entries and
 * do not combine rotations.
 */
#include "tools/pathtool/MathUtils.h"

#include "platform/engine/math/Mathf.h"

namespace DrawLine {

void MathUtils::SetRotationMatrix(engine::Matrix4x4& matrix, float angle, Axle axle) {
    const float c = engine::Mathf::Cos(angle * engine::Mathf::Deg2Rad);
    const float s = engine::Mathf::Sin(angle * engine::Mathf::Deg2Rad);
    switch (axle) {
        case Axle::X: matrix.m11 = c, matrix.m21 = s, matrix.m12 = -s, matrix.m22 = c; break;
        case Axle::Y: matrix.m00 = c, matrix.m02 = s, matrix.m20 = -s, matrix.m22 = c; break;
        // At 90 degrees, s is 1 and c about 0, so the x axis turns onto y.
        case Axle::Z: matrix.m00 = c, matrix.m10 = s, matrix.m01 = -s, matrix.m11 = c; break;
    }
}

}  // namespace DrawLine
