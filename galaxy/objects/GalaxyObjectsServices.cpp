#include "galaxy/objects/IGalaxyWorld.h"

#include "galaxy/objects/GalaxyObjectsMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyObjectsServices;

void GalaxyObjectsServices::InstallWorld(IGalaxyWorld* world) {
    HOTFIX_HOOK(Method::InstallWorld, void, hotfix::Opaque(world));
    s_World = world;
}

IGalaxyWorld* GalaxyObjectsServices::World() {
    HOTFIX_HOOK(Method::World, IGalaxyWorld*);
    return s_World;
}

}  // namespace game
