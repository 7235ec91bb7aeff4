#include "protocol/WireWriter.h"

#include <algorithm>
#include <cstring>

#include "protocol/FieldWriters.h"

namespace game::protocol {

namespace {
// Room made beyond each growth, so that the vector grows seldom. It zero-fills
// what it grows by: only room that may be written.
constexpr size_t kSpareRoom = 256;
}  // namespace

// Output still in the writer's own buffer is appended to the vector; otherwise it already lies
// there, and only the unused room is cut off.
void WireWriter::Finish(uint8_t* cursor) {
    if (m_Begin == m_Own)
        m_Out.insert(m_Out.end(), m_Own, cursor);
    else
        m_Out.resize(m_Used + Offset(cursor));
}

// Moves the output, so old pointers into it are invalid and the caller must go on with the
// returned cursor. With 300 bytes written in the own buffer and 50 wanted, the vector gets 300 +
// 50 + 256 = 606 bytes beyond m_Used.
uint8_t* WireWriter::Grow(uint8_t* cursor, size_t size) {
    const size_t written = Offset(cursor);
    const bool fromOwn = m_Begin == m_Own;
    const size_t room = fromOwn ? 0 : m_Out.size() - m_Used;
    m_Out.resize(m_Used + std::max(room * 2, written + size + kSpareRoom));
    uint8_t* begin = m_Out.data() + m_Used;
    if (fromOwn) std::memcpy(begin, m_Own, written);
    m_Begin = begin;
    m_End = m_Out.data() + m_Out.size();
    return m_Begin + written;
}

// One byte was left for the length. A body of 300 needs two (AC 02), so it shifts up by one.
uint8_t* WireWriter::WidenLength(size_t lengthAt, uint8_t* cursor) {
    const size_t length = Offset(cursor) - lengthAt - 1;
    const size_t extra = wire::VarintSize(length) - 1;
    cursor = Reserve(cursor, extra);
    // Taken after Reserve, which may have moved the buffer.
    uint8_t* start = m_Begin + lengthAt;
    std::memmove(start + 1 + extra, start + 1, length);
    wire::PutVarint(start, length);
    return cursor + extra;
}

namespace wire {

uint8_t* PutText(uint8_t* p, WireWriter& out, uint32_t key, const std::string& text) {
    p = out.Reserve(p, VarintSize(key) + VarintSize(text.size()) + text.size());
    p = PutVarint(PutVarint(p, key), text.size());
    if (!text.empty()) std::memcpy(p, text.data(), text.size());
    return p + text.size();
}

uint8_t* PutUnknown(uint8_t* p, WireWriter& out, const Extension& extension) {
    const std::vector<uint8_t>& bytes = extension.Bytes();
    if (bytes.empty()) return p;
    p = out.Reserve(p, bytes.size());
    // The stored bytes include their keys, so none is written here.
    std::memcpy(p, bytes.data(), bytes.size());
    return p + bytes.size();
}

}  // namespace wire

}  // namespace game::protocol
