#pragma once

// The gate table of all galaxies, parsed once from the doors reply. Each gate gets a
// client-side Index (1000 upward, in reply order), its identity throughout the galaxy code.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "protocol/messages/galaxy_entry.pb.h"

namespace game {

class GalaxyDoors {
public:
    using Door = std::shared_ptr<pb::ProtoGalaxyDoorInfo>;
    static constexpr int32_t FIRST_INDEX = 1000;

    // Numbers and files the gates; the tables are not emptied first.
    void Parse(const pb::S2CGetAllGalaxyDoors& ret);
    // The gates standing in that galaxy, or null when it has none.
    const std::vector<Door>* GetDoors(int32_t galaxyId) const;
    const std::map<int32_t, std::vector<Door>>& GetAllDoors() const { return m_GalaxyDict; }
    // The gate of that Index, or null.
    pb::ProtoGalaxyDoorInfo* GetDoor(int32_t doorId) const;
    bool IsValid() const { return m_IsValid; }

private:
    bool m_IsValid = false;
    std::map<int32_t, std::vector<Door>> m_GalaxyDict;
    std::map<int32_t, Door> m_DoorDict;
};

}  // namespace game
