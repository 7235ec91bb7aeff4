#pragma once
// The writers that each message class's generated WriteFields calls, one per
// kind of field, in tag order. Each takes the cursor and returns where it ended.
// The wire rules: defaults are left out by value, required values always
// written, repeated numbers unpacked, unknown bytes last.
//
// Single numbers reserve no room of their own: WriteFields reserves once for
// each run of them, the sum of their Room. Every other writer reserves its own.
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/Box.h"
#include "protocol/WireWriter.h"

namespace game::protocol::wire {

static_assert(std::endian::native == std::endian::little, "fixed-width values are copied as they lie");

enum WireType : uint32_t {
    kVarint = 0,
    kFixed64 = 1,
    kLengthDelimited = 2,
    kStartGroup = 3,
    kEndGroup = 4,
    kFixed32 = 5,
};

constexpr size_t VarintSize(uint64_t value) {
    size_t size = 1;
    for (; value >= 0x80; value >>= 7) ++size;
    return size;
}

template <class T>
constexpr WireType kWireTypeOf = std::is_same_v<T, float>    ? kFixed32
                                 : std::is_same_v<T, double> ? kFixed64
                                                             : kVarint;

// Most a value takes: negative integers are sign-extended to ten bytes.
template <class T>
constexpr size_t kValueRoom = std::is_same_v<T, float>    ? 4
                              : std::is_same_v<T, double> ? 8
                              : std::is_same_v<T, bool>   ? 1
                                                          : 10;

template <uint32_t Tag, WireType Type>
constexpr uint32_t kKey = Tag << 3 | Type;

// Most a single number field takes, key included.
template <class T>
constexpr size_t Room(uint32_t tag) {
    return VarintSize(uint64_t{tag} << 3) + kValueRoom<T>;
}

inline uint8_t* PutVarint(uint8_t* p, uint64_t value) {
    while (value >= 0x80) {
        *p++ = static_cast<uint8_t>(value) | 0x80;
        value >>= 7;
    }
    *p++ = static_cast<uint8_t>(value);
    return p;
}

template <uint32_t Key>
inline uint8_t* PutKey(uint8_t* p) {
    if constexpr (Key < 0x80) {
        *p = static_cast<uint8_t>(Key);
        return p + 1;
    } else if constexpr (Key < 0x4000) {
        p[0] = static_cast<uint8_t>(Key | 0x80);
        p[1] = static_cast<uint8_t>(Key >> 7);
        return p + 2;
    } else {
        return PutVarint(p, Key);
    }
}

template <uint32_t Tag, class T>
inline uint8_t* Number(uint8_t* p, T value) {
    p = PutKey<kKey<Tag, kWireTypeOf<T>>>(p);
    if constexpr (std::is_floating_point_v<T>) {
        std::memcpy(p, &value, sizeof value);
        return p + sizeof value;
    } else {
        return PutVarint(p, static_cast<uint64_t>(static_cast<int64_t>(value)));
    }
}

// Compared by value with the declared default: -0.0 equals a default of 0 and
// is left out, NaN differs from every default.
template <uint32_t Tag, class T>
inline uint8_t* Optional(uint8_t* p, T value, std::type_identity_t<T> declaredDefault) {
    return value != declaredDefault ? Number<Tag>(p, value) : p;
}

template <uint32_t Tag, class T>
inline uint8_t* Numbers(uint8_t* p, WireWriter& out, const std::vector<T>& list) {
    if (list.empty()) return p;
    p = out.Reserve(p, list.size() * Room<T>(Tag));
    for (const T value : list) p = Number<Tag>(p, value);
    return p;
}

// Out of line: texts are rarer than numbers, and each would add a copy's code.
uint8_t* PutText(uint8_t* p, WireWriter& out, uint32_t key, const std::string& text);
uint8_t* PutUnknown(uint8_t* p, WireWriter& out, const Extension& extension);

template <uint32_t Tag>
inline uint8_t* OptionalText(uint8_t* p, WireWriter& out, const std::string& text) {
    return text.empty() ? p : PutText(p, out, kKey<Tag, kLengthDelimited>, text);
}

template <uint32_t Tag>
inline uint8_t* OptionalText(uint8_t* p, WireWriter& out, const std::string& text, const char* declaredDefault) {
    return text == declaredDefault ? p : PutText(p, out, kKey<Tag, kLengthDelimited>, text);
}

template <uint32_t Tag>
inline uint8_t* RequiredText(uint8_t* p, WireWriter& out, const std::optional<std::string>& text) {
    return text ? PutText(p, out, kKey<Tag, kLengthDelimited>, *text) : p;
}

template <uint32_t Tag>
inline uint8_t* Texts(uint8_t* p, WireWriter& out, const std::vector<std::string>& list) {
    for (const std::string& text : list) p = PutText(p, out, kKey<Tag, kLengthDelimited>, text);
    return p;
}

template <uint32_t Tag, class T>
inline uint8_t* Message(uint8_t* p, WireWriter& out, const T& message) {
    constexpr uint32_t key = kKey<Tag, kLengthDelimited>;
    p = PutKey<key>(out.Reserve(p, VarintSize(key) + 1));
    const size_t lengthAt = out.Offset(p);
    return out.EndLength(lengthAt, T::WriteFields(&message, p + 1, out));
}

template <uint32_t Tag, class T>
inline uint8_t* Nested(uint8_t* p, WireWriter& out, const Box<T>& box) {
    const T* message = box.Get();
    return message ? Message<Tag>(p, out, *message) : p;
}

template <uint32_t Tag, class T>
inline uint8_t* Nesteds(uint8_t* p, WireWriter& out, const std::vector<T>& list) {
    for (const T& message : list) p = Message<Tag>(p, out, message);
    return p;
}

inline uint8_t* Unknown(uint8_t* p, WireWriter& out, const ExtensionBox& box) {
    const Extension* extension = box.Get();
    return extension ? PutUnknown(p, out, *extension) : p;
}

}  // namespace game::protocol::wire
