#pragma once

// What the battle server's galaxy messages ask of the galaxy world, which the network
// cannot name: one operation per message the compiled stub hands on. The galaxy world
// installs it on BattleServerStub. Main thread.

#include "network/BattleServerStub_Base.h"

namespace game {

class IBattleServerHandlers {
public:
    virtual ~IBattleServerHandlers() = default;

#define GAME_GALAXY_HANDLER_(Name) virtual void On##Name(pb::Name& message) = 0;
    BATTLE_SERVER_GALAXY_MESSAGES(GAME_GALAXY_HANDLER_)
#undef GAME_GALAXY_HANDLER_
};

}  // namespace game
