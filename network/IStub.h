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
