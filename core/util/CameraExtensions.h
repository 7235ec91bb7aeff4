#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "platform/engine/Camera.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/vcam/VirtualCamera.h"

namespace game {

// Helpers on cameras for compiled code and the scripts: UI centre coordinates (screen
// pixels from the screen's centre, divided by the UI canvas's scale factor), world
// points under a screen position, and view sizes that also suit perspective cameras.
// A missing camera raises MissingReferenceException.
class CameraExtensions {
public:
    using XYZ = std::tuple<float, float, float>;

    // The UI root installs the scale factor of its canvas; until it does,
    // WorldToScreenPointScale raises MissingReferenceException.
    static void SetUIRootScaleFactor(std::function<float()> scaleFactor);

    // The screen point less half the screen, z 0.
    static XYZ WorldToScreenPoint(engine::Camera* c, float x, float y, float z);
    static engine::Vector3 WorldToScreenPoint(engine::Camera* c, engine::Vector3 world);
    static engine::Vector3 WorldToScreenPoint(engine::Camera* c, engine::Transform* target);
    // In UI centre coordinates, z 0.
    static XYZ WorldToScreenPointScale(engine::Camera* c, engine::Vector3 world);
    static XYZ WorldToScreenPointScale(engine::Camera* c, float x, float y, float z);
    // z is the distance in front of the camera.
    static XYZ ScreenToWorldPoint(engine::Camera* c, float x, float y, float z);
    static XYZ ScreenToWorldPoint(engine::Camera* c, engine::Vector3 screen);
    // The point a ray through the screen point meets first on the layer within 200
    // units; (0, 0, 0) when none.
    static XYZ GetHitPos(engine::Camera* c, engine::Vector2 screen, int32_t layer);
    static XYZ GetHitPos(engine::Camera* c, float x, float y, int32_t layer);
    // The same through (x, y, z) within 100 units, against the mask, or the one layer.
    static engine::Vector3 GetHitPos(engine::Camera* c, engine::Vector3 screen, engine::LayerMask layerMask);
    static engine::Vector3 GetHitPos(engine::Camera* c, engine::Vector3 screen, int32_t layer);
    // The same without a distance limit on the named layer (an unknown name selects 31).
    static engine::Vector3 GetHitPosOutVec(engine::Camera* c, engine::Vector2 screen, const std::string& layerName);
    static engine::Vector3 GetHitPosOutVec(engine::Camera* c, float x, float y, const std::string& layerName);
    // Sets the orthographic size; a perspective camera is also moved to z = -far, its
    // near plane to 0.001 and its vertical field of view to 2 x atan(size / far), so
    // the plane z = 0 spans 2 x size as an orthographic view would.
    static void SetOrthographic(engine::Camera* c, float size);
    // The same on a virtual camera's lens (and the virtual camera's position); the
    // near plane stays as it is.
    static void SetOrthographic(vcam::VirtualCamera* c, float size);
    // The vertical field of view (degrees) of a horizontal one on the current screen.
    static float ConvertHorizontalFOVToVertically(float horizontalFov);
};

}  // namespace game
