#pragma once

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// The projection of one camera: its lens, the pixel rectangle it draws to and
// its pose. The camera looks along its local +z with +y up; view space flips z
// (looking along -z) and clip space is the OpenGL cube. Screen points are
// pixels from the bottom-left corner of the target; viewport points are
// fractions of the camera's pixel rectangle. The z of a screen or viewport
// point is the depth in world units in front of the camera (negative behind).
struct CameraProjection {
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float aspect = 16.0f / 9.0f;  // width / height
    Rect pixelRect{0.0f, 0.0f, 1920.0f, 1080.0f};
    Matrix4x4 cameraToWorld = Matrix4x4::identity();  // the camera's placement: position and rotation

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const {
        return {(screen.x - pixelRect.x) / pixelRect.width, (screen.y - pixelRect.y) / pixelRect.height, screen.z};
    }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const {
        return {pixelRect.x + viewport.x * pixelRect.width, pixelRect.y + viewport.y * pixelRect.height, viewport.z};
    }
    // A ray from the near plane through the point (its z is ignored).
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }
};

}  // namespace engine
