/*
 * Copies the live virtual camera's pose and lens to the camera component on the same object once
 * per frame. Start only reports a missing camera; LateUpdate looks the camera up again each frame
 * and does nothing without one.
 */
#include "platform/vcam/CameraBrain.h"

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Debug.h"
#include "platform/vcam/VirtualCamera.h"

namespace vcam {
namespace {

const bool kRegistered = [] {
    engine::ComponentFactory::Register<CameraBrain>("CameraBrain");
    return true;
}();

void ApplyLens(const LensSettings& lens, engine::Camera& camera) {
    camera.SetOrthographic(lens.orthographic);
    camera.SetOrthographicSize(lens.orthographicSize);
    camera.SetNearClipPlane(lens.nearClipPlane);
    camera.SetFarClipPlane(lens.farClipPlane);
    camera.SetFieldOfView(lens.fieldOfView);
}

}  // namespace

void CameraBrain::Start() {
    if (GetComponent<engine::Camera>() == nullptr) {
        engine::Debug::LogErrorFormat("CameraBrain on {0}: the object has no camera to drive", name());
    }
}

void CameraBrain::LateUpdate() {
    engine::Camera* camera = GetComponent<engine::Camera>();
    if (camera == nullptr) return;
    // Followers move before the live pose is read, or the view would trail its target by a frame.
    // Cameras that are not live move too, so a cut lands on an up-to-date position.
    for (VirtualCamera* virtualCamera : VirtualCamera::Enabled()) virtualCamera->UpdateFollow();
    const VirtualCamera* live = VirtualCamera::Live();
    if (live == nullptr) return;
    const engine::Transform* pose = live->transform();
    camera->transform()->SetPositionAndRotation(pose->position(), pose->rotation());
    ApplyLens(live->Lens(), *camera);
}

}  // namespace vcam
