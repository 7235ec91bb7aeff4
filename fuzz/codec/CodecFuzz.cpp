// libFuzzer target: the message codec's decoder on arbitrary bytes, for any message
// of the registry. What decodes must encode to bytes that decode again and encode
// to the same bytes.
//
// Input: a message name, a zero byte, then the message's bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "protocol/AnyMessage.h"
#include "protocol/Codec.h"
#include "protocol/Registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    if (!zero) return 0;
    const std::string_view name(reinterpret_cast<const char*>(data), zero - data);
    const game::protocol::MessageInfo* info = game::protocol::FindMessage(name);
    if (!info) return 0;
    // An exactly sized copy, so that reading past the input shows up.
    const std::vector<uint8_t> bytes(zero + 1, data + size);

    game::protocol::DecodeError error;
    game::protocol::AnyMessage message = game::protocol::DecodeAny(*info, bytes, &error);
    if (!message) {
        if (error.failure == game::protocol::DecodeFailure::None) std::abort();
        return 0;
    }
    const std::vector<uint8_t> encoded = game::protocol::EncodeAny(message);
    const game::protocol::AnyMessage again = game::protocol::DecodeAny(*info, encoded);
    if (!again || game::protocol::EncodeAny(again) != encoded) std::abort();
    return 0;
}
