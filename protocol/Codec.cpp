/*
 * Turns message objects into wire bytes and back. Encoding hands a cursor to the class's own write
 * operation; decoding loops over keys, looks up each tag in the field table and stores the value
 * at that field's offset. Fields the table lacks are skipped and their raw bytes kept in the
 * extension store. The read helpers share one convention: `p` moves past what was read, `end`
 * bounds the enclosing value, and false means that m_Failure holds the cause, which Message hands
 * to Fail for the caller's DecodeError.
 */
#include "protocol/Codec.h"

#include <cstring>
#include <optional>
#include <string>

#include "protocol/FieldAccess.h"
#include "protocol/FieldWriters.h"
#include "protocol/Registry.h"

namespace game::protocol {

namespace {

using wire::kEndGroup;
using wire::kFixed32;
using wire::kFixed64;
using wire::kLengthDelimited;
using wire::kStartGroup;
using wire::kVarint;
using wire::WireType;

// What a 32-bit key leaves for the tag after its 3 wire type bits. Five varint bytes can carry 35
// bits, so a key of permitted length may still exceed this and is checked separately.
constexpr uint32_t kMaxTag = (1u << 29) - 1;
// A key is a 32-bit varint: a longer one is refused, so no key that a standard
// decoder would reject is read, or kept and written back.
constexpr std::ptrdiff_t kMaxKeyBytes = 5;

// Number compares this with the wire type of the key. Int32, Int64, Bool and Enum share the
// default, so a new FieldType counts as a varint until it gets its own case.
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

// Indexed by the enumerator's value: kNames must keep the order of FieldType and have an entry for
// each, or messages name the wrong type or read past the array.
const char* TypeText(FieldType type) {
    static constexpr const char* kNames[] = {"int32",       "int64",  "float", "double", "bool",
                                             "enumeration", "string", "bytes", "message"};
    return kNames[static_cast<int>(type)];
}

// Nested messages recurse through the same object, so a cause set deep inside is still in
// m_Failure when Fail reads it.
class Decoder {
public:
    explicit Decoder(DecodeError* error) : m_Error(error) {}

    // Reads the range up to `end` into `message`; an empty range succeeds and changes nothing. `p`
    // is a copy here, so the caller must advance its own. The outermost message has depth 0.
    bool Message(const MessageInfo& info, void* message, const uint8_t* p, const uint8_t* end, int depth) {
        if (depth > kMaxNesting) {
            m_Failure = DecodeFailure::TooDeep;
            return Fail(info, nullptr, 0, 0);
        }
        // An index into this message's own table, hence a local: a nested message starts again
        // with its own hint.
        uint32_t hint = 0;
        while (p < end) {
            const uint8_t* keyStart = p;
            uint64_t key;
            if (!ReadKey(p, end, key)) return Fail(info, nullptr, 0, 0);
            // Key 0x1A, for example, is 26: wire type 2 and tag 3.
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
                // Stored only once the whole value has been skipped, and from keyStart, so that
                // key and value can later be written back byte for byte.
                auto& bytes = ExtensionOf(message).Get(true)->Bytes();
                bytes.insert(bytes.end(), keyStart, p);
                continue;
            }
            if (!Field(*field, message, wireType, p, end, depth)) return Fail(info, field, field->tag, wireType);
        }
        return true;
    }

private:
    // Fields usually arrive in tag order and a list's elements one after another,
    // so the field after the last match is tried first, then the last match again.
    static const FieldInfo* Find(const MessageInfo& info, uint32_t tag, uint32_t& hint) {
        // `hint` is one past the last match. With tags 1, 2, 5 and tag 2 just read, hint is 2: tag
        // 5 matches here and moves it to 3, and another 5 matches on the next line without moving
        // it.
        if (hint < info.fieldCount && info.fields[hint].tag == tag) return &info.fields[hint++];
        if (hint > 0 && info.fields[hint - 1].tag == tag) return &info.fields[hint - 1];
        const FieldInfo* found = FindField(info, tag);
        // A tag that is not declared leaves the hint alone, so an unknown field between two known
        // ones does not spoil the guess.
        if (found) hint = static_cast<uint32_t>(found - info.begin()) + 1;
        return found;
    }

    bool ReadVarint(const uint8_t*& p, const uint8_t* end, uint64_t& value) {
        // Shortcut for one-byte values. An empty range fails the test and is reported as Truncated
        // by the loop.
        if (p < end && *p < 0x80) {
            value = *p++;
            return true;
        }
        uint64_t result = 0;
        for (int i = 0; i < 10; ++i) {
            if (p == end) return Failed(DecodeFailure::Truncated);
            const uint8_t byte = *p++;
            // The lowest seven bits come first: AC 02 gives 0x2C + (2 << 7) = 300. The tenth byte
            // is shifted by 63, so only its lowest bit survives.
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
        // Counts the bytes used, not the value: 88 80 80 80 80 00 decodes to 8 but takes six bytes
        // and is refused.
        return p - start <= kMaxKeyBytes || Failed(DecodeFailure::InvalidKey);
    }

    bool ReadLength(const uint8_t*& p, const uint8_t* end, const uint8_t*& valueEnd) {
        uint64_t length;
        if (!ReadVarint(p, end, length)) return false;
        // Compared with the bytes left before any pointer is formed; adding a huge length to `p`
        // first could overflow it.
        if (length > static_cast<uint64_t>(end - p)) return Failed(DecodeFailure::Truncated);
        valueEnd = p + length;
        return true;
    }

    template <class T>
    bool ReadNumber(const uint8_t*& p, const uint8_t* end, T& value) {
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            if (static_cast<size_t>(end - p) < sizeof(T)) return Failed(DecodeFailure::Truncated);
            // Copied rather than read through a cast pointer, because `p` may have any alignment.
            std::memcpy(&value, p, sizeof(T));
            p += sizeof(T);
            return true;
        } else {
            // A negative int32 arrives sign-extended: -1 takes ten bytes, fills all 64 bits of
            // `raw` and becomes -1 again when cut to 32.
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
            // Repeated numbers are accepted packed or one per key, even mixed within a message,
            // and both forms append in arrival order. No number has this wire type itself, so the
            // two cannot be confused.
            if (wireType == kLengthDelimited) {  // packed run
                const uint8_t* runEnd;
                if (!ReadLength(p, end, runEnd)) return false;
                while (p < runEnd) {
                    T value;
                    // Bounded by the run, not by the message: an element that crosses runEnd is
                    // Truncated instead of taking bytes from the next field.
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
        // Reads straight into the member, so the last of several occurrences wins.
        return ReadNumber(p, end, FieldAt<T>(message, field));
    }

    // Copies the bytes as they are, embedded zeros included, so the object does not refer to the
    // input afterwards. A repeated text is appended, a single one replaces the earlier value, and
    // a required one counts as present even when its length is 0.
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
        // `target` may point into a vector, which stays valid because that list cannot grow again
        // until this call returns. The limit is valueEnd, so the nested message cannot read its
        // parent's bytes.
        if (!Message(sub, target, p, valueEnd, depth + 1)) return false;
        // Message advanced only its own copy of the pointer.
        p = valueEnd;
        return true;
    }

    // Texts and messages have their wire type checked here; Number checks its own, since a
    // repeated number allows two.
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
                // Groups nest by recursion as messages do, so they count on from the depth of the
                // message that holds them.
                if (depth >= kMaxNesting) return Failed(DecodeFailure::TooDeep);
                for (;;) {
                    uint64_t key;
                    if (!ReadKey(p, end, key)) return false;
                    const uint32_t innerType = static_cast<uint32_t>(key & 7);
                    const uint64_t innerTag = key >> 3;
                    if (innerTag == 0 || innerTag > kMaxTag) return Failed(DecodeFailure::InvalidKey);
                    // Tag 3 opens with 1B and must close with 1C; an end key with another tag is
                    // an error. Inner groups consume their own end keys in the recursive call.
                    if (innerType == kEndGroup) return innerTag == tag ? true : Failed(DecodeFailure::InvalidKey);
                    if (!Skip(p, end, innerType, static_cast<uint32_t>(innerTag), depth + 1)) return false;
                }
            }
            // Reached by an end key with no open group and by wire types 6 and 7.
            default: return Failed(DecodeFailure::InvalidKey);
        }
    }

    // Returns false so that a reader can set the cause and leave in one expression.
    bool Failed(DecodeFailure failure) {
        m_Failure = failure;
        return false;
    }

    // Records m_Failure, met at `tag` of `info`; the innermost message reports,
    // the enclosing ones only pass the failure on.
    bool Fail(const MessageInfo& info, const FieldInfo* field, uint32_t tag, uint32_t wireType) {
        // An enclosing message finds the failure already set and leaves the text of the inner one
        // untouched.
        if (!m_Error || m_Error->failure != DecodeFailure::None) return false;
        std::string& text = m_Error->message;
        text = info.name;
        if (field) text += std::string(".") + field->name;
        if (tag) text += " (tag " + std::to_string(tag) + ")";
        switch (m_Failure) {
            case DecodeFailure::Truncated: text += ": the bytes end inside a key or a value"; break;
            case DecodeFailure::VarintTooLong: text += ": a varint longer than ten bytes"; break;
            case DecodeFailure::WireTypeMismatch:
                // `field` is not null here: this cause arises only below Field, and Message passes
                // the field on when that fails.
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

// Appends to `out`, keeping what it already holds. The cursor that write returns marks the end of
// the output, and Finish needs it to fix the final size.
void EncodeMessage(const MessageInfo& info, const void* message, std::vector<uint8_t>& out) {
    WireWriter writer(out);
    uint8_t* cursor = writer.Start();
    writer.Finish(info.ops.write(message, cursor, writer));
}

bool DecodeMessage(const MessageInfo& info, void* message, ByteView bytes, DecodeError* error) {
    // Must come before decoding: Fail takes a set failure as already reported, so a reused
    // DecodeError would keep its old text.
    if (error) *error = DecodeError{};
    Decoder decoder(error);
    return decoder.Message(info, message, bytes.data(), bytes.data() + bytes.size(), 0);
}

}  // namespace game::protocol
