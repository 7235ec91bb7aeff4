// The galaxy objects as the Lua scripts and the method patches see them: the map object
// kinds (so a patch receives its object), the managers and the player's galaxy state
// with its records, scalar state, read operations and requests. The library is linked
// whole, so this block always stays.
//
// Records and lists that the state shares by pointer cross as copies in the pb module's
// table form (protocol/lua/MessageTraits.h), nil while there are none; the Lua-writable
// ones take a whole new table. docs/galaxy_objects.md, "Lua".

#include "core/log/Log.h"
#include "core/lua/DictionaryTraits.h"
#include "galaxy/objects/GalaxyMine.h"
#include "galaxy/objects/GalaxyPlanet.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxyPortManager.h"
#include "galaxy/objects/GalaxySun.h"
#include "galaxy/objects/GensGalaxyPortManager.h"
#include "galaxy/objects/PlayerStarPortManager.h"
#include "galaxy/objects/SunMonster.h"
#include "platform/lua/Lua.h"
#include "protocol/lua/MessageTraits.h"

namespace {

using namespace game;

// A getter of a record or a list held by a shared pointer: its copy, nil without one.
template <class C, class M>
auto CopyGetter(M C::*member) {
    // The lambda holds only the member pointer and copies the record at every read. A script that
    // edits the table it got changes its own copy and not the state, and one that reads several
    // fields does better to keep the table in a local.
    return [member](const C& owner) { return protocol::CopyOf(owner.*member); };
}

// A map object kind with its server record and its design row.
template <class Kind>
lua::Class<Kind, GalaxyObject> MapObject(lua::State& state, const char* name) {
    // Naming GalaxyObject as the base gives each kind Coord, radius, SetActive and the rest, so
    // that class is registered first in the block below. A Kind must have Data, held by shared
    // pointer, and Conf. The class goes back to the caller so that a kind can chain methods of its
    // own, as the two with GetPortPos do.
    lua::Class<Kind, GalaxyObject> cls(state, name);
    cls.Property("Data", CopyGetter(&Kind::Data)).ReadOnlyField("Conf", &Kind::Conf);
    return cls;
}

// What a script gives as the notice holder: a map object or a fleet or ship, or nil.
// Anything else is logged and leaves the holder as it was.
void SetNoticeHolder(GalaxyPlayerManager& state, IClear* holder) {
    // A cross-cast: IClear and ITrigger are separate bases of GalaxyObject, so only the run-time
    // type can tell whether the object has both. A null holder casts to null.
    ITrigger* trigger = dynamic_cast<ITrigger*>(holder);
    // Both nil and an unsuitable object leave trigger null; testing holder as well tells them
    // apart, so that a wrong argument does not silently release the notice.
    if (holder != nullptr && trigger == nullptr) {
        Log::err("GalaxyPlayerManager.trigger: the object given cannot hold the notice");
        return;
    }
    // nil reaches this point as null and releases the holder, as the proximity ticks do with
    // SetTrigger(nullptr). This function makes no call of its own to hide a notice.
    state.SetTrigger(trigger);
}

}  // namespace

// Base classes come before the classes built on them, then the managers, the room's record and the
// player state. The quoted strings are the names scripts use, so a C++ member can be renamed as
// long as its string stays. Property runs a getter and, where a second function is given, a
// setter; ReadOnlyField exposes a member without letting scripts assign it, and Field lets them do
// so.
LUA_BINDING(GalaxyObjects) {
    using namespace game;
    // Writing Coord also resets the depth: after Coord3D is (1, 2, 5), setting Coord to (3, 4)
    // leaves Coord3D at (3, 4, 0). Neither setter moves the scene object, which takes its position
    // in SetParent. Priority is virtual, so a script reads the value of the object's own kind.
    lua::Class<GalaxyObject, IClear>(state, "GalaxyObject")
        .Property("Coord", &GalaxyObject::Coord, &GalaxyObject::SetCoord)
        .Property("Coord3D", &GalaxyObject::Coord3D, &GalaxyObject::SetCoord3D)
        .Property("radius", &GalaxyObject::radius, &GalaxyObject::SetRadius)
        .Property("Priority", &GalaxyObject::Priority)
        .Method<&GalaxyObject::SetActive>("SetActive");
    MapObject<GalaxyPort>(state, "GalaxyPort");
    MapObject<PlayerStarPort>(state, "PlayerStarPort").Method<&PlayerStarPort::GetPortPos>("GetPortPos");
    MapObject<GensGalaxyPort>(state, "GensGalaxyPort").Method<&GensGalaxyPort::GetPortPos>("GetPortPos");
    MapObject<GalaxyMine>(state, "GalaxyMine");
    MapObject<GalaxyPlanet>(state, "GalaxyPlanet");
    MapObject<GalaxySun>(state, "GalaxySun");
    MapObject<SunMonster>(state, "SunMonster");
    // Scripts can look a port up and ask about distance; the class offers them no list of the
    // ports.
    lua::Class<GalaxyPortManager>(state, "GalaxyPortManager")
        .Method<&GalaxyPortManager::Get>("Get")
        .Method<&GalaxyPortManager::CheckAllOutOfProtectDistance>("CheckAllOutOfProtectDistance");
    lua::Class<GensGalaxyPortManager>(state, "GensGalaxyPortManager")
        .Method<&GensGalaxyPortManager::Get>("Get")
        .Method<&GensGalaxyPortManager::CheckAllOutOfProtectDistance>("CheckAllOutOfProtectDistance");
    // Unlike the two port managers above, this one also exposes its collection, which scripts can
    // read but not replace.
    lua::Class<PlayerStarPortManager>(state, "PlayerStarPortManager")
        .ReadOnlyField("playerStarPorts", &PlayerStarPortManager::playerStarPorts)
        .Method<&PlayerStarPortManager::Get>("Get")
        .Method<&PlayerStarPortManager::CheckAllOutOfProtectDistance>("CheckAllOutOfProtectDistance");
    // No distance question here: scripts get the bossMonsters collection and the lookup.
    lua::Class<SunMonsterManager>(state, "SunMonsterManager")
        .ReadOnlyField("bossMonsters", &SunMonsterManager::bossMonsters)
        .Method<&SunMonsterManager::Get>("Get");

    // myFighterInfo is held by shared pointer, so it crosses as a copy and is nil while there is
    // none; the remaining members are bound as read-only fields, so a script cannot put another
    // list in their place.
    lua::Class<GalaxyRoomInfo>(state, "GalaxyRoomInfo")
        .Property("myFighterInfo", CopyGetter(&GalaxyRoomInfo::myFighterInfo))
        .ReadOnlyField("fighterInfos", &GalaxyRoomInfo::fighterInfos)
        .ReadOnlyField("starPortInfos", &GalaxyRoomInfo::starPortInfos)
        .ReadOnlyField("gensPortInfos", &GalaxyRoomInfo::gensPortInfos)
        .ReadOnlyField("mineInfos", &GalaxyRoomInfo::mineInfos)
        .ReadOnlyField("sunInfos", &GalaxyRoomInfo::sunInfos)
        .ReadOnlyField("rockBeltInfos", &GalaxyRoomInfo::rockBeltInfos)
        .ReadOnlyField("nebulaInfos", &GalaxyRoomInfo::nebulaInfos)
        .ReadOnlyField("planetInfos", &GalaxyRoomInfo::planetInfos)
        .ReadOnlyField("npcInfos", &GalaxyRoomInfo::npcInfos)
        .ReadOnlyField("sunMonsterInfos", &GalaxyRoomInfo::sunMonsterInfos)
        .ReadOnlyField("playerStarPortInfos", &GalaxyRoomInfo::playerStarPortInfos);

    // Instance returns a pointer, so scripts work on the one manager and not on a copy. Members
    // bound as Field are shared with the C++ rules: setting IsLifesavingShip, for instance, makes
    // GalaxyNpcManager's Challenge return before it sends anything. Assigning trigger goes through
    // SetNoticeHolder, and the next proximity tick works from the new holder.
    lua::Class<GalaxyPlayerManager, engine::Behaviour>(state, "GalaxyPlayerManager")
        .StaticProperty("Instance", [] { return &GalaxyPlayerManager::Instance(); })
        .Property("PlayerId", &GalaxyPlayerManager::PlayerId)
        // The records, in the order of the state.
        .ReadOnlyField("roomInfo", &GalaxyPlayerManager::roomInfo)
        .Property("MyFightInfo", CopyGetter(&GalaxyPlayerManager::MyFightInfo))
        .Field("ShopItemInfos", &GalaxyPlayerManager::ShopItemInfos)
        .ReadOnlyField("StartPortInfos", &GalaxyPlayerManager::StartPortInfos)
        .Property("OtherFighterListInfo", CopyGetter(&GalaxyPlayerManager::OtherFighterListInfo))
        .Property("StarPortInfos", CopyGetter(&GalaxyPlayerManager::StarPortInfos))
        .ReadOnlyField("GensGalaxyPortInfos", &GalaxyPlayerManager::GensGalaxyPortInfos)
        .Property("OreInfos", CopyGetter(&GalaxyPlayerManager::OreInfos))
        .Property("BuyShopInfoDic",
                  [](const GalaxyPlayerManager& m) -> const Dictionary<std::int32_t, std::int32_t>& {
                      // The return type is spelled out because the lambda would otherwise deduce a
                      // plain Dictionary and return a copy on every read.
                      return m.BuyShopInfoDic();
                  })
        .Property("moneyList", CopyGetter(&GalaxyPlayerManager::moneyList))
        .Property("galaxyPlanetMinInfo", CopyGetter(&GalaxyPlayerManager::galaxyPlanetMinInfo))
        .Property("galaxyPlanetMaxInfo", CopyGetter(&GalaxyPlayerManager::galaxyPlanetMaxInfo))
        .Property("galaxyPlanetHistory", CopyGetter(&GalaxyPlayerManager::galaxyPlanetHistory))
        .Property("galaxyPlanetChallengeResult", CopyGetter(&GalaxyPlayerManager::galaxyPlanetChallengeResult))
        .Property("galaxyRecycleMine", CopyGetter(&GalaxyPlayerManager::galaxyRecycleMine))
        .Property("galaxyItemLeveUp", CopyGetter(&GalaxyPlayerManager::galaxyItemLeveUp))
        .Property("galaxyBuyPlanetItem", CopyGetter(&GalaxyPlayerManager::galaxyBuyPlanetItem),
                  [](GalaxyPlayerManager& m, std::optional<pb::S2CBuyPlanetItem> record) {
                      // The script's table arrives as an optional, empty for nil, and replaces the
                      // whole record. To change one field a script reads the record, edits its
                      // copy and assigns the full table back.
                      m.galaxyBuyPlanetItem = protocol::SharedOf(std::move(record));
                  })
        // The records of the notices (kinds 1 to 9): a pop-up opened by openGalaxyPlanetPopup
        // reads the object it is for here.
        .Property("galaxyMineInfo", CopyGetter(&GalaxyPlayerManager::galaxyMineInfo))
        .Property("galaxyOtherPlayerInfo", CopyGetter(&GalaxyPlayerManager::galaxyOtherPlayerInfo))
        .Property("galaxyStarPortInfo", CopyGetter(&GalaxyPlayerManager::galaxyStarPortInfo))
        .Property("galaxyStarPortGensInfo", CopyGetter(&GalaxyPlayerManager::galaxyStarPortGensInfo))
        .Property("galaxyNPCInfo", CopyGetter(&GalaxyPlayerManager::galaxyNPCInfo))
        .Property("galaxySunInfo", CopyGetter(&GalaxyPlayerManager::galaxySunInfo))
        .Property("galaySunMonster", CopyGetter(&GalaxyPlayerManager::galaySunMonster))
        .Property("playerStarPortInfo", CopyGetter(&GalaxyPlayerManager::playerStarPortInfo))
        .ReadOnlyField("glaxySunGens", &GalaxyPlayerManager::glaxySunGens)
        // The notice holder as its own kind (a port, a mine, a fleet...).
        .Property(
            "trigger", [](const GalaxyPlayerManager& m) { return dynamic_cast<IClear*>(m.trigger()); },
            &SetNoticeHolder)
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
        .Method<[](GalaxyPlayerManager& m, std::vector<pb::ProtoFighterInfo> listInfo) {
            // The setter takes a shared list, so the vector built from the script's table is moved
            // into a new one without copying its elements. An empty vector still gives a non-null
            // pointer to an empty list.
            m.SetOtherFightInfos(std::make_shared<std::vector<pb::ProtoFighterInfo>>(std::move(listInfo)));
        }>("SetOtherFightInfos")
        .Method<[](GalaxyPlayerManager& m, const std::optional<pb::ProtoFighterInfo>& info) {
            // nil becomes a null pointer. Otherwise the pointer refers to the argument of this
            // call and is valid only until it returns, so the manager must not keep it.
            m.RefreshPlanetLootCount(info ? &*info : nullptr);
        }>("RefreshPlanetLootCount")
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
        .Method<[](GalaxyPlayerManager& m, std::int32_t itemID) {
            // The script gets a copy of the entry found, so a table held across a
            // ReduceTempRecycle call does not follow the change and has to be fetched again.
            return protocol::CopyOf(m.FindTempRecycleID(itemID));
        }>("FindTempRecycleID")
        .Method<&GalaxyPlayerManager::ReduceTempRecycle>("ReduceTempRecycle");
}
