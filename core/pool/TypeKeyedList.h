#pragma once

// A small map from a type to a value: a list searched by the address of the type's
// descriptor, which an entry of the component cache, holding the answers for a few
// component types, finds in a compare or two instead of hashing the type's name.

#include <typeinfo>
#include <utility>
#include <vector>

namespace game {

template <class Value>
class TypeKeyedList {
public:
    // The value kept for `type`, and whether it was added now (as a Value{}).
    std::pair<Value*, bool> TryEmplace(const std::type_info& type) {
        if (Value* found = Find(type)) {
            return {found, false};
        }
        m_Entries.emplace_back(&type, Value{});
        return {&m_Entries.back().second, true};
    }

    // The value kept for `type`, or null. A type can have two descriptors (one per
    // shared object): they compare equal.
    Value* Find(const std::type_info& type) {
        for (auto& [key, value] : m_Entries) {
            if (key == &type) {
                return &value;
            }
        }
        for (auto& [key, value] : m_Entries) {
            if (*key == type) {
                return &value;
            }
        }
        return nullptr;
    }
    const Value* Find(const std::type_info& type) const { return const_cast<TypeKeyedList&>(*this).Find(type); }

    // Empties the list and keeps its room.
    void Clear() { m_Entries.clear(); }

private:
    std::vector<std::pair<const std::type_info*, Value>> m_Entries;
};

}  // namespace game
