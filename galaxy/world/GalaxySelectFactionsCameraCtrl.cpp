/*
 * Places the faction-choice camera from table rows and moves it with a tween. Init borrows the
 * real camera and the scene's virtual cameras, and the other methods work through those
 * references, so it must run first. At most one move is kept in m_Tween; ChangeFaction and Dispose
 * both stop it before doing anything else. A scene without a camera leaves the controller idle
 * rather than failing.
 */
#include "galaxy/world/GalaxySelectFactionsCameraCtrl.h"

#include "battle/view/BattleFieldRender.h"
#include "battle/view/SceneVirtualCameras.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVGalaxyFactionsConfig.h"
#include "core/util/Exceptions.h"
#include "galaxy/world/GalaxyWorldMethodNumbers.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tween/Tweeners.h"

namespace game {
namespace {

using Method = methods::GalaxySelectFactionsCameraCtrl;

// Marked noreturn so that a caller with a return type, such as the float getter below, can end on
// this call without a return statement.
[[noreturn]] void NotSupported(const char* operation) {
    throw NotImplementedException(std::string("GalaxySelectFactionsCameraCtrl.") + operation);
}

}  // namespace

void GalaxySelectFactionsCameraCtrl::Init(BattleFieldRender& render, bool orthographic) {
    HOTFIX_HOOK(Method::Init, void, this, &render, orthographic);
    m_BattleFieldRender = &render;
    SceneCtrlBase* sceneCtrl = render.GetSceneCtrl();
    m_BattleCamera = sceneCtrl != nullptr ? sceneCtrl->GetBattleCamera() : nullptr;
    engine::Camera* camera = m_BattleCamera.get();
    if (camera == nullptr) {
        engine::Debug::LogError("GalaxySelectFactionsCameraCtrl: the scene has no camera; the camera stays idle");
        // The references stay empty, so a later ChangeFaction finds no camera and returns.
        return;
    }
    camera->SetOrthographic(orthographic);
    m_FreeCameraImpulseLister = camera->GetComponent<vcam::ImpulseListener>();
    const SceneVirtualCameras cameras =
        SceneVirtualCameras::Find(SceneCtrlBase::GetSceneGo(), "GalaxySelectFactionsCameraCtrl");
    m_DefaultVirtualCamera = cameras.defaultCamera;
    m_FollowVirtualCamera = cameras.followCamera;
    m_DragMoveCamera = cameras.dragCamera;
    for (vcam::VirtualCamera* each :
         {m_DefaultVirtualCamera.get(), m_FollowVirtualCamera.get(), m_DragMoveCamera.get()}) {
        // Gives the virtual cameras the same projection as the real one; those the scene lacks are
        // skipped.
        if (each != nullptr) each->Lens().orthographic = orthographic;
    }
    camera->SetNearClipPlane(0.001f);
    // The view opens over faction 1, whichever faction is chosen later.
    camera->transform()->SetPosition(GetCameraPosition(1));
    // Needs the virtual cameras and the impulse listener fetched above, because it hands them on.
    SwitchCameraState(EBattleCameraState::Free);
    // The configured number is used as a field of view, which shapes the picture only in
    // perspective projection.
    camera->SetFieldOfView(CSV::CSVGlobalParam::GetNumberByKey(VIEW_HEIGHT_KEY));
}

engine::Vector3 GalaxySelectFactionsCameraCtrl::GetCameraPosition(int32_t factionId) {
    HOTFIX_HOOK(Method::GetCameraPosition, engine::Vector3, this, factionId);
    const CSV::CSVGalaxyFactionsConfig::Ptr row = CSV::CSVGalaxyFactionsConfig::Get(factionId);
    // Points into the row, which the local row pointer keeps alive until the return. Null stands
    // for a missing row or a row without a position.
    const std::vector<float>* numbers = row && row->fListCampPosition ? &*row->fListCampPosition : nullptr;
    if (numbers == nullptr || numbers->size() < 3) {
        engine::Debug::LogErrorFormat(
            "GalaxySelectFactionsCameraCtrl: faction {0} has no camp position of three numbers", factionId);
    }
    // Reads each number on its own, so a short list keeps what it has: 12.5 and 30 give (12.5, 30,
    // 0), and no row gives the origin.
    auto at = [numbers](std::size_t index) {
        return numbers != nullptr && index < numbers->size() ? (*numbers)[index] : 0.0f;
    };
    return {at(0), at(1), at(2)};
}

void GalaxySelectFactionsCameraCtrl::ChangeFaction(int32_t factionId) {
    HOTFIX_HOOK(Method::ChangeFaction, void, this, factionId);
    // Comes first so that two tweens never pull the same transform, and so that the old move ends
    // even when the camera is gone.
    StopMove();
    engine::Camera* camera = m_BattleCamera.get();
    if (camera == nullptr) return;
    auto move = tween::DOMove(*camera->transform(), GetCameraPosition(factionId), 1.0f);
    // Starts and ends slowly, with most of the distance covered around the middle of the second.
    move->SetEase(tween::Ease::InOutExpo);
    m_Tween = move;
}

void GalaxySelectFactionsCameraCtrl::SwitchCameraState(EBattleCameraState state) {
    HOTFIX_HOOK(Method::SwitchCameraState, void, this, state);
    // The drag camera is switched off before the state's cameras are shown, whatever was active
    // before.
    SetVirtualCameraActive(m_DragMoveCamera.get(), false);
    // Filled by position, so the order default, follow, drag must match the struct's members.
    const SceneVirtualCameras cameras{m_DefaultVirtualCamera, m_FollowVirtualCamera, m_DragMoveCamera};
    cameras.Show(state, m_FreeCameraImpulseLister.get());
}

// Nothing to do per frame: the tween moves the camera.
void GalaxySelectFactionsCameraCtrl::Update(int32_t deltaTime) { HOTFIX_HOOK(Method::Update, void, this, deltaTime); }

// Also drops the reference, so a second call, or one without a move, does nothing.
void GalaxySelectFactionsCameraCtrl::StopMove() {
    if (m_Tween) m_Tween->Kill();
    m_Tween.reset();
}

void GalaxySelectFactionsCameraCtrl::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    // The tween works on the camera's transform, so it must end before the camera is let go.
    StopMove();
    // The scene manager disposes the view root before this controller, so the camera may be gone
    // already and is checked first.
    if (engine::Camera* camera = m_BattleCamera.get()) camera->SetOrthographic(true);
    m_BattleFieldRender = nullptr;
    m_BattleCamera = nullptr;
    m_FreeCameraImpulseLister = nullptr;
    m_DefaultVirtualCamera = nullptr;
    // The follow target is cleared while the reference is still held; after the next line the
    // camera could not be reached.
    if (vcam::VirtualCamera* follow = m_FollowVirtualCamera.get()) follow->SetFollow(nullptr);
    m_FollowVirtualCamera = nullptr;
    m_DragMoveCamera = nullptr;
}

// This and the two operations below are required by the camera interface; calling one throws
// NotImplementedException with the operation's name.
float GalaxySelectFactionsCameraCtrl::GetFollowVirtualCameraCurSize() {
    HOTFIX_HOOK(Method::GetFollowVirtualCameraCurSize, float, this);
    NotSupported("GetFollowVirtualCameraCurSize");
}

void GalaxySelectFactionsCameraCtrl::ChangeFollowCameraSize(float orthographicSize) {
    HOTFIX_HOOK(Method::ChangeFollowCameraSize, void, this, orthographicSize);
    NotSupported("ChangeFollowCameraSize");
}

void GalaxySelectFactionsCameraCtrl::SetIsCanDragFollowCamera(bool isCanDragFollowCamera) {
    HOTFIX_HOOK(Method::SetIsCanDragFollowCamera, void, this, isCanDragFollowCamera);
    NotSupported("SetIsCanDragFollowCamera");
}

}  // namespace game
