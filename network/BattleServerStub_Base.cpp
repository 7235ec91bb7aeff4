/*
 * Generates the base stub's packet dispatch from the message list.
 */
#include "network/BattleServerStub_Base.h"

#include "network/StubDispatch.h"

namespace game {

GAME_STUB_DISPATCH(BattleServerStub_Base, BATTLE_SERVER_MESSAGES)

}  // namespace game
