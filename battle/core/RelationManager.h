#pragma once

#include "battle/core/EFactionType.h"
#include "battle/core/ERelationType.h"

namespace game {

// Turns an own side and a relation into the side to look for.
class RelationManager {
public:
    // Self gives Self; Friend keeps, Enemy swaps Attacker and Defense; anything
    // else, or an own side that is neither, gives None.
    static EFactionType CalFaction(EFactionType selfFaction, ERelationType relation);
};

}  // namespace game
