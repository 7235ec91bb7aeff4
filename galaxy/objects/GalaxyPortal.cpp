/*
 * Places a galaxy door on the map from a copy of its record, with the model path taken from the
 * row of the galaxy the record names; it has no pop-up, so ShowNotice passes nothing to the player
 * manager, whatever bShow is.
 */
#include "galaxy/objects/GalaxyPortal.h"

#include <string>

#include "config/tables/CSVGalaxyConfig.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers2.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyPortal;

std::int32_t GalaxyPortal::Priority() const {
    HOTFIX_HOOK(Method::Priority, std::int32_t, this);
    return 1;
}

bool GalaxyPortal::Init(const pb::ProtoGalaxyDoorInfo& info) {
    HOTFIX_HOOK(Method::Init, bool, this, info);
    Data = std::make_shared<pb::ProtoGalaxyDoorInfo>(info);
    SetGameObject(engine::GameObject::Create("portal"));
    if (const pb::Pos* pos = info.pos()) SetCoord(engine::Vector2(pos->x(), pos->y()));
    CSV::CSVGalaxyConfig::Ptr galaxy = CSV::CSVGalaxyConfig::Get(info.galaxy());
    // A galaxy without a row still yields a portal: Load gets an empty path and Init returns true.
    tasks::Forget(Load(galaxy ? galaxy->sStarGatePrefab.value_or("") : std::string()));
    return true;
}

void GalaxyPortal::SetData(std::shared_ptr<pb::ProtoGalaxyDoorInfo> info) {
    HOTFIX_HOOK(Method::SetData, void, this, hotfix::Opaque(info.get()));
    Data = std::move(info);
}

void GalaxyPortal::ShowNotice(GalaxyPlayerManager& state, bool bShow) {
    HOTFIX_HOOK(Method::ShowNotice, void, this, hotfix::Opaque(&state), bShow);
}

}  // namespace game
