#pragma once

#include "network/BattleServerStub_Base.h"

namespace game {

// The compiled handlers of the battle server's messages; a message whose
// handler is not overridden here is left to the Lua scripts.
class BattleServerStub : public BattleServerStub_Base {
public:
    void OnS2CFightPing(int32_t code, pb::S2CFightPing& message) override;
};

}  // namespace game
