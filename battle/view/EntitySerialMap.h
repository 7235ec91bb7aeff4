#pragma once

// The entity centre's registry by battle serial: a flat table (open addressing, linear
// probing, removal by backward shift) where an unordered_map divided and chased a node
// on each of the many look-ups per logic step (every move, turn and hit of every fighter
// and bullet) and allocated a node per registration. The centre never walks it in an
// order anyone sees, so only look-ups and their answers count. Entities are never null,
// so a null entity marks a free slot. Main thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

class EntityBase;

class EntitySerialMap {
public:
    bool Contains(uint32_t serial) const { return Find(serial) != nullptr; }

    // The entity of the serial, or null.
    EntityBase* Find(uint32_t serial) const {
        if (m_Count == 0) {
            return nullptr;
        }
        for (std::size_t at = Home(serial);; at = Next(at)) {
            const Slot& slot = m_Slots[at];
            if (slot.entity == nullptr) {
                return nullptr;
            }
            if (slot.serial == serial) {
                return slot.entity;
            }
        }
    }

    // Adds the entity under the serial unless the serial is taken: true when added.
    bool Add(uint32_t serial, EntityBase* entity) {
        if ((m_Count + 1) * 2 > m_Slots.size()) {
            Grow();
        }
        std::size_t at = Home(serial);
        for (; m_Slots[at].entity != nullptr; at = Next(at)) {
            if (m_Slots[at].serial == serial) {
                return false;
            }
        }
        m_Slots[at] = Slot{serial, entity};
        ++m_Count;
        return true;
    }

    // Removes the serial's entry when it holds this entity: true when removed.
    bool Remove(uint32_t serial, const EntityBase* entity) {
        if (m_Count == 0) {
            return false;
        }
        for (std::size_t at = Home(serial); m_Slots[at].entity != nullptr; at = Next(at)) {
            if (m_Slots[at].serial == serial) {
                if (m_Slots[at].entity != entity) {
                    return false;
                }
                RemoveAt(at);
                return true;
            }
        }
        return false;
    }

    // Removes every entry that holds the entity.
    void RemoveEntity(const EntityBase* entity) {
        for (std::size_t at = 0; at < m_Slots.size();) {
            if (m_Slots[at].entity == entity) {
                // The shift may pull an unvisited entry into this slot: look at it again.
                RemoveAt(at);
            } else {
                ++at;
            }
        }
    }

    void Clear() {
        m_Slots.assign(m_Slots.size(), Slot{});
        m_Count = 0;
    }

    int32_t Count() const { return static_cast<int32_t>(m_Count); }

private:
    struct Slot {
        uint32_t serial = 0;
        EntityBase* entity = nullptr;
    };

    static constexpr std::size_t kFirstSize = 64;

    std::size_t Mask() const { return m_Slots.size() - 1; }
    std::size_t Next(std::size_t at) const { return (at + 1) & Mask(); }

    // Fibonacci hashing: serials of one kind are handed out in steps, which the product
    // spreads over the table.
    std::size_t Home(uint32_t serial) const {
        return static_cast<std::size_t>((serial * 2654435769u) >> (32 - m_Bits));
    }

    void RemoveAt(std::size_t hole) {
        m_Slots[hole] = Slot{};
        --m_Count;
        // Pull back every later entry of the run whose home does not lie after the hole.
        for (std::size_t at = Next(hole); m_Slots[at].entity != nullptr; at = Next(at)) {
            const std::size_t home = Home(m_Slots[at].serial);
            const bool homeInGap = hole <= at ? (home > hole && home <= at) : (home > hole || home <= at);
            if (!homeInGap) {
                m_Slots[hole] = m_Slots[at];
                m_Slots[at] = Slot{};
                hole = at;
            }
        }
    }

    void Grow() {
        std::vector<Slot> old(m_Slots.empty() ? kFirstSize : m_Slots.size() * 2);
        old.swap(m_Slots);
        m_Bits = 0;
        while ((std::size_t{1} << m_Bits) < m_Slots.size()) {
            ++m_Bits;
        }
        m_Count = 0;
        for (const Slot& slot : old) {
            if (slot.entity != nullptr) {
                Add(slot.serial, slot.entity);
            }
        }
    }

    std::vector<Slot> m_Slots;
    std::size_t m_Count = 0;
    uint32_t m_Bits = 0;
};

}  // namespace game
