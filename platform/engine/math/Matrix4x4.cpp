/*
 * Implements the matrix algebra behind transforms and projections: element access, inversion,
 * products, and builders for placements and clip-space projections. Checked element access runs
 * through one column-major table, which the row, column and general product code relies on.
 * Inverse and determinant share a single cofactor routine in double precision. The builders start
 * from a zero or identity matrix and fill in only the elements that differ, and products apply the
 * right-hand matrix first.
 */
#include "platform/engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4::Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3) {
    SetColumn(0, column0);
    SetColumn(1, column1);
    SetColumn(2, column2);
    SetColumn(3, column3);
}

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 m;
    m.m00 = m.m11 = m.m22 = m.m33 = 1.0f;
    return m;
}

namespace {

// Maps a column-major index to a named member, so indexing needs no pointer arithmetic across
// separate members. The order must stay in step with row + column * 4: entry 13 is row 1, column
// 3, thus m13.
constexpr float Matrix4x4::*kElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,  //
    &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,  //
    &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,  //
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33,
};

}  // namespace

float& Matrix4x4::operator[](int32_t index) {
    if (index < 0 || index > 15) throw std::out_of_range("Invalid matrix index!");
    return this->*kElements[index];
}

float& Matrix4x4::operator()(int32_t row, int32_t column) {
    // Row and column are checked separately because a bad pair can still give a valid index: (4,
    // 0) would land on entry 4, which is m01.
    if (row < 0 || row > 3 || column < 0 || column > 3) throw std::out_of_range("Invalid matrix index!");
    return this->*kElements[row + column * 4];
}

Vector4 Matrix4x4::GetColumn(int32_t index) const {
    return {(*this)(0, index), (*this)(1, index), (*this)(2, index), (*this)(3, index)};
}

Vector4 Matrix4x4::GetRow(int32_t index) const {
    return {(*this)(index, 0), (*this)(index, 1), (*this)(index, 2), (*this)(index, 3)};
}

void Matrix4x4::SetColumn(int32_t index, Vector4 column) {
    for (int32_t row = 0; row < 4; ++row) (*this)(row, index) = column[row];
}

void Matrix4x4::SetRow(int32_t index, Vector4 row) {
    for (int32_t column = 0; column < 4; ++column) (*this)(index, column) = row[column];
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 t;
    for (int32_t r = 0; r < 4; ++r)
        for (int32_t c = 0; c < 4; ++c) t(r, c) = (*this)(c, r);
    return t;
}

namespace {

// Cofactor expansion in double; returns the determinant and fills the
// adjugate (transposed cofactors) in column-major order.
double Adjugate(const Matrix4x4& m, double adj[16]) {
    double a[16];
    // Widening before any product keeps the rounding of the cofactor sums in double.
    for (int32_t i = 0; i < 16; ++i) a[i] = m[i];
    // a[c * 4 + r] is row r, column c.
    auto at = [&](int32_t r, int32_t c) { return a[c * 4 + r]; };
    // The 2x2 minors of two rows, over the column pairs 01, 02, 03, 12, 13, 23.
    auto minors = [&](int32_t top, int32_t bottom, double(&out)[6]) {
        constexpr int32_t kColumns[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
        for (int32_t k = 0; k < 6; ++k) {
            const int32_t i = kColumns[k][0];
            const int32_t j = kColumns[k][1];
            // A 2x2 determinant; swapping top and bottom would flip its sign, so the calls below
            // pass the upper row first.
            out[k] = at(top, i) * at(bottom, j) - at(bottom, i) * at(top, j);
        }
    };
    double s[6];
    double c[6];
    minors(0, 1, s);
    minors(2, 3, c);
    // Expands by row pairs: each minor of rows 0 and 1 meets the minor of rows 2 and 3 over the
    // other two columns. For example, s[0] covers columns 0 and 1, and c[5] covers columns 2 and
    // 3.
    double det = s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
    // Column `index` of the adjugate, from the entries of matrix row `row` and the minors
    // of the other pair of rows. The column's sign is folded into those entries (an exact
    // negation), so every sum rounds as the written-out expansion does.
    auto column = [&](int32_t index, int32_t row, const double(&other)[6], double sign) {
        double e[4];
        for (int32_t j = 0; j < 4; ++j) e[j] = sign * at(row, j);
        double* out = adj + index * 4;
        out[0] = e[1] * other[5] - e[2] * other[4] + e[3] * other[3];
        out[1] = -e[0] * other[5] + e[2] * other[2] - e[3] * other[1];
        out[2] = e[0] * other[4] - e[1] * other[2] + e[3] * other[0];
        out[3] = -e[0] * other[3] + e[1] * other[1] - e[2] * other[0];
    };
    // Column i of the adjugate must not use row i, so it takes that row's partner in the pair and
    // the minors of the opposite pair. The signs alternate as cofactor signs do.
    column(0, 1, c, 1.0);
    column(1, 0, c, -1.0);
    column(2, 3, s, 1.0);
    column(3, 2, s, -1.0);
    return det;
}

}  // namespace

float Matrix4x4::determinant() const {
    double adj[16];
    return (float)Adjugate(*this, adj);
}

Matrix4x4 Matrix4x4::inverse() const {
    double adj[16];
    double det = Adjugate(*this, adj);
    // Only an exact zero counts as singular, so a nearly singular matrix is still inverted and may
    // hold very large elements. An infinite or NaN determinant also gives the zero matrix.
    if (det == 0.0 || !std::isfinite(det)) return zero();
    Matrix4x4 result;
    // Dividing in double rounds each element to float just once.
    for (int32_t i = 0; i < 16; ++i) result[i] = (float)(adj[i] / det);
    return result;
}

bool Matrix4x4::isIdentity() const {
    Matrix4x4 id = identity();
    for (int32_t i = 0; i < 16; ++i)
        if ((*this)[i] != id[i]) return false;
    return true;
}

Quaternion Matrix4x4::rotation() const {
    // Only the z and y axes are read, so a mirrored x axis leaves no trace in the result.
    Vector3 forward(m02, m12, m22);
    Vector3 up(m01, m11, m21);
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::lossyScale() const {
    // Column lengths are never negative, so the sign of a scale is lost: a TRS scale of (-2, 1, 1)
    // reads back as (2, 1, 1).
    return {Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(), Vector3(m02, m12, m22).magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
    float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
    float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    // An affine matrix has w = 1 here, and the divide changes nothing. A w of 0 gives infinities
    // or NaN, so a caller that can meet it has to test w beforehand, as WorldToViewportPoint does
    // with the Vector4 product.
    w = 1.0f / w;
    return {x * w, y * w, z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
    Matrix4x4 m = identity();
    m.m03 = v.x;
    m.m13 = v.y;
    m.m23 = v.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion q) { return TRS(Vector3::zero(), q, Vector3::one()); }

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
    Matrix4x4 m;
    m.m00 = v.x;
    m.m11 = v.y;
    m.m22 = v.z;
    m.m33 = 1.0f;
    return m;
}

// A point is scaled first, then rotated, then moved.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion q, Vector3 scale) {
    // The columns are the rotated axes, each times its scale.
    Vector3 right = q * Vector3::right();
    Vector3 up = q * Vector3::up();
    Vector3 forward = q * Vector3::forward();
    return Matrix4x4(Vector4(right * scale.x), Vector4(up * scale.y), Vector4(forward * scale.z),
                     Vector4(position.x, position.y, position.z, 1.0f));
}

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // Dividing pi by 360 converts degrees to radians and halves the angle at once: 60 degrees
    // becomes tan(30 degrees), and the cotangent is about 1.732.
    double cotangent = 1.0 / std::tan((double)fovDegrees * (3.14159265358979323846 / 360.0));
    double depth = (double)zNear - (double)zFar;
    Matrix4x4 m;
    m.m00 = (float)(cotangent / aspect);
    m.m11 = (float)cotangent;
    // With near 1 and far 3, depth is -2, m22 is -2 and m23 is -3. View z = -1 gives clip z -1
    // over w 1, which is -1; view z = -3 gives 3 over 3, which is 1.
    m.m22 = (float)(((double)zFar + zNear) / depth);
    m.m23 = (float)(2.0 * zNear * zFar / depth);
    // Puts -z, the distance in front of the camera, into clip w for the perspective divide; m33
    // has to stay 0 for this.
    m.m32 = -1.0f;
    return m;
}

// Each pair of bounds must differ, since their differences are divisors. The bottom row stays that
// of the identity, so w remains 1 and depth is linear.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m = identity();
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    m.m22 = -2.0f / (zFar - zNear);
    // Moves the centre of the range to 0: with left 0 and right 10, m00 is 0.2 and m03 is -1, so 0
    // maps to -1 and 10 to 1.
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    return m;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    // A view matrix needs the inverse of this with z flipped, as
    // CameraProjection::worldToCameraMatrix builds it.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // A separate result lets callers write m = m * n without overwriting elements still to be
    // read.
    Matrix4x4 r;
    for (int32_t row = 0; row < 4; ++row)
        for (int32_t column = 0; column < 4; ++column)
            r(row, column) = a(row, 0) * b(0, column) + a(row, 1) * b(1, column) + a(row, 2) * b(2, column) +
                             a(row, 3) * b(3, column);
    return r;
}

// Keeps w undivided, so the caller can inspect it before projecting.
Vector4 operator*(const Matrix4x4& m, Vector4 v) {
    return {
        m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
        m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int32_t i = 0; i < 4; ++i)
        if (!(a.GetColumn(i) == b.GetColumn(i))) return false;
    return true;
}

}  // namespace engine
