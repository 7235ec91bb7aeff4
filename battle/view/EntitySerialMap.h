#pragma once

// The entity centre's registry by battle serial, on the flat table of core/util, where
// an unordered_map divided and chased a node on each of the many look-ups per logic
// step (every move, turn and hit of every fighter and bullet) and allocated a node per
// registration. Entities are never null, so a null entity marks a free slot. Main
// thread only.

#include <cstddef>
#include <cstdint>

#include "core/util/OpenAddressTable.h"

namespace game {

class EntityBase;

class EntitySerialMap {
public:
    bool Contains(uint32_t serial) const { return Find(serial) != nullptr; }

    // The entity of the serial, or null.
    EntityBase* Find(uint32_t serial) const {
        EntityBase* const* entity = m_Table.Find(serial);
        return entity == nullptr ? nullptr : *entity;
    }

    // Adds the entity under the serial unless the serial is taken: true when added.
    bool Add(uint32_t serial, EntityBase* entity) { return m_Table.TryAdd(serial, entity).second; }

    // Removes the serial's entry when it holds this entity: true when removed.
    bool Remove(uint32_t serial, const EntityBase* entity) {
        return m_Table.RemoveUnless(serial, [entity](const EntityBase* held) { return held != entity; });
    }

    // Removes every entry that holds the entity.
    void RemoveEntity(const EntityBase* entity) {
        m_Table.RemoveValues([entity](const EntityBase* held) { return held == entity; });
    }

    void Clear() { m_Table.Clear(); }

    int32_t Count() const { return static_cast<int32_t>(m_Table.Count()); }

private:
    struct BySerial {
        using Key = uint32_t;
        using Value = EntityBase*;
        static constexpr std::size_t kFirstSize = 64;

        static bool IsFree(uint32_t, const EntityBase* entity) { return entity == nullptr; }

        // Fibonacci hashing: serials of one kind are handed out in steps, which the
        // product spreads over the table.
        static std::size_t Home(uint32_t serial, unsigned bits) {
            return static_cast<std::size_t>((serial * 2654435769u) >> (32 - bits));
        }
    };

    OpenAddressTable<BySerial> m_Table;
};

}  // namespace game
