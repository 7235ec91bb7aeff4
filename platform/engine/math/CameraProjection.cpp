#include "platform/engine/math/CameraProjection.h"

namespace engine {

Matrix4x4 CameraProjection::worldToCameraMatrix() const {
    return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) * cameraToWorld.inverse();
}

Matrix4x4 CameraProjection::projectionMatrix() const {
    if (!orthographic) return Matrix4x4::Perspective(fieldOfView, aspect, nearClipPlane, farClipPlane);
    float halfWidth = orthographicSize * aspect;
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane, farClipPlane);
}

Vector3 CameraProjection::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
    // A point in the camera's own plane has no projection: the viewport centre
    // stands in for it rather than infinities.
    if (clip.w == 0.0f) return {0.5f, 0.5f, -view.z};
    return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, -view.z};
}

Vector3 CameraProjection::ViewportToWorldPoint(Vector3 viewport) const {
    // Unproject the point on the near and the far plane, then pick the point
    // of that line at the asked depth.
    Matrix4x4 clipToView = projectionMatrix().inverse();
    float ndcX = viewport.x * 2.0f - 1.0f;
    float ndcY = viewport.y * 2.0f - 1.0f;
    Vector3 nearPoint = clipToView.MultiplyPoint(Vector3(ndcX, ndcY, -1.0f));
    Vector3 farPoint = clipToView.MultiplyPoint(Vector3(ndcX, ndcY, 1.0f));
    float span = nearPoint.z - farPoint.z;
    float t = span != 0.0f ? (viewport.z + nearPoint.z) / span : 0.0f;
    Vector3 view = Vector3::LerpUnclamped(nearPoint, farPoint, t);
    return cameraToWorld.MultiplyPoint3x4(Vector3(view.x, view.y, -view.z));
}

Ray CameraProjection::ViewportPointToRay(Vector3 viewport) const {
    Vector3 origin = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, nearClipPlane));
    Vector3 end = ViewportToWorldPoint(Vector3(viewport.x, viewport.y, farClipPlane));
    return Ray(origin, end - origin);
}

}  // namespace engine
