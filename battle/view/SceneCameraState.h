#pragma once

// The states of the scene cameras and the size interface the camera-size controls use,
// shared by the battle camera and the galaxy cameras.

#include <cstdint>

namespace game {

enum class EBattleCameraState : int32_t { None = 0, Default = 1, FollowTarget = 2, Free = 3 };

class ISceneCameraCtrl {
public:
    virtual ~ISceneCameraCtrl() = default;
    // The follow camera's orthographic size.
    virtual float GetFollowVirtualCameraCurSize() = 0;
    virtual void ChangeFollowCameraSize(float orthographicSize) = 0;
    virtual void SetIsCanDragFollowCamera(bool isCanDragFollowCamera) = 0;
};

}  // namespace game
