#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace game {

// Accumulator of the server's 13-byte greeting: a byte, the int32 8, then the
// seeds of the client's send and receive key sequences (all big-endian).
class CSVerifyPacket {
public:
    static constexpr int32_t s_nVerifyDataLen = 13;
    static constexpr int32_t s_nExpectedLength = 8;

    // Where the next greeting bytes go; a read into it never takes bytes past the greeting.
    std::span<uint8_t> Missing() { return std::span<uint8_t>(data).subspan(static_cast<size_t>(mnRecved)); }
    void Received(int32_t count) { mnRecved += count; }
    bool IsComplete() const { return mnRecved >= s_nVerifyDataLen; }
    bool IsValid() const;
    // The int32 where a frame's body length stands; 8 in a valid greeting.
    int32_t LengthField() const;
    int32_t SendSeed() const;
    int32_t RecvSeed() const;
    void Reset() { mnRecved = 0; }

private:
    std::array<uint8_t, s_nVerifyDataLen> data{};
    int32_t mnRecved = 0;
};

}  // namespace game
