#pragma once
// The output of an encode. A message starts in a buffer of the writer's own and
// is appended to the caller's vector at the end, so a small message costs one
// copy of its bytes; once it outgrows that buffer it moves into the vector,
// which is grown ahead of each value and cut to the written size at the end.
// (A vector zero-fills what it grows by; the own buffer spares small messages
// that fill, which cost more than their encoding.)
//
// The cursor travels by value through the encoders (each takes it and returns
// where it ended), so it lives in a register: a cursor kept in the writer would
// be reloaded after every byte stored, since a byte store may alias anything.
// The writer keeps only the buffer's bounds, which move when it grows.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace game::protocol {

class WireWriter {
public:
    // Writes behind what `out` already holds.
    explicit WireWriter(std::vector<uint8_t>& out) : m_Out(out), m_Used(out.size()) {}
    WireWriter(const WireWriter&) = delete;
    WireWriter& operator=(const WireWriter&) = delete;

    uint8_t* Start() { return m_Begin; }
    void Finish(uint8_t* cursor);

    // Room for `size` more bytes at `cursor`; returns the cursor, moved when the
    // buffer grew. Every write up to the next reservation stays within it.
    uint8_t* Reserve(uint8_t* cursor, size_t size) {
        return static_cast<size_t>(m_End - cursor) < size ? Grow(cursor, size) : cursor;
    }

    // A nested message is written behind a one-byte length (the caller reserves
    // it with the key) that is widened once the body's size is known. Offsets
    // from the message's start, not pointers, mark the length: the body may
    // move the buffer.
    size_t Offset(const uint8_t* cursor) const { return static_cast<size_t>(cursor - m_Begin); }
    uint8_t* EndLength(size_t lengthAt, uint8_t* cursor) {
        const size_t length = Offset(cursor) - lengthAt - 1;
        if (length >= 0x80) return WidenLength(lengthAt, cursor);
        m_Begin[lengthAt] = static_cast<uint8_t>(length);
        return cursor;
    }

private:
    uint8_t* Grow(uint8_t* cursor, size_t size);
    uint8_t* WidenLength(size_t lengthAt, uint8_t* cursor);

    static constexpr size_t kOwnRoom = 256;

    std::vector<uint8_t>& m_Out;
    const size_t m_Used;  // what the vector held before this message
    uint8_t m_Own[kOwnRoom];
    uint8_t* m_Begin = m_Own;  // the message's first byte, in m_Own or in the vector
    uint8_t* m_End = m_Own + kOwnRoom;
};

}  // namespace game::protocol
