/*
 * Turns the doors reply into two lookups, a gate list for each galaxy and a map by client-side
 * Index. Parse fills both, and the getters search them and answer null for an unknown key.
 */
#include "galaxy/world/GalaxyDoors.h"

#include "galaxy/world/GalaxyWorldMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void GalaxyDoors::Parse(const pb::S2CGetAllGalaxyDoors& ret) {
    HOTFIX_HOOK(methods::GalaxyDoors::Parse, void, this, ret);
    m_IsValid = true;
    int32_t index = FIRST_INDEX;
    for (const pb::ProtoGalaxyDoorInfo& info : ret.doors()) {
        // The reply is const, so each gate is copied before it is numbered, and both tables share
        // that copy. Three gates get 1000, 1001 and 1002.
        auto door = std::make_shared<pb::ProtoGalaxyDoorInfo>(info);
        door->SetIndex(index++);
        m_GalaxyDict[door->galaxy()].push_back(door);
        m_DoorDict[door->Index()] = door;
    }
}

const std::vector<GalaxyDoors::Door>* GalaxyDoors::GetDoors(int32_t galaxyId) const {
    HOTFIX_HOOK(methods::GalaxyDoors::GetDoors, const std::vector<GalaxyDoors::Door>*, this, galaxyId);
    const auto found = m_GalaxyDict.find(galaxyId);
    // Points into the table, so the caller must not free it.
    return found != m_GalaxyDict.end() ? &found->second : nullptr;
}

pb::ProtoGalaxyDoorInfo* GalaxyDoors::GetDoor(int32_t doorId) const {
    HOTFIX_HOOK(methods::GalaxyDoors::GetDoor, pb::ProtoGalaxyDoorInfo*, this, doorId);
    const auto found = m_DoorDict.find(doorId);
    return found != m_DoorDict.end() ? found->second.get() : nullptr;
}

}  // namespace game
