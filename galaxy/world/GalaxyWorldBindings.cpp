// The galaxy world's classes as the method patches and the scripts see them.

#include <optional>

#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/objects/PlayerStarPortManager.h"
#include "galaxy/objects/SunMonster.h"
#include "galaxy/world/FloydShortestPath.h"
#include "galaxy/world/GalaxyBuffComp.h"
#include "galaxy/world/GalaxyCameraCtrl.h"
#include "galaxy/world/GalaxyFollow.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyRunMgr.h"
#include "galaxy/world/GalaxySceneCtrls.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "galaxy/world/GalaxySelectFactionsCameraCtrl.h"
#include "galaxy/world/GalaxyTask.h"
#include "galaxy/world/GalaxyTaskMgr.h"
#include "platform/lua/Lua.h"
#include "protocol/lua/MessageTraits.h"

// Registers the galaxy world's classes under the names scripts look up, so the quoted strings,
// spelling included, are a contract with the scripts and have to change together with them.
// Control enters through the two Instance properties: GalaxySceneManager switches scenes and hands
// out the camera controllers, while GalaxyManager hands out the room and its helper objects. Those
// getters return pointers to objects the C++ side owns, not copies. Lambdas stand where a C++
// signature does not suit a script: for enums, overloads, optional arguments and tasks that would
// have to be awaited.
LUA_BINDING(GalaxyWorld) {
    using namespace game;
    // Registered with a name and no members: to a script or a patch the object is a handle to
    // receive and pass on, and whatever a script should read or call on it has to be added here as
    // a Property or Method.
    lua::Class<GalaxyCameraCtrl>(state, "GalaxyCameraCtrl");
    // The same bare handle. GalaxySceneManager has a property with this very string below; the
    // class name and the property name are separate registrations, so renaming one does not rename
    // the other.
    lua::Class<GalaxySelectFactionsCameraCtrl>(state, "GalaxySelectFactionsCameraCtrl");
    // The three scene controllers are registered without a base class, so a member bound on one of
    // them does not appear on the other two.
    lua::Class<GalaxySceneCtrl>(state, "GalaxySceneCtrl");
    lua::Class<StellarSceneCtrl>(state, "StellarSceneCtrl");
    lua::Class<UniverseSceneCtrl>(state, "UniverseSceneCtrl");
    // engine::Behaviour is named as the base so that what is bound for it also serves this class.
    // SceneType crosses as int32_t, so scripts compare plain numbers, and reordering that enum
    // would change what those numbers mean to them. The properties here have a getter and no
    // setter; scripts change the scene through the Switch methods. The faction choice alone goes
    // through tasks::Forget, because it returns a task: the call can come back to the script
    // before the switch has finished.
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
        // The managers whose indexes the scripts read (bossMonsters, playerStarPorts).
        .Property("sunMonsters", [](const GalaxyRoom& room) { return room.sunMonsters.get(); })
        .Property("playerPorts", [](const GalaxyRoom& room) { return room.playerPorts.get(); })
        .Method<&GalaxyRoom::InitGalaxyCamera>("InitGalaxyCamera")
        .Method<&GalaxyRoom::UniversalLocate>("UniversalLocate")
        .Method<&GalaxyRoom::LockCamera>("LockCamera")
        .Method<&GalaxyRoom::CheckSafeDistanceForGensPort>("CheckSafeDistanceForGensPort");
    // Getters such as Task, RunMgr and galaxyTaskMgr return the address of a member, so those
    // objects live exactly as long as the manager. RoomCameraSize, UniverseCameraSize and
    // CurrTaskId pass a setter as well, so a script's assignment to them runs C++ code instead of
    // writing a member. PlacePlayerPort takes two lambdas under one name and the argument picks
    // between them: a number suits the srlId form, a table the ProtoPlayerStarPortInfo form.
    lua::Class<GalaxyManager, engine::Behaviour>(state, "GalaxyManager")
        .StaticProperty("Instance", [] { return &GalaxyManager::Instance(); })
        .Field("curGalaxyId", &GalaxyManager::curGalaxyId)
        .Field("curSunId", &GalaxyManager::curSunId)
        .Property("Room", &GalaxyManager::Room)
        .Property("Task", [](GalaxyManager& m) { return &m.Task; })
        .Property("galaxyBuffComp", [](GalaxyManager& m) { return &m.galaxyBuffComp; })
        .Property("GalaxyBuffConfig", &GalaxyManager::GalaxyBuffConfig)
        .Method<&GalaxyManager::SetGalaxyBuff>("SetGalaxyBuff")
        .Property("PlayerId", &GalaxyManager::PlayerId)
        .Property("RoomCameraSize", &GalaxyManager::RoomCameraSize, &GalaxyManager::SetRoomCameraSize)
        .Property("UniverseCameraSize", &GalaxyManager::UniverseCameraSize, &GalaxyManager::SetUniverseCameraSize)
        .Method<&GalaxyManager::StartEnterGalaxy>("StartEnterGalaxy")
        .Method<&GalaxyManager::Ready>("Ready")
        .Method<&GalaxyManager::ReqEnterRoomFromMain>("ReqEnterRoomFromMain")
        .Method<&GalaxyManager::ReqEnterRoom>("ReqEnterRoom")
        .Method<&GalaxyManager::ResGetAllInfo>("ResGetAllInfo")
        .Method<&GalaxyManager::SetGalalxyRoom>("SetGalalxyRoom")
        .Method<&GalaxyManager::ResEnterRoom>("ResEnterRoom")
        .Method<&GalaxyManager::ResGetAllDoors>("ResGetAllDoors")
        // Scripts give the room info alone; the enter reply's form stays with the handlers, since
        // both arrive as tables and could not be told apart.
        .Method<[](GalaxyManager& m, const pb::ProtoGalaxyRoomInfo& roomInfo) { m.RefreshRoomInfo(roomInfo); }>(
            "RefreshRoomInfo")
        .Method<&GalaxyManager::ResExitRoom>("ResExitRoom")
        .Method<&GalaxyManager::OnChallangeGalaxyEnemy>("OnChallangeGalaxyEnemy")
        .Method<&GalaxyManager::OnEnterGalaxyScene>("OnEnterGalaxyScene")
        .Method<&GalaxyManager::OnEnterUniverseScene>("OnEnterUniverseScene")
        .Method<&GalaxyManager::Pause>("Pause")
        .Method<&GalaxyManager::Resume>("Resume")
        .Method<&GalaxyManager::OpenGalaxyShopPop>("OpenGalaxyShopPop")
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
        .Method<&GalaxyManager::CheckWidescreenDevice>("CheckWidescreenDevice")
        .Property("RunMgr", [](GalaxyManager& m) { return &m.RunMgr; })
        .Property("galaxyFollow", [](GalaxyManager& m) { return &m.galaxyFollow; })
        .Property("FloydFindPathMgr", [](GalaxyManager& m) { return &m.FloydFindPathMgr; })
        .Field("GalaxyMarkList", &GalaxyManager::GalaxyMarkList)
        .Field("playerModel", &GalaxyManager::playerModel)
        .Method<&GalaxyManager::GotoPort>("GotoPort")
        .Method<&GalaxyManager::GotoGensGalaxyPort>("GotoGensGalaxyPort")
        .Method<&GalaxyManager::GotoPlayerPort>("GotoPlayerPort")
        .Method<&GalaxyManager::GotoPortal>("GotoPortal")
        .Method<&GalaxyManager::GotoSun>("GotoSun")
        .Method<&GalaxyManager::GotoSunById>("GotoSunById")
        .Method<&GalaxyManager::GotoPlanet>("GotoPlanet")
        .Method<&GalaxyManager::GotoPlanetById>("GotoPlanetById")
        .Method<&GalaxyManager::GotoMine>("GotoMine")
        .Method<&GalaxyManager::GotoTargetGalaxy>("GotoTargetGalaxy")
        .Method<&GalaxyManager::SetAutoRunto>("SetAutoRunto")
        .Property("galaxyTaskMgr", [](GalaxyManager& m) { return &m.galaxyTaskMgr; })
        .Property("CurrTaskId", &GalaxyManager::CurrTaskId, &GalaxyManager::SetCurrTaskId)
        .Method<[](GalaxyManager& m, int32_t taskType, int64_t tarObjectId, int32_t tarGalaxyId) {
            // Scripts give the kind, the object and then the galaxy, whereas GalaxyTaskMgr::DoTask
            // takes the galaxies before the object; the ids are all integers, so swapped arguments
            // would pass without complaint. The cast checks no range: a number outside
            // GalaxyTaskType becomes an enum value without an entry in galaxyTaskMap, the case
            // GalaxyTaskMgr::DoTask logs and answers with false.
            return m.DoTask(static_cast<GalaxyTaskType>(taskType), tarObjectId, tarGalaxyId);
        }>("DoTask")
        .Method<&GalaxyManager::SetTask>("SetTask")
        .Method<&GalaxyManager::GotoFinishTask>("GotoFinishTask")
        .Method<&GalaxyManager::AddGalaxyMark>("AddGalaxyMark")
        .Method<&GalaxyManager::RemoveGalaxyMark>("RemoveGalaxyMark")
        .Method<&GalaxyManager::SetGalaxyMark>("SetGalaxyMark")
        .Method<&GalaxyManager::SetChallengeTime>("SetChallengeTime")
        .Method<&GalaxyManager::SetChallengeLose>("SetChallengeLose")
        .Method<&GalaxyManager::GetChallangeTime>("GetChallangeTime")
        .Method<&GalaxyManager::ChallengePort>("ChallengePort")
        .Method<&GalaxyManager::DefendPort>("DefendPort")
        .Method<&GalaxyManager::GetGalaxyDefendInfo>("GetGalaxyDefendInfo")
        .Method<&GalaxyManager::GetSelfPlayerStarPort>("GetSelfPlayerStarPort")
        .Method<&GalaxyManager::StartChallengeGensPort>("StartChallengeGensPort")
        .Method<&GalaxyManager::PlaceGalaxyPortReq>("PlaceGalaxyPortReq")
        .Method<[](GalaxyManager& m, int64_t srlId) { m.PlacePlayerPort(srlId); },
                [](GalaxyManager& m, const pb::ProtoPlayerStarPortInfo& data) { m.PlacePlayerPort(data); }>(
            "PlacePlayerPort")
        .Method<&GalaxyManager::PlaceNewGensPort>("PlaceNewGensPort")
        .Method<&GalaxyManager::UpdateGensPortData>("UpdateGensPortData")
        .Method<&GalaxyManager::CheckCanPlaceGensGalaxyPort>("CheckCanPlaceGensGalaxyPort")
        .Method<&GalaxyManager::CheckNewGensGalaxyPortExist>("CheckNewGensGalaxyPortExist")
        .Method<&GalaxyManager::RecycleGensPort>("RecycleGensPort")
        .Method<&GalaxyManager::GensPortTransportSkip>("GensPortTransportSkip")
        .Method<&GalaxyManager::DeclareStellar>("DeclareStellar")
        .Method<&GalaxyManager::DecalareInStellar>("DecalareInStellar")
        .Method<&GalaxyManager::StellarBattleSunFinished>("StellarBattleSunFinished")
        .Method<&GalaxyManager::OnBattleSunMonsterChange>("OnBattleSunMonsterChange")
        .Method<&GalaxyManager::MainShipAddNewPassiveSkill>("MainShipAddNewPassiveSkill")
        .Method<&GalaxyManager::MainShipUpgradePassiveSkill>("MainShipUpgradePassiveSkill")
        .Method<[](const GalaxyManager& m, int32_t buffType, std::optional<int32_t> condition) {
            // A script may leave out the last argument, which arrives as an empty optional and
            // becomes 0, so (buffType) and (buffType, 0) give the same result. A C++ default
            // argument could not do this, since a method pointer carries no defaults.
            return m.GetGalaxySkillBuffValue(buffType, condition.value_or(0));
        }>("GetGalaxySkillBuffValue")
        .Method<[](const GalaxyManager&, int32_t buffType) {
            // ESkillBuffTypeValue is called on the class and needs no instance; the unnamed
            // manager parameter is there so that scripts can call it like the other methods. The
            // cast turns the script's number into the enum without checking that it names an
            // enumerator.
            return GalaxyManager::ESkillBuffTypeValue(static_cast<ESkillBuffType>(buffType));
        }>("ESkillBuffTypeValue")
        .Method<&GalaxyManager::GetMiningTimeReducePer>("GetMiningTimeReducePer")
        .Method<&GalaxyManager::GetMiningTimeAddPer>("GetMiningTimeAddPer")
        .Method<&GalaxyManager::CheckSelfFleetBuffExist>("CheckSelfFleetBuffExist")
        .Method<&GalaxyManager::ChangeGalaxyRing>("ChangeGalaxyRing")
        .Method<&GalaxyManager::GetMainShipPos>("GetMainShipPos")
        .Method<&GalaxyManager::GetMainShipDir>("GetMainShipDir")
        .Method<&GalaxyManager::GetMainShipAngle>("GetMainShipAngle")
        .Method<&GalaxyManager::IsEnergyEnough>("IsEnergyEnough")
        .Method<&GalaxyManager::GetMaxGalaxyBagItemGridNum>("GetMaxGalaxyBagItemGridNum")
        .Method<&GalaxyManager::GetMaxGalaxyBagLoad>("GetMaxGalaxyBagLoad")
        .Method<&GalaxyManager::GetCurGalaxyBagLoad>("GetCurGalaxyBagLoad")
        .Method<&GalaxyManager::GetMyTotalShipEnergyData>("GetMyTotalShipEnergyData")
        .Method<&GalaxyManager::GalaxyFindPath>("GalaxyFindPath")
        .Method<&GalaxyManager::FindGensPortPathDistance>("FindGensPortPathDistance")
        .Method<&GalaxyManager::GetTotalGensPortTransPath>("GetTotalGensPortTransPath")
        .Method<&GalaxyManager::CancelFollow>("CancelFollow")
        .Method<&GalaxyManager::CheckInviteDistance>("CheckInviteDistance")
        .Method<&GalaxyManager::CheckFollowingLevel>("CheckFollowingLevel")
        .Method<&GalaxyManager::CheckFollowPlayers>("CheckFollowPlayers")
        .Method<&GalaxyManager::CheckFollowLeader>("CheckFollowLeader")
        .Method<&GalaxyManager::SetPlayerData>("SetPlayerData")
        .Method<&GalaxyManager::SetUnionModelLuaTable>("SetUnionModelLuaTable")
        .Method<&GalaxyManager::SetGalaxyPortModelLuaTable>("SetGalaxyPortModelLuaTable")
        .Method<&GalaxyManager::SetGalaxySkillModelLuaTable>("SetGalaxySkillModelLuaTable")
        .Method<&GalaxyManager::GetCurrencyNum>("GetCurrencyNum")
        .Method<&GalaxyManager::CheckUnionAuthority>("CheckUnionAuthority");
}
