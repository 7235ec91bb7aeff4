#pragma once

#include <cstdint>
#include <span>

namespace game {

// A received frame as a stub reads it, from the command id on.
class IInPacket {
public:
    virtual ~IInPacket() = default;
    // The next big-endian int32; advances four bytes.
    virtual int32_t DecodeINT() = 0;
    // The bytes from the read position to the end of the frame (valid while the
    // packet lives); moves the read position to the end.
    virtual std::span<const uint8_t> DecodeToStream() = 0;
};

}  // namespace game
