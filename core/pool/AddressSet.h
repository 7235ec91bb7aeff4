#pragma once

// A set of object addresses, each with a number its owner gives it (a class pool: the
// place of the instance's record), on the flat table of core/util. Adding and removing
// allocate nothing once the table has grown, which keeps a return to a class pool as
// cheap as a request.
//
// Neighbouring addresses have neighbouring homes: a pool's instances were mostly made
// one after another and come and go in runs, so a run of returns or requests walks the
// table instead of missing the cache once each. The address bits above the table's
// reach are mixed into the home, so addresses a table's span apart do not share one.

#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/util/OpenAddressTable.h"

namespace game::BrennoAsset {

class AddressSet {
public:
    static constexpr std::uint32_t kNoIndex = ~std::uint32_t{0};

    // Adds the address with its number, or gives it the new number: true when added.
    bool Put(const void* address, std::uint32_t index) {
        auto [number, added] = TryPut(address, index);
        *number = index;
        return added;
    }

    // Adds the address with its number unless it is there: its number (the one it had,
    // or the new one), which the caller may change, and whether it was added now.
    std::pair<std::uint32_t*, bool> TryPut(const void* address, std::uint32_t index) {
        return m_Table.TryAdd(address, index);
    }

    // The address's number, or kNoIndex when it is not there.
    std::uint32_t IndexOf(const void* address) const {
        const std::uint32_t* number = m_Table.Find(address);
        return number == nullptr ? kNoIndex : *number;
    }

    bool Remove(const void* address) { return m_Table.Remove(address); }
    bool Contains(const void* address) const { return m_Table.Find(address) != nullptr; }
    std::int32_t Count() const { return static_cast<std::int32_t>(m_Table.Count()); }

private:
    struct ByAddress {
        using Key = const void*;
        using Value = std::uint32_t;
        static constexpr std::size_t kFirstSize = 16;

        static bool IsFree(const void* address, std::uint32_t) { return address == nullptr; }

        static std::size_t Home(const void* address, unsigned bits) {
            const std::uint64_t unit = reinterpret_cast<std::uintptr_t>(address) >> 4;  // the allocator's alignment
            const std::uint64_t window = (unit >> bits) * 0x9E3779B97F4A7C15ull;
            return static_cast<std::size_t>(unit ^ (window >> (64 - bits)));
        }
    };

    OpenAddressTable<ByAddress> m_Table;
};

}  // namespace game::BrennoAsset
