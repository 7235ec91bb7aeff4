/*
 * Creates a named parent for each kind of scenery and then builds one object per id or record
 * under the id as key. Statics arrive as bare ids and are looked up here, while nebulas and belts
 * look up their own rows in Init.
 */
#include "galaxy/objects/GalaxySceneryManagers.h"

#include "galaxy/objects/GalaxyObjectsMethodNumbers2.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxySceneryManager;

void GalaxyStaticManager::Init(const std::vector<std::int32_t>& staticIds) {
    HOTFIX_HOOK(Method::StaticInit, void, this, staticIds);
    CreateParent("GalaxyStatic");
    for (std::int32_t id : staticIds) {
        if (CSV::CSVQuiesceConfig::Ptr conf = CSV::CSVQuiesceConfig::Get(id)) Build(id, conf);
    }
}

// The empty override replaces the base update, so statics do no work per frame.
void GalaxyStaticManager::Update() { HOTFIX_HOOK(Method::StaticUpdate, void, this); }

void GalaxyNebulaManager::Init(const std::vector<pb::ProtoNebulaInfo>& list) {
    HOTFIX_HOOK(Method::NebulaInit, void, this, list);
    CreateParent("GalaxyNebula");
    for (const pb::ProtoNebulaInfo& record : list) Build(record.nebulaId(), record);
}

void GalaxyRockbeltManager::Init(const std::vector<pb::ProtoRockBeltInfo>& list) {
    HOTFIX_HOOK(Method::RockbeltInit, void, this, list);
    CreateParent("GalaxyRockbelt");
    for (const pb::ProtoRockBeltInfo& record : list) Build(record.rockBeltId(), record);
}

}  // namespace game
