#pragma once

// What the battle screens ask of the scene cameras. The battle camera controller (and the
// galaxy one) implements these beside IBattleCameraCtrl; the screens find them on
// AirShipBattleMgr::GetBattleCameraCtrl() by dynamic_cast, so a camera that lacks one is
// simply not asked (the zoom and camera buttons then do nothing).

#include <cstdint>

namespace game {

// The follow camera's size: read, set (the controller posts FollowCameraSizeChanged with
// the new size) and whether the player may drag it.
class ISceneCameraCtrl {
public:
    virtual ~ISceneCameraCtrl() = default;
    virtual float GetFollowVirtualCameraCurSize() = 0;
    virtual void ChangeFollowCameraSize(float size) = 0;
    virtual void SetIsCanDragFollowCamera(bool canDrag) = 0;
};

// Which ship the battle camera follows: a serial (0: back to the default view), or the
// next ship by the camera's own rule.
class IBattleCameraFollow {
public:
    virtual ~IBattleCameraFollow() = default;
    virtual void SetFollowShipSrl(uint32_t shipSrl) = 0;
    virtual void FollowNextShip() = 0;
    virtual void FollowMultiPlayerNextShip() = 0;
};

// The attack range of one turret of a ship, shown in the scene; the turret range display
// implements it beside ITurretATKRangeShowCtrl.
class ITurretAtkRangeDisplay {
public:
    virtual ~ITurretAtkRangeDisplay() = default;
    virtual void ShowTurretAtkRange(uint32_t shipSrl, int32_t turretConfigId) = 0;
    virtual void HideTurretAtkRange(uint32_t shipSrl, int32_t turretConfigId) = 0;
};

}  // namespace game
