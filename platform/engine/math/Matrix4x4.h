#pragma once

#include <stdexcept>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace engine {

// A 4x4 float matrix for column vectors (p' = M * p), stored column by column;
// mRC is row R, column C. Projections follow the OpenGL clip convention
// (depth -1 at near, +1 at far, camera looking along -z in view space).
struct Matrix4x4 {
    float m00 = 0.0f, m10 = 0.0f, m20 = 0.0f, m30 = 0.0f;
    float m01 = 0.0f, m11 = 0.0f, m21 = 0.0f, m31 = 0.0f;
    float m02 = 0.0f, m12 = 0.0f, m22 = 0.0f, m32 = 0.0f;
    float m03 = 0.0f, m13 = 0.0f, m23 = 0.0f, m33 = 0.0f;

    constexpr Matrix4x4() = default;
    // From four columns.
    Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3);

    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 identity();

    // Element by row and column; index 0..15 runs column by column.
    float& operator()(int32_t row, int32_t column);
    float operator()(int32_t row, int32_t column) const { return const_cast<Matrix4x4&>(*this)(row, column); }
    float& operator[](int32_t index);
    float operator[](int32_t index) const { return const_cast<Matrix4x4&>(*this)[index]; }

    Vector4 GetColumn(int32_t index) const;
    Vector4 GetRow(int32_t index) const;
    void SetColumn(int32_t index, Vector4 column);
    void SetRow(int32_t index, Vector4 row);

    // The general inverse; a singular matrix gives the zero matrix.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;
    // Translation, rotation and scale of a TRS matrix.
    Vector3 GetPosition() const { return {m03, m13, m23}; }
    Quaternion rotation() const;
    Vector3 lossyScale() const;

    // Full projective transform with the divide by w.
    Vector3 MultiplyPoint(Vector3 point) const;
    // Affine transform: ignores the bottom row.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Direction: ignores the translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    static Matrix4x4 Translate(Vector3 vector);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 vector);
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Vertical field of view in degrees; maps view depth -near..-far to -1..1.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The placement (not the view) of an object at from looking towards to:
    // TRS(from, LookRotation(to - from, up), one).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& m, Vector4 v);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

}  // namespace engine
