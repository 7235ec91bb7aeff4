#pragma once

#include <cstdint>

#include "network/IInPacket.h"

namespace game {

// A receiver of frames by command id.
class IStub {
public:
    virtual ~IStub() = default;
    virtual bool CanProcessPacket(int32_t code) = 0;
    virtual void ProcessPacket(IInPacket& packet) = 0;
};

}  // namespace game

// Inside a stub base: one handler per message of MESSAGES (an X-macro of message names),
// each doing nothing until a stub overrides it. The .cpp defines the dispatch with
// GAME_STUB_DISPATCH (network/StubDispatch.h).
#define GAME_STUB_HANDLERS(MESSAGES) MESSAGES(GAME_STUB_HANDLER_)
#define GAME_STUB_HANDLER_(Name) \
    virtual void On##Name(int32_t code, pb::Name& message) { (void)code, (void)message; }
