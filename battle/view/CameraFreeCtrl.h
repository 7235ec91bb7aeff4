#pragma once

// Free dragging of a scene camera: one moving finger drags the scene with it inside the
// map's soft range, a short flick glides on and slows to a stop, the wheel and a pinch
// zoom within the free camera row's limits, and once the fingers are gone a camera left
// outside the soft range is moved back into it. An animated move (CameraAniMove) blocks
// all input while it plays. Used by the battle camera and the galaxy camera.

#include <cstdint>
#include <memory>

#include "config/tables/CSVCameraAnimConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace game {

class CameraFreeCtrl {
public:
    static constexpr float MOVESPEED = 100.0f;

    CameraFreeCtrl() = default;
    CameraFreeCtrl(const CameraFreeCtrl&) = delete;
    CameraFreeCtrl& operator=(const CameraFreeCtrl&) = delete;
    // Stops listening when it was not disposed.
    ~CameraFreeCtrl();

    void Init(engine::Camera* battleCamera, const CSV::CSVMapConfig::Ptr& mapConfig);
    // Milliseconds of the owner's update; the glide steps by the engine's frame time.
    void Update(int32_t detalTime);
    void Dispose();
    // A 1 s move with exponential ease-in-out; it stops any drag and glide.
    void CameraAniMove(engine::Vector3 endPos);
    void StopCameraAni();
    // The glide speed follows the view size: size x MOVESPEED / 65 world units a second.
    void FollowCameraSizeChanged(float cameraSize);
    // The drag step.
    void ConstrainCameraWithinHardBounds();
    // The return into the soft range.
    void ConstrainCameraWithinSoftBounds();
    void ConstrainCameraOrthographicSize();
    // One glide step.
    void Do();

    float moveSpeed() const { return m_moveSpeed; }

    CSV::CSVCameraAnimConfig::Ptr FreeCameraAnimConfig;

private:
    engine::Vector3 ClampToSoftBounds(engine::Vector3 position) const;
    void Unregister();

    engine::Vector2 m_SoftBoundsMin, m_SoftBoundsMax, m_HardBoundsMin, m_HardBoundsMax;
    float m_CameraMotionTime = 0.0f;
    engine::Ref<engine::Camera> m_BattleCamera;
    engine::Vector3 m_Origin, m_Difference, m_TouchPosition, m_PreTouchPosition;
    float m_TempOrthographicSize = 0.0f;
    bool m_Drag = false;
    bool m_ChangePos = false;
    bool m_IsPinchStarted = false;
    void (CameraFreeCtrl::*funcPointer)() = nullptr;
    float m_deltaDis = 0.0f;
    float m_deltaOrigin = 1.0f;
    float m_moveSpeed = 1.0f;
    float m_dragTime = 0.0f;
    std::shared_ptr<tween::Tween> mTween;
    bool m_Registered = false;
};

}  // namespace game
