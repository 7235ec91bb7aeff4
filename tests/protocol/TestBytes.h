/*
 * Small helpers for building expected encodings by hand and for showing bytes in failure messages.
 */
#pragma once
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace game::protocol::test {

using Bytes = std::vector<uint8_t>;

inline Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The parentheses matter: braces would make a vector of two elements, byte and count.
inline Bytes Repeat(uint8_t byte, size_t count) { return Bytes(count, byte); }

inline Bytes Varint(uint64_t value) {
    Bytes out;
    // Writes seven bits at a time, lowest first, with the top bit set on each byte but the last.
    // For example, 300 gives 0xAC 0x02, and 0 gives a single 0x00.
    for (; value >= 0x80; value >>= 7) out.push_back(static_cast<uint8_t>(value) | 0x80);
    out.push_back(static_cast<uint8_t>(value));
    return out;
}

// "0a 03 01" for failure messages.
inline std::string Hex(const Bytes& bytes) {
    std::string out;
    // Room for two digits, a space and the closing null.
    char two[4];
    for (uint8_t b : bytes) {
        std::snprintf(two, sizeof two, "%02x ", b);
        out += two;
    }
    return out;
}

}  // namespace game::protocol::test
