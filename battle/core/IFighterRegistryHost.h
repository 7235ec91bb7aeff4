#pragma once

// What a fighter registry needs of the running battle, as the battle manager answers it
// for its current battle field.

#include <cstdint>

#include "battle/core/EBattleType.h"

namespace game {

class BattleData;
class FighterLogicColletion;
class IAirShipFightRecorder;
class IFighterClasses;
class IFighterPresenter;

class IFighterRegistryHost {
public:
    virtual ~IFighterRegistryHost() = default;

    virtual EBattleType BattleType() const = 0;
    // The current battle's data; null before the first battle.
    virtual const BattleData* GetBattleData() const = 0;
    // The presenter bridge of the running battle; null without a view.
    virtual IFighterPresenter* GetBridge() = 0;
    // The fight statistics of the player; null when the statistics do not know the player.
    virtual IAirShipFightRecorder* GetPlayerFightInfo(int64_t playerId) = 0;
    // The current battle's registry; null when no battle has one.
    virtual FighterLogicColletion* GetFighterLogicCollection() = 0;
    virtual IFighterClasses& FighterClasses() = 0;
};

}  // namespace game
