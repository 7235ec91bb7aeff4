#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/math/CameraProjection.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Rect.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera on a scene object: it looks along its transform's +z. It draws
// nothing headless; it keeps its lens and target state and converts points
// between world, viewport and screen space (see CameraProjection for the
// conventions). The target is the screen, or targetTexture when one is set
// and alive.
class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    bool orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool value) { m_Orthographic = value; }
    // Half the view height in world units.
    float orthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float value) { m_OrthographicSize = value; }
    // Vertical, in degrees.
    float fieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float value) { m_FieldOfView = value; }
    float nearClipPlane() const { return m_NearClipPlane; }
    void SetNearClipPlane(float value) { m_NearClipPlane = value; }
    float farClipPlane() const { return m_FarClipPlane; }
    void SetFarClipPlane(float value) { m_FarClipPlane = value; }

    // Width / height of the pixel rectangle, unless set explicitly.
    float aspect() const;
    void SetAspect(float value);
    void ResetAspect() { m_HasAspect = false; }

    // The viewport as fractions of the target (each edge clamped to [0, 1]).
    const Rect& rect() const { return m_Rect; }
    void SetRect(const Rect& value);
    // The viewport in target pixels.
    Rect pixelRect() const;
    void SetPixelRect(const Rect& value);
    int32_t pixelWidth() const;
    int32_t pixelHeight() const;

    float depth() const { return m_Depth; }
    void SetDepth(float value) { m_Depth = value; }
    int32_t cullingMask() const { return m_CullingMask; }
    void SetCullingMask(int32_t value) { m_CullingMask = value; }
    CameraClearFlags clearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags value) { m_ClearFlags = value; }
    const Color& backgroundColor() const { return m_BackgroundColor; }
    void SetBackgroundColor(const Color& value) { m_BackgroundColor = value; }

    RenderTexture* targetTexture() const { return m_TargetTexture.get(); }
    void SetTargetTexture(RenderTexture* texture) { m_TargetTexture = texture; }

    Matrix4x4 worldToCameraMatrix() const { return Projection().worldToCameraMatrix(); }
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    Matrix4x4 projectionMatrix() const { return Projection().projectionMatrix(); }

    Vector3 WorldToScreenPoint(Vector3 world) const { return Projection().WorldToScreenPoint(world); }
    // z of the screen point: the depth in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return Projection().ScreenToWorldPoint(screen); }
    Vector3 WorldToViewportPoint(Vector3 world) const { return Projection().WorldToViewportPoint(world); }
    Vector3 ViewportToWorldPoint(Vector3 viewport) const { return Projection().ViewportToWorldPoint(viewport); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const { return Projection().ScreenToViewportPoint(screen); }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const { return Projection().ViewportToScreenPoint(viewport); }
    Ray ScreenPointToRay(Vector3 screen) const { return Projection().ScreenPointToRay(screen); }
    Ray ViewportPointToRay(Vector3 viewport) const { return Projection().ViewportPointToRay(viewport); }

    // Everything the conversions use, taken from the current state and pose.
    CameraProjection Projection() const;

    // The first enabled camera on an active object tagged "MainCamera", or null.
    static Camera* main();
    // The enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& allCameras() { return EnabledCameras(); }
    static int32_t allCamerasCount() { return (int32_t)EnabledCameras().size(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Camera*>& EnabledCameras();
    Vector2 TargetSize() const;

    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    float m_FieldOfView = 60.0f;
    float m_NearClipPlane = 0.3f;
    float m_FarClipPlane = 1000.0f;
    bool m_HasAspect = false;
    float m_Aspect = 1.0f;
    Rect m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
    float m_Depth = 0.0f;
    int32_t m_CullingMask = -1;
    CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;
    Color m_BackgroundColor = Color::clear();
    Ref<RenderTexture> m_TargetTexture;
};

}  // namespace engine
