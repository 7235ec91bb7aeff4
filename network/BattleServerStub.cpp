/*
 * Answers the heartbeat itself and passes each galaxy message on to the installed handlers through
 * HandOn.
 */
#include "network/BattleServerStub.h"

#include <fmt/format.h>

#include "network/NetLog.h"
#include "network/PingMgr.h"
#include "network/ServerTimeUtil.h"

namespace game {
namespace {

// Asks for the handlers at every message, so installing or removing them takes effect from the
// next one.
template <class Message>
void HandOn(const char* handler, void (IBattleServerHandlers::*operation)(Message&), Message& message) {
    IBattleServerHandlers* handlers = BattleServerStub::GalaxyHandlers();
    if (!handlers) {
        netlog::Error(fmt::format("{0} dropped: no galaxy handlers are installed", handler));
        return;
    }
    (handlers->*operation)(message);
}

}  // namespace

void BattleServerStub::OnS2CFightPing(int32_t, pb::S2CFightPing& message) {
    ServerTimeUtil::Instance().SyncBattleServerIntervalTime(message.timeStapm());
    PingMgr::Instance().OnS2CFightPing();
}

// The command code is not passed on. For S2CNPCMove this defines OnS2CNPCMove, also the name
// logged on a drop.
#define GAME_GALAXY_FORWARD_(Name)                                     \
    void BattleServerStub::On##Name(int32_t, pb::Name& message) {      \
        HandOn("On" #Name, &IBattleServerHandlers::On##Name, message); \
    }
BATTLE_SERVER_GALAXY_MESSAGES(GAME_GALAXY_FORWARD_)
#undef GAME_GALAXY_FORWARD_

}  // namespace game
