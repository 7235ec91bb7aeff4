/*
 * Gives the camera classes' patch hooks their numbers, as scoped enums with one base value each.
 * Only the first enumerator of an enum is written out and the rest count up from it, so a method's
 * number follows from its position. Inserting, removing or reordering a name shifts those after
 * it, and a patch keyed to an old number would then meet a different method.
 */
#pragma once

// The patch-hook numbers of the battle camera and its drag, zoom and shake companions
// (block 940000-949999, 100 per class).

#include <cstdint>

namespace game::methods {

// Counting from 940001 puts Update at 940002 and the last entry, AirshipInfoSortFun2, at 940023.
enum class BattleCameraCtrl : std::int32_t {
    Init = 940001,
    Update,
    Dispose,
    SetFollowShipSrl,
    FollowNextShip,
    FollowMultiPlayerNextShip,
    TriggerCameraImpulseById,
    PlayCameraAnimById,
    GetBattleCamera,
    GetFollowVirtualCameraCurSize,
    ChangeFollowCameraSize,
    SetIsCanDragFollowCamera,
    AirShipDead,
    OnBattleDurTimeChanged,
    Register,
    Unregister,
    SwitchCameraState,
    ChangeDefaultCameraSetting,
    ChangeFollowCameraSetting,
    ChangeFollowCameraSettingByAirship,
    CompleteTween,
    AirshipInfoSortFun,
    AirshipInfoSortFun2,
};
enum class CameraFollowCtrl : std::int32_t {
    Init = 940101,
    Update,
    ConstrainCameraWithinHardBounds,
    ConstrainCameraOrthographicSize,
};
// Shares names with CameraFollowCtrl but not numbers: ConstrainCameraWithinHardBounds is 940207
// here and 940103 there.
enum class CameraFreeCtrl : std::int32_t {
    Init = 940201,
    Update,
    Dispose,
    CameraAniMove,
    StopCameraAni,
    FollowCameraSizeChanged,
    ConstrainCameraWithinHardBounds,
    ConstrainCameraWithinSoftBounds,
    ConstrainCameraOrthographicSize,
    Do,
};
enum class CameraImpulseEvent : std::int32_t { Init = 940301, Update, CameraImpulse, Clear };
enum class TouchUtils : std::int32_t { PointOverGui = 940401, RaycastGui, RaycastGuiMask };

enum class CameraRanges : std::int32_t {
    ReadCameraRange = 940501,
};

enum class SceneVirtualCameras : std::int32_t {
    Find = 940601,
    Show,
};

enum class MapCameraRows : std::int32_t {
    Read = 940701,
};

enum class SceneCameraRig : std::int32_t {
    CameraAnimRow = 940801,
    MakeCameraControllers,
    SetVirtualCameraActive,
    PlayerActsOnFreeCamera,
};

}  // namespace game::methods
