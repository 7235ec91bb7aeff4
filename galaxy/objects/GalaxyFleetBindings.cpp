// The fleets and ships as the Lua scripts and the method patches see them: the ships'
// place and figures, the own ship's runs and bounds, the fleets' buffs and energy, and
// the managers' look-ups. The library is linked whole, so this block always stays.

#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/objects/GalaxyMainShip.h"
#include "galaxy/objects/GalaxyNpcManager.h"
#include "platform/lua/Lua.h"

// The quoted names are what scripts use, so renaming one breaks the scripts that call it, while a
// renamed C++ member only needs its pointer changed here. Base classes are registered ahead of the
// classes that name them; keep that order when adding one.
LUA_BINDING(GalaxyFleets) {
    using namespace game;
    // Pos, Dir and LayoutPos pass a setter, so writes go through the ship's own methods; the other
    // properties pass a getter alone. Fields bind the data member itself, with no ship method in
    // between to react to a write. Ships are pooled: after the fleet's Clear the same object may
    // serve another fleet, so a script should not hold on to one.
    lua::Class<GalaxyShip, IClear>(state, "GalaxyShip")
        .Property("Pos", &GalaxyShip::Pos, &GalaxyShip::SetPos)
        .Property("Dir", &GalaxyShip::Dir, &GalaxyShip::SetDir)
        .Property("Angle", &GalaxyShip::Angle)
        .Property("SpeedBase", &GalaxyShip::SpeedBase)
        .Property("FullFuelValue", &GalaxyShip::FullFuelValue)
        .Property("FuelCostSpeed", &GalaxyShip::FuelCostSpeed)
        .Property("LayoutPos", &GalaxyShip::LayoutPos, &GalaxyShip::SetLayoutPos)
        .Field("UID", &GalaxyShip::UID)
        .Field("SrlId", &GalaxyShip::SrlId)
        .Field("UnionUnique", &GalaxyShip::UnionUnique)
        .Field("status", &GalaxyShip::status)
        .Field("MoveType", &GalaxyShip::MoveType)
        .Field("TotalCircleSize", &GalaxyShip::TotalCircleSize)
        .Field("IsSelf", &GalaxyShip::IsSelf)
        .Method<&GalaxyShip::GetMoveSpeed>("GetMoveSpeed")
        .Method<&GalaxyShip::RemoveSkillEffect>("RemoveSkillEffect")
        .Method<&GalaxyShip::GetExtraSGirlBuffValue>("GetExtraSGirlBuffValue")
        .Method<&GalaxyShip::CheckExtraSGirlBuffExist>("CheckExtraSGirlBuffExist");
    // Both movement flags have a getter only; a script changes an automatic run through
    // StartAutoMove and EndAutoMove.
    lua::Class<GalaxyMainShip, GalaxyShip>(state, "GalaxyMainShip")
        .Property("isAutoMoving", &GalaxyMainShip::isAutoMoving)
        .Property("IsJoystickMoving", &GalaxyMainShip::IsJoystickMoving)
        .Method<&GalaxyMainShip::StartAutoMove>("StartAutoMove")
        .Method<&GalaxyMainShip::EndAutoMove>("EndAutoMove")
        .Method<&GalaxyMainShip::SetSoftBound>("SetSoftBound")
        .Method<&GalaxyMainShip::DirectSendProto>("DirectSendProto");
    // The PerProperties are in 1/10000, so 2500 means 25 percent. Buffs can be queried here but
    // not changed, since AddSkillBuff and RemoveSkillBuff have no entry.
    lua::Class<GalaxyFleet, IClear>(state, "GalaxyFleet")
        .Property("PlayerId", &GalaxyFleet::PlayerId)
        .Property("LeaderPlayerId", &GalaxyFleet::LeaderPlayerId)
        .Property("SpeedAddPer", &GalaxyFleet::SpeedAddPer)
        .Property("SpeedReducePer", &GalaxyFleet::SpeedReducePer)
        .Property("FuelCostAddPer", &GalaxyFleet::FuelCostAddPer)
        .Property("FuelCostReducePer", &GalaxyFleet::FuelCostReducePer)
        .Property("MiningTimeReducePer", &GalaxyFleet::MiningTimeReducePer)
        .Property("MiningTimeAddPer", &GalaxyFleet::MiningTimeAddPer)
        .Method<&GalaxyFleet::GetAverageSpeed>("GetAverageSpeed")
        .Method<&GalaxyFleet::GetExtraSkillBuffValue>("GetExtraSkillBuffValue")
        .Method<&GalaxyFleet::CheckExtraSkillBuffExist>("CheckExtraSkillBuffExist")
        .Method<&GalaxyFleet::CheckOtherSkillBuffExist>("CheckOtherSkillBuffExist")
        .Method<&GalaxyFleet::CheckActSkillInEffect>("CheckActSkillInEffect");
    // ConvertEnergy has no setter because SyncEnergy is the way to change it: that call also
    // raises the energy event, which a bare write would miss. MainShip is null after Clear, so
    // scripts must check it.
    lua::Class<GalaxyFleetMain, GalaxyFleet>(state, "GalaxyFleetMain")
        .Property("ConvertEnergy", &GalaxyFleetMain::ConvertEnergy)
        .Field("TotalEnergy", &GalaxyFleetMain::TotalEnergy)
        .Field("RecoverySpeed", &GalaxyFleetMain::RecoverySpeed)
        .Field("IsMoving", &GalaxyFleetMain::IsMoving)
        .Field("MainShip", &GalaxyFleetMain::MainShip)
        .Method<&GalaxyFleetMain::SyncEnergy>("SyncEnergy")
        .Method<&GalaxyFleetMain::GetMaxGalaxyBagGridNum>("GetMaxGalaxyBagGridNum");
    // Adds no names of its own; scripts use what GalaxyFleet registers.
    lua::Class<GalaxyNpc, GalaxyFleet>(state, "GalaxyNpc");
    lua::Class<GalaxyFleetManager>(state, "GalaxyFleetManager")
        .Property("FleetMain", &GalaxyFleetManager::FleetMain)
        .Property("Fighter", &GalaxyFleetManager::Fighter)
        .Method<&GalaxyFleetManager::Get>("Get")
        .Method<&GalaxyFleetManager::CheckOtherFleetBuffExist>("CheckOtherFleetBuffExist");
    lua::Class<GalaxyNpcManager>(state, "GalaxyNpcManager").Method<&GalaxyNpcManager::Get>("Get");
}
