/*
 * Expands the message list into the definitions behind the stub's dispatch.
 */
#include "network/LogicServerStub_Base.h"

#include "network/StubDispatch.h"

namespace game {

GAME_STUB_DISPATCH(LogicServerStub_Base, LOGIC_SERVER_MESSAGES)

}  // namespace game
