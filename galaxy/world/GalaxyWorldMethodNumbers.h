#pragma once

// The patch-hook numbers of the galaxy world (block 1000000-1000999, 100 per class).

#include <cstdint>

namespace game::methods {

enum class GalaxyCameraCtrl : std::int32_t {
    Init = 1000001,
    SwitchCameraState,
    Update,
    LateUpdate,
    ChangeDefaultCameraSetting,
    ChangeFollowCameraSetting,
    BuffChangeDefaultCameraSetting,
    ChangeFollowCameraSize,
    GetFollowVirtualCameraCurSize,
    SetIsCanDragFollowCamera,
    CameraAniMove,
    GetBattleCamera,
    Dispose,
};
enum class GalaxySelectFactionsCameraCtrl : std::int32_t {
    Init = 1000101,
    SwitchCameraState,
    GetCameraPosition,
    ChangeFaction,
    Update,
    Dispose,
    GetFollowVirtualCameraCurSize,
    ChangeFollowCameraSize,
    SetIsCanDragFollowCamera,
};

}  // namespace game::methods
