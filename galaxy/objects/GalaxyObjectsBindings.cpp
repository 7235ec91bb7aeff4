// The galaxy objects as the Lua scripts and the method patches see them: the map object
// kinds (so a patch receives its object), the managers and the player's galaxy state
// with its scalar state and read operations. The library is linked whole, so this block
// always stays.

#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxyPortManager.h"
#include "galaxy/objects/GensGalaxyPortManager.h"
#include "galaxy/objects/PlayerStarPortManager.h"
#include "platform/lua/Lua.h"

LUA_BINDING(GalaxyObjects) {
    using namespace game;
    lua::Class<GalaxyObject, IClear>(state, "GalaxyObject")
        .Property("Coord", &GalaxyObject::Coord, &GalaxyObject::SetCoord)
        .Property("Coord3D", &GalaxyObject::Coord3D, &GalaxyObject::SetCoord3D)
        .Property("radius", &GalaxyObject::radius, &GalaxyObject::SetRadius)
        .Property("Priority", &GalaxyObject::Priority)
        .Method<&GalaxyObject::SetActive>("SetActive");
    lua::Class<GalaxyPort, GalaxyObject>(state, "GalaxyPort");
    lua::Class<PlayerStarPort, GalaxyObject>(state, "PlayerStarPort").Method<&PlayerStarPort::GetPortPos>("GetPortPos");
    lua::Class<GensGalaxyPort, GalaxyObject>(state, "GensGalaxyPort").Method<&GensGalaxyPort::GetPortPos>("GetPortPos");
    lua::Class<GalaxyPortManager>(state, "GalaxyPortManager")
        .Method<&GalaxyPortManager::Get>("Get")
        .Method<&GalaxyPortManager::CheckAllOutOfProtectDistance>("CheckAllOutOfProtectDistance");
    lua::Class<GensGalaxyPortManager>(state, "GensGalaxyPortManager")
        .Method<&GensGalaxyPortManager::Get>("Get")
        .Method<&GensGalaxyPortManager::CheckAllOutOfProtectDistance>("CheckAllOutOfProtectDistance");
    lua::Class<PlayerStarPortManager>(state, "PlayerStarPortManager")
        .Method<&PlayerStarPortManager::Get>("Get")
        .Method<&PlayerStarPortManager::CheckAllOutOfProtectDistance>("CheckAllOutOfProtectDistance");

    lua::Class<GalaxyPlayerManager, engine::Behaviour>(state, "GalaxyPlayerManager")
        .StaticProperty("Instance", [] { return &GalaxyPlayerManager::Instance(); })
        .Property("PlayerId", &GalaxyPlayerManager::PlayerId)
        .Field("NextRefreshTime", &GalaxyPlayerManager::NextRefreshTime)
        .Field("IsHaveFinishEvent", &GalaxyPlayerManager::IsHaveFinishEvent)
        .Field("IsOreIng", &GalaxyPlayerManager::IsOreIng)
        .Field("IsLifesavingShip", &GalaxyPlayerManager::IsLifesavingShip)
        .Field("GalaxyCampID", &GalaxyPlayerManager::GalaxyCampID)
        .Field("startDeclareBattle", &GalaxyPlayerManager::startDeclareBattle)
        .Method<&GalaxyPlayerManager::GetPriceByID>("GetPriceByID")
        .Method<&GalaxyPlayerManager::GetMoneyInfoByKey>("GetMoneyInfoByKey")
        .Method<&GalaxyPlayerManager::GetMyGalaxyCntValue>("GetMyGalaxyCntValue")
        .Method<&GalaxyPlayerManager::GetBagItemCount>("GetBagItemCount")
        .Method<&GalaxyPlayerManager::GetShipResidueLoad>("GetShipResidueLoad")
        .Method<&GalaxyPlayerManager::SetIsHaveFinishEvent>("SetIsHaveFinishEvent")
        .Method<&GalaxyPlayerManager::ShowRingTaskExplor>("ShowRingTaskExplor")
        .Method<&GalaxyPlayerManager::DrawLine>("DrawLine")
        .Method<&GalaxyPlayerManager::OpenGalaxyView>("OpenGalaxyView");
}
