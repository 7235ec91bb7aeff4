/*
 * Builds ports from a room's records, keyed by record id; Refresh reuses the parent and trigger
 * that Init made, so Init has to run first.
 */
#include "galaxy/objects/GalaxyPortManager.h"

#include "galaxy/objects/GalaxyObjectsMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyPortManager;

void GalaxyPortManager::Init(const std::vector<pb::ProtoStarPortInfo>& list) {
    HOTFIX_HOOK(Method::Init, void, this, list);
    CreateParent("GalaxyPort");
    for (const pb::ProtoStarPortInfo& record : list) Build(record.id(), record);
    MakeTrigger();
}

void GalaxyPortManager::Refresh(const std::vector<pb::ProtoStarPortInfo>& list) {
    HOTFIX_HOOK(Method::Refresh, void, this, list);
    // Comes before the builds because the new list can repeat ids of the old one.
    ReturnAll();
    for (const pb::ProtoStarPortInfo& record : list) Build(record.id(), record);
}

}  // namespace game
