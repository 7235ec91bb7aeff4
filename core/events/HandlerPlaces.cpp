/*
 * Keeps a hash table from delegate keys to list places in one flat array, where a collision moves
 * on to the next slot and wraps at the end. A slot whose place is kNoPlace is free, and a search
 * stops at the first free slot it meets.
 */
#include "core/events/HandlerPlaces.h"

#include <utility>

namespace game {

std::size_t HandlerPlaces::PlaceOf(const engine::DelegateKey& key) const {
    const std::size_t at = SlotOf(key);
    return at == kNoPlace ? kNoPlace : m_Slots[at].place;
}

bool HandlerPlaces::Add(const engine::DelegateKey& key, std::size_t place) {
    // Keeps at least half the slots free, so probing always ends: 16 slots take 8 keys, and the
    // ninth doubles the table.
    if ((m_Count + 1) * 2 > m_Slots.size()) {
        Grow();
    }
    std::size_t at = Home(key);
    for (; m_Slots[at].place != kNoPlace; at = (at + 1) & Mask()) {
        if (m_Slots[at].key == key) {
            return false;
        }
    }
    m_Slots[at] = Slot{key, place};
    ++m_Count;
    return true;
}

void HandlerPlaces::Move(const engine::DelegateKey& key, std::size_t place) {
    if (const std::size_t at = SlotOf(key); at != kNoPlace) {
        m_Slots[at].place = place;
    }
}

std::size_t HandlerPlaces::Remove(const engine::DelegateKey& key) {
    std::size_t hole = SlotOf(key);
    if (hole == kNoPlace) {
        return kNoPlace;
    }
    const std::size_t place = std::exchange(m_Slots[hole], Slot{}).place;
    --m_Count;
    // Pull back every later entry of the run whose home does not lie after the hole.
    for (std::size_t at = (hole + 1) & Mask(); m_Slots[at].place != kNoPlace; at = (at + 1) & Mask()) {
        const std::size_t home = Home(m_Slots[at].key);
        // An entry whose home lies after the hole, up to its own slot, is still reachable and
        // stays. The second form covers a wrapped run: with the hole at 14 and the entry at 1,
        // home 15 stays and home 14 moves.
        const bool homeInGap = hole <= at ? (home > hole && home <= at) : (home > hole || home <= at);
        if (!homeInGap) {
            m_Slots[hole] = std::exchange(m_Slots[at], Slot{});
            hole = at;
        }
    }
    return place;
}

std::size_t HandlerPlaces::SlotOf(const engine::DelegateKey& key) const {
    if (m_Count == 0) {
        return kNoPlace;
    }
    for (std::size_t at = Home(key); m_Slots[at].place != kNoPlace; at = (at + 1) & Mask()) {
        if (m_Slots[at].key == key) {
            return at;
        }
    }
    return kNoPlace;
}

void HandlerPlaces::Grow() {
    std::vector<Slot> old(m_Slots.empty() ? 16 : m_Slots.size() * 2);
    old.swap(m_Slots);
    // Ends as 64 minus the log2 of the size: 60 for 16 slots.
    m_Shift = 64;
    for (std::size_t size = m_Slots.size(); size > 1; size >>= 1) {
        --m_Shift;
    }
    m_Count = 0;
    for (const Slot& slot : old) {
        if (slot.place != kNoPlace) {
            Add(slot.key, slot.place);
        }
    }
}

}  // namespace game
