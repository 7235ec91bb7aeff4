/*
 * Computes the points of three plane curves. Each drawing method empties the inherited list, fills
 * it in drawing order and ends with Publish, which must come last because it sizes the line
 * renderer from the finished list. The base class then shows the points in that order, one per
 * frame.
 */
#include "tools/pathtool/Curves.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector4.h"

namespace DrawLine {

using engine::Mathf;
using engine::Vector3;

void AchimedeanSpiral::Start() { engine::Application::SetTargetFrameRate(60); }

void AchimedeanSpiral::DrawSpiral() {
    spiralPointList.clear();
    intervalAngle = angle / static_cast<float>(pointCount);
    // A step that no longer moves t (an angle of 0, or one too small for t's precision)
    // ends the walk instead of repeating its point forever.
    const float step = inside2out ? intervalAngle : -intervalAngle;
    // Outwards the walk includes the angle 0, so an angle of 0 gives one point; inwards it stops
    // before reaching 0. A negative or NaN angle leaves the list empty.
    const bool walks = inside2out ? angle >= 0 : angle > 0;
    for (float t = inside2out ? 0.0f : angle; walks && (inside2out ? t <= angle : t > 0);) {
        spiralPointList.push_back(GetPointByAngle1(t));
        const float next = t + step;
        if (next == t) break;
        t = next;
    }
    Publish();
}

Vector3 AchimedeanSpiral::GetPointByAngle1(float angleValue) {
    const float theta = counterclockwise ? angleValue : -angleValue;
    // Theta is already signed here, so clockwise drawing changes the radius too: with a and b at
    // 0.5, an angle of 3 gives r = 0.5 - 1.5 = -1, a point across the origin.
    const float r = a + b * theta;
    tempX = r * Mathf::Cos(theta);
    tempY = r * Mathf::Sin(theta);
    return {tempX, tempY, tempZ};
}

Vector3 AchimedeanSpiral::GetPointByAngle2(float angleValue) {
    const Vector3 point = GetPointByAngle1(angleValue);
    return {point.y, point.x, point.z};
}

void CirCle::Start() { engine::Application::SetTargetFrameRate(60); }

void CirCle::DrawCirCle() {
    spiralPointList.clear();
    const float step = (counterclockwise ? 1.0f : -1.0f) * 360.0f / static_cast<float>(pointCount);
    for (int32_t i = 0; i <= pointCount; ++i) {
        // Multiplying by i, not adding up steps, keeps rounding errors from building up around the
        // circle.
        const float theta = step * static_cast<float>(i) * Mathf::Deg2Rad;
        spiralPointList.push_back({radius * Mathf::Cos(theta), radius * Mathf::Sin(theta), 0.0f});
    }
    Publish();
}

void Elliptical::DrawEliptical() {
    spiralPointList.clear();
    const float h = h_radius;
    const float v = v_radius;
    // Each ellipse gets n steps, split at q into two halves. For 300 points, n is 150, q is 75 and
    // a step is 2.4 degrees; both ends are included, so the list holds 2 x 151 = 302 points.
    const int32_t n = pointCount / 2;
    const int32_t q = pointCount / 4;
    const float step = 360.0f / static_cast<float>(n);
    std::vector<Vector3> lists[4];
    for (int pass = 0; pass < 2; ++pass) {
        // The second ellipse sits 2v higher, so the two touch at (0, v).
        const float centreY = pass == 0 ? 0.0f : 2.0f * v;
        float theta = 0.0f;
        for (int32_t i = 0; i <= n; ++i, theta -= step) {
            const float radians = theta * Mathf::Deg2Rad;
            lists[pass * 2 + (i < q ? 0 : 1)].push_back(
                {h * Mathf::Sin(radians), v * Mathf::Cos(radians) + centreY, 0.0f});
        }
        if (pass == 0) {
            std::reverse(lists[0].begin(), lists[0].end());
            std::reverse(lists[1].begin(), lists[1].end());
        }
    }
    const engine::Matrix4x4 matrix =
        engine::Matrix4x4::Rotate(engine::Quaternion::Euler(0, 0, v_direction ? 0.0f : 90.0f));
    // With the first ellipse's halves reversed, this order makes one continuous stroke. For v = 2
    // it runs from the top (y = 6) down the left side to the crossing (y = 2), down the right to
    // the bottom (y = -2), up the left to the crossing and up the right to the top.
    for (int list : {2, 1, 0, 3}) {
        SetMatrix4x4(matrix, lists[list]);
        spiralPointList.insert(spiralPointList.end(), lists[list].begin(), lists[list].end());
    }
    Publish();
}

void Elliptical::SetMatrix4x4(const engine::Matrix4x4& matrix4X4, std::vector<Vector3>& vector3s) {
    for (Vector3& point : vector3s) {
        // A fourth component of 0 cancels any translation in the matrix, so points are only
        // turned.
        const engine::Vector4 turned = matrix4X4 * engine::Vector4(point.x, point.y, point.z, 0.0f);
        point = {turned.x, turned.y, turned.z};
    }
}

}  // namespace DrawLine
