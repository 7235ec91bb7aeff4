/*
 * Binds the scene's camera and virtual cameras in Init, then passes each frame to the follow or
 * the free controller according to the current state. SwitchCameraState is the only place that
 * changes that state, and it stamps a frame number that holds LateUpdate back for a moment. Height
 * and size come from the map's config rows, and later size changes are posted as an event as well.
 * The cameras belong to the scene, so their references are tested at each use.
 */
#include "galaxy/world/GalaxyCameraCtrl.h"

#include "battle/units/ShipJoystick.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/SceneVirtualCameras.h"
#include "core/events/GameEventCenter.h"
#include "core/util/CameraExtensions.h"
#include "galaxy/world/GalaxyWorldMethodNumbers.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::GalaxyCameraCtrl;
using engine::Vector3;

}  // namespace

void GalaxyCameraCtrl::Init(BattleFieldRender& render, bool orthographic) {
    HOTFIX_HOOK(Method::Init, void, this, &render, orthographic);
    m_BattleFieldRender = &render;
    SceneCtrlBase* sceneCtrl = render.GetSceneCtrl();
    // Returning here leaves both controllers unset, which is what makes Update and LateUpdate do
    // nothing from then on.
    if (sceneCtrl == nullptr) {
        engine::Debug::LogError("GalaxyCameraCtrl: the scene's view root has no scene; the camera stays idle");
        return;
    }
    m_BattleCamera = sceneCtrl->GetBattleCamera();
    if (engine::Camera* camera = m_BattleCamera.get()) {
        camera->SetOrthographic(orthographic);
        m_FreeCameraImpulseLister = camera->GetComponent<vcam::ImpulseListener>();
    }
    const SceneVirtualCameras cameras = SceneVirtualCameras::Find(SceneCtrlBase::GetSceneGo(), "GalaxyCameraCtrl");
    m_DefaultVirtualCamera = cameras.defaultCamera;
    m_FollowVirtualCamera = cameras.followCamera;
    m_DragMoveCamera = cameras.dragCamera;
    // The virtual cameras get the same projection as the real one, so that switching between them
    // does not change it. One that was not found is skipped.
    for (vcam::VirtualCamera* camera :
         {m_DefaultVirtualCamera.get(), m_FollowVirtualCamera.get(), m_DragMoveCamera.get()}) {
        if (camera != nullptr) camera->Lens().orthographic = orthographic;
    }
    const MapCameraRows rows = MapCameraRows::Read(sceneCtrl->MapID, "GalaxyCameraCtrl");
    m_MapConfig = rows.map;
    // The cameras have to be bound before these two calls, which write straight into them. The
    // follow camera takes its size from the default row and only its height from the follow row.
    ChangeDefaultCameraSetting(rows.defaultRow);
    ChangeFollowCameraSetting(rows.followRow);
    MakeCameraControllers(m_BattleCamera.get(), cameras, rows, m_CameraFreeCtrl, m_CameraFollowCtrl);
    // Comes last because it shows one of the cameras bound above. It moves the state from None to
    // Free, the state in which LateUpdate drives the free controller without waiting for input.
    SwitchCameraState(EBattleCameraState::Free);
}

// Puts the real and the default virtual camera at the same place and size, so both show the same
// view. x and z are set to 0, so a later call also recentres the view. A null row changes nothing.
void GalaxyCameraCtrl::ChangeDefaultCameraSetting(const CSV::CSVCameraAnimConfig::Ptr& row) {
    HOTFIX_HOOK(Method::ChangeDefaultCameraSetting, void, this, row);
    if (!row) return;
    const Vector3 place(0.0f, row->fPositionY, 0.0f);
    if (engine::Camera* camera = m_BattleCamera.get()) {
        camera->transform()->SetPosition(place);
        CameraExtensions::SetOrthographic(camera, row->fSize);
    }
    if (vcam::VirtualCamera* fixed = m_DefaultVirtualCamera.get()) {
        fixed->transform()->SetPosition(place);
        CameraExtensions::SetOrthographic(fixed, row->fSize);
    }
    if (vcam::VirtualCamera* follow = m_FollowVirtualCamera.get())
        CameraExtensions::SetOrthographic(follow, row->fSize);
}

void GalaxyCameraCtrl::ChangeFollowCameraSetting(const CSV::CSVCameraAnimConfig::Ptr& row) {
    HOTFIX_HOOK(Method::ChangeFollowCameraSetting, void, this, row);
    vcam::VirtualCamera* follow = m_FollowVirtualCamera.get();
    if (!row || follow == nullptr) return;
    // The height is local, so it counts from the camera's parent, while the default camera is
    // placed in world space.
    follow->transform()->SetLocalPosition(Vector3(0.0f, row->fPositionY, 0.0f));
}

void GalaxyCameraCtrl::SwitchCameraState(EBattleCameraState state) {
    HOTFIX_HOOK(Method::SwitchCameraState, void, this, state);
    // LateUpdate waits until the frame count has passed this number. A switch in frame 100 stores
    // 101, so frames 100 and 101 are skipped and 102 is the first to react. Switching to the state
    // already set restarts the wait.
    SwitchStateFrameCount = engine::Time::frameCount() + 1;
    SetVirtualCameraActive(m_DragMoveCamera.get(), false);
    // Each entry into the follow state allows dragging again, so a ban set through
    // SetIsCanDragFollowCamera lasts no longer than the next such switch.
    if (state == EBattleCameraState::FollowTarget) IsCanDragFollowCamera = true;
    const SceneVirtualCameras cameras{m_DefaultVirtualCamera, m_FollowVirtualCamera, m_DragMoveCamera};
    cameras.Show(state, m_FreeCameraImpulseLister.get());
    m_BattleCameraState = state;
}

void GalaxyCameraCtrl::Update(int32_t detalTime) {
    HOTFIX_HOOK(Method::Update, void, this, detalTime);
    if (!m_CameraFollowCtrl || ShipJoystick::IsOn()) return;
    // The flag alone is not enough: it keeps its value after the follow state is left, so the
    // state is tested too.
    if (IsCanDragFollowCamera && m_BattleCameraState == EBattleCameraState::FollowTarget) {
        m_CameraFollowCtrl->Update(detalTime);
    }
}

void GalaxyCameraCtrl::LateUpdate(int32_t detalTime) {
    HOTFIX_HOOK(Method::LateUpdate, void, this, detalTime);
    if (!m_CameraFreeCtrl) return;
    if (BattleViewServices::GalaxyScenes().SceneType() != EGalaxySceneType::Universe) return;
    // Without this wait, the touch that caused a switch to another state could count as
    // free-camera input and turn the camera straight back to Free.
    if (SwitchStateFrameCount >= engine::Time::frameCount()) return;
    if (m_BattleCameraState != EBattleCameraState::Free && PlayerActsOnFreeCamera()) {
        SwitchCameraState(EBattleCameraState::Free);
        m_CameraFreeCtrl->Update(detalTime);
    }
    if (m_BattleCameraState == EBattleCameraState::Free) m_CameraFreeCtrl->Update(detalTime);
}

// In the follow state the size goes to the follow camera, in any other state to the real one. The
// event is posted in both cases, even when the camera concerned is gone.
void GalaxyCameraCtrl::ChangeFollowCameraSize(float size) {
    HOTFIX_HOOK(Method::ChangeFollowCameraSize, void, this, size);
    if (m_BattleCameraState == EBattleCameraState::FollowTarget) {
        if (vcam::VirtualCamera* follow = m_FollowVirtualCamera.get()) CameraExtensions::SetOrthographic(follow, size);
    } else if (engine::Camera* camera = m_BattleCamera.get()) {
        CameraExtensions::SetOrthographic(camera, size);
    }
    GameEventCenter::Instance().Post(GameEventID::FollowCameraSizeChanged, size);
}

float GalaxyCameraCtrl::GetFollowVirtualCameraCurSize() {
    HOTFIX_HOOK(Method::GetFollowVirtualCameraCurSize, float, this);
    const vcam::VirtualCamera* follow = m_FollowVirtualCamera.get();
    // Reads the follow camera whatever the state is, so a size set on the real camera outside the
    // follow state does not show up here. 0 means there is no follow camera.
    return follow != nullptr ? follow->Lens().orthographicSize : 0.0f;
}

void GalaxyCameraCtrl::SetIsCanDragFollowCamera(bool value) {
    HOTFIX_HOOK(Method::SetIsCanDragFollowCamera, void, this, value);
    // A request outside the follow state is dropped, not remembered for the next time.
    if (m_BattleCameraState == EBattleCameraState::FollowTarget) IsCanDragFollowCamera = value;
}

void GalaxyCameraCtrl::BuffChangeDefaultCameraSetting(bool add) {
    HOTFIX_HOOK(Method::BuffChangeDefaultCameraSetting, void, this, add);
    if (!m_MapConfig) return;
    const CSV::CSVCameraAnimConfig::Ptr row = CameraAnimRow(m_MapConfig->iCameraID, "default", "GalaxyCameraCtrl");
    // Removing the buff applies the whole default row again, which also recentres the default
    // view. Adding it changes only the follow camera's size and leaves positions alone.
    if (!add) {
        ChangeDefaultCameraSetting(row);
        return;
    }
    if (!row) return;
    const float size = row->GetCameraSizeMax();
    if (vcam::VirtualCamera* follow = m_FollowVirtualCamera.get()) CameraExtensions::SetOrthographic(follow, size);
    GameEventCenter::Instance().Post(GameEventID::FollowCameraSizeChanged, size);
}

void GalaxyCameraCtrl::CameraAniMove(float x, float y) {
    HOTFIX_HOOK(Method::CameraAniMove, void, this, x, y);
    engine::Camera* camera = m_BattleCamera.get();
    if (camera == nullptr || !m_CameraFreeCtrl) return;
    m_CameraFreeCtrl->CameraAniMove(Vector3(x, y, camera->transform()->position().z));
}

engine::Camera* GalaxyCameraCtrl::GetBattleCamera() const {
    HOTFIX_HOOK(Method::GetBattleCamera, engine::Camera*, const_cast<GalaxyCameraCtrl*>(this));
    return m_BattleCamera.get();
}

// The real camera is set back to orthographic before its reference is dropped, since nothing could
// reach it afterwards. The follow camera is borrowed and may outlive this object, so its target is
// cleared to stop it from holding on to a ship of the old scene.
void GalaxyCameraCtrl::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    if (engine::Camera* camera = m_BattleCamera.get()) camera->SetOrthographic(true);
    if (m_CameraFreeCtrl) m_CameraFreeCtrl->Dispose();
    m_BattleCamera = nullptr;
    m_BattleFieldRender = nullptr;
    m_DefaultVirtualCamera = nullptr;
    if (vcam::VirtualCamera* follow = m_FollowVirtualCamera.get()) follow->SetFollow(nullptr);
    m_FollowVirtualCamera = nullptr;
}

}  // namespace game
