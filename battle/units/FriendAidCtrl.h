#pragma once

// The friendly reinforcements of a PVE or freedom battle: the Defense ships of the battle
// data's aid list, each of which the player may call in once (the aid button, or the
// tutorial), when the level allows reinforcements. A called ship takes the next aid
// formation slot, is spawned through the registry and gets its card controllers from the
// mode controller. `AidNum` counts the calls downward from 0 and posts AidNumChanged.
// The aid-ship list of the battle screens calls through IFriendAidCtrl.

#include <cstdint>

#include "battle/core/AirShipInfo.h"
#include "battle/core/IFriendAidCtrl.h"
#include "core/util/HashSet.h"

namespace game {

class FriendAidCtrl final : public IFriendAidCtrl {
public:
    void Init(const AirShipInfoList& aidShipList);
    // False, calling nothing, for a ship that may not be called or was called already.
    bool FriendAid(AirShipInfo& ship) override;
    // Whether the player's side has room for another mother ship.
    bool IsCanAidShip() const override;
    void Dispose();

    int32_t AidNum() const { return m_AidNum; }
    void SetAidNum(int32_t aidNum);
    int32_t MyMaxAirshipCnt() const { return m_MyMaxAirshipCnt; }
    bool IsOpenSystem() const { return m_IsOpenSystem; }

private:
    HashSet<AirShipInfo*> m_AidedShipInfoHashSet;
    HashSet<AirShipInfo*> m_AidShipInfoHashSet;
    bool m_IsOpenSystem = false;
    int32_t m_AidIndex = 0;
    int32_t m_AidNum = 0;
    int32_t m_MyMaxAirshipCnt = 0;
};

}  // namespace game
