#pragma once

// The scene camera of the universe map, the galaxy scene and the stellar-warfare scene:
// the galaxy counterpart of the battle camera, on the same three virtual cameras of the
// shared scene root and the same drag and follow controllers. It starts Free; on the
// universe map pointer input turns it back to Free whenever another state was set (late
// in the frame), elsewhere only explicit switches change it. The scene manager creates,
// drives (Update, then LateUpdate, each frame with the frame time in milliseconds) and
// disposes it; the view root and the cameras are borrowed.

#include <cstdint>
#include <memory>

#include "battle/core/IUpdate.h"
#include "battle/view/CameraFollowCtrl.h"
#include "battle/view/CameraFreeCtrl.h"
#include "battle/view/SceneCameraState.h"
#include "config/tables/CSVCameraAnimConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Ref.h"
#include "platform/vcam/ImpulseListener.h"
#include "platform/vcam/VirtualCamera.h"

namespace game {

class BattleFieldRender;

class GalaxyCameraCtrl final : public IUpdate, public ISceneCameraCtrl {
public:
    // A render without a scene controller is logged and the camera stays idle. The
    // universe scene passes false, the galaxy and stellar-warfare scenes true.
    void Init(BattleFieldRender& render, bool orthographic);
    void SwitchCameraState(EBattleCameraState state);
    // The follow drag and pinch, while the joystick is not held.
    void Update(int32_t detalTime) override;
    // Free dragging, on the universe map only.
    void LateUpdate(int32_t detalTime);
    void ChangeDefaultCameraSetting(const CSV::CSVCameraAnimConfig::Ptr& row);
    void ChangeFollowCameraSetting(const CSV::CSVCameraAnimConfig::Ptr& row);
    // The own fleet's view buff: added, the follow view takes the largest size; removed,
    // the default row comes back.
    void BuffChangeDefaultCameraSetting(bool add);
    float GetFollowVirtualCameraCurSize() override;
    void ChangeFollowCameraSize(float size) override;
    void SetIsCanDragFollowCamera(bool value) override;
    // Glides to (x, y) at the camera's depth.
    void CameraAniMove(float x, float y);
    // Null after Dispose.
    engine::Camera* GetBattleCamera() const;
    // Leaves the scene camera orthographic.
    void Dispose();

    EBattleCameraState BattleCameraState() const { return m_BattleCameraState; }
    bool IsCanDragFollowCamera = false;
    int32_t SwitchStateFrameCount = 0;

private:
    CSV::CSVMapConfig::Ptr m_MapConfig;
    engine::Ref<engine::Camera> m_BattleCamera;
    BattleFieldRender* m_BattleFieldRender = nullptr;
    engine::Ref<vcam::VirtualCamera> m_DefaultVirtualCamera;
    engine::Ref<vcam::VirtualCamera> m_FollowVirtualCamera;
    engine::Ref<vcam::VirtualCamera> m_DragMoveCamera;
    std::unique_ptr<CameraFreeCtrl> m_CameraFreeCtrl;
    std::unique_ptr<CameraFollowCtrl> m_CameraFollowCtrl;
    EBattleCameraState m_BattleCameraState = EBattleCameraState::None;
    engine::Ref<vcam::ImpulseListener> m_FreeCameraImpulseLister;
};

}  // namespace game
