#pragma once
// The static description of a message class that the codec, the registry and
// the Lua module walk: one FieldInfo per wire field, in ascending tag order.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace game::protocol {

enum class FieldType : uint8_t { Int32, Int64, Float, Double, Bool, Enum, String, Bytes, Message };
enum class FieldLabel : uint8_t { Optional, Required, Repeated };

struct MessageInfo;
class WireWriter;

// Member storage follows from type and label:
//   single numbers and bools: int32_t, int64_t, float, double, bool (Enum: int32_t);
//   optional String/Bytes: std::string; required String/Bytes: std::optional<std::string>;
//   single Message: Box<T>; repeated: std::vector of the single form (std::string, T).
struct FieldInfo {
    const char* name;
    uint32_t tag;
    FieldType type;
    FieldLabel label;
    uint32_t offset;
    const MessageInfo* message;  // Message fields only
    int64_t integerDefault;      // Int32, Int64, Enum, Bool
    double realDefault;          // Float, Double
    const char* stringDefault;   // optional String and Bytes
};

// Operations that depend on the C++ type of a message; the decoder reaches
// nested messages and lists of messages only through them.
struct MessageOps {
    size_t size;  // of one object, the stride of a list's elements
    void* (*create)();
    void (*destroy)(void*);
    void* (*clone)(const void*);
    size_t (*listSize)(const void* list);
    const void* (*listAt)(const void* list, size_t index);
    void* (*listAppend)(void* list);
    // The class's generated encoder: writes every field at `cursor`, returns where it ended.
    uint8_t* (*write)(const void* message, uint8_t* cursor, WireWriter& out);
};

template <class T>
constexpr MessageOps OpsOf() {
    return MessageOps{
        sizeof(T),
        []() -> void* { return new T(); },
        [](void* object) { delete static_cast<T*>(object); },
        [](const void* object) -> void* { return new T(*static_cast<const T*>(object)); },
        [](const void* list) { return static_cast<const std::vector<T>*>(list)->size(); },
        [](const void* list, size_t index) -> const void* {
            return &(*static_cast<const std::vector<T>*>(list))[index];
        },
        [](void* list) -> void* { return &static_cast<std::vector<T>*>(list)->emplace_back(); },
        &T::WriteFields,
    };
}

struct MessageInfo {
    const char* name;  // as the registry and the Lua module know it ("Outer.Inner" when nested)
    int32_t command;   // the PBCMD id, 0 when the message has none
    const FieldInfo* fields;
    uint32_t fieldCount;
    MessageOps ops;

    const FieldInfo* begin() const { return fields; }
    const FieldInfo* end() const { return fields + fieldCount; }
};

}  // namespace game::protocol
