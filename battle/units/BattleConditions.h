#pragma once

// The victory and defeat codes that the level and rank rows name, as every result
// controller tests them against the fighter registry. An unknown code is answered
// nullopt; a controller logs it and counts it as not met (the PVP and freedom
// controllers through ShipBattleOutcome, the PVE one in its own words).

#include <cstdint>
#include <optional>

#include "battle/core/EFactionType.h"
#include "battle/core/IFighter.h"

namespace game {

class FighterLogicColletion;

class BattleConditions {
public:
    // Defeat 1: the player's main ship is gone; 2: no ship of the faction Defense is left.
    static std::optional<bool> IsDefeat(int32_t code, const FighterLogicColletion& registry,
                                        ListRecycle<IFighter*>& scratch);
    // Victory 3 (KillEnemyMainShip): the enemy main ship is gone; 4 (KillEnemyAllShip): no
    // ship of the faction Attacker is left.
    static std::optional<bool> IsShipVictory(int32_t code, const FighterLogicColletion& registry,
                                             ListRecycle<IFighter*>& scratch);
    // The periodic check of the PVP and freedom battles: true when the victory code is met,
    // else false when the defeat code is, else nullopt. The defeat is asked only when the
    // victory is not met; an unknown code is logged and counts as not met.
    static std::optional<bool> ShipBattleOutcome(int32_t victoryCode, int32_t defeatCode,
                                                 const FighterLogicColletion& registry,
                                                 ListRecycle<IFighter*>& scratch);
    // Whether any air ship (mother or sub-ship) of the faction is registered.
    static bool HasAirShipOf(EFactionType faction, const FighterLogicColletion& registry,
                             ListRecycle<IFighter*>& scratch);
};

}  // namespace game
