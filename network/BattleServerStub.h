#pragma once

#include "network/IBattleServerHandlers.h"

namespace game {

// The compiled handlers of the battle server's messages. The heartbeat's reply sets the
// battle server's clock and reports to the heartbeat; the galaxy messages go to the
// installed galaxy handlers, and without them they are logged and dropped; the entrust
// list and the room choice are taken and do nothing. A message whose handler is not
// overridden here is left to the Lua scripts.
class BattleServerStub : public BattleServerStub_Base {
public:
    // `handlers` must outlive its installation; null uninstalls.
    static void InstallGalaxyHandlers(IBattleServerHandlers* handlers) { s_GalaxyHandlers = handlers; }
    static IBattleServerHandlers* GalaxyHandlers() { return s_GalaxyHandlers; }

    void OnS2CFightPing(int32_t code, pb::S2CFightPing& message) override;
    void OnS2CGetGalaxyEntrustInfo(int32_t, pb::S2CGetGalaxyEntrustInfo&) override {}
    void OnS2CChooseGalaxyRoom(int32_t, pb::S2CChooseGalaxyRoom&) override {}

#define GAME_GALAXY_OVERRIDE_(Name) void On##Name(int32_t code, pb::Name& message) override;
    BATTLE_SERVER_GALAXY_MESSAGES(GAME_GALAXY_OVERRIDE_)
#undef GAME_GALAXY_OVERRIDE_

private:
    static inline IBattleServerHandlers* s_GalaxyHandlers = nullptr;
};

}  // namespace game
