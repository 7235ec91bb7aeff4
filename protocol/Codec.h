#pragma once
// The wire codec: the encoder generated into each message class (its
// MessageOps::write) and one decoder driven by the static field tables of the
// generated classes. The same tables serve the Lua module "pb".
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/MessageInfo.h"

namespace game::protocol {

using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

enum class DecodeFailure : uint8_t {
    None,
    Truncated,         // the bytes end inside a key or a value
    VarintTooLong,     // more than ten bytes
    WireTypeMismatch,  // the wire type cannot carry the declared type
    InvalidKey,        // field number 0, a wire type that does not exist, or a key longer than 5 bytes
    TooDeep,           // nested messages beyond the nesting limit
};

struct DecodeError {
    DecodeFailure failure = DecodeFailure::None;
    std::string message;  // names the message and the field where decoding stopped
};

// Nesting beyond this many levels is refused, so no input can exhaust the stack.
inline constexpr int kMaxNesting = 100;

// Appends the encoding of `message` (an object of the class `info` describes).
void EncodeMessage(const MessageInfo& info, const void* message, std::vector<uint8_t>& out);

// Reads `bytes` into `message`, a newly constructed object of the class `info`
// describes. On failure returns false, fills `error` when given, and the object
// must be dropped.
bool DecodeMessage(const MessageInfo& info, void* message, ByteView bytes, DecodeError* error);

template <class T>
void EncodeTo(const T& message, std::vector<uint8_t>& out) {
    EncodeMessage(T::Info(), &message, out);
}

template <class T>
std::vector<uint8_t> Encode(const T& message) {
    std::vector<uint8_t> out;
    EncodeMessage(T::Info(), &message, out);
    return out;
}

template <class T>
std::optional<T> Decode(ByteView bytes, DecodeError* error = nullptr) {
    std::optional<T> message(std::in_place);
    if (!DecodeMessage(T::Info(), &*message, bytes, error)) message.reset();
    return message;
}

}  // namespace game::protocol
