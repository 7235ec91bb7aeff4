#pragma once

// The handlers registered in an ActionDelegate, each with its place in the delegate's
// list: one flat table of keys and places (open addressing, linear probing, removal by
// backward shift, at most half full), so that adding, finding and removing a handler
// allocate nothing once the table has grown. The same table as the class pools'
// AddressSet, keyed by a delegate's identity instead of an address.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Delegate.h"

namespace game {

class HandlerPlaces {
public:
    static constexpr std::size_t kNoPlace = ~std::size_t{0};

    std::size_t Count() const { return m_Count; }

    // The key's place, or kNoPlace when it is not registered.
    std::size_t PlaceOf(const engine::DelegateKey& key) const;

    // Registers the key at the place: false, changing nothing, when it is registered already.
    bool Add(const engine::DelegateKey& key, std::size_t place);

    // Gives a registered key its new place.
    void Move(const engine::DelegateKey& key, std::size_t place);

    // Unregisters the key: its place, or kNoPlace when it was not registered.
    std::size_t Remove(const engine::DelegateKey& key);

private:
    struct Slot {
        engine::DelegateKey key;
        std::size_t place = kNoPlace;  // kNoPlace: the slot is free
    };

    std::size_t Mask() const { return m_Slots.size() - 1; }
    // The high bits of the key's hash times the golden ratio: the key's hash mixes little.
    std::size_t Home(const engine::DelegateKey& key) const {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(key.Hash()) * 0x9E3779B97F4A7C15ull) >> m_Shift);
    }
    // The key's slot, or kNoPlace.
    std::size_t SlotOf(const engine::DelegateKey& key) const;
    void Grow();

    std::vector<Slot> m_Slots;  // a power of two long, or empty
    std::size_t m_Count = 0;
    int m_Shift = 64;  // 64 less the log2 of the table's size
};

}  // namespace game
