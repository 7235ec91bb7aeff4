/*
 * Fixes the integers by which hotfix hooks tell apart the calls of three galaxy-screen classes,
 * one enum per class, each on its own block of a hundred.
 */
#pragma once

// Method numbers of the client's galaxy-screen seams (docs/hotfix.md): 1449100-1449399 of
// the galaxy screens' block 1440000-1449999, 100 per class, appended, never reused.

#include <cstdint>

namespace game::methods {

// Only the first value is written and the rest count up: RoomIsPaused is 1449102 and HasFollowers
// 1449123. An entry put in the middle would renumber those after it.
enum class ClientGalaxyHudWorld : std::int32_t {
    RoomIsOn = 1449101,
    RoomIsPaused,
    RoomConf,
    OwnShip,
    RoomObjects,
    RoomParam,
    CurGalaxyId,
    CurSunId,
    CheckDeviceLandscape,
    ReqExitRoom2Universal,
    TransportToGalaxy,
    SetRoomCameraSize,
    HasFleets,
    Fleets,
    HudFleetOf,
    Npcs,
    BossMonsters,
    HideMipMapValue,
    CurrTaskId,
    SendTaskBattle,
    ShowFindPath,
    LeaderPlayerId,
    HasFollowers,
};

enum class ClientUniverseScreensWorld : std::int32_t {
    DoorsOf = 1449201,
    GalaxyMarkList,
    AddGalaxyMark,
    RemoveGalaxyMark,
    ReqEnterRoomFromUniversal,
    ReqEnterRoom,
    SetUniverseCameraSize,
    CameraAniMove,
    CurrentGalaxyNode,
    UniversalLocate,
    GotoPortal,
    GotoPort,
    GotoGensGalaxyPort,
    GotoSun,
    GotoPlanet,
    GotoMine,
    GotoPlayerPort,
    SetAutoRunto,
    GalaxyBuffConfig,
};

enum class ClientStarPortScreensWorld : std::int32_t {
    RoomPortRecord = 1449301,
    // 1449302, apart from ClientGalaxyHudWorld's CurrTaskId, 1449119.
    CurrTaskId,
};

}  // namespace game::methods
