// The economy requests of the player's galaxy state and the replies that answer them.

#include <algorithm>
#include <unordered_set>

#include <fmt/format.h>

#include "config/tables/CSVItemNewConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/util/NumberParse.h"
#include "galaxy/objects/GalaxyMineManager.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers2.h"
#include "galaxy/objects/GalaxyPlanetManager.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxyRequests.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "network/PlayerManager.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/WorldTipManager.h"

namespace game {

using Request = methods::GalaxyEconomyRequests;
using Reply = methods::GalaxyEconomyReplies;
using galaxyrequests::Send;

namespace {

constexpr std::int32_t kReachGalaxyPort = 2;
// Equal to the constant above by value only: that one is compared with a task's iType, this one is
// sent as the type of a purchase request. Changing one must not change the other.
constexpr std::int32_t kBuyFromPort = 2;

Gameplay::CSCalLuaEventCenter& Lua() { return Gameplay::CSCalLuaEventCenter::Instance(); }

// Gives the world only while it has a room, so callers cover both "no world" and "no room" with a
// single null check. The two helpers below build on it and pass the null on, which is why each use
// of a manager here is guarded.
IGalaxyWorld* RoomWorld() {
    IGalaxyWorld* world = GalaxyObjectsServices::World();
    return world != nullptr && world->HasRoom() ? world : nullptr;
}

GalaxyMineManager* RoomMines() {
    IGalaxyWorld* world = RoomWorld();
    return world != nullptr ? world->RoomMines() : nullptr;
}

GalaxyPlanetManager* RoomPlanets() {
    IGalaxyWorld* world = RoomWorld();
    return world != nullptr ? world->RoomPlanets() : nullptr;
}

// Replies arrive as const references, so a record that is to be kept is copied into its own shared
// object and does not depend on the reply's lifetime.
std::shared_ptr<pb::ProtoFighterInfo> SharedCopy(const pb::ProtoFighterInfo& info) {
    return std::make_shared<pb::ProtoFighterInfo>(info);
}

}  // namespace

// Reports the current task as finished if it asked for this galaxy, then opens the galaxy's battle
// UI in any case. The world is asked for directly rather than through RoomWorld, so the task check
// also works without a room. A task id of -1 means there is no current task.
void GalaxyPlayerManager::SendGalaxyPort(std::int32_t galaxyId) {
    HOTFIX_HOOK(Request::SendGalaxyPort, void, this, galaxyId);
    if (IGalaxyWorld* world = GalaxyObjectsServices::World(); world != nullptr && world->CurrTaskId() != -1) {
        const CSV::CSVStarEventConfig::Ptr task = world->CurrTaskConf();
        std::int32_t target = 0;
        // All conditions must hold in this order: the config exists, its type is the reach-a-port
        // one, its text parameter parses as a number, and that number is the galaxy opened. With
        // sParam "12", only galaxyId 12 finishes the task; text that does not parse never does.
        if (task && task->iType == kReachGalaxyPort && TryParseInt(task->sParam.value_or(""), target) &&
            target == galaxyId) {
            SendC2SFinishEntrust(world->CurrTaskId());
        }
    }
    Lua().CallOpenGalaxyBattleUI(true, galaxyId);
}

// The m_ names are plain parameters, not members. The shop id travels as the request's item id,
// and RefreshBuyStarPort takes the reply.
void GalaxyPlayerManager::SendC2SBuyStarPortItem(std::int32_t m_portID, std::int32_t m_shopID, std::int32_t m_buyNum) {
    HOTFIX_HOOK(Request::SendC2SBuyStarPortItem, void, this, m_portID, m_shopID, m_buyNum);
    pb::C2SBuyStarPortItem request;
    request.SetPortId(m_portID);
    request.SetItemId(m_shopID);
    request.SetType(kBuyFromPort);
    request.SetCnt(m_buyNum);
    Send(&BattleServerProxy::C2SBuyStarPortItem, request);
}

void GalaxyPlayerManager::SendC2SGetStarPortShopItemInfo() {
    HOTFIX_HOOK(Request::SendC2SGetStarPortShopItemInfo, void, this);
    Send(&BattleServerProxy::C2SGetStarPortShopItemInfo, pb::C2SGetStarPortShopItemInfo{});
}

void GalaxyPlayerManager::SendC2SGetPlanetShopItemInfo() {
    HOTFIX_HOOK(Request::SendC2SGetPlanetShopItemInfo, void, this);
    Send(&BattleServerProxy::C2SGetPlanetShopItemInfo, pb::C2SGetPlanetShopItemInfo{});
}

void GalaxyPlayerManager::SendC2SGetGalaxyEntrustInfo() {
    HOTFIX_HOOK(Request::SendC2SGetGalaxyEntrustInfo, void, this);
    Send(&BattleServerProxy::C2SGetGalaxyEntrustInfo, pb::C2SGetGalaxyEntrustInfo{});
}

void GalaxyPlayerManager::SendC2SGetStarPortEntrustInfo(std::int32_t portId) {
    HOTFIX_HOOK(Request::SendC2SGetStarPortEntrustInfo, void, this, portId);
    pb::C2SGetStarPortEntrustInfo request;
    request.SetPortId(portId);
    Send(&BattleServerProxy::C2SGetStarPortEntrustInfo, request);
}

void GalaxyPlayerManager::SendC2SAcceptEntrus(std::int32_t group) {
    HOTFIX_HOOK(Request::SendC2SAcceptEntrus, void, this, group);
    pb::C2SAcceptEntrust request;
    request.SetGroup(group);
    Send(&BattleServerProxy::C2SAcceptEntrust, request);
}

void GalaxyPlayerManager::SendC2SForgiveEntrust(std::int32_t entrustId) {
    HOTFIX_HOOK(Request::SendC2SForgiveEntrust, void, this, entrustId);
    pb::C2SForgiveEntrust request;
    request.SetEntrustId(entrustId);
    Send(&BattleServerProxy::C2SForgiveEntrust, request);
}

void GalaxyPlayerManager::SendC2SChooseGalaxyRoom(std::int32_t line) {
    HOTFIX_HOOK(Request::SendC2SChooseGalaxyRoom, void, this, line);
    Log::d(fmt::format("发送切换分线：{0}", line));
    pb::C2SChooseGalaxyRoom request;
    request.SetLine(line);
    Send(&BattleServerProxy::C2SChooseGalaxyRoom, request);
}

void GalaxyPlayerManager::SendPlanetAllInfo(std::int64_t id) {
    HOTFIX_HOOK(Request::SendPlanetAllInfo, void, this, id);
    // The held planet is dropped before the request goes out, so that until ReceivePlanetAllInfo
    // stores the new one, readers find null and not the planet asked for earlier. Whoever reads
    // the field has to allow for that null.
    galaxyPlanetMaxInfo = nullptr;
    pb::C2SGetGalaxyPlanetInfo request;
    request.SetSrlId(id);
    Send(&BattleServerProxy::C2SGetGalaxyPlanetInfo, request);
}

void GalaxyPlayerManager::SendPlanetChallenge(std::int64_t id, std::int32_t nType) {
    HOTFIX_HOOK(Request::SendPlanetChallenge, void, this, id, nType);
    pb::C2SGalaxyPlanetChallenge request;
    request.SetSrlId(id);
    request.SetType(nType);
    Send(&BattleServerProxy::C2SGalaxyPlanetChallenge, request);
}

void GalaxyPlayerManager::SendPlanetDefendHistory(std::int64_t id) {
    HOTFIX_HOOK(Request::SendPlanetDefendHistory, void, this, id);
    // Cleared for the same reason as the planet record: a history of another planet must not be
    // taken for the one now requested. ReceivePlanetDefendHistory fills it again.
    galaxyPlanetHistory = nullptr;
    pb::C2SGetGalaxyPlanetDefendHistory request;
    request.SetSrlId(id);
    Send(&BattleServerProxy::C2SGetGalaxyPlanetDefendHistory, request);
}

void GalaxyPlayerManager::SendPlanetSetting(std::int64_t planetSrlId, std::int32_t selfRate, std::int32_t otherRate,
                                            const std::vector<std::int32_t>& types) {
    HOTFIX_HOOK(Request::SendPlanetSetting, void, this, planetSrlId, selfRate, otherRate, types);
    pb::C2SPlanetShopSetting request;
    request.SetPlanetSrlId(planetSrlId);
    request.SetSelfTaxRate(selfRate);
    request.SetOtherTaxRate(otherRate);
    // The whole list is copied into the request, so `types` is the full set of open types and not
    // a change to an earlier one.
    request.openTypes() = types;
    Send(&BattleServerProxy::C2SPlanetShopSetting, request);
}

void GalaxyPlayerManager::SendPlanetItemLeveUp(std::int64_t planetSrlId, std::int32_t productId) {
    HOTFIX_HOOK(Request::SendPlanetItemLeveUp, void, this, planetSrlId, productId);
    // The earlier result goes first, so a non-null value means that a reply has come since this
    // request. ReceivePlanetItemLeveUp stores it.
    galaxyItemLeveUp = nullptr;
    pb::C2SPlanetItemLevelUp request;
    request.SetPlanetSrlId(planetSrlId);
    request.SetProductId(productId);
    Send(&BattleServerProxy::C2SPlanetItemLevelUp, request);
}

void GalaxyPlayerManager::SendPlanetItemBuy(std::int64_t planetSrlId, std::int32_t productId, std::int32_t num) {
    HOTFIX_HOOK(Request::SendPlanetItemBuy, void, this, planetSrlId, productId, num);
    pb::C2SBuyPlanetItem request;
    request.SetPlanetSrlId(planetSrlId);
    request.SetProductId(productId);
    request.SetBuyNum(num);
    Send(&BattleServerProxy::C2SBuyPlanetItem, request);
}

void GalaxyPlayerManager::SendPlanetChangeName(std::int64_t planetSrlId, const std::string& name) {
    HOTFIX_HOOK(Request::SendPlanetChangeName, void, this, planetSrlId, name);
    pb::C2SPlanetChangeName request;
    request.SetName(name);
    request.SetPlanetSrlId(planetSrlId);
    Send(&BattleServerProxy::C2SPlanetChangeName, request);
}

void GalaxyPlayerManager::SendGalaxyUnionPort(std::int64_t srlId) {
    HOTFIX_HOOK(Request::SendGalaxyUnionPort, void, this, srlId);
    pb::C2SGetStarPortGensInfo request;
    request.SetSrlId(srlId);
    Send(&BattleServerProxy::C2SGetStarPortGensInfo, request);
}

// Recycles one kind of item, with the count taken from the caller, where SendRecycleAll reads it
// from the bag. m_Temp is replaced by this single entry, so it mirrors the request just sent and
// FindTempRecycleID no longer finds items of an earlier one.
void GalaxyPlayerManager::SendRecycleOne(std::int32_t id, std::int32_t num) {
    HOTFIX_HOOK(Request::SendRecycleOne, void, this, id, num);
    pb::ProtoItem item;
    item.SetItemId(id);
    item.SetItemNum(num);
    pb::C2SRecycleMine request;
    request.mineItems().push_back(item);
    galaxyRecycleMine = nullptr;
    m_Temp.assign(1, item);
    Send(&BattleServerProxy::C2SRecycleMine, request);
}

// Recycles the full bag count of each listed item in one request and keeps the same entries in
// m_Temp. For the list 5, 5, 7 with three of item 5 and none of item 7 in the bag, the request
// holds one entry: item 5, count 3. An empty list returns at once and leaves m_Temp as it was.
void GalaxyPlayerManager::SendRecycleAll(const std::vector<std::int32_t>& list) {
    HOTFIX_HOOK(Request::SendRecycleAll, void, this, list);
    if (list.empty()) return;
    m_Temp.clear();
    pb::C2SRecycleMine request;
    std::unordered_set<std::int32_t> taken;
    for (const std::int32_t itemId : list) {
        // A repeated id is skipped, since each pass takes the item's whole bag count: a second
        // entry would ask for the same items twice.
        if (!taken.insert(itemId).second) continue;
        const std::int32_t count = GetBagItemCount(itemId);
        if (count <= 0) continue;
        pb::ProtoItem item;
        item.SetItemId(itemId);
        item.SetItemNum(count);
        request.mineItems().push_back(item);
        m_Temp.push_back(item);
    }
    // Nothing listed is in the bag: no request goes out and the last recycle result stays, but
    // m_Temp has already been emptied.
    if (request.mineItems().empty()) return;
    galaxyRecycleMine = nullptr;
    Send(&BattleServerProxy::C2SRecycleMine, request);
}

// The request is sent for whatever mine is named. Only for the current mine is the remaining count
// also lowered here, ahead of the reply, so the ore display follows the action at once;
// RefreshOreInfo later sets the count to the server's value.
void GalaxyPlayerManager::SendGalaxyMine(std::int64_t srlId) {
    HOTFIX_HOOK(Request::SendGalaxyMine, void, this, srlId);
    pb::C2SGalaxyMine request;
    request.SetMineId(srlId);
    Send(&BattleServerProxy::C2SGalaxyMine, request);
    GalaxyMineManager* mines = RoomMines();
    if (mines == nullptr || srlId != mines->GetCurMineId()) return;
    const std::int32_t left = mines->DeductMineLeftCnt();
    // The ore stays shown only while both limits leave something: with a daily remainder of 10 and
    // a mine count of 0, the scripts are told false.
    OnRefreshOre(mines->DayResiDuedegree > 0 && left > 0);
}

// Empties the held list before asking for all entries again, so old ones cannot mix with the
// reply. Unlike the other requests here, this one goes through the logic server's proxy and not
// the battle server's.
void GalaxyPlayerManager::RequestGalaxySunGens() {
    HOTFIX_HOOK(Request::RequestGalaxySunGens, void, this);
    glaxySunGens.Clear();
    Send(&LogicServerProxy::C2SGetAllGalaxySunGens, pb::C2SGetAllGalaxySunGens{});
}

void GalaxyPlayerManager::SendC2SRefreshGalaxyEntrust(std::int32_t type) {
    HOTFIX_HOOK(Request::SendC2SRefreshGalaxyEntrust, void, this, type);
}

void GalaxyPlayerManager::SendC2SGiveUpEntrust(std::int32_t pos) {
    HOTFIX_HOOK(Request::SendC2SGiveUpEntrust, void, this, pos);
}

void GalaxyPlayerManager::OnRefreshOre(bool bShow) {
    HOTFIX_HOOK(Request::OnRefreshOre, void, this, bShow);
    Lua().CallRefreshOre(bShow);
}

// Finds the entry of the last recycle request for an item, or null. The pointer leads into m_Temp,
// so changes through it are kept, but the next SendRecycleOne or SendRecycleAll may invalidate it;
// do not hold it across them.
pb::ProtoItem* GalaxyPlayerManager::FindTempRecycleID(std::int32_t itemID) {
    HOTFIX_HOOK(Request::FindTempRecycleID, pb::ProtoItem*, this, itemID);
    auto found = std::find_if(m_Temp.begin(), m_Temp.end(),
                              [itemID](const pb::ProtoItem& item) { return item.itemId() == itemID; });
    return found != m_Temp.end() ? &*found : nullptr;
}

// Lowers the count in place and keeps the entry even at 0: with 3 held and 3 taken off,
// FindTempRecycleID still finds the item, with count 0. An id that is not in the list changes
// nothing.
void GalaxyPlayerManager::ReduceTempRecycle(std::int32_t itemID, std::int32_t reduce) {
    HOTFIX_HOOK(Request::ReduceTempRecycle, void, this, itemID, reduce);
    for (pb::ProtoItem& item : m_Temp) {
        if (item.itemId() == itemID) item.SetItemNum(item.itemNum() - reduce);
    }
}

void GalaxyPlayerManager::RefreshBuyStarPort(const pb::S2CBuyStarPortItem& info) {
    HOTFIX_HOOK(Reply::RefreshBuyStarPort, void, this, info);
    // The port in the reply overwrites the stored one with the same id. A port not in the list is
    // not added, and nothing happens while no list is held.
    if (const pb::ProtoStarPortInfo* port = info.starPortInfo(); port != nullptr && StarPortInfos) {
        std::replace_if(
            StarPortInfos->begin(), StarPortInfos->end(),
            [port](const pb::ProtoStarPortInfo& stored) { return stored.id() == port->id(); }, *port);
    }
    if (const pb::ProtoFighterInfo* fighter = info.myFighterInfo()) SetMineFightInfo(SharedCopy(*fighter));
    // Posted last, so listeners that read the port list or the fighter record see the new values.
    // It is posted even when the reply carries neither.
    GameEventCenter::Instance().Post(GameEventID::RefreshGalaxyBagShow);
}

// Handles a mining reply in two parts. The tip over the fleet and the mine's data on the map are
// updated whichever fighter the reply names; the player's own records and the ore display change
// only when that fighter is the player. Each part of the reply may be absent and is checked by
// itself.
void GalaxyPlayerManager::RefreshOreInfo(const pb::S2CGalaxyMine& info) {
    HOTFIX_HOOK(Reply::RefreshOreInfo, void, this, info);
    const pb::ProtoFighterInfo* fighter = info.myFighterInfo();
    const pb::ProtoGalaxyMineInfo* mine = info.mineInfo();
    IGalaxyWorld* world = RoomWorld();
    if (!info.mineSaleItems().empty() && world != nullptr && fighter != nullptr) {
        // Only the first sale entry gets a tip: its key is the item id, which gives the icon, and
        // its value the amount, so a value of 25 reads "+25". Without an item config or a position
        // for the fleet's main ship there is no tip, and the rest goes on.
        const pb::Int2Int& sale = info.mineSaleItems().front();
        const CSV::CSVItemNewConfig::Ptr item = CSV::CSVItemNewConfig::Get(sale.key());
        const std::optional<engine::Vector2> top = world->FleetMainShipTop(fighter->playerId());
        if (item && top) {
            WorldTipManager::Instance().ShowWorldTip(
                WoldTipType::GainTip, engine::Vector3(top->x, top->y, 0.0f),
                ScreenParams{item->sIconPath.value_or(""), fmt::format("+{0}", sale.value())});
        }
    }
    GalaxyMineManager* mines = RoomMines();
    if (mine != nullptr && mines != nullptr) {
        if (GalaxyMine* onMap = mines->Get(mine->id()))
            onMap->SetData(std::make_shared<pb::ProtoGalaxyMineInfo>(*mine));
    }
    // Everything below belongs to the player's own state. Without this return, another fighter's
    // mining would overwrite the player's record and mine count.
    if (fighter == nullptr || fighter->playerId() != Player::PlayerManager::Instance().GetPlayerID()) return;
    if (mine != nullptr) {
        SetOreInfos(std::make_shared<std::vector<pb::ProtoGalaxyMineInfo>>(1, *mine), true);
    }
    // The own record is stored before the room is handed MyFightInfo, so the order of these two
    // lines matters.
    SetMineFightInfo(SharedCopy(*fighter));
    if (world != nullptr) world->ResetRoomFighterInfo(MyFightInfo);
    // The server's count replaces the one SendGalaxyMine lowered in advance, but only if the
    // player's current mine is still the one in the reply; a late reply for a mine already left
    // does not touch the counter. The display then follows the same two limits as in
    // SendGalaxyMine.
    if (mine != nullptr && mines != nullptr && mines->GetCurMineId() == mine->srlId()) {
        mines->ResetTickMineLeftCnt(mine->leftCnt());
        OnRefreshOre(mines->DayResiDuedegree > 0 && mine->leftCnt() > 0);
    }
}

// Stores the planet asked for by SendPlanetAllInfo and passes it to the room's planets if there is
// a room. A reply without a planet leaves the field null, and the scripts are called all the same,
// so they have to check it.
void GalaxyPlayerManager::ReceivePlanetAllInfo(const pb::S2CGetGalaxyPlanetInfo& info) {
    HOTFIX_HOOK(Reply::ReceivePlanetAllInfo, void, this, info);
    const pb::ProtoPlanetInfo* planet = info.info();
    // A copy of its own, which ReceivePlanetItemBuy later edits in place without touching the
    // reply.
    galaxyPlanetMaxInfo = planet != nullptr ? std::make_shared<pb::ProtoPlanetInfo>(*planet) : nullptr;
    if (GalaxyPlanetManager* planets = RoomPlanets(); planets != nullptr && planet != nullptr) {
        planets->ResetPlanetData(*planet);
    }
    Lua().CallReceivePlanetInfo();
}

void GalaxyPlayerManager::ReceivePlanetChallengeResult(const pb::S2CGalaxyPlanetChallengeResult& info) {
    HOTFIX_HOOK(Reply::ReceivePlanetChallengeResult, void, this, info);
    galaxyPlanetChallengeResult = std::make_shared<pb::S2CGalaxyPlanetChallengeResult>(info);
    // The planet on the map changes only for result 1 with planet data attached. For any other
    // result the reply is still stored and the scripts are still told, so they can show the
    // outcome.
    if (GalaxyPlanetManager* planets = RoomPlanets();
        planets != nullptr && info.result() == 1 && info.planetInfo() != nullptr) {
        planets->ResetPlanetData(*info.planetInfo());
    }
    Lua().CallReceivePlanetChallengeResult();
}

void GalaxyPlayerManager::ReceivePlanetDefendHistory(const pb::S2CGetGalaxyPlanetDefendHistory& info) {
    HOTFIX_HOOK(Reply::ReceivePlanetDefendHistory, void, this, info);
    galaxyPlanetHistory = std::make_shared<pb::S2CGetGalaxyPlanetDefendHistory>(info);
    Lua().CallReceivePlanetHistory();
}

void GalaxyPlayerManager::ReceivePlanetItemLeveUp(const pb::S2CPlanetItemLevelUp& info) {
    HOTFIX_HOOK(Reply::ReceivePlanetItemLeveUp, void, this, info);
    // The whole reply is stored before the scripts are called, because the call passes no data and
    // they have to read it from here.
    galaxyItemLeveUp = std::make_shared<pb::S2CPlanetItemLevelUp>(info);
    Lua().CallReceivePlanetItemLevelUp();
}

// Brings the held planet up to date after a purchase instead of requesting it again. The shop
// entry with the same product id is overwritten, and a product not in the list is not added. If
// SendPlanetAllInfo has cleared the planet and its reply is still due, only the fighter record is
// taken.
void GalaxyPlayerManager::ReceivePlanetItemBuy(const pb::S2CBuyPlanetItem& info) {
    HOTFIX_HOOK(Reply::ReceivePlanetItemBuy, void, this, info);
    const pb::ProtoPlanetShopItemInfo* bought = info.shopItemInfo();
    if (galaxyPlanetMaxInfo && bought != nullptr) {
        std::vector<pb::ProtoPlanetShopItemInfo>& items = galaxyPlanetMaxInfo->shopItems();
        std::replace_if(
            items.begin(), items.end(),
            [bought](const pb::ProtoPlanetShopItemInfo& item) { return item.productId() == bought->productId(); },
            *bought);
    }
    if (const pb::ProtoFighterInfo* fighter = info.myFighterInfo()) SetMineFightInfo(SharedCopy(*fighter));
    // Kept apart from the shop entry above, so the tax figure is also taken from a reply that
    // carries no entry.
    if (galaxyPlanetMaxInfo) galaxyPlanetMaxInfo->SetTodayTaxNum(info.todayTaxNum());
}

// Ends the wait that the two recycle requests began by setting galaxyRecycleMine to null. m_Temp
// is left alone, so the requested entries can still be looked up when the scripts are called,
// after both the result and the fighter record are in place.
void GalaxyPlayerManager::ReceiveRecycle(const pb::S2CRecycleMine& info) {
    HOTFIX_HOOK(Reply::ReceiveRecycle, void, this, info);
    galaxyRecycleMine = std::make_shared<pb::S2CRecycleMine>(info);
    // A reply without the own record keeps the one held.
    if (const pb::ProtoFighterInfo* fighter = info.myFighterInfo()) SetMineFightInfo(SharedCopy(*fighter));
    Lua().CallReceiveRecycle();
}

}  // namespace game
