#pragma once

// Storage shared by game::Dictionary and game::HashSet. Entries live in slots that are
// enumerated in slot order; a new entry takes the most recently freed slot, else a new
// slot at the end. This is the enumeration order the game's content and scripts were
// written against: insertion order until something is removed, then the freed places
// filled again, last freed first.

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/util/Exceptions.h"

namespace game::detail {

template <class Key, class Entry, class Hash, class KeyEqual>
class OrderedSlotTable {
    struct Slot {
        std::optional<Entry> entry;
        int nextFree = -1;
    };

public:
    OrderedSlotTable() = default;
    explicit OrderedSlotTable(int capacity) {
        if (capacity < 0) {
            throw ArgumentException("capacity must not be negative");
        }
        m_Slots.reserve(static_cast<std::size_t>(capacity));
        m_Index.reserve(static_cast<std::size_t>(capacity));
    }

    int Count() const { return static_cast<int>(m_Index.size()); }

    // Slot of `key`, or -1.
    int Find(const Key& key) const {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? -1 : it->second;
    }

    Entry& At(int slot) { return *m_Slots[static_cast<std::size_t>(slot)].entry; }
    const Entry& At(int slot) const { return *m_Slots[static_cast<std::size_t>(slot)].entry; }

    // Stores a new entry for `key` unless one exists; returns its slot and whether it is new.
    template <class... EntryArgs>
    std::pair<int, bool> TryEmplace(const Key& key, EntryArgs&&... entryArgs) {
        if (int existing = Find(key); existing >= 0) {
            return {existing, false};
        }
        int slot;
        if (m_FreeList >= 0) {
            slot = m_FreeList;
            m_FreeList = m_Slots[static_cast<std::size_t>(slot)].nextFree;
        } else {
            slot = static_cast<int>(m_Slots.size());
            m_Slots.emplace_back();
        }
        Slot& s = m_Slots[static_cast<std::size_t>(slot)];
        try {
            s.entry.emplace(std::forward<EntryArgs>(entryArgs)...);
            m_Index.emplace(key, slot);
        } catch (...) {
            s.entry.reset();
            Release(slot);
            throw;
        }
        ++m_Version;
        return {slot, true};
    }

    bool Erase(const Key& key) {
        auto it = m_Index.find(key);
        if (it == m_Index.end()) {
            return false;
        }
        int slot = it->second;
        m_Index.erase(it);
        m_Slots[static_cast<std::size_t>(slot)].entry.reset();
        Release(slot);
        return true;
    }

    void Clear() {
        m_Slots.clear();
        m_Index.clear();
        m_FreeList = -1;
        ++m_Version;
    }

    // Iteration over the occupied slots. Adding an entry or clearing while iterating
    // raises InvalidOperationException at the next step; removing and overwriting do not.
    template <bool Const>
    class Iterator {
        using Table = std::conditional_t<Const, const OrderedSlotTable, OrderedSlotTable>;

    public:
        using value_type = Entry;
        using reference = std::conditional_t<Const, const Entry&, Entry&>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(Table* table, std::size_t slot) : m_Table(table), m_Slot(slot), m_Version(table->m_Version) {
            SkipFree();
        }

        reference operator*() const { return *m_Table->m_Slots[m_Slot].entry; }
        auto operator->() const { return &**this; }
        Iterator& operator++() {
            if (m_Version != m_Table->m_Version) {
                throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
            }
            ++m_Slot;
            SkipFree();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_Slot == b.m_Slot; }

    private:
        void SkipFree() {
            while (m_Slot < m_Table->m_Slots.size() && !m_Table->m_Slots[m_Slot].entry) {
                ++m_Slot;
            }
        }

        Table* m_Table = nullptr;
        std::size_t m_Slot = 0;
        unsigned m_Version = 0;
    };

    Iterator<false> begin() { return Iterator<false>(this, 0); }
    Iterator<false> end() { return Iterator<false>(this, m_Slots.size()); }
    Iterator<true> begin() const { return Iterator<true>(this, 0); }
    Iterator<true> end() const { return Iterator<true>(this, m_Slots.size()); }

private:
    void Release(int slot) {
        m_Slots[static_cast<std::size_t>(slot)].nextFree = m_FreeList;
        m_FreeList = slot;
    }

    std::vector<Slot> m_Slots;
    std::unordered_map<Key, int, Hash, KeyEqual> m_Index;
    int m_FreeList = -1;
    unsigned m_Version = 0;
};

}  // namespace game::detail
