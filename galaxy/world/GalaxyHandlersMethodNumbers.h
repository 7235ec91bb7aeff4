#pragma once

// The patch-hook numbers of the battle and logic servers' galaxy handlers (block
// 1009000-1009999, 100 per class). The battle server's handlers are numbered from the
// stub's message list, in slot order.

#include <cstdint>

#include "network/IBattleServerHandlers.h"

namespace game::methods {

enum class GalaxyBattleServerHandlers : std::int32_t {
    First = 1009000,
#define GAME_GALAXY_HANDLER_NUMBER_(Name) On##Name,
    BATTLE_SERVER_GALAXY_MESSAGES(GAME_GALAXY_HANDLER_NUMBER_)
#undef GAME_GALAXY_HANDLER_NUMBER_
        InstallRoad,
};
enum class GalaxyLogicHandlers : std::int32_t {
    RoomIsOn = 1009101,
    ExitRoom,
    SetGalalxyRoom,
    OnS2CGetAllGalaxyInfo,
    OnS2CGetAllGalaxyDoors,
    OnS2CGetGalaxyStarPortInfo,
    OnS2CGetAllGalaxySunGens,
    OnS2CGetGensGalaxyPorts,
    SetGalaxyMark,
};
}  // namespace game::methods
