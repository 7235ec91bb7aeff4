/*
 * Gives the screens one world to ask: the installed one, or a plain IGalaxyHudWorld whose default
 * answers mean "no room", so callers of World() need no null check.
 */
#include "ui/galaxy/GalaxyHudServices.h"

#include "galaxy/world/GalaxySceneManager.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/galaxy/UiGalaxyMethodNumbers.h"

namespace game {

using Method = methods::GalaxyHudServices;

IHudFleet* IGalaxyHudWorld::Fleet(std::int64_t playerId) const {
    // Goes through the virtual Fleets(), so a world that overrides only that one answers here too;
    // each call builds the list again.
    for (const auto& [id, fleet] : Fleets()) {
        if (id == playerId) return fleet;
    }
    return nullptr;
}

EGalaxySceneType IGalaxyHudWorld::SceneType() const { return GalaxySceneManager::Instance().SceneType(); }

engine::Camera* IGalaxyHudWorld::MapCamera() const {
    GalaxyCameraCtrl* ctrl = GalaxySceneManager::Instance().CameraCtrl();
    return ctrl != nullptr ? ctrl->GetBattleCamera() : nullptr;
}

void GalaxyHudServices::InstallWorld(IGalaxyHudWorld* world) {
    HOTFIX_HOOK(Method::InstallWorld, void, world);
    s_World = world;
}

IGalaxyHudWorld& GalaxyHudServices::World() {
    static IGalaxyHudWorld noRoom;
    return s_World != nullptr ? *s_World : noRoom;
}

}  // namespace game
