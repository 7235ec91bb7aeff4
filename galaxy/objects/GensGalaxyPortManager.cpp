/*
 * Keeps the union ports keyed by their records' serial, with Init run first because it creates the
 * parent and the trigger that Refresh goes on using.
 */
#include "galaxy/objects/GensGalaxyPortManager.h"

#include "galaxy/objects/GalaxyObjectsMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GensGalaxyPortManager;

void GensGalaxyPortManager::Init(const std::vector<pb::ProtoStarPortGensInfo>& list) {
    HOTFIX_HOOK(Method::Init, void, this, list);
    CreateParent("GensGalaxyPort");
    for (const pb::ProtoStarPortGensInfo& record : list) Build(record.srlId(), record);
    // Until this line a port taken off notifies no trigger, as OnTakenOff tests for one.
    MakeTrigger();
}

void GensGalaxyPortManager::Refresh(const std::vector<pb::ProtoStarPortGensInfo>& list) {
    HOTFIX_HOOK(Method::Refresh, void, this, list);
    ReturnAll();
    for (const pb::ProtoStarPortGensInfo& record : list) Build(record.srlId(), record);
}

void GensGalaxyPortManager::CreateNewGensPort(const pb::ProtoStarPortGensInfo& data) {
    HOTFIX_HOOK(Method::CreateNewGensPort, void, this, data);
    if (dict.ContainsKey(data.srlId())) return;
    Build(data.srlId(), data);
}

void GensGalaxyPortManager::DestroyGensPort(std::int64_t srlId) {
    HOTFIX_HOOK(Method::DestroyGensPort, void, this, srlId);
    Remove(srlId);
}

void GensGalaxyPortManager::UpdateGensPort(const pb::ProtoStarPortGensInfo& data) {
    HOTFIX_HOOK(Method::UpdateGensPort, void, this, data);
    GensGalaxyPort* port = Get(data.srlId());
    // True means the port now has a new scene object, which SetParent attaches and scales. A
    // serial not on the map is ignored, not created.
    if (port != nullptr && port->UpdateGensPort(data)) port->SetParent(parent.get());
}

}  // namespace game
