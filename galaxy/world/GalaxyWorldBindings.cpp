// The galaxy world's classes as the method patches and the scripts see them.

#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/world/GalaxyCameraCtrl.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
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

    lua::Class<GalaxyRoom>(state, "GalaxyRoom")
        .Field("IsOn", &GalaxyRoom::IsOn)
        .Field("IsPaused", &GalaxyRoom::IsPaused)
        .Field("LockRoom", &GalaxyRoom::LockRoom)
        .Property("GalaxyId", &GalaxyRoom::GalaxyId)
        // The fleets of the room (the own fleet's ship flies from Lua); null without them.
        .Property("FleetManager",
                  [](const GalaxyRoom& room) { return room.Fleets ? room.Fleets->FleetManager() : nullptr; })
        .Method<&GalaxyRoom::InitGalaxyCamera>("InitGalaxyCamera")
        .Method<&GalaxyRoom::UniversalLocate>("UniversalLocate")
        .Method<&GalaxyRoom::LockCamera>("LockCamera")
        .Method<&GalaxyRoom::CheckSafeDistanceForGensPort>("CheckSafeDistanceForGensPort");
    lua::Class<GalaxyManager, engine::Behaviour>(state, "GalaxyManager")
        .StaticProperty("Instance", [] { return &GalaxyManager::Instance(); })
        .Field("curGalaxyId", &GalaxyManager::curGalaxyId)
        .Field("curSunId", &GalaxyManager::curSunId)
        .Property("Room", &GalaxyManager::Room)
        .Property("PlayerId", &GalaxyManager::PlayerId)
        .Property("RoomCameraSize", &GalaxyManager::RoomCameraSize, &GalaxyManager::SetRoomCameraSize)
        .Property("UniverseCameraSize", &GalaxyManager::UniverseCameraSize, &GalaxyManager::SetUniverseCameraSize)
        .Method<&GalaxyManager::StartEnterGalaxy>("StartEnterGalaxy")
        .Method<&GalaxyManager::TransportToGalaxy>("TransportToGalaxy")
        .Method<&GalaxyManager::GalaxyOneKeyTrailer>("GalaxyOneKeyTrailer")
        .Method<&GalaxyManager::EnterStellarScene>("EnterStellarScene")
        .Method<&GalaxyManager::StellarSceneToGalaxy>("StellarSceneToGalaxy")
        // A script cannot await; the task's error reaches the unhandled-error log.
        .Method<[](GalaxyManager& m) { tasks::Forget(m.EnterSelectGalaxyFactions()); }>("EnterSelectGalaxyFactions")
        .Method<&GalaxyManager::ReqExitRoom2Main>("ReqExitRoom2Main")
        .Method<&GalaxyManager::ReqExitRoom2Universal>("ReqExitRoom2Universal")
        .Method<&GalaxyManager::ReqEnterRoomFromUniversal>("ReqEnterRoomFromUniversal")
        .Method<&GalaxyManager::BattleResultToGalaxy>("BattleResultToGalaxy")
        .Method<&GalaxyManager::BattleResultToStellarScene>("BattleResultToStellarScene")
        .Method<&GalaxyManager::CheckDeviceLandscape>("CheckDeviceLandscape")
        .Method<&GalaxyManager::CheckWidescreenDevice>("CheckWidescreenDevice");
}
