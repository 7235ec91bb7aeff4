#pragma once

// A flat hash table of keys with one value each: open addressing, linear probing,
// removal by backward shift, a power-of-two size that doubles before it is half full.
// Adding and removing allocate nothing once the table has grown, and a look-up reads
// one run of neighbouring slots instead of chasing a node. Nothing walks it in an
// order anyone sees: only look-ups and their answers count. Main thread only.
//
// The policy says what a free slot is and where a key's run starts:
//   using Key = ...; using Value = ...;
//   static constexpr std::size_t kFirstSize = ...;           // a power of two
//   static bool IsFree(const Key& key, const Value& value);  // true of {Key{}, Value{}}
//   static std::size_t Home(const Key& key, unsigned bits);  // below 1 << bits

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

template <class Policy>
class OpenAddressTable {
public:
    using Key = typename Policy::Key;
    using Value = typename Policy::Value;

    // The key's value, or null.
    Value* Find(const Key& key) {
        const std::size_t at = SlotOf(key);
        return at == kNone ? nullptr : &m_Slots[at].value;
    }
    const Value* Find(const Key& key) const { return const_cast<OpenAddressTable&>(*this).Find(key); }

    // Adds the key with the value unless the key is there: the key's value (the one it
    // had, or the new one) and whether it was added now.
    std::pair<Value*, bool> TryAdd(const Key& key, const Value& value) {
        if ((m_Count + 1) * 2 > m_Slots.size()) {
            Grow();
        }
        std::size_t at = Home(key);
        for (; !IsFree(m_Slots[at]); at = Next(at)) {
            if (m_Slots[at].key == key) {
                return {&m_Slots[at].value, false};
            }
        }
        m_Slots[at] = Slot{key, value};
        ++m_Count;
        return {&m_Slots[at].value, true};
    }

    // Removes the key's entry when `keep(value)` is false: true when removed.
    template <class Keep>
    bool RemoveUnless(const Key& key, Keep&& keep) {
        const std::size_t at = SlotOf(key);
        if (at == kNone || keep(m_Slots[at].value)) {
            return false;
        }
        RemoveAt(at);
        return true;
    }
    bool Remove(const Key& key) {
        return RemoveUnless(key, [](const Value&) { return false; });
    }

    // Removes every entry whose value `goes`.
    template <class Goes>
    void RemoveValues(Goes&& goes) {
        for (std::size_t at = 0; at < m_Slots.size();) {
            if (!IsFree(m_Slots[at]) && goes(m_Slots[at].value)) {
                // The shift may pull an unvisited entry into this slot: look at it again.
                RemoveAt(at);
            } else {
                ++at;
            }
        }
    }

    // Empties the table and keeps its room.
    void Clear() {
        m_Slots.assign(m_Slots.size(), Slot{});
        m_Count = 0;
    }

    std::size_t Count() const { return m_Count; }

private:
    struct Slot {
        Key key{};
        Value value{};
    };

    static constexpr std::size_t kNone = ~std::size_t{0};

    static bool IsFree(const Slot& slot) { return Policy::IsFree(slot.key, slot.value); }
    std::size_t Mask() const { return m_Slots.size() - 1; }
    std::size_t Next(std::size_t at) const { return (at + 1) & Mask(); }
    std::size_t Home(const Key& key) const { return Policy::Home(key, m_Bits) & Mask(); }

    std::size_t SlotOf(const Key& key) const {
        if (m_Count == 0) {
            return kNone;
        }
        for (std::size_t at = Home(key); !IsFree(m_Slots[at]); at = Next(at)) {
            if (m_Slots[at].key == key) {
                return at;
            }
        }
        return kNone;
    }

    void RemoveAt(std::size_t hole) {
        m_Slots[hole] = Slot{};
        --m_Count;
        // Pull back every later entry of the run whose home does not lie after the hole.
        for (std::size_t at = Next(hole); !IsFree(m_Slots[at]); at = Next(at)) {
            const std::size_t home = Home(m_Slots[at].key);
            const bool homeInGap = hole <= at ? (home > hole && home <= at) : (home > hole || home <= at);
            if (!homeInGap) {
                m_Slots[hole] = m_Slots[at];
                m_Slots[at] = Slot{};
                hole = at;
            }
        }
    }

    void Grow() {
        std::vector<Slot> old(m_Slots.empty() ? Policy::kFirstSize : m_Slots.size() * 2);
        old.swap(m_Slots);
        m_Bits = 0;
        while ((std::size_t{1} << m_Bits) < m_Slots.size()) {
            ++m_Bits;
        }
        m_Count = 0;
        for (const Slot& slot : old) {
            if (!IsFree(slot)) {
                TryAdd(slot.key, slot.value);
            }
        }
    }

    std::vector<Slot> m_Slots;
    std::size_t m_Count = 0;
    unsigned m_Bits = 0;  // log2 of the table's size
};

}  // namespace game
