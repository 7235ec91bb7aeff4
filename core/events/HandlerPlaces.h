#pragma once

// The handlers registered in an ActionDelegate, each with its place in the delegate's
// list, on the flat table of core/util: adding, finding and removing a handler allocate
// nothing once the table has grown.

#include <cstddef>
#include <cstdint>

#include "core/util/OpenAddressTable.h"
#include "platform/engine/Delegate.h"

namespace game {

class HandlerPlaces {
public:
    static constexpr std::size_t kNoPlace = ~std::size_t{0};

    std::size_t Count() const { return m_Table.Count(); }

    // The key's place, or kNoPlace when it is not registered.
    std::size_t PlaceOf(const engine::DelegateKey& key) const {
        const Place* place = m_Table.Find(key);
        return place == nullptr ? kNoPlace : place->index;
    }

    // Registers the key at the place: false, changing nothing, when it is registered already.
    bool Add(const engine::DelegateKey& key, std::size_t place) { return m_Table.TryAdd(key, Place{place}).second; }

    // Gives a registered key its new place.
    void Move(const engine::DelegateKey& key, std::size_t place) {
        if (Place* held = m_Table.Find(key)) {
            held->index = place;
        }
    }

    // Unregisters the key: its place, or kNoPlace when it was not registered.
    std::size_t Remove(const engine::DelegateKey& key) {
        std::size_t removed = kNoPlace;
        m_Table.RemoveUnless(key, [&removed](const Place& place) {
            removed = place.index;
            return false;
        });
        return removed;
    }

private:
    struct Place {
        std::size_t index = kNoPlace;  // kNoPlace: the slot is free
    };

    struct ByKey {
        using Key = engine::DelegateKey;
        using Value = Place;
        static constexpr std::size_t kFirstSize = 16;

        static bool IsFree(const engine::DelegateKey&, const Place& place) { return place.index == kNoPlace; }

        // The high bits of the key's hash times the golden ratio: the key's hash mixes little.
        static std::size_t Home(const engine::DelegateKey& key, unsigned bits) {
            return static_cast<std::size_t>((static_cast<std::uint64_t>(key.Hash()) * 0x9E3779B97F4A7C15ull) >>
                                            (64 - bits));
        }
    };

    OpenAddressTable<ByKey> m_Table;
};

}  // namespace game
