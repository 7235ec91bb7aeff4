#pragma once
// Reaching a field's member inside a message object through its FieldInfo; the
// storage of each kind of field is listed with FieldInfo.
#include "protocol/Box.h"
#include "protocol/MessageInfo.h"

namespace game::protocol {

template <class T>
T& FieldAt(void* message, const FieldInfo& field) {
    return *reinterpret_cast<T*>(static_cast<char*>(message) + field.offset);
}

template <class T>
const T& FieldAt(const void* message, const FieldInfo& field) {
    return *reinterpret_cast<const T*>(static_cast<const char*>(message) + field.offset);
}

class BoxAccess {
public:
    static void* Emplace(BoxBase& box, const MessageInfo& info) {
        if (!box.m_Ptr) box.m_Ptr = info.ops.create();
        return box.m_Ptr;
    }
};

// The object of a single message field, nullptr when absent.
inline const void* NestedAt(const void* message, const FieldInfo& field) {
    return FieldAt<BoxBase>(message, field).RawGet();
}

// The object of a single message field, made first when absent.
inline void* EmplaceNested(void* message, const FieldInfo& field) {
    return BoxAccess::Emplace(FieldAt<BoxBase>(message, field), *field.message);
}

// The extension store is the first member of every generated class.
inline ExtensionBox& ExtensionOf(void* message) { return *static_cast<ExtensionBox*>(message); }
inline const ExtensionBox& ExtensionOf(const void* message) { return *static_cast<const ExtensionBox*>(message); }

}  // namespace game::protocol
