#pragma once

// The three curves of the path tool.

#include "platform/engine/math/Matrix4x4.h"
#include "tools/pathtool/DrawLine.h"

namespace DrawLine {

// r = a + b x theta, for theta from 0 to `angle` radians (or back when not inside2out).
class AchimedeanSpiral final : public DrawLine {
public:
    bool inside2out = true;
    float a = 0.5f;
    float b = 0.5f;
    float angle = 30.0f;
    float intervalAngle = 0.1f;
    float tempX = 0.0f;
    float tempY = 0.0f;
    float tempZ = 0.0f;

    void Start() override;
    void DrawLines() override { DrawSpiral(); }
    void DrawSpiral();
    engine::Vector3 GetPointByAngle1(float angle);
    // The same point with x and y exchanged.
    engine::Vector3 GetPointByAngle2(float angle);

protected:
    std::string_view ClassName() const override { return "AchimedeanSpiral"; }
};

// pointCount + 1 points around the origin, the last equal to the first.
class CirCle final : public DrawLine {
public:
    float radius = 5.0f;

    void Start() override;
    void DrawLines() override { DrawCirCle(); }
    void DrawCirCle();

protected:
    std::string_view ClassName() const override { return "CirCle"; }
};

// A figure eight of two ellipses stacked on the y axis (laid along -x when not v_direction).
class Elliptical final : public DrawLine {
public:
    float h_radius = 1.0f;
    float v_radius = 2.0f;
    bool v_direction = true;

    void DrawLines() override { DrawEliptical(); }
    void DrawEliptical();
    // Every point p becomes the first three components of matrix4X4 x (p, 0).
    static void SetMatrix4x4(const engine::Matrix4x4& matrix4X4, std::vector<engine::Vector3>& vector3s);

protected:
    std::string_view ClassName() const override { return "Elliptical"; }
};

}  // namespace DrawLine
