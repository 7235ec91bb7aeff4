#pragma once

// A dictionary keyed by a C++ type that the class pools hand out and take back; its
// Clear empties it and keeps its room. It holds a few entries at most (an entity's
// components) and is only looked up, never walked, so it is a short list searched by
// the type's descriptor: a dictionary keyed by std::type_index hashed the type's name
// on every look-up and allocated a node on every Add. A duplicate key in Add raises as
// the game's Dictionary does. Main thread only.

#include <typeinfo>

#include "core/boot/IClear.h"
#include "core/pool/TypeKeyedList.h"
#include "core/util/Exceptions.h"

namespace game {

template <class TValue>
class TypeDictionaryRecycle : public IClear {
public:
    bool ContainsKey(const std::type_info& key) const { return m_List.Find(key) != nullptr; }

    // Copies the value into `value`, or sets it to TValue{} and answers false.
    bool TryGetValue(const std::type_info& key, TValue& value) const {
        if (const TValue* found = m_List.Find(key)) {
            value = *found;
            return true;
        }
        value = TValue{};
        return false;
    }

    void Add(const std::type_info& key, const TValue& value) {
        auto [slot, added] = m_List.TryEmplace(key);
        if (!added) {
            throw ArgumentException(std::string("An item with the same key has already been added. Key: ") +
                                    key.name());
        }
        *slot = value;
    }

    void Clear() override { m_List.Clear(); }

private:
    TypeKeyedList<TValue> m_List;
};

}  // namespace game
