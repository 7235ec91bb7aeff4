// The galaxy objects as the Lua scripts and the method patches see them: the map object
// kinds (so a patch receives its object), the managers and the player's galaxy state
// with its scalar state, read operations and requests. The library is linked whole, so this block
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
        .Method<&GalaxyPlayerManager::OpenGalaxyView>("OpenGalaxyView")
        // The requests the scripts send.
        .Method<&GalaxyPlayerManager::SendGalaxyPlayerAttack>("SendGalaxyPlayerAttack")
        .Method<&GalaxyPlayerManager::SendChallengeBattleSunMonster>("SendChallengeBattleSunMonster")
        .Method<&GalaxyPlayerManager::StopDeclareBattleSun>("StopDeclareBattleSun")
        .Method<&GalaxyPlayerManager::SendC2SFinishEntrust>("SendC2SFinishEntrust")
        .Method<&GalaxyPlayerManager::SendGalaxyPort>("SendGalaxyPort")
        .Method<&GalaxyPlayerManager::SendC2SBuyStarPortItem>("SendC2SBuyStarPortItem")
        .Method<&GalaxyPlayerManager::SendC2SGetStarPortShopItemInfo>("SendC2SGetStarPortShopItemInfo")
        .Method<&GalaxyPlayerManager::SendC2SGetPlanetShopItemInfo>("SendC2SGetPlanetShopItemInfo")
        .Method<&GalaxyPlayerManager::SendC2SGetGalaxyEntrustInfo>("SendC2SGetGalaxyEntrustInfo")
        .Method<&GalaxyPlayerManager::SendC2SGetStarPortEntrustInfo>("SendC2SGetStarPortEntrustInfo")
        .Method<&GalaxyPlayerManager::SendC2SAcceptEntrus>("SendC2SAcceptEntrus")
        .Method<&GalaxyPlayerManager::SendC2SForgiveEntrust>("SendC2SForgiveEntrust")
        .Method<&GalaxyPlayerManager::SendC2SChooseGalaxyRoom>("SendC2SChooseGalaxyRoom")
        .Method<&GalaxyPlayerManager::SendPlanetAllInfo>("SendPlanetAllInfo")
        .Method<&GalaxyPlayerManager::SendPlanetChallenge>("SendPlanetChallenge")
        .Method<&GalaxyPlayerManager::SendPlanetDefendHistory>("SendPlanetDefendHistory")
        .Method<&GalaxyPlayerManager::SendPlanetSetting>("SendPlanetSetting")
        .Method<&GalaxyPlayerManager::SendPlanetItemLeveUp>("SendPlanetItemLeveUp")
        .Method<&GalaxyPlayerManager::SendPlanetItemBuy>("SendPlanetItemBuy")
        .Method<&GalaxyPlayerManager::SendPlanetChangeName>("SendPlanetChangeName")
        .Method<&GalaxyPlayerManager::SendGalaxyUnionPort>("SendGalaxyUnionPort")
        .Method<&GalaxyPlayerManager::SendRecycleOne>("SendRecycleOne")
        .Method<&GalaxyPlayerManager::SendRecycleAll>("SendRecycleAll")
        .Method<&GalaxyPlayerManager::SendGalaxyMine>("SendGalaxyMine")
        .Method<&GalaxyPlayerManager::RequestGalaxySunGens>("RequestGalaxySunGens")
        .Method<&GalaxyPlayerManager::SendC2SRefreshGalaxyEntrust>("SendC2SRefreshGalaxyEntrust")
        .Method<&GalaxyPlayerManager::SendC2SGiveUpEntrust>("SendC2SGiveUpEntrust")
        .Method<&GalaxyPlayerManager::OnRefreshOre>("OnRefreshOre")
        .Method<&GalaxyPlayerManager::ReduceTempRecycle>("ReduceTempRecycle");
}
