/*
 * Gathers the camera parts of a scene and switches between them. Find and MapCameraRows::Read
 * collect the virtual cameras and table rows, logging gaps and leaving nulls instead of failing;
 * MakeCameraControllers builds the two controllers from those results, and Show turns the cameras
 * on or off for a state. Since a gap travels on as null, code that uses these structs has to allow
 * for it.
 */
#include "battle/view/SceneVirtualCameras.h"

#include "battle/view/BattleCameraMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/EventSystem.h"

namespace game {
namespace {

// A null scene, a missing child and a child without the component all end in the same log line and
// an empty Ref.
engine::Ref<vcam::VirtualCamera> Named(engine::GameObject* sceneGo, const char* name, const char* owner) {
    engine::Transform* child = sceneGo != nullptr ? sceneGo->transform()->Find(name) : nullptr;
    vcam::VirtualCamera* camera = child != nullptr ? child->gameObject()->GetComponent<vcam::VirtualCamera>() : nullptr;
    if (camera == nullptr) engine::Debug::LogErrorFormat("{0}: the scene root has no virtual camera {1}", owner, name);
    return engine::Ref<vcam::VirtualCamera>(camera);
}

}  // namespace

SceneVirtualCameras SceneVirtualCameras::Find(engine::GameObject* sceneGo, const char* owner) {
    HOTFIX_HOOK(methods::SceneVirtualCameras::Find, SceneVirtualCameras, sceneGo, owner);
    return {Named(sceneGo, "defaultVirtualCamera", owner), Named(sceneGo, "followVirtualCamera", owner),
            Named(sceneGo, "dragMoveCamera", owner)};
}

void SceneVirtualCameras::Show(EBattleCameraState state, vcam::ImpulseListener* listener) const {
    HOTFIX_HOOK(methods::SceneVirtualCameras::Show, void, this, state, listener);
    // Either pointer may be null. SetVirtualCameraActive accepts that, but SetFollow is called on
    // the camera itself and needs its own check.
    vcam::VirtualCamera* fixed = defaultCamera.get();
    vcam::VirtualCamera* follow = followCamera.get();
    // The listener is optional, and a null one is skipped for each state.
    auto listen = [listener](bool on) {
        if (listener != nullptr) listener->SetEnabled(on);
    };
    switch (state) {
        case EBattleCameraState::Free:
            // The target is dropped as well as the camera switched off, so switching to
            // FollowTarget later does not bring back the old one.
            if (follow != nullptr) follow->SetFollow(nullptr);
            SetVirtualCameraActive(fixed, false);
            SetVirtualCameraActive(follow, false);
            listen(true);
            return;
        case EBattleCameraState::FollowTarget:
            SetVirtualCameraActive(fixed, false);
            // No target is assigned here; Show only switches the camera on, and whoever asks for
            // this state has to set the target.
            SetVirtualCameraActive(follow, true);
            listen(false);
            return;
        case EBattleCameraState::Default:
            if (follow != nullptr) follow->SetFollow(nullptr);
            SetVirtualCameraActive(fixed, true);
            SetVirtualCameraActive(follow, false);
            listen(false);
            return;
        case EBattleCameraState::None: return;
    }
}

CSV::CSVCameraAnimConfig::Ptr CameraAnimRow(int32_t id, const char* use, const char* owner) {
    HOTFIX_HOOK(methods::SceneCameraRig::CameraAnimRow, CSV::CSVCameraAnimConfig::Ptr, id, use, owner);
    CSV::CSVCameraAnimConfig::Ptr row = CSV::CSVCameraAnimConfig::Get(id);
    if (!row) engine::Debug::LogErrorFormat("{0}: the {1} camera row {2} is missing", owner, use, id);
    return row;
}

MapCameraRows MapCameraRows::Read(int32_t mapId, const char* owner) {
    HOTFIX_HOOK(methods::MapCameraRows::Read, MapCameraRows, mapId, owner);
    CSV::CSVMapConfig::Ptr map = CSV::CSVMapConfig::Get(mapId);
    if (!map) {
        engine::Debug::LogErrorFormat("{0}: map {1} has no row; the cameras keep their places", owner, mapId);
        // All three rows are null in this result.
        return {};
    }
    // The two camera rows are looked up separately, so one can be null while the other is present,
    // and each gap gets its own log line.
    return {map, CameraAnimRow(map->iCameraID, "default", owner), CameraAnimRow(map->iCameraFollowID, "follow", owner)};
}

void MakeCameraControllers(engine::Camera* camera, const SceneVirtualCameras& cameras, const MapCameraRows& rows,
                           std::unique_ptr<CameraFreeCtrl>& free, std::unique_ptr<CameraFollowCtrl>& follow) {
    HOTFIX_HOOK(methods::SceneCameraRig::MakeCameraControllers, void, camera, cameras, rows, free, follow);
    // Assigning to the references destroys any controllers they held before, so raw pointers to
    // the old ones must not be kept across this call.
    free = std::make_unique<CameraFreeCtrl>();
    free->Init(camera, rows.map);
    follow = std::make_unique<CameraFollowCtrl>();
    // The follow row and map are handed on even when null. The default row is not used by either
    // controller.
    follow->Init(camera, cameras.followCamera.get(), cameras.dragCamera.get(), rows.followRow, rows.map);
}

void SetVirtualCameraActive(vcam::VirtualCamera* camera, bool active) {
    HOTFIX_HOOK(methods::SceneCameraRig::SetVirtualCameraActive, void, camera, active);
    if (camera != nullptr) camera->gameObject()->SetActive(active);
}

bool PlayerActsOnFreeCamera() {
    HOTFIX_HOOK(methods::SceneCameraRig::PlayerActsOnFreeCamera, bool);
    using engine::EventSystem;
    // The engine's primary button is held by fingers too: a held button counts as the
    // mouse's only while no finger is down, so that two fingers do not act.
    const int32_t fingers = EventSystem::touchCount();
    // One finger gives true through the last term even though the held button is ignored. Two
    // fingers with no wheel movement give false, and so does a wheel turned backward, whose axis
    // is negative.
    return (EventSystem::GetMouseButton() && fingers == 0) || engine::Input::GetAxis("Mouse ScrollWheel") > 0.0f ||
           fingers == 1;
}

}  // namespace game
