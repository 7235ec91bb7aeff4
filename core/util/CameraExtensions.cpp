/*
 * Converts between world points and screen positions, casts rays from a camera and sets view
 * sizes. Each public helper except the scale installer first offers its raw arguments to a patch
 * hook under its own method number, and only then tests the camera. The overloads funnel into a
 * few private helpers: FromScreenCentre, HitPoint and StandInForOrthographic. The one piece of
 * shared state is the UI scale source, which must be installed before WorldToScreenPointScale is
 * called.
 */
#include "core/util/CameraExtensions.h"

#include "core/util/EngineObjectExtention.h"
#include "core/util/HelperMethodNumbers.h"
#include "platform/engine/Screen.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/physics/Physics.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::CameraExtensions;
using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

// A function-local static is built on first use, so the UI root may install its source at any
// point of start-up. It starts empty, which WorldToScreenPointScale tests for.
std::function<float()>& UIRootScaleFactor() {
    static std::function<float()> scaleFactor;
    return scaleFactor;
}

engine::Camera& Live(engine::Camera* c) { return EngineObjectExtention::Checked(c, "camera"); }

CameraExtensions::XYZ Numbers(Vector3 v) { return {v.x, v.y, v.z}; }

// On a 1920 x 1080 screen the pixel (1260, 540) becomes (300, 0). The depth that the camera
// returns in z is dropped.
Vector3 FromScreenCentre(const engine::Camera& c, Vector3 world) {
    const Vector3 screen = c.WorldToScreenPoint(world);
    return Vector3(screen.x - static_cast<float>(engine::Screen::width()) * 0.5f,
                   screen.y - static_cast<float>(engine::Screen::height()) * 0.5f, 0.0f);
}

// Masking with 31 keeps the shift within the 32-bit width: layer 5 gives 32, layer 33 wraps to
// layer 1 and gives 2, and -1 selects layer 31. The shift is unsigned so that bit 31 can be set.
int32_t MaskOfLayer(int32_t layer) { return static_cast<int32_t>(1u << (layer & 31)); }

// The first hit of a ray from the camera through the screen point; (0, 0, 0) for none.
Vector3 HitPoint(const engine::Camera& c, Vector3 screen, float maxDistance, int32_t mask) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(c.ScreenPointToRay(screen), hit, maxDistance, mask)) return Vector3::zero();
    return hit.point;
}

// A perspective view standing in for an orthographic one of that size: the eye goes
// to z = -far, keeping x and y; the returned vertical field of view (degrees) makes
// the plane z = 0 span 2 x size.
float StandInForOrthographic(engine::Transform& eye, float size, float far) {
    const Vector3 position = eye.position();
    // Only z is replaced, and by a fixed value, so repeated calls with the same far plane do not
    // move the eye further.
    eye.SetPosition(Vector3(position.x, position.y, -far));
    // At distance far, half the height is size, so the half angle is atan(size / far); 57.2958
    // turns radians into degrees. With size 10 and far 10, atan(1) is 0.7854, doubled 1.5708,
    // which gives about 90 degrees.
    return 2.0f * Mathf::Atan(size / far) * 57.2958f;
}

}  // namespace

void CameraExtensions::SetUIRootScaleFactor(std::function<float()> scaleFactor) {
    UIRootScaleFactor() = std::move(scaleFactor);
}

CameraExtensions::XYZ CameraExtensions::WorldToScreenPoint(engine::Camera* c, float x, float y, float z) {
    HOTFIX_HOOK(Method::WorldToScreenPoint, XYZ, c, x, y, z);
    return Numbers(FromScreenCentre(Live(c), Vector3(x, y, z)));
}

Vector3 CameraExtensions::WorldToScreenPoint(engine::Camera* c, Vector3 world) {
    HOTFIX_HOOK(Method::WorldToScreenPointVector, Vector3, c, world);
    return FromScreenCentre(Live(c), world);
}

Vector3 CameraExtensions::WorldToScreenPoint(engine::Camera* c, engine::Transform* target) {
    HOTFIX_HOOK(Method::WorldToScreenPointTransform, Vector3, c, target);
    return FromScreenCentre(Live(c), EngineObjectExtention::Checked(target, "transform").position());
}

CameraExtensions::XYZ CameraExtensions::WorldToScreenPointScale(engine::Camera* c, Vector3 world) {
    HOTFIX_HOOK(Method::WorldToScreenPointScaleVector, XYZ, c, world);
    // Tested before the camera, so with both missing the error names the UI root.
    if (!UIRootScaleFactor()) throw engine::MissingReferenceException("The UI root is missing: it gives the UI scale.");
    const float scale = UIRootScaleFactor()();
    const Vector3 screen = Live(c).WorldToScreenPoint(world);
    // With a 1920 x 1080 screen and scale 1.5, the pixel (1260, 540) becomes (200, 0).
    return {(screen.x - static_cast<float>(engine::Screen::width()) * 0.5f) / scale,
            (screen.y - static_cast<float>(engine::Screen::height()) * 0.5f) / scale, 0.0f};
}

CameraExtensions::XYZ CameraExtensions::WorldToScreenPointScale(engine::Camera* c, float x, float y, float z) {
    HOTFIX_HOOK(Method::WorldToScreenPointScale, XYZ, c, x, y, z);
    return WorldToScreenPointScale(c, Vector3(x, y, z));
}

CameraExtensions::XYZ CameraExtensions::ScreenToWorldPoint(engine::Camera* c, float x, float y, float z) {
    HOTFIX_HOOK(Method::ScreenToWorldPoint, XYZ, c, x, y, z);
    return Numbers(Live(c).ScreenToWorldPoint(Vector3(x, y, z)));
}

CameraExtensions::XYZ CameraExtensions::ScreenToWorldPoint(engine::Camera* c, Vector3 screen) {
    HOTFIX_HOOK(Method::ScreenToWorldPointVector, XYZ, c, screen);
    return Numbers(Live(c).ScreenToWorldPoint(screen));
}

CameraExtensions::XYZ CameraExtensions::GetHitPos(engine::Camera* c, Vector2 screen, int32_t layer) {
    HOTFIX_HOOK(Method::GetHitPosScreen, XYZ, c, screen, layer);
    return Numbers(HitPoint(Live(c), Vector3(screen.x, screen.y, 0.0f), 200.0f, MaskOfLayer(layer)));
}

CameraExtensions::XYZ CameraExtensions::GetHitPos(engine::Camera* c, float x, float y, int32_t layer) {
    HOTFIX_HOOK(Method::GetHitPos, XYZ, c, x, y, layer);
    // Goes through the Vector2 overload, so a patch on that one also reaches calls made with plain
    // numbers.
    return GetHitPos(c, Vector2(x, y), layer);
}

Vector3 CameraExtensions::GetHitPos(engine::Camera* c, Vector3 screen, engine::LayerMask layerMask) {
    HOTFIX_HOOK(Method::GetHitPosMask, Vector3, c, screen, layerMask.value);
    return HitPoint(Live(c), screen, 100.0f, layerMask.value);
}

Vector3 CameraExtensions::GetHitPos(engine::Camera* c, Vector3 screen, int32_t layer) {
    HOTFIX_HOOK(Method::GetHitPosLayer, Vector3, c, screen, layer);
    // The explicit LayerMask selects the mask overload above; a plain int32_t would select this
    // same function and recurse without end. Layer 8 becomes mask 256.
    return GetHitPos(c, screen, engine::LayerMask{MaskOfLayer(layer)});
}

Vector3 CameraExtensions::GetHitPosOutVec(engine::Camera* c, Vector2 screen, const std::string& layerName) {
    HOTFIX_HOOK(Method::GetHitPosOutVecScreen, Vector3, c, screen, layerName);
    return HitPoint(Live(c), Vector3(screen.x, screen.y, 0.0f), Mathf::Infinity,
                    MaskOfLayer(engine::LayerMask::NameToLayer(layerName)));
}

Vector3 CameraExtensions::GetHitPosOutVec(engine::Camera* c, float x, float y, const std::string& layerName) {
    HOTFIX_HOOK(Method::GetHitPosOutVec, Vector3, c, x, y, layerName);
    return GetHitPosOutVec(c, Vector2(x, y), layerName);
}

void CameraExtensions::SetOrthographic(engine::Camera* c, float size) {
    HOTFIX_HOOK(Method::SetOrthographic, void, c, size);
    engine::Camera& camera = Live(c);
    // Set in both modes, so the size is already in place if the camera is later switched to
    // orthographic.
    camera.SetOrthographicSize(size);
    if (camera.orthographic()) return;
    camera.SetNearClipPlane(0.001f);
    camera.SetFieldOfView(StandInForOrthographic(*camera.transform(), size, camera.farClipPlane()));
}

void CameraExtensions::SetOrthographic(vcam::VirtualCamera* c, float size) {
    HOTFIX_HOOK(Method::SetOrthographicVirtualCamera, void, c, size);
    vcam::VirtualCamera& camera = EngineObjectExtention::Checked(c, "virtual camera");
    vcam::LensSettings& lens = camera.Lens();
    lens.orthographicSize = size;
    if (lens.orthographic) return;
    lens.fieldOfView = StandInForOrthographic(*camera.transform(), size, lens.farClipPlane);
}

float CameraExtensions::ConvertHorizontalFOVToVertically(float horizontalFov) {
    HOTFIX_HOOK(Method::ConvertHorizontalFOVToVertically, float, horizontalFov);
    // Both sides are cast before dividing, since an integer division would cut 1920 / 1080 down to
    // 1. With that aspect of 1.78, a horizontal 90 degrees becomes 2 x atan(1 / 1.78), about 58.7
    // degrees vertically.
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    return 2.0f * Mathf::Atan(Mathf::Tan(horizontalFov * Mathf::PI / 180.0f * 0.5f) / aspect) * Mathf::Rad2Deg;
}

}  // namespace game
