#pragma once

// What the battle screens ask of the battle camera and the turret range display, beside
// their battle-core interfaces. The screens find them on AirShipBattleMgr's
// GetBattleCameraCtrl() and GetTurretATKRangeShowCtrl() by dynamic_cast, so a part that
// lacks one is simply not asked (the camera buttons then do nothing).

#include <cstdint>

#include "platform/tasks/Task.h"

namespace game {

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
    // Completes once the range is shown (its mesh may load first).
    virtual tasks::Task<> ShowTurretAtkRange(uint32_t shipSrl, int32_t turretConfigId) = 0;
    virtual void HideTurretAtkRange(uint32_t shipSrl, int32_t turretConfigId) = 0;
};

}  // namespace game
