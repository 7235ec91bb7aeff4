/*
 * Turns touches, the wheel and pinches into changes of two virtual cameras. Update does nothing
 * until Init has bound the three cameras; it settles the drag first and the zoom after it. A drag
 * moves the drag camera by m_Origin and m_Difference, while a zoom writes to the follow camera and
 * posts the new size, which CameraFreeCtrl uses for its glide speed. Zooming needs the animation
 * row, dragging does not.
 */
#include "battle/view/CameraFollowCtrl.h"

#include "battle/view/BattleCameraMethodNumbers.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/CameraRanges.h"
#include "battle/view/TouchUtils.h"
#include "core/events/GameEventCenter.h"
#include "core/util/CameraExtensions.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::CameraFollowCtrl;
using engine::EventSystem;
using engine::Mathf;
using engine::Vector3;

// Asked when a drag would start; a drag already running is not tested again.
bool FollowDragAllowed() {
    const EGalaxySceneType scene = BattleViewServices::GalaxyScenes().SceneType();
    return scene != EGalaxySceneType::Galaxy && scene != EGalaxySceneType::StellarWarfare;
}

}  // namespace

void CameraFollowCtrl::Init(engine::Camera* battleCamera, vcam::VirtualCamera* followVirtualCamera,
                            vcam::VirtualCamera* dragMoveCamera, const CSV::CSVCameraAnimConfig::Ptr& cameraAnimConfig,
                            const CSV::CSVMapConfig::Ptr& mapConfig) {
    HOTFIX_HOOK(Method::Init, void, this, battleCamera, followVirtualCamera, dragMoveCamera, cameraAnimConfig,
                mapConfig);
    m_BattleCamera = battleCamera;
    m_FollowVirtualCamera = followVirtualCamera;
    m_DragMoveVirtualCamera = dragMoveCamera;
    m_FollowCameraAnimConfig = cameraAnimConfig;
    // Without a map row the bounds keep the values they had, though the cameras and the animation
    // row are replaced.
    if (mapConfig) {
        const MapRange hard = ReadCameraRange(*mapConfig, mapConfig->sHardCapRange, "HardCapRange", "CameraFollowCtrl");
        m_HardBoundsMin = hard.min;
        m_HardBoundsMax = hard.max;
    }
}

void CameraFollowCtrl::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    engine::Camera* camera = m_BattleCamera.get();
    vcam::VirtualCamera* follow = m_FollowVirtualCamera.get();
    vcam::VirtualCamera* drag = m_DragMoveVirtualCamera.get();
    if (camera == nullptr || follow == nullptr || drag == nullptr) return;
    if (EventSystem::touchCount() == 1) {
        const EventSystem::Touch touch = EventSystem::GetTouch(0);
        m_TouchPosition = Vector3(touch.position.x, touch.position.y, 0.0f);
        // Leaving here skips the zoom too and keeps m_Drag, so a drag pauses while the finger is
        // over the interface and then goes on from the same m_Origin.
        if (TouchUtils::PointOverGui(touch.position)) return;
        m_Difference = camera->ScreenToWorldPoint(m_TouchPosition) - camera->transform()->position();
        if (m_Difference.magnitude() <= 0.5f) m_Difference = Vector3::zero();
        if (!m_Drag && FollowDragAllowed()) {
            m_Drag = true;
            // Pose and lens are copied before the drag camera is switched on, so the view does not
            // jump when it takes over.
            drag->transform()->SetPositionAndRotation(follow->transform()->position(), follow->transform()->rotation());
            drag->SetLens(follow->Lens());
            drag->gameObject()->SetActive(true);
            m_Origin = camera->ScreenToWorldPoint(m_TouchPosition);
        }
        if (m_Drag) ConstrainCameraWithinHardBounds();
    } else {
        // Two fingers end up here as well, so a pinch ends the drag.
        if (drag->gameObject()->activeSelf()) drag->gameObject()->SetActive(false);
        m_Drag = false;
    }
    if (!m_FollowCameraAnimConfig) return;
    const float axis = engine::Input::GetAxis("Mouse ScrollWheel");
    if (axis != 0.0f && !BattleViewServices::CameraScreens().AnyPopupExist()) {
        // A positive axis lowers the size, which zooms in: with a scroll speed of 20, an axis of
        // 0.1 takes size 50 to 48.
        m_TempOrthographicSize = follow->Lens().orthographicSize - axis * m_FollowCameraAnimConfig->fScrollSpeed;
        ConstrainCameraOrthographicSize();
    }
    if (const std::optional<float> pinch = TouchUtils::PinchDistanceChange(m_IsPinchStarted)) {
        m_TempOrthographicSize =
            follow->Lens().orthographicSize + *pinch * m_FollowCameraAnimConfig->fTouchScalingFactor;
        ConstrainCameraOrthographicSize();
    }
}

void CameraFollowCtrl::ConstrainCameraWithinHardBounds() {
    HOTFIX_HOOK(Method::ConstrainCameraWithinHardBounds, void, this);
    vcam::VirtualCamera* drag = m_DragMoveVirtualCamera.get();
    if (drag == nullptr) return;
    // m_Difference is the finger's offset from the camera, so this puts m_Origin back under the
    // finger. With the camera at x 10 and the first touch at 14, 14 - 4 leaves it at 10; when the
    // finger reaches 16 the offset is 6 and the camera goes to 8. The clamp limits the camera's
    // centre, not the edges of the view.
    drag->transform()->SetPosition(Vector3(
        Mathf::Clamp(m_Origin.x - m_Difference.x, m_HardBoundsMin.x, m_HardBoundsMax.x),
        Mathf::Clamp(m_Origin.y - m_Difference.y, m_HardBoundsMin.y, m_HardBoundsMax.y), m_Origin.z - m_Difference.z));
}

void CameraFollowCtrl::ConstrainCameraOrthographicSize() {
    HOTFIX_HOOK(Method::ConstrainCameraOrthographicSize, void, this);
    if (!m_FollowCameraAnimConfig || !m_FollowVirtualCamera) return;
    const float size = Mathf::Clamp(m_TempOrthographicSize, m_FollowCameraAnimConfig->fSizeMin,
                                    m_FollowCameraAnimConfig->GetCameraSizeMax());
    CameraExtensions::SetOrthographic(m_FollowVirtualCamera.get(), size);
    GameEventCenter::Instance().Post(GameEventID::FollowCameraSizeChanged, size);
    BattleViewServices::GalaxyScenes().LockRoomCamera(false, 0.0f);
}

}  // namespace game
