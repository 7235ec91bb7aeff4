/*
 * Keeps a camera's viewport and lens settings and turns them, with the transform's pose, into a
 * CameraProjection that does the conversions. The viewport is stored as fractions of the target,
 * so the pixel values follow a change of screen size or target texture. Enabled cameras are in one
 * shared list, which OnEnable and OnDisable maintain and main() searches.
 */
#include "platform/engine/Camera.h"

#include <algorithm>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace engine {
namespace {

// A scene's camera may come from a template (the scripts' scene camera).
const bool kRegistered = [] {
    ComponentFactory::Register<Camera>("Camera");
    return true;
}();

}  // namespace

std::vector<Camera*>& Camera::EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Appending keeps the list in enabling order, so a camera disabled and enabled again moves to the
// end and may lose its place as main().
void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::main() {
    for (Camera* camera : EnabledCameras()) {
        if (camera->CompareTag(kMainCameraTag)) return camera;
    }
    return nullptr;
}

Vector2 Camera::TargetSize() const {
    if (RenderTexture* texture = m_TargetTexture.get()) return {(float)texture->width(), (float)texture->height()};
    return {(float)Screen::width(), (float)Screen::height()};
}

void Camera::SetRect(const Rect& value) {
    // The edges are clamped, not the width: x -0.5 with width 1 has edges -0.5 and 0.5 and becomes
    // x 0 with width 0.5.
    m_Rect = Rect::MinMaxRect(Mathf::Clamp01(value.xMin()), Mathf::Clamp01(value.yMin()), Mathf::Clamp01(value.xMax()),
                              Mathf::Clamp01(value.yMax()));
}

Rect Camera::pixelRect() const {
    Vector2 size = TargetSize();
    // On a 1280 by 720 target the rect (0.5, 0, 0.5, 1) gives (640, 0, 640, 720).
    return Rect(m_Rect.x * size.x, m_Rect.y * size.y, m_Rect.width * size.x, m_Rect.height * size.y);
}

void Camera::SetPixelRect(const Rect& value) {
    Vector2 size = TargetSize();
    // Goes through SetRect, so a rectangle reaching beyond the target is cut to it and pixelRect
    // may return less than was set.
    SetRect(Rect(value.x / size.x, value.y / size.y, value.width / size.x, value.height / size.y));
}

int32_t Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }

int32_t Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
    if (m_HasAspect) return m_Aspect;
    Rect pixels = pixelRect();
    // An empty viewport has no shape; 1 keeps the projection finite.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetAspect(float value) {
    m_Aspect = value;
    // From here on the value no longer follows the viewport, until ResetAspect clears the flag.
    m_HasAspect = true;
}

CameraProjection Camera::Projection() const {
    CameraProjection projection;
    projection.orthographic = m_Orthographic;
    projection.orthographicSize = m_OrthographicSize;
    projection.fieldOfView = m_FieldOfView;
    projection.nearClipPlane = m_NearClipPlane;
    projection.farClipPlane = m_FarClipPlane;
    // An aspect set by hand changes only the shape of the projection; the pixel rectangle remains
    // the viewport's.
    projection.aspect = aspect();
    projection.pixelRect = pixelRect();
    // The view ignores the transform's scale: a scaled camera sees the same.
    projection.cameraToWorld = Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one());
    return projection;
}

}  // namespace engine
