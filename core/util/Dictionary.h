#pragma once

// Insertion-ordered dictionary with the enumeration order the game relies on (see
// OrderedSlotTable.h). Add raises on a duplicate key; operator[] inserts or assigns,
// keeping an existing key's position; At raises KeyNotFoundException for a missing key
// and is the read to use where a missing key is an error.

#include <functional>
#include <utility>

#include "core/util/Exceptions.h"
#include "core/util/OrderedSlotTable.h"
#include "core/util/TextForm.h"

namespace game {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class Dictionary {
    using Table = detail::OrderedSlotTable<K, std::pair<const K, V>, Hash, KeyEqual>;

public:
    using value_type = std::pair<const K, V>;

    Dictionary() = default;
    explicit Dictionary(int capacity) : m_Table(capacity) {}

    int Count() const { return m_Table.Count(); }

    void Add(const K& key, V value) {
        if (!m_Table.TryEmplace(key, key, std::move(value)).second) {
            throw ArgumentException("An item with the same key has already been added. Key: " + ToText(key));
        }
    }

    bool TryAdd(const K& key, V value) { return m_Table.TryEmplace(key, key, std::move(value)).second; }

    bool ContainsKey(const K& key) const { return m_Table.Find(key) >= 0; }

    // The value of `key`, or nullptr.
    V* Find(const K& key) {
        int slot = m_Table.Find(key);
        return slot < 0 ? nullptr : &m_Table.At(slot).second;
    }
    const V* Find(const K& key) const {
        int slot = m_Table.Find(key);
        return slot < 0 ? nullptr : &m_Table.At(slot).second;
    }

    // Copies the value into `value`, or sets it to V{} and answers false.
    bool TryGetValue(const K& key, V& value) const {
        if (const V* found = Find(key)) {
            value = *found;
            return true;
        }
        value = V{};
        return false;
    }

    const V& At(const K& key) const {
        if (const V* found = Find(key)) {
            return *found;
        }
        throw KeyNotFoundException("The given key '" + ToText(key) + "' was not present in the dictionary.");
    }
    V& At(const K& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

    V& operator[](const K& key) { return m_Table.At(m_Table.TryEmplace(key, key, V{}).first).second; }

    bool Remove(const K& key) { return m_Table.Erase(key); }

    bool Remove(const K& key, V& value) {
        int slot = m_Table.Find(key);
        if (slot < 0) {
            value = V{};
            return false;
        }
        value = std::move(m_Table.At(slot).second);
        m_Table.Erase(key);
        return true;
    }

    void Clear() { m_Table.Clear(); }

    auto begin() { return m_Table.begin(); }
    auto end() { return m_Table.end(); }
    auto begin() const { return m_Table.begin(); }
    auto end() const { return m_Table.end(); }

    // Views over the keys and the values, in enumeration order.
    template <bool Keys>
    class View {
    public:
        explicit View(const Dictionary& owner) : m_Owner(owner) {}
        class Iterator {
        public:
            explicit Iterator(typename Table::template Iterator<true> at) : m_At(at) {}
            const auto& operator*() const {
                if constexpr (Keys) {
                    return m_At->first;
                } else {
                    return m_At->second;
                }
            }
            Iterator& operator++() {
                ++m_At;
                return *this;
            }
            friend bool operator==(const Iterator& a, const Iterator& b) { return a.m_At == b.m_At; }

        private:
            typename Table::template Iterator<true> m_At;
        };
        Iterator begin() const { return Iterator(m_Owner.begin()); }
        Iterator end() const { return Iterator(m_Owner.end()); }

    private:
        const Dictionary& m_Owner;
    };

    View<true> Keys() const { return View<true>(*this); }
    View<false> Values() const { return View<false>(*this); }

private:
    Table m_Table;
};

}  // namespace game
