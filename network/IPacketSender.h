#pragma once

#include <cstdint>
#include <span>

namespace game {

// Where a request proxy writes: queue `body` (an encoded message) under the command id `code`.
class IPacketSender {
public:
    virtual ~IPacketSender() = default;
    virtual void Send(int32_t code, std::span<const uint8_t> body) = 0;
};

}  // namespace game
