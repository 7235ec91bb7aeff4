#pragma once

// The perspective camera of the faction-choice scene: it stands over the camp position of
// one faction and glides to another's in one second. It keeps no state of its own and
// cannot be sized: the size operations fail as not implemented. The scene manager
// creates and disposes it; the view root and the cameras are borrowed.

#include <cstdint>
#include <memory>

#include "battle/core/IUpdate.h"
#include "battle/view/SceneCameraState.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/vcam/ImpulseListener.h"
#include "platform/vcam/VirtualCamera.h"

namespace game {

class BattleFieldRender;

class GalaxySelectFactionsCameraCtrl final : public IUpdate, public ISceneCameraCtrl {
public:
    static constexpr const char* VIEW_HEIGHT_KEY = "GalaxyCameraViewHeight";

    void Init(BattleFieldRender& render, bool orthographic);
    void SwitchCameraState(EBattleCameraState state);
    // The first three numbers of the faction row's camp position; a missing row or fewer
    // numbers are logged and read as 0.
    engine::Vector3 GetCameraPosition(int32_t factionId);
    // Abandons a running move and glides from where the camera is.
    void ChangeFaction(int32_t factionId);
    void Update(int32_t deltaTime) override;
    // Leaves the scene camera orthographic.
    void Dispose();

    float GetFollowVirtualCameraCurSize() override;
    void ChangeFollowCameraSize(float orthographicSize) override;
    void SetIsCanDragFollowCamera(bool isCanDragFollowCamera) override;

private:
    void StopMove();

    BattleFieldRender* m_BattleFieldRender = nullptr;
    engine::Ref<engine::Camera> m_BattleCamera;
    engine::Ref<vcam::ImpulseListener> m_FreeCameraImpulseLister;
    engine::Ref<vcam::VirtualCamera> m_DefaultVirtualCamera;
    engine::Ref<vcam::VirtualCamera> m_FollowVirtualCamera;
    engine::Ref<vcam::VirtualCamera> m_DragMoveCamera;
    std::shared_ptr<tween::Tween> m_Tween;
};

}  // namespace game
