#pragma once

#include <cstdint>
#include <string>

#include "battle/core/EFactionType.h"

namespace game {

// One player of a battle.
struct MultiPlayerInfo {
    std::string playerName;
    int64_t playerId = 0;
    int32_t playerIcon = 0;
    int32_t playerHeadFame = 0;
    // The local player; only a multiplayer room marks it.
    bool self = false;
    bool leader = true;
    int64_t fightValue = 0;
    // The battle licence level.
    int32_t playLevel = 0;
    EFactionType factionType = EFactionType::None;
};

}  // namespace game
