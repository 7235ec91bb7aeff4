/*
 * Moves the camera in steps driven by Update: the first moving touch records its position, later
 * ones shift the camera, and a quick end of the drag points funcPointer at Do, which glides until
 * m_deltaDis runs out. m_Difference carries the screen movement to both the drag step and the
 * glide, and m_ChangePos notes that the soft range is to be checked once no finger is down. A
 * playing mTween stops Update before any of this. Init has to supply the camera first; Dispose or
 * the destructor takes back the event registration.
 */
#include "battle/view/CameraFreeCtrl.h"

#include <algorithm>

#include "battle/view/BattleCameraMethodNumbers.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/CameraRanges.h"
#include "battle/view/TouchUtils.h"
#include "core/events/GameEventCenter.h"
#include "core/util/CameraExtensions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tween/Tweeners.h"

namespace game {
namespace {

using Method = methods::CameraFreeCtrl;
using engine::EventSystem;
using engine::Mathf;
using engine::Vector3;

// In milliseconds, as m_dragTime is; a drag that took this long or longer ends without a glide.
constexpr float GLIDE_DRAG_TIME = 180.0f;
// In screen units, like the touch positions. At a slowdown of 15 a second it limits a glide to 30
// / 15 = 2 seconds.
constexpr float GLIDE_MAX_DISTANCE = 30.0f;
constexpr float GLIDE_SLOWDOWN = 15.0f;

}  // namespace

CameraFreeCtrl::~CameraFreeCtrl() { Unregister(); }

void CameraFreeCtrl::Init(engine::Camera* battleCamera, const CSV::CSVMapConfig::Ptr& mapConfig) {
    HOTFIX_HOOK(Method::Init, void, this, battleCamera, mapConfig);
    m_BattleCamera = battleCamera;
    if (mapConfig) {
        const MapRange soft = ReadCameraRange(*mapConfig, mapConfig->sFieldRange, "FieldRange", "CameraFreeCtrl");
        const MapRange hard = ReadCameraRange(*mapConfig, mapConfig->sHardCapRange, "HardCapRange", "CameraFreeCtrl");
        m_SoftBoundsMin = soft.min;
        m_SoftBoundsMax = soft.max;
        m_HardBoundsMin = hard.min;
        m_HardBoundsMax = hard.max;
        m_CameraMotionTime = static_cast<float>(mapConfig->iCameraMotionTime);
        FreeCameraAnimConfig = CSV::CSVCameraAnimConfig::Get(mapConfig->iCameraFreeId);
        if (!FreeCameraAnimConfig) {
            engine::Debug::LogErrorFormat("CameraFreeCtrl: map {0} names free camera row {1}, which is missing",
                                          mapConfig->iMapID, mapConfig->iCameraFreeId);
        }
    } else {
        engine::Debug::LogError("CameraFreeCtrl: no map row; the camera stays at (0, 0) and does not zoom");
    }
    const float size = battleCamera != nullptr ? battleCamera->orthographicSize() : 0.0f;
    // Size 65 gives 100 units a second and size 32.5 gives 50; without a camera the speed is 0
    // until a size event arrives.
    m_moveSpeed = size * MOVESPEED / 65.0f;
    // The flag lets Init run again with another camera or map without registering the handler
    // twice.
    if (!m_Registered) {
        GameEventCenter::Instance().RegisterEvent(GameEventID::FollowCameraSizeChanged,
                                                  ENGINE_DELEGATE(this, &CameraFreeCtrl::FollowCameraSizeChanged));
        m_Registered = true;
    }
}

void CameraFreeCtrl::FollowCameraSizeChanged(float cameraSize) {
    HOTFIX_HOOK(Method::FollowCameraSizeChanged, void, this, cameraSize);
    m_moveSpeed = cameraSize * MOVESPEED / 65.0f;
}

void CameraFreeCtrl::Update(int32_t detalTime) {
    HOTFIX_HOOK(Method::Update, void, this, detalTime);
    if (mTween && mTween->IsPlaying()) return;
    engine::Camera* camera = m_BattleCamera.get();
    if (camera == nullptr) return;
    // Counted before the touch is looked at, so the frame that starts a drag adds nothing and the
    // one that ends it counts. At 33 ms a frame, a drag ending five frames after its start has 165
    // and glides; after six it has 198 and does not.
    if (m_Drag) m_dragTime += static_cast<float>(detalTime);
    const EventSystem::Touch touch = EventSystem::touchCount() == 1 ? EventSystem::GetTouch(0) : EventSystem::Touch{};
    // A resting finger has another phase, so it ends the drag just as lifting it or adding a
    // second one does.
    if (EventSystem::touchCount() == 1 && touch.phase == EventSystem::TouchPhase::Moved) {
        m_TouchPosition = Vector3(touch.position.x, touch.position.y, 0.0f);
        if (TouchUtils::PointOverGui(touch.position)) return;
        if (m_Drag) {
            m_Difference = m_PreTouchPosition - m_TouchPosition;
            if (m_Difference.magnitude() <= 1.0f) m_Difference = Vector3::zero();
            ConstrainCameraWithinHardBounds();
        }
        // The first moving frame stores this without a drag step, so the next one measures from
        // here and not from where the previous drag ended.
        m_PreTouchPosition = m_TouchPosition;
        if (m_Origin.sqrMagnitude() < 1e-10f) m_Origin = m_TouchPosition;
        m_Drag = true;
    } else {
        if (m_Drag && m_dragTime < GLIDE_DRAG_TIME) {
            const engine::Vector2 pointer = EventSystem::pointerPosition();
            m_Difference = m_Origin - Vector3(pointer.x, pointer.y, 0.0f);
            // m_deltaOrigin keeps the starting length for the speed ratio in Do. A length of 0 is
            // harmless, because Do ends the glide before it divides.
            m_deltaDis = m_deltaOrigin = std::min(m_Difference.magnitude(), GLIDE_MAX_DISTANCE);
            funcPointer = &CameraFreeCtrl::Do;
        }
        m_Origin = Vector3::zero();
        m_dragTime = 0.0f;
        m_Drag = false;
    }
    if (funcPointer != nullptr) (this->*funcPointer)();
    const float axis = engine::Input::GetAxis("Mouse ScrollWheel");
    if (axis != 0.0f && FreeCameraAnimConfig &&
        !BattleViewServices::CameraScreens().GalaxyBuildingResourcePopupExist()) {
        m_TempOrthographicSize = camera->orthographicSize() - axis * FreeCameraAnimConfig->fScrollSpeed;
        ConstrainCameraOrthographicSize();
    }
    if (const std::optional<float> pinch = TouchUtils::PinchDistanceChange(m_IsPinchStarted);
        pinch && FreeCameraAnimConfig) {
        m_TempOrthographicSize = camera->orthographicSize() + *pinch * FreeCameraAnimConfig->fTouchScalingFactor;
        ConstrainCameraOrthographicSize();
    }
    // Waits until no finger is down, so the returning tween does not pull against a drag.
    if (m_ChangePos && EventSystem::touchCount() == 0) ConstrainCameraWithinSoftBounds();
}

// Limits the camera's centre, so the view can still show what lies beyond the range; z passes
// through unchanged.
Vector3 CameraFreeCtrl::ClampToSoftBounds(Vector3 position) const {
    return Vector3(Mathf::Clamp(position.x, m_SoftBoundsMin.x, m_SoftBoundsMax.x),
                   Mathf::Clamp(position.y, m_SoftBoundsMin.y, m_SoftBoundsMax.y), position.z);
}

void CameraFreeCtrl::ConstrainCameraWithinHardBounds() {
    HOTFIX_HOOK(Method::ConstrainCameraWithinHardBounds, void, this);
    engine::Camera* camera = m_BattleCamera.get();
    if (camera == nullptr) return;
    m_ChangePos = true;
    // Converts screen movement to world units: at size 50 and a screen height of 1000, 100 pixels
    // move the camera 5 units. The touch vectors have z 0, so the camera's depth stays.
    const float scale = camera->orthographicSize() / static_cast<float>(engine::Screen::height());
    const Vector3 position = camera->transform()->position();
    camera->transform()->SetPosition(
        ClampToSoftBounds(Vector3(position.x + m_Difference.x * scale, position.y + m_Difference.y * scale,
                                  position.z + m_Difference.z * scale)));
}

void CameraFreeCtrl::Do() {
    HOTFIX_HOOK(Method::Do, void, this);
    const float frameTime = engine::Time::deltaTime();
    m_deltaDis -= GLIDE_SLOWDOWN * frameTime;
    if (m_deltaDis <= 0.0f) {
        funcPointer = nullptr;
        return;
    }
    engine::Camera* camera = m_BattleCamera.get();
    if (camera == nullptr) return;
    m_ChangePos = true;
    const Vector3 dir = m_Difference.normalized();
    // The speed falls in proportion to what is left of m_deltaDis. Starting from 30, a frame of
    // 0.02 s leaves 29.7, so at 100 units a second the step is 100 x 0.02 x 0.99 = 1.98 units.
    const Vector3 position =
        camera->transform()->position() + moveSpeed() * dir * frameTime * (m_deltaDis / m_deltaOrigin);
    camera->transform()->SetPosition(ClampToSoftBounds(position));
}

void CameraFreeCtrl::ConstrainCameraWithinSoftBounds() {
    HOTFIX_HOOK(Method::ConstrainCameraWithinSoftBounds, void, this);
    m_ChangePos = false;
    engine::Camera* camera = m_BattleCamera.get();
    if (camera == nullptr) return;
    const Vector3 position = camera->transform()->position();
    const Vector3 target = ClampToSoftBounds(position);
    if ((target - position).sqrMagnitude() < 1e-10f) return;
    // The map column is in milliseconds and the tween takes seconds. This tween is not kept in
    // mTween, so it does not block Update as the one of CameraAniMove does.
    tween::DOMove(*camera->transform(), target, m_CameraMotionTime / 1000.0f);
}

void CameraFreeCtrl::ConstrainCameraOrthographicSize() {
    HOTFIX_HOOK(Method::ConstrainCameraOrthographicSize, void, this);
    if (!FreeCameraAnimConfig || !m_BattleCamera) return;
    const float size =
        Mathf::Clamp(m_TempOrthographicSize, FreeCameraAnimConfig->fSizeMin, FreeCameraAnimConfig->GetCameraSizeMax());
    CameraExtensions::SetOrthographic(m_BattleCamera.get(), size);
    // The event also reaches this object's own FollowCameraSizeChanged, which is how the glide
    // speed follows a zoom.
    GameEventCenter::Instance().Post(GameEventID::FollowCameraSizeChanged, size);
    BattleViewServices::GalaxyScenes().LockRoomCamera(false, 0.0f);
}

void CameraFreeCtrl::CameraAniMove(Vector3 endPos) {
    HOTFIX_HOOK(Method::CameraAniMove, void, this, endPos);
    m_Drag = false;
    // Do is not reached while the tween plays; with nothing left here, its next call clears
    // funcPointer instead of gliding on from the new place.
    m_deltaDis = 0.0f;
    StopCameraAni();
    engine::Camera* camera = m_BattleCamera.get();
    if (camera == nullptr) return;
    auto move = tween::DOMove(*camera->transform(), endPos, 1.0f);
    move->SetEase(tween::Ease::InOutExpo);
    mTween = move;
}

void CameraFreeCtrl::StopCameraAni() {
    HOTFIX_HOOK(Method::StopCameraAni, void, this);
    if (mTween) mTween->Kill();
    mTween.reset();
}

void CameraFreeCtrl::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    m_Drag = false;
    m_BattleCamera = nullptr;
    StopCameraAni();
    Unregister();
}

// Does nothing when not registered, so the destructor can follow Dispose.
void CameraFreeCtrl::Unregister() {
    if (!m_Registered) return;
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::FollowCameraSizeChanged,
                                                ENGINE_DELEGATE(this, &CameraFreeCtrl::FollowCameraSizeChanged));
    m_Registered = false;
}

}  // namespace game
