#pragma once

// Insertion-ordered set with the game's enumeration order (see OrderedSlotTable.h).

#include <functional>

#include "core/util/OrderedSlotTable.h"

namespace game {

template <class T, class Hash = std::hash<T>, class KeyEqual = std::equal_to<T>>
class HashSet {
    using Table = detail::OrderedSlotTable<T, const T, Hash, KeyEqual>;

public:
    using value_type = T;

    HashSet() = default;
    explicit HashSet(int capacity) : m_Table(capacity) {}

    int Count() const { return m_Table.Count(); }
    // False when the item is already there.
    bool Add(const T& item) { return m_Table.TryEmplace(item, item).second; }
    bool Contains(const T& item) const { return m_Table.Find(item) >= 0; }
    bool Remove(const T& item) { return m_Table.Erase(item); }
    void Clear() { m_Table.Clear(); }

    auto begin() const { return m_Table.begin(); }
    auto end() const { return m_Table.end(); }

private:
    Table m_Table;
};

}  // namespace game
