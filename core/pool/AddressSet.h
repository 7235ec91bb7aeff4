#pragma once

// A set of object addresses in one flat table (open addressing, linear probing,
// removal by backward shift), each address with a number its owner gives it (a class
// pool: the place of the instance's record). Adding and removing allocate nothing once
// the table has grown, which keeps a return to a class pool as cheap as a request.
//
// Neighbouring addresses have neighbouring homes: a pool's instances were mostly made
// one after another and come and go in runs, so a run of returns or requests walks the
// table instead of missing the cache once each. The address bits above the table's
// reach are mixed into the home, so addresses a table's span apart do not share one.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game::BrennoAsset {

class AddressSet {
public:
    static constexpr std::uint32_t kNoIndex = ~std::uint32_t{0};

    // Adds the address with its number, or gives it the new number: true when added.
    bool Put(const void* address, std::uint32_t index) {
        if ((m_Count + 1) * 2 > m_Slots.size()) {
            Grow();
        }
        std::size_t at = Home(address);
        while (m_Slots[at].address != nullptr) {
            if (m_Slots[at].address == address) {
                m_Slots[at].index = index;
                return false;
            }
            at = (at + 1) & Mask();
        }
        m_Slots[at] = Slot{address, index};
        ++m_Count;
        return true;
    }

    // The address's number, or kNoIndex when it is not there.
    std::uint32_t IndexOf(const void* address) const {
        const std::size_t at = Find(address);
        return at == kNone ? kNoIndex : m_Slots[at].index;
    }

    bool Remove(const void* address) {
        std::size_t hole = Find(address);
        if (hole == kNone) {
            return false;
        }
        m_Slots[hole] = Slot{};
        --m_Count;
        // Pull back every later entry of the run whose home does not lie after the hole.
        for (std::size_t at = (hole + 1) & Mask(); m_Slots[at].address != nullptr; at = (at + 1) & Mask()) {
            const std::size_t home = Home(m_Slots[at].address);
            const bool homeInGap = hole <= at ? (home > hole && home <= at) : (home > hole || home <= at);
            if (!homeInGap) {
                m_Slots[hole] = m_Slots[at];
                m_Slots[at] = Slot{};
                hole = at;
            }
        }
        return true;
    }

    bool Contains(const void* address) const { return Find(address) != kNone; }
    std::int32_t Count() const { return static_cast<std::int32_t>(m_Count); }

private:
    struct Slot {
        const void* address = nullptr;
        std::uint32_t index = 0;
    };

    static constexpr std::size_t kNone = ~std::size_t{0};

    std::size_t Mask() const { return m_Slots.size() - 1; }

    std::size_t Home(const void* address) const {
        const std::uint64_t unit = reinterpret_cast<std::uintptr_t>(address) >> 4;  // the allocator's alignment
        const std::uint64_t window = (unit >> m_Bits) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>((unit ^ (window >> (64 - m_Bits))) & Mask());
    }

    std::size_t Find(const void* address) const {
        if (m_Count == 0) {
            return kNone;
        }
        for (std::size_t at = Home(address); m_Slots[at].address != nullptr; at = (at + 1) & Mask()) {
            if (m_Slots[at].address == address) {
                return at;
            }
        }
        return kNone;
    }

    void Grow() {
        std::vector<Slot> old(m_Slots.empty() ? 16 : m_Slots.size() * 2);
        old.swap(m_Slots);
        m_Bits = 0;
        for (std::size_t size = m_Slots.size(); size > 1; size >>= 1) {
            ++m_Bits;
        }
        m_Count = 0;
        for (const Slot& slot : old) {
            if (slot.address != nullptr) {
                Put(slot.address, slot.index);
            }
        }
    }

    std::vector<Slot> m_Slots;
    std::size_t m_Count = 0;
    int m_Bits = 0;  // log2 of the table's size
};

}  // namespace game::BrennoAsset
