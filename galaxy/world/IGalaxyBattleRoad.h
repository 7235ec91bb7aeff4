#pragma once

// The battle and screen side of the battle server's galaxy messages, which the galaxy world
// cannot name or should not drive alone: the steps a galaxy challenge runs before its
// battle starts, the conversion of the reply into battle data, the battle manager's starts
// and the fast-fight result pop-up. The client installs its road on the galaxy handlers;
// without one a challenge reply is logged and starts nothing. Main thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "battle/core/BattleData.h"
#include "battle/core/EFreedomSubType.h"
#include "protocol/messages/galaxy_challenge.pb.h"

namespace game {

class IGalaxyBattleRoad {
public:
    using Converter = std::function<std::shared_ptr<BattleData>()>;

    virtual ~IGalaxyBattleRoad() = default;

    // The prelude steps, each as its name says: the galaxy's pause, closing every screen,
    // leaving the galaxy scene, ending a running battle without keeping it, hiding the
    // current Lua screen.
    virtual void PauseGalaxy() = 0;
    virtual void CloseScreens() = 0;
    virtual void LeaveGalaxyScene() = 0;
    virtual void DisposeBattle() = 0;
    virtual void HideLuaScreen() = 0;
    // The battle data of a reply (null when the conversion refuses it).
    virtual std::shared_ptr<BattleData> Convert(const Converter& convert) = 0;
    // The galaxy starts of the battle manager, each with the galaxy flag set.
    virtual void StartFriendFight(std::shared_ptr<BattleData> data, std::int64_t fromPlayerId) = 0;
    virtual void StartFreedom(std::shared_ptr<BattleData> data, EFreedomSubType subType) = 0;
    virtual void StartFastFight(std::shared_ptr<BattleData> data, EFreedomSubType subType) = 0;
    // The fight kept for a later replay in the background; null clears it.
    virtual void SetBackData(std::shared_ptr<BattleData> data) = 0;
    // Ends the running battle without keeping it, from its result.
    virtual void CommonDisposeBattle() = 0;
    virtual void OpenFastFightResult(std::shared_ptr<pb::S2CChallengeMonsterMineResult> result) = 0;
};

}  // namespace game
