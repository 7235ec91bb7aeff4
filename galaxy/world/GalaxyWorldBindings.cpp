// The galaxy world's classes as the method patches and the scripts see them.

#include "galaxy/world/GalaxyCameraCtrl.h"
#include "galaxy/world/GalaxySceneCtrls.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "galaxy/world/GalaxySelectFactionsCameraCtrl.h"
#include "platform/lua/Lua.h"

LUA_BINDING(GalaxyWorld) {
    using namespace game;
    lua::Class<GalaxyCameraCtrl>(state, "GalaxyCameraCtrl");
    lua::Class<GalaxySelectFactionsCameraCtrl>(state, "GalaxySelectFactionsCameraCtrl");
    lua::Class<GalaxySceneCtrl>(state, "GalaxySceneCtrl");
    lua::Class<StellarSceneCtrl>(state, "StellarSceneCtrl");
    lua::Class<UniverseSceneCtrl>(state, "UniverseSceneCtrl");
    lua::Class<GalaxySceneManager, engine::Behaviour>(state, "GalaxySceneManager")
        .StaticProperty("Instance", [] { return &GalaxySceneManager::Instance(); })
        // A script cannot await; the task's error reaches the unhandled-error log.
        .Method<[](GalaxySceneManager& m) { tasks::Forget(m.Switch2SelectGalaxyFactionsScene()); }>(
            "Switch2SelectGalaxyFactionsScene")
        .Method<&GalaxySceneManager::SwitchUniverseScene>("SwitchUniverseScene")
        .Method<&GalaxySceneManager::SwitchGalaxyScene>("SwitchGalaxyScene")
        .Method<&GalaxySceneManager::SwitchStellarScene>("SwitchStellarScene")
        .Method<&GalaxySceneManager::ChangeFaction>("ChangeFaction")
        .Method<&GalaxySceneManager::DisposeBattle>("DisposeBattle")
        .Method<&GalaxySceneManager::Clear>("Clear")
        .Property("SceneType", [](GalaxySceneManager& m) { return static_cast<int32_t>(m.SceneType()); })
        .Property("BattleFieldRender", [](GalaxySceneManager& m) { return m.GetBattleFieldRender(); })
        .Property("CameraCtrl", [](const GalaxySceneManager& m) { return m.CameraCtrl(); })
        .Property("GalaxySelectFactionsCameraCtrl",
                  [](const GalaxySceneManager& m) { return m.GalaxySelectFactionsCameraCtrl(); });
}
