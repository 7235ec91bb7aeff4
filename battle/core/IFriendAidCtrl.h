#pragma once

// What the aid-ship list of a free battle asks of the battle's reinforcements: whether
// the player's side has room for another mother ship, and calling one ship of the battle
// data's aid list. The free battle's reinforcement controller implements it, and its mode
// controller hands it out through IFriendAidSource; the screens find the source on
// AirShipBattleMgr::GetModelCtrl() by dynamic_cast, so a battle without one offers no call.

#include "battle/core/AirShipInfo.h"

namespace game {

class IFriendAidCtrl {
public:
    virtual ~IFriendAidCtrl() = default;
    virtual bool IsCanAidShip() const = 0;
    // False, calling nothing, for a ship that may not be called or was called already.
    virtual bool FriendAid(AirShipInfo& ship) = 0;
};

class IFriendAidSource {
public:
    virtual ~IFriendAidSource() = default;
    // Null once the mode is disposed.
    virtual IFriendAidCtrl* FriendAid() const = 0;
};

}  // namespace game
