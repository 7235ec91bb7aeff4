/*
 * Gives the hooked methods of the galaxy world fixed numbers, one enum per class, by which a patch
 * names the method it applies to. Only the first enumerator of a class is written out and the rest
 * count on by one. Inserting, removing or reordering an entry therefore renumbers those after it,
 * and existing patches would meet other methods; new entries belong at the end.
 */
#pragma once

// The patch-hook numbers of the galaxy world (blocks 1000000-1000999, 1001000-1001999 and
// 1002000-1002999, 100 per class).

#include <cstdint>

namespace game::methods {

// The enum shares its name with the class it numbers, which the nested namespace keeps apart. Init
// is 1000001 and Dispose, twelve places later, 1000013.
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

// PlayMapBgm can occur in three enums because the number, not the name, tells the hooks apart.
enum class GalaxySceneCtrl : std::int32_t { PlayMapBgm = 1001001 };
enum class StellarSceneCtrl : std::int32_t { PlayMapBgm = 1001101 };
enum class UniverseSceneCtrl : std::int32_t { PlayMapBgm = 1001201, Dispose };
// One letter away from GalaxySceneCtrl above, but a block of its own: 1001301 and 1001302.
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

enum class GalaxyRoom : std::int32_t {
    Init = 1002001,
    InitRoomData,
    SetConf,
    Enter,
    Exit,
    Pause,
    Resume,
    Update,
    Refresh,
    OnViewOpen,
    RefreshRoomInfo,
    RefreshEnterReply,
    ResetMyFinghtInfo,
    OwnShip,
    Doors,
    InitGalaxyCamera,
    InitUniversal,
    InitUniversalCamera,
    UniversalLocate,
    LockCamera,
    CheckSafeDistanceForGensPort,
    InstallFleetMakers,
    OwnFleetExtraSkillBuffValue,
};
// The longest list here: it runs to loadAllUnlockedSkill at 1002147, still short of
// GalaxyExitProcedure at 1002201.
enum class GalaxyManager : std::int32_t {
    Update = 1002101,
    Clear,
    StartEnterGalaxy,
    Ready,
    ResGetAllInfo,
    ReqEnterRoomFromMain,
    ReqEnterRoom,
    SetGalalxyRoom,
    ResEnterRoom,
    InitGalaxyRoom,
    ResGetAllDoors,
    switch2Galaxy,
    OnEnterGalaxyScene,
    SendC2SAddToScreen,
    RefreshRoomInfo,
    RefreshRoomLineInfo,
    PlayPortalThenEnter,
    TransportToGalaxy,
    GalaxyOneKeyTrailer,
    EnterStellarScene,
    StellarSceneToGalaxy,
    ReqExitRoom2Main,
    ResExitRoom,
    ReqExitRoom2Universal,
    switch2Universal,
    OnEnterUniverseScene,
    ReqEnterRoomFromUniversal,
    Pause,
    Resume,
    BattleResultToGalaxy,
    BattleResultToStellarScene,
    OnChallangeGalaxyEnemy,
    SetChallengeTime,
    GetChallangeTime,
    CheckWidescreenDevice,
    CheckDeviceLandscape,
    SceneMapCameraSize,
    RoomCameraSize,
    UniverseCameraSize,
    PlayerId,
    ResetRoomFighterInfo,
    RecreateRoomMine,
    RemoveRoomMine,
    GetMaxGalaxyBagLoad,
    ExitRoom,
    LockRoomCamera,
    loadAllUnlockedSkill,
};
enum class GalaxyExitProcedure : std::int32_t {
    Init = 1002201,
    MainToGalaxyProcedure,
    GalaxyToMainProcedure,
    Update,
    RequestExitRoom,
    SetGalaxyRoom,
    OnDisconnectBattleServer,
    Clear,
    StartBackBattle,
};
enum class GalaxyServers : std::int32_t { InstallLogicProxy = 1002301, Logic, Battle };

// The makers return an owning pointer and carry no hook.
enum class RoomFleets : std::int32_t {
    Init = 1002401,
    EnterRoom,
    Refresh,
    ClearSkillBuff,
    Fighter,
    Update,
    Clear,
    Pause,
    Resume,
};

enum class RoomOwnShip : std::int32_t { Pos = 1002501, transform, SetSoftBound };

enum class RoomNpcs : std::int32_t { Init = 1002601, Update, Clear, Pause, Resume };

}  // namespace game::methods
