#include "protocol/Codec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <string>

#include "protocol/FieldAccess.h"
#include "protocol/Registry.h"

namespace game::protocol {

namespace {

static_assert(std::endian::native == std::endian::little, "fixed-width values are copied as they lie");

enum WireType : uint32_t {
    kVarint = 0,
    kFixed64 = 1,
    kLengthDelimited = 2,
    kStartGroup = 3,
    kEndGroup = 4,
    kFixed32 = 5,
};

constexpr uint32_t kMaxTag = (1u << 29) - 1;
// A key is a 32-bit varint: a longer one is refused, so no key that a standard
// decoder would reject is read, or kept and written back.
constexpr std::ptrdiff_t kMaxKeyBytes = 5;

WireType WireTypeOf(FieldType type) {
    switch (type) {
        case FieldType::Float: return kFixed32;
        case FieldType::Double: return kFixed64;
        case FieldType::String:
        case FieldType::Bytes:
        case FieldType::Message: return kLengthDelimited;
        default: return kVarint;
    }
}

const char* TypeText(FieldType type) {
    static constexpr const char* kNames[] = {"int32",       "int64",  "float", "double", "bool",
                                             "enumeration", "string", "bytes", "message"};
    return kNames[static_cast<int>(type)];
}

size_t VarintSize(uint64_t value) {
    size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

// ---------------------------------------------------------------- encoding

// Writes straight into the output vector, which is grown ahead of each value and
// cut to the written size at the end.
class Writer {
public:
    explicit Writer(std::vector<uint8_t>& out) : m_Out(out) {
        const size_t used = out.size();
        out.resize(used + 256);  // zero-fills only what may be written, whatever the capacity
        m_Begin = out.data();
        m_Cur = m_Begin + used;
        m_End = m_Begin + out.size();
    }
    void Finish() { m_Out.resize(Position()); }

    // Room for `size` more bytes; every write below stays within what was reserved.
    void Reserve(size_t size) {
        if (static_cast<size_t>(m_End - m_Cur) < size) Grow(size);
    }
    // The cursor is copied to a local: stores through a byte pointer could alias it.
    void Varint(uint64_t value) {
        uint8_t* p = m_Cur;
        while (value >= 0x80) {
            *p++ = static_cast<uint8_t>(value) | 0x80;
            value >>= 7;
        }
        *p++ = static_cast<uint8_t>(value);
        m_Cur = p;
    }
    void Key(uint32_t tag, WireType wireType) { Varint((static_cast<uint64_t>(tag) << 3) | wireType); }
    void Raw(const void* data, size_t size) {
        if (size) std::memcpy(m_Cur, data, size);
        m_Cur += size;
    }
    // A nested message is written behind a one-byte length that grows once its size is known.
    // The caller reserves room for the length byte together with the key.
    size_t BeginLength() {
        ++m_Cur;
        return Position() - 1;
    }
    void EndLength(size_t at) {
        const size_t length = Position() - at - 1;
        if (length < 0x80) {
            m_Begin[at] = static_cast<uint8_t>(length);
            return;
        }
        const size_t extra = VarintSize(length) - 1;
        Reserve(extra);
        uint8_t* start = m_Begin + at;
        std::memmove(start + 1 + extra, start + 1, length);
        uint8_t* end = m_Cur + extra;
        m_Cur = start;
        Varint(length);
        m_Cur = end;
    }

private:
    size_t Position() const { return static_cast<size_t>(m_Cur - m_Begin); }
    [[gnu::noinline]] void Grow(size_t size) {
        const size_t used = Position();
        m_Out.resize(std::max(m_Out.size() * 2, used + size + 256));
        m_Begin = m_Out.data();
        m_Cur = m_Begin + used;
        m_End = m_Begin + m_Out.size();
    }

    std::vector<uint8_t>& m_Out;
    uint8_t* m_Begin;
    uint8_t* m_Cur;
    uint8_t* m_End;
};

// Most a key and a number take: a five-byte key and a ten-byte varint.
constexpr size_t kMaxScalar = 15;

void EncodeFields(const MessageInfo& info, const void* message, Writer& out);

template <class T>
void WriteValue(Writer& out, T value) {
    if constexpr (std::is_same_v<T, float>) {
        out.Raw(&value, 4);
    } else if constexpr (std::is_same_v<T, double>) {
        out.Raw(&value, 8);
    } else {
        // Negative numbers are sign-extended to 64 bits: ten bytes, no zigzag.
        out.Varint(static_cast<uint64_t>(static_cast<int64_t>(value)));
    }
}

template <class T>
constexpr WireType kWireTypeOf = std::is_same_v<T, float>    ? kFixed32
                                 : std::is_same_v<T, double> ? kFixed64
                                                             : kVarint;

template <class T>
inline void WriteNumber(Writer& out, uint32_t tag, T value) {
    out.Reserve(kMaxScalar);
    out.Key(tag, kWireTypeOf<T>);
    WriteValue(out, value);
}

// Optional numbers are compared by value with their declared default: -0.0
// equals a default of 0 and is left out, NaN differs from every default.
template <class T>
inline void EncodeOptional(const FieldInfo& field, const void* message, Writer& out) {
    const T value = FieldAt<T>(message, field);
    T declaredDefault;
    if constexpr (std::is_floating_point_v<T>)
        declaredDefault = static_cast<T>(field.realDefault);
    else
        declaredDefault = static_cast<T>(field.integerDefault);
    if (value != declaredDefault) WriteNumber(out, field.tag, value);
}

template <class T>
inline void EncodeRepeated(const FieldInfo& field, const void* message, Writer& out) {
    for (T value : FieldAt<std::vector<T>>(message, field)) WriteNumber(out, field.tag, value);
}

[[gnu::noinline]] void WriteText(Writer& out, uint32_t tag, const std::string& text) {
    out.Reserve(kMaxScalar + text.size());
    out.Key(tag, kLengthDelimited);
    out.Varint(text.size());
    out.Raw(text.data(), text.size());
}

void EncodeNested(const MessageInfo& info, const void* message, uint32_t tag, Writer& out) {
    out.Reserve(kMaxScalar + 1);
    out.Key(tag, kLengthDelimited);
    const size_t at = out.BeginLength();
    EncodeFields(info, message, out);
    out.EndLength(at);
}

[[gnu::noinline]] void EncodeMessageList(const FieldInfo& field, const void* message, Writer& out) {
    const MessageInfo& sub = *field.message;
    const void* list = static_cast<const char*>(message) + field.offset;
    const size_t count = sub.ops.listSize(list);
    if (count == 0) return;
    // A vector's elements lie side by side: one call finds the first.
    const char* element = static_cast<const char*>(sub.ops.listAt(list, 0));
    for (size_t i = 0; i < count; ++i, element += sub.ops.size) EncodeNested(sub, element, field.tag, out);
}

// Inlined into the field loop: most fields of a message are absent or at their
// default, and a call per field (with its register saves) cost more than the test.
[[gnu::always_inline]] inline void EncodeField(const FieldInfo& field, const void* message, Writer& out) {
    // One case per type and label, so each field costs a single dispatch.
    constexpr auto kLabels = 3;
    auto code = [](FieldType type, FieldLabel label) {
        return static_cast<int>(type) * kLabels + static_cast<int>(label);
    };
    switch (code(field.type, field.label)) {
        case code(FieldType::Int32, FieldLabel::Optional):
        case code(FieldType::Enum, FieldLabel::Optional): return EncodeOptional<int32_t>(field, message, out);
        case code(FieldType::Int32, FieldLabel::Required):
        case code(FieldType::Enum, FieldLabel::Required):
            return WriteNumber(out, field.tag, FieldAt<int32_t>(message, field));
        case code(FieldType::Int32, FieldLabel::Repeated):
        case code(FieldType::Enum, FieldLabel::Repeated): return EncodeRepeated<int32_t>(field, message, out);
        case code(FieldType::Int64, FieldLabel::Optional): return EncodeOptional<int64_t>(field, message, out);
        case code(FieldType::Int64, FieldLabel::Required):
            return WriteNumber(out, field.tag, FieldAt<int64_t>(message, field));
        case code(FieldType::Int64, FieldLabel::Repeated): return EncodeRepeated<int64_t>(field, message, out);
        case code(FieldType::Float, FieldLabel::Optional): return EncodeOptional<float>(field, message, out);
        case code(FieldType::Float, FieldLabel::Required):
            return WriteNumber(out, field.tag, FieldAt<float>(message, field));
        case code(FieldType::Float, FieldLabel::Repeated): return EncodeRepeated<float>(field, message, out);
        case code(FieldType::Double, FieldLabel::Optional): return EncodeOptional<double>(field, message, out);
        case code(FieldType::Double, FieldLabel::Required):
            return WriteNumber(out, field.tag, FieldAt<double>(message, field));
        case code(FieldType::Double, FieldLabel::Repeated): return EncodeRepeated<double>(field, message, out);
        case code(FieldType::Bool, FieldLabel::Optional): return EncodeOptional<bool>(field, message, out);
        case code(FieldType::Bool, FieldLabel::Required):
            return WriteNumber(out, field.tag, FieldAt<bool>(message, field));
        case code(FieldType::Bool, FieldLabel::Repeated): return EncodeRepeated<bool>(field, message, out);
        case code(FieldType::String, FieldLabel::Optional):
        case code(FieldType::Bytes, FieldLabel::Optional): {
            const auto& text = FieldAt<std::string>(message, field);
            if (field.stringDefault[0] ? text != field.stringDefault : !text.empty()) WriteText(out, field.tag, text);
            return;
        }
        case code(FieldType::String, FieldLabel::Required):
        case code(FieldType::Bytes, FieldLabel::Required):
            if (const auto& text = FieldAt<std::optional<std::string>>(message, field))
                WriteText(out, field.tag, *text);
            return;
        case code(FieldType::String, FieldLabel::Repeated):
        case code(FieldType::Bytes, FieldLabel::Repeated):
            for (const std::string& text : FieldAt<std::vector<std::string>>(message, field))
                WriteText(out, field.tag, text);
            return;
        case code(FieldType::Message, FieldLabel::Optional):
        case code(FieldType::Message, FieldLabel::Required):
            if (const void* nested = NestedAt(message, field)) EncodeNested(*field.message, nested, field.tag, out);
            return;
        case code(FieldType::Message, FieldLabel::Repeated): return EncodeMessageList(field, message, out);
    }
}

void EncodeFields(const MessageInfo& info, const void* message, Writer& out) {
    for (const FieldInfo& field : info) EncodeField(field, message, out);
    if (const Extension* extension = ExtensionOf(message).Get()) {
        out.Reserve(extension->Bytes().size());
        out.Raw(extension->Bytes().data(), extension->Bytes().size());
    }
}

// ---------------------------------------------------------------- decoding

class Decoder {
public:
    explicit Decoder(DecodeError* error) : m_Error(error) {}

    bool Message(const MessageInfo& info, void* message, const uint8_t* p, const uint8_t* end, int depth) {
        if (depth > kMaxNesting) {
            m_Failure = DecodeFailure::TooDeep;
            return Fail(info, nullptr, 0, 0);
        }
        uint32_t hint = 0;
        while (p < end) {
            const uint8_t* keyStart = p;
            uint64_t key;
            if (!ReadKey(p, end, key)) return Fail(info, nullptr, 0, 0);
            const uint32_t wireType = static_cast<uint32_t>(key & 7);
            const uint64_t tag = key >> 3;
            if (tag == 0 || tag > kMaxTag) {
                m_Failure = DecodeFailure::InvalidKey;
                return Fail(info, nullptr, 0, wireType);
            }
            const FieldInfo* field = Find(info, static_cast<uint32_t>(tag), hint);
            if (!field) {
                if (!Skip(p, end, wireType, static_cast<uint32_t>(tag), depth))
                    return Fail(info, nullptr, static_cast<uint32_t>(tag), wireType);
                auto& bytes = ExtensionOf(message).Get(true)->Bytes();
                bytes.insert(bytes.end(), keyStart, p);
                continue;
            }
            if (!Field(*field, message, wireType, p, end, depth)) return Fail(info, field, field->tag, wireType);
        }
        return true;
    }

private:
    // Fields usually arrive in tag order, so the one after the last match is tried first.
    static const FieldInfo* Find(const MessageInfo& info, uint32_t tag, uint32_t& hint) {
        if (hint < info.fieldCount && info.fields[hint].tag == tag) return &info.fields[hint++];
        const FieldInfo* found = FindField(info, tag);
        if (found) hint = static_cast<uint32_t>(found - info.begin()) + 1;
        return found;
    }

    bool ReadVarint(const uint8_t*& p, const uint8_t* end, uint64_t& value) {
        if (p < end && *p < 0x80) {
            value = *p++;
            return true;
        }
        uint64_t result = 0;
        for (int i = 0; i < 10; ++i) {
            if (p == end) return Failed(DecodeFailure::Truncated);
            const uint8_t byte = *p++;
            result |= static_cast<uint64_t>(byte & 0x7F) << (7 * i);
            if (byte < 0x80) {
                value = result;
                return true;
            }
        }
        return Failed(DecodeFailure::VarintTooLong);
    }

    bool ReadKey(const uint8_t*& p, const uint8_t* end, uint64_t& key) {
        const uint8_t* start = p;
        if (!ReadVarint(p, end, key)) return false;
        return p - start <= kMaxKeyBytes || Failed(DecodeFailure::InvalidKey);
    }

    bool ReadLength(const uint8_t*& p, const uint8_t* end, const uint8_t*& valueEnd) {
        uint64_t length;
        if (!ReadVarint(p, end, length)) return false;
        if (length > static_cast<uint64_t>(end - p)) return Failed(DecodeFailure::Truncated);
        valueEnd = p + length;
        return true;
    }

    template <class T>
    bool ReadNumber(const uint8_t*& p, const uint8_t* end, T& value) {
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            if (static_cast<size_t>(end - p) < sizeof(T)) return Failed(DecodeFailure::Truncated);
            std::memcpy(&value, p, sizeof(T));
            p += sizeof(T);
            return true;
        } else {
            uint64_t raw;
            if (!ReadVarint(p, end, raw)) return false;
            if constexpr (std::is_same_v<T, bool>)
                value = raw != 0;
            else
                value = static_cast<T>(raw);  // an int32 field takes the low 32 bits
            return true;
        }
    }

    template <class T>
    bool Number(const FieldInfo& field, void* message, uint32_t wireType, const uint8_t*& p, const uint8_t* end) {
        const WireType expected = WireTypeOf(field.type);
        if (field.label == FieldLabel::Repeated) {
            auto& list = FieldAt<std::vector<T>>(message, field);
            if (wireType == kLengthDelimited) {  // packed run
                const uint8_t* runEnd;
                if (!ReadLength(p, end, runEnd)) return false;
                while (p < runEnd) {
                    T value;
                    if (!ReadNumber(p, runEnd, value)) return false;
                    list.push_back(value);
                }
                return true;
            }
            if (wireType != expected) return Failed(DecodeFailure::WireTypeMismatch);
            T value;
            if (!ReadNumber(p, end, value)) return false;
            list.push_back(value);
            return true;
        }
        if (wireType != expected) return Failed(DecodeFailure::WireTypeMismatch);
        return ReadNumber(p, end, FieldAt<T>(message, field));
    }

    bool Text(const FieldInfo& field, void* message, const uint8_t*& p, const uint8_t* end) {
        const uint8_t* valueEnd;
        if (!ReadLength(p, end, valueEnd)) return false;
        const char* text = reinterpret_cast<const char*>(p);
        const size_t size = static_cast<size_t>(valueEnd - p);
        switch (field.label) {
            case FieldLabel::Repeated:
                FieldAt<std::vector<std::string>>(message, field).emplace_back(text, size);
                break;
            case FieldLabel::Required: FieldAt<std::optional<std::string>>(message, field).emplace(text, size); break;
            case FieldLabel::Optional: FieldAt<std::string>(message, field).assign(text, size); break;
        }
        p = valueEnd;
        return true;
    }

    bool Nested(const FieldInfo& field, void* message, const uint8_t*& p, const uint8_t* end, int depth) {
        const uint8_t* valueEnd;
        if (!ReadLength(p, end, valueEnd)) return false;
        const MessageInfo& sub = *field.message;
        // A later occurrence of a single message field merges into the one already read.
        void* target = field.label == FieldLabel::Repeated
                           ? sub.ops.listAppend(static_cast<char*>(message) + field.offset)
                           : EmplaceNested(message, field);
        if (!Message(sub, target, p, valueEnd, depth + 1)) return false;
        p = valueEnd;
        return true;
    }

    bool Field(const FieldInfo& field, void* message, uint32_t wireType, const uint8_t*& p, const uint8_t* end,
               int depth) {
        switch (field.type) {
            case FieldType::Int32:
            case FieldType::Enum: return Number<int32_t>(field, message, wireType, p, end);
            case FieldType::Int64: return Number<int64_t>(field, message, wireType, p, end);
            case FieldType::Bool: return Number<bool>(field, message, wireType, p, end);
            case FieldType::Float: return Number<float>(field, message, wireType, p, end);
            case FieldType::Double: return Number<double>(field, message, wireType, p, end);
            case FieldType::String:
            case FieldType::Bytes:
                if (wireType != kLengthDelimited) return Failed(DecodeFailure::WireTypeMismatch);
                return Text(field, message, p, end);
            case FieldType::Message:
                if (wireType != kLengthDelimited) return Failed(DecodeFailure::WireTypeMismatch);
                return Nested(field, message, p, end, depth);
        }
        return false;
    }

    // Skips the value of an undeclared field; a group is skipped to its matching end.
    bool Skip(const uint8_t*& p, const uint8_t* end, uint32_t wireType, uint32_t tag, int depth) {
        uint64_t ignored;
        switch (wireType) {
            case kVarint: return ReadVarint(p, end, ignored);
            case kFixed64:
            case kFixed32: {
                const size_t size = wireType == kFixed64 ? 8 : 4;
                if (static_cast<size_t>(end - p) < size) return Failed(DecodeFailure::Truncated);
                p += size;
                return true;
            }
            case kLengthDelimited: {
                const uint8_t* valueEnd;
                if (!ReadLength(p, end, valueEnd)) return false;
                p = valueEnd;
                return true;
            }
            case kStartGroup: {
                if (depth >= kMaxNesting) return Failed(DecodeFailure::TooDeep);
                for (;;) {
                    uint64_t key;
                    if (!ReadKey(p, end, key)) return false;
                    const uint32_t innerType = static_cast<uint32_t>(key & 7);
                    const uint64_t innerTag = key >> 3;
                    if (innerTag == 0 || innerTag > kMaxTag) return Failed(DecodeFailure::InvalidKey);
                    if (innerType == kEndGroup) return innerTag == tag ? true : Failed(DecodeFailure::InvalidKey);
                    if (!Skip(p, end, innerType, static_cast<uint32_t>(innerTag), depth + 1)) return false;
                }
            }
            default: return Failed(DecodeFailure::InvalidKey);
        }
    }

    bool Failed(DecodeFailure failure) {
        m_Failure = failure;
        return false;
    }

    // Records m_Failure, met at `tag` of `info`; the innermost message reports,
    // the enclosing ones only pass the failure on.
    bool Fail(const MessageInfo& info, const FieldInfo* field, uint32_t tag, uint32_t wireType) {
        if (!m_Error || m_Error->failure != DecodeFailure::None) return false;
        std::string& text = m_Error->message;
        text = info.name;
        if (field) text += std::string(".") + field->name;
        if (tag) text += " (tag " + std::to_string(tag) + ")";
        switch (m_Failure) {
            case DecodeFailure::Truncated: text += ": the bytes end inside a key or a value"; break;
            case DecodeFailure::VarintTooLong: text += ": a varint longer than ten bytes"; break;
            case DecodeFailure::WireTypeMismatch:
                text += ": wire type " + std::to_string(wireType) + " cannot carry " + TypeText(field->type);
                break;
            case DecodeFailure::InvalidKey:
                text += ": an invalid key (wire type " + std::to_string(wireType) + ")";
                break;
            case DecodeFailure::TooDeep: text += ": messages nested too deeply"; break;
            case DecodeFailure::None: break;
        }
        m_Error->failure = m_Failure;
        return false;
    }

    DecodeError* m_Error;
    DecodeFailure m_Failure = DecodeFailure::None;
};

}  // namespace

void EncodeMessage(const MessageInfo& info, const void* message, std::vector<uint8_t>& out) {
    Writer writer(out);
    EncodeFields(info, message, writer);
    writer.Finish();
}

bool DecodeMessage(const MessageInfo& info, void* message, ByteView bytes, DecodeError* error) {
    if (error) *error = DecodeError{};
    Decoder decoder(error);
    return decoder.Message(info, message, bytes.data(), bytes.data() + bytes.size(), 0);
}

}  // namespace game::protocol
