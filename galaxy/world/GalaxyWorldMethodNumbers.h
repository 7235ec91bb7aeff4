#pragma once

// The patch-hook numbers of the galaxy world (blocks 1000000-1000999 and 1001000-1003999,
// 100 per class).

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

enum class GalaxySceneCtrl : std::int32_t { PlayMapBgm = 1001001 };
enum class StellarSceneCtrl : std::int32_t { PlayMapBgm = 1001101 };
enum class UniverseSceneCtrl : std::int32_t { PlayMapBgm = 1001201, Dispose };
enum class GalaxySceneCtrls : std::int32_t { InstallGalaxyBgm = 1001301, InstallGalaxySceneCtrls };
enum class GalaxySceneManager : std::int32_t {
    InstallMode = 1001401,
    InstallScreens,
    SwitchUniverseScene,
    SwitchGalaxyScene,
    SwitchStellarScene,
    EnterMapScene,
    ChangeFaction,
    DisposeBattle,
    Clear,
    LockRoomCamera,
    Update,
    LateUpdate,
};
enum class GalaxyDoors : std::int32_t { Parse = 1001501, GetDoors, GetDoor };
enum class GalaxyRoomData : std::int32_t { Init = 1001601, Parse, ResetMyFinghtInfo, UpdateShipEnergy };

}  // namespace game::methods
