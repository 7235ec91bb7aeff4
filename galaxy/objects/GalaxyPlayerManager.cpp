/*
 * Keeps the player's view of the current galaxy room and turns changes to it into pop-ups, Lua
 * calls and events. EnterRoom feeds the room's data through the same setters that later updates
 * use, and the getters answer from what those setters stored. Several lists point into the room or
 * the own fighter record instead of being copies, so editing one edits its owner. The map managers
 * share one trigger slot held here; a Show method stores the record for its pop-up and then tells
 * Lua. The slot is a plain pointer, kept valid by the triggers' destructor.
 */
#include "galaxy/objects/GalaxyPlayerManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers.h"
#include "galaxy/objects/GalaxySkillBuffProvider.h"
#include "galaxy/objects/GalaxyPort.h"
#include "galaxy/objects/GensGalaxyPort.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "galaxy/objects/PlayerStarPort.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyPlayerManager;

namespace {

Gameplay::CSCalLuaEventCenter& Lua() { return Gameplay::CSCalLuaEventCenter::Instance(); }

// The sums below run in 64 bits and are cut to the 32-bit range at the end: 3000000000 becomes
// 2147483647 instead of wrapping.
std::int32_t ClampToInt(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The merge of SetStarPortInfos and SetOreInfos: into a stored list with entries, each
// stored entry takes the last given entry of its id; otherwise the given list is kept.
template <class T>
void ReplaceOrMerge(SharedList<T>& stored, SharedList<T> given, bool isCheck) {
    // A merge neither adds nor removes entries: stored ids 1 and 2 with given ids 2 and 3 leave 1
    // as it was, update 2 and ignore 3. It writes into the stored list itself, so other holders of
    // that list see the change.
    if (isCheck && stored && !stored->empty()) {
        // In a merge a null list means no news. In a replacement it is stored and clears the
        // field.
        if (!given) return;
        for (T& entry : *stored) {
            for (const T& update : *given) {
                if (entry.id() == update.id()) entry = update;
            }
        }
        return;
    }
    stored = std::move(given);
}

}  // namespace

// Keeps the trigger slot from pointing at a destroyed object. It may run after the manager is
// gone, which ForgetTrigger allows for.
ITrigger::~ITrigger() { GalaxyPlayerManager::ForgetTrigger(this); }

void GalaxyPlayerManager::Awake() {
    TSingletonComponent<GalaxyPlayerManager>::Awake();
    // The first instance stays the live one; a second does not take its place.
    if (s_Live == nullptr) s_Live = this;
    SetGalaxySkillBuffProvider(&GalaxySkillBuffProvider::Shared());
}

void GalaxyPlayerManager::OnDestroy() {
    // Only the live instance withdraws the skill buff provider, so destroying a duplicate leaves
    // it installed.
    if (s_Live == this) {
        s_Live = nullptr;
        SetGalaxySkillBuffProvider(nullptr);
    }
}

void GalaxyPlayerManager::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

// Replaces all room data at once. A null room is stored and logged, but the lists and the own
// record keep their previous contents.
void GalaxyPlayerManager::EnterRoom(std::shared_ptr<GalaxyRoomInfo> info) {
    HOTFIX_HOOK(Method::EnterRoom, void, this, hotfix::Opaque(info.get()));
    roomInfo = std::move(info);
    if (!roomInfo) {
        Log::err("进入星系房间: 房间数据为空");
        return;
    }
    // This pointer form shares ownership of the whole room while pointing at one list inside it.
    // The list therefore stays valid even after roomInfo moves on to another room, and it is not a
    // copy.
    OtherFighterListInfo = SharedList<pb::ProtoFighterInfo>(roomInfo, &roomInfo->fighterInfos);
    SetMineFightInfo(roomInfo->myFighterInfo);
    SetStarPortInfos(SharedList<pb::ProtoStarPortInfo>(roomInfo, &roomInfo->starPortInfos), false);
    SetOreInfos(SharedList<pb::ProtoGalaxyMineInfo>(roomInfo, &roomInfo->mineInfos), false);
}

// Prices and money are derived from the own record, so they are renewed with it; a null record
// empties both. The world gets the new record only while it has a room.
void GalaxyPlayerManager::SetMineFightInfo(std::shared_ptr<pb::ProtoFighterInfo> fighterInfo) {
    HOTFIX_HOOK(Method::SetMineFightInfo, void, this, hotfix::Opaque(fighterInfo.get()));
    MyFightInfo = std::move(fighterInfo);
    if (!MyFightInfo) {
        SetBuyShopInfo({}, {});
        SetMoneyList(nullptr);
        return;
    }
    SetBuyShopInfo(MyFightInfo->itemBuyPrice(), MyFightInfo->itemBuyCnt());
    // Points into the own record and keeps it alive, so the sort in SetMoneyList reorders the
    // record's own list.
    SetMoneyList(SharedList<pb::Int2Long>(MyFightInfo, &MyFightInfo->moneys()));
    IGalaxyWorld* world = GalaxyObjectsServices::World();
    if (world != nullptr && world->HasRoom()) world->ResetRoomFighterInfo(MyFightInfo);
}

void GalaxyPlayerManager::SetBuyShopInfo(const std::vector<pb::Int2Int>& priceList,
                                         const std::vector<pb::Int2Int>& numList) {
    HOTFIX_HOOK(Method::SetBuyShopInfo, void, this, priceList, numList);
    m_buyShopInfoDic.Clear();
    // An id listed twice counts with its last entry.
    Dictionary<std::int32_t, std::int32_t> totals;
    for (const pb::Int2Int& pair : priceList) totals[pair.key()] = pair.value();
    Dictionary<std::int32_t, std::int32_t> counts;
    for (const pb::Int2Int& pair : numList) counts[pair.key()] = pair.value();
    // The unit price is the total divided by the count, rounded toward zero: 100 for 3 pieces
    // gives 33. An item without a count gets no entry, and a count of 0 gives price 0 instead of a
    // division by zero.
    for (const auto& [itemId, total] : totals) {
        const std::int32_t* count = counts.Find(itemId);
        if (count == nullptr) continue;
        // In 64 bits, so that no server pair can overflow the division.
        m_buyShopInfoDic[itemId] =
            *count == 0 ? 0 : static_cast<std::int32_t>(static_cast<std::int64_t>(total) / *count);
    }
}

void GalaxyPlayerManager::SetMoneyList(SharedList<pb::Int2Long> moneys) {
    HOTFIX_HOOK(Method::SetMoneyList, void, this, hotfix::Opaque(moneys.get()));
    moneyList = std::move(moneys);
    if (!moneyList) return;
    // Entries with the same key keep their given order, so GetMoneyInfoByKey still finds the one
    // that came first.
    std::stable_sort(moneyList->begin(), moneyList->end(),
                     [](const pb::Int2Long& a, const pb::Int2Long& b) { return a.key() < b.key(); });
}

void GalaxyPlayerManager::SetStarPortInfos(SharedList<pb::ProtoStarPortInfo> listInfo, bool isCheck) {
    HOTFIX_HOOK(Method::SetStarPortInfos, void, this, hotfix::Opaque(listInfo.get()), isCheck);
    ReplaceOrMerge(StarPortInfos, std::move(listInfo), isCheck);
    // Posted after the list is stored, so that listeners read the new state.
    GameEventCenter::Instance().Post(GameEventID::RefreshGalaxyBagShow);
}

void GalaxyPlayerManager::SetOreInfos(SharedList<pb::ProtoGalaxyMineInfo> listInfo, bool isCheck) {
    HOTFIX_HOOK(Method::SetOreInfos, void, this, hotfix::Opaque(listInfo.get()), isCheck);
    ReplaceOrMerge(OreInfos, std::move(listInfo), isCheck);
    if (OreInfos) {
        // Runs after the merge, so an update that brings a mine to leftCnt 0 also removes it. On
        // entering a room this erases from the room's own mine list, as both are the same vector.
        std::erase_if(*OreInfos, [](const pb::ProtoGalaxyMineInfo& mine) { return mine.leftCnt() <= 0; });
    }
    // Lua gets the clear call before the positions; the other way round it would come after the
    // mines just reported.
    Lua().CallIsClear(true);
    CallOrePositions();
}

// Applies one mine change to the list: 2 adds, 1 removes and 0 replaces the stored record. Adding
// and removing also update the room's map object when there is a room; replacing touches only the
// list. Any other value changes nothing, but the positions are still sent again.
void GalaxyPlayerManager::OnSetDisposeOre(const pb::ProtoGalaxyMineInfo& info, std::int32_t change) {
    HOTFIX_HOOK(Method::OnSetDisposeOre, void, this, info, change);
    IGalaxyWorld* world = GalaxyObjectsServices::World();
    // Copied out first, so the later steps do not depend on `info` still being intact after the
    // list has been edited.
    const std::int32_t id = info.id();
    const auto sameId = [id](const pb::ProtoGalaxyMineInfo& mine) { return mine.id() == id; };
    switch (change) {
        case 2:
            if (world != nullptr && world->HasRoom()) world->RecreateRoomMine(info);
            // An addition may be the first news of mines, so the list is created on demand;
            // removal and replacement simply skip a missing list.
            if (!OreInfos) OreInfos = std::make_shared<std::vector<pb::ProtoGalaxyMineInfo>>();
            OreInfos->push_back(info);
            break;
        case 1:
            if (OreInfos) std::erase_if(*OreInfos, sameId);
            if (world != nullptr && world->HasRoom()) world->RemoveRoomMine(id);
            break;
        case 0:
            if (OreInfos) std::replace_if(OreInfos->begin(), OreInfos->end(), sameId, info);
            break;
        default: break;
    }
    CallOrePositions();
}

void GalaxyPlayerManager::CallOrePositions() {
    if (!OreInfos) return;
    // A copy: a Lua callback may change the list.
    const std::vector<pb::ProtoGalaxyMineInfo> mines = *OreInfos;
    for (const pb::ProtoGalaxyMineInfo& mine : mines) {
        // A mine without a position is reported at (0, 0), not left out.
        const pb::Pos* pos = mine.pos();
        Lua().CallOrePos(pos != nullptr ? pos->x() : 0.0f, pos != nullptr ? pos->y() : 0.0f, mine.id());
    }
}

void GalaxyPlayerManager::SetOtherFightInfos(SharedList<pb::ProtoFighterInfo> listInfo) {
    HOTFIX_HOOK(Method::SetOtherFightInfos, void, this, hotfix::Opaque(listInfo.get()));
    // Ignored while no room is stored, since the list belongs to a room.
    if (roomInfo) OtherFighterListInfo = std::move(listInfo);
}

void GalaxyPlayerManager::SetStartPortInfos(std::vector<pb::ProtoStarPortInfo> list) {
    // The hook reads the list before it is moved into the field; after the move it would see an
    // emptied one.
    HOTFIX_HOOK(Method::SetStartPortInfos, void, this, list);
    StartPortInfos = std::move(list);
}

void GalaxyPlayerManager::SetGensGalaxyPortInfos(std::vector<pb::ProtoStarPortGensInfo> list) {
    HOTFIX_HOOK(Method::SetGensGalaxyPortInfos, void, this, list);
    GensGalaxyPortInfos = std::move(list);
}

void GalaxyPlayerManager::SetIsHaveFinishEvent(bool isHave) {
    HOTFIX_HOOK(Method::SetIsHaveFinishEvent, void, this, isHave);
    IsHaveFinishEvent = isHave;
    GameEventCenter::Instance().Post(GameEventID::GalaxyTaskRefreshShow);
}

// Merges the counters by key and leaves keys that are not mentioned alone: own {1:2, 2:5} with
// given {2:6, 3:1} becomes {1:2, 2:6, 3:1}. Nothing happens without both records.
void GalaxyPlayerManager::RefreshPlanetLootCount(const pb::ProtoFighterInfo* info) {
    HOTFIX_HOOK(Method::RefreshPlanetLootCount, void, this, info);
    if (info == nullptr || !MyFightInfo) return;
    std::vector<pb::Int2Int>& counters = MyFightInfo->galaxyCnt();
    for (const pb::Int2Int& pair : info->galaxyCnt()) {
        auto same = std::find_if(counters.begin(), counters.end(),
                                 [&pair](const pb::Int2Int& own) { return own.key() == pair.key(); });
        if (same != counters.end()) {
            same->SetValue(pair.value());
        } else {
            counters.push_back(pair);
        }
    }
    // An empty planet list is taken as not sent, so this path cannot reduce the own planets to
    // none.
    if (!info->ownPlanets().empty()) MyFightInfo->ownPlanets() = info->ownPlanets();
}

// Rebuilds the map from galaxy id to sun. Only suns in state 2 count, and the first one of a
// galaxy wins. A null reply leaves the map empty, yet the event is posted all the same, so
// listeners learn that the request is over.
void GalaxyPlayerManager::ParseGalaxySunGens(const pb::S2CGetAllGalaxySunGens* ret) {
    HOTFIX_HOOK(Method::ParseGalaxySunGens, void, this, ret);
    glaxySunGens.Clear();
    if (ret != nullptr) {
        for (const pb::ProtoSunInfo& sun : ret->sunInfos()) {
            if (sun.state() == 2 && !glaxySunGens.ContainsKey(sun.galaxyId())) glaxySunGens.Add(sun.galaxyId(), sun);
        }
    }
    GameEventCenter::Instance().Post(GameEventID::GalaxySunGensCompleted);
}

// Only the sun of the stored pop-up record matters here; other suns in the list are skipped, and
// the search ends at the first match.
void GalaxyPlayerManager::SunInfoChange(const std::vector<pb::ProtoSunInfo>& sunInfos) {
    HOTFIX_HOOK(Method::SunInfoChange, void, this, sunInfos);
    if (!galaxySunInfo) return;
    for (const pb::ProtoSunInfo& sun : sunInfos) {
        if (sun.sunId() != galaxySunInfo->sunId()) continue;
        // A new record instead of an edit in place, so holders of the old pointer keep what they
        // had.
        galaxySunInfo = std::make_shared<pb::ProtoSunInfo>(sun);
        Lua().CallRefeshSunInfo();
        return;
    }
}

std::int64_t GalaxyPlayerManager::PlayerId() const {
    HOTFIX_HOOK(Method::PlayerId, std::int64_t, this);
    return MyFightInfo ? MyFightInfo->playerId() : 0;
}

// A result of 0 can mean an unknown item or an item whose count was 0; callers cannot tell the two
// apart.
std::int32_t GalaxyPlayerManager::GetPriceByID(std::int32_t ID) const {
    HOTFIX_HOOK(Method::GetPriceByID, std::int32_t, this, ID);
    const std::int32_t* price = m_buyShopInfoDic.Find(ID);
    return price != nullptr ? *price : 0;
}

std::int64_t GalaxyPlayerManager::GetMoneyInfoByKey(std::int32_t key) const {
    HOTFIX_HOOK(Method::GetMoneyInfoByKey, std::int64_t, this, key);
    if (!moneyList) return 0;
    for (const pb::Int2Long& money : *moneyList) {
        if (money.key() == key) return money.value();
    }
    return 0;
}

// Adds up all entries of the key instead of stopping at the first, and returns 0 without an own
// record.
std::int32_t GalaxyPlayerManager::GetMyGalaxyCntValue(std::int32_t key) const {
    HOTFIX_HOOK(Method::GetMyGalaxyCntValue, std::int32_t, this, key);
    if (!MyFightInfo) return 0;
    std::int64_t sum = 0;
    for (const pb::Int2Int& pair : MyFightInfo->galaxyCnt()) {
        if (pair.key() == key) sum += pair.value();
    }
    return ClampToInt(sum);
}

// An item may fill several bag entries, so their counts are added: entries of 3 and 4 give 7.
std::int32_t GalaxyPlayerManager::GetBagItemCount(std::int32_t itemId) const {
    HOTFIX_HOOK(Method::GetBagItemCount, std::int32_t, this, itemId);
    if (!MyFightInfo) return 0;
    std::int64_t sum = 0;
    for (const pb::ProtoGalaxyBagItem& item : MyFightInfo->bagItems()) {
        if (item.itemId() == itemId) sum += item.cnt();
    }
    return ClampToInt(sum);
}

// Capacity minus the load of all bag entries: with 100 capacity, 3 pieces of load 5 and 10 of load
// 2 leave 65. An overfull bag gives a negative result, and without a world the capacity counts as
// 0.
float GalaxyPlayerManager::GetShipResidueLoad() const {
    HOTFIX_HOOK(Method::GetShipResidueLoad, float, this);
    const IGalaxyWorld* world = GalaxyObjectsServices::World();
    const float maximum = world != nullptr ? static_cast<float>(world->GetMaxGalaxyBagLoad()) : 0.0f;
    float used = 0.0f;
    if (MyFightInfo) {
        for (const pb::ProtoGalaxyBagItem& item : MyFightInfo->bagItems()) {
            // Multiplied in 64 bits before the conversion, because load times count could overflow
            // 32 bits.
            used += static_cast<float>(static_cast<std::int64_t>(item.load()) * item.cnt());
        }
    }
    return maximum - used;
}

ITrigger* GalaxyPlayerManager::trigger() const {
    HOTFIX_HOOK(Method::trigger, ITrigger*, this);
    return m_trigger;
}

// Stores the pointer without owning it and shows nothing itself; callers pair it with the matching
// Show method.
void GalaxyPlayerManager::SetTrigger(ITrigger* value) {
    HOTFIX_HOOK(Method::SetTrigger, void, this, hotfix::Opaque(value));
    m_trigger = value;
}

void GalaxyPlayerManager::ForgetTrigger(const ITrigger* gone) {
    // Uses s_Live, which OnDestroy sets to null, so a trigger destroyed after the manager touches
    // nothing. A slot already held by another trigger is left alone.
    if (s_Live != nullptr && s_Live->m_trigger == gone) s_Live->m_trigger = nullptr;
}

// The trigger chooses the pop-up: its ShowNotice calls back into a Show method here. A planet, for
// example, goes through ShowGalaxyPlant to Notice and from there to Lua.
void GalaxyPlayerManager::ShowGalaxyNotice(bool bShow, ITrigger* info) {
    HOTFIX_HOOK(Method::ShowGalaxyNotice, void, this, bShow, hotfix::Opaque(info));
    if (info != nullptr) info->ShowNotice(*this, bShow);
}

// The common end of the Show methods below. The field is written before Lua is called, so a pop-up
// that reads it while opening finds the new record.
template <class T>
void GalaxyPlayerManager::Notice(std::shared_ptr<T>& field, NoticeKind kind, bool bShow, std::shared_ptr<T> info) {
    // These three kinds store the given record even on hide, so ShowSunMonster(false, info) still
    // leaves a target for a challenge. For the other kinds hiding drops the record, whatever was
    // passed.
    const bool keptOnHide = kind == Stellar || kind == SunMonster || kind == PlayerPort;
    field = bShow || keptOnHide ? std::move(info) : nullptr;
    Lua().CallOpenGalaxyPlanetPopup(kind, bShow);
}

// As in its sister methods, the hook takes the raw pointer before the shared one is moved on.
void GalaxyPlayerManager::ShowGalaxyStellar(bool bShow, std::shared_ptr<pb::ProtoSunInfo> info) {
    HOTFIX_HOOK(Method::ShowGalaxyStellar, void, this, bShow, hotfix::Opaque(info.get()));
    Notice(galaxySunInfo, Stellar, bShow, std::move(info));
}

void GalaxyPlayerManager::ShowSunMonster(bool bShow, std::shared_ptr<pb::ProtoBattleSunMonsterInfo> info) {
    HOTFIX_HOOK(Method::ShowSunMonster, void, this, bShow, hotfix::Opaque(info.get()));
    Notice(galaySunMonster, SunMonster, bShow, std::move(info));
}

void GalaxyPlayerManager::ShowPlayerPort(bool bShow, std::shared_ptr<pb::ProtoPlayerStarPortInfo> info) {
    HOTFIX_HOOK(Method::ShowPlayerPort, void, this, bShow, hotfix::Opaque(info.get()));
    Notice(playerStarPortInfo, PlayerPort, bShow, std::move(info));
}

// The record stored here is the one GalaxyPlanetManager::ResetPlanetData compares by serial and
// renews.
void GalaxyPlayerManager::ShowGalaxyPlant(bool bShow, std::shared_ptr<pb::ProtoPlanetInfo> info) {
    HOTFIX_HOOK(Method::ShowGalaxyPlant, void, this, bShow, hotfix::Opaque(info.get()));
    Notice(galaxyPlanetMinInfo, Planet, bShow, std::move(info));
}

void GalaxyPlayerManager::ShowNpcBattle(bool bShow, std::shared_ptr<pb::ProtoNPCInfo> info) {
    HOTFIX_HOOK(Method::ShowNpcBattle, void, this, bShow, hotfix::Opaque(info.get()));
    Notice(galaxyNPCInfo, NpcBattle, bShow, std::move(info));
}

void GalaxyPlayerManager::ShowPlayerBattle(bool bShow, std::shared_ptr<pb::ProtoFighterInfo> info) {
    HOTFIX_HOOK(Method::ShowPlayerBattle, void, this, bShow, hotfix::Opaque(info.get()));
    Notice(galaxyOtherPlayerInfo, PlayerBattle, bShow, std::move(info));
}

void GalaxyPlayerManager::ShowGalaxyBattle(bool bShow, std::shared_ptr<pb::ProtoStarPortInfo> info) {
    HOTFIX_HOOK(Method::ShowGalaxyBattle, void, this, bShow, hotfix::Opaque(info.get()));
    Notice(galaxyStarPortInfo, StarPort, bShow, std::move(info));
}

void GalaxyPlayerManager::ShowOre(bool bShow, std::shared_ptr<pb::ProtoGalaxyMineInfo> info) {
    HOTFIX_HOOK(Method::ShowOre, void, this, bShow, hotfix::Opaque(info.get()));
    Notice(galaxyMineInfo, Ore, bShow, std::move(info));
}

void GalaxyPlayerManager::ShowGensGalaxyBattle(bool bShow, std::shared_ptr<pb::ProtoStarPortGensInfo> info) {
    HOTFIX_HOOK(Method::ShowGensGalaxyBattle, void, this, bShow, hotfix::Opaque(info.get()));
    Notice(galaxyStarPortGensInfo, GensPort, bShow, std::move(info));
}

// Only the three port kinds are reported, each under its own notice number; other triggers are
// ignored. No stored record changes, unlike in the Show methods above.
void GalaxyPlayerManager::ShowOverlappingObject(bool bShow, ITrigger* info) {
    HOTFIX_HOOK(Method::ShowOverlappingObject, void, this, bShow, hotfix::Opaque(info));
    if (info == nullptr) return;
    if (dynamic_cast<GensGalaxyPort*>(info) != nullptr) {
        Lua().CallShowOverlappingObject(GensPort, bShow);
    } else if (dynamic_cast<PlayerStarPort*>(info) != nullptr) {
        Lua().CallShowOverlappingObject(PlayerPort, bShow);
    } else if (dynamic_cast<GalaxyPort*>(info) != nullptr) {
        Lua().CallShowOverlappingObject(StarPort, bShow);
    }
}

void GalaxyPlayerManager::ShowRingTaskExplor(bool bShow) {
    HOTFIX_HOOK(Method::ShowRingTaskExplor, void, this, bShow);
    Lua().CallRingTaskExplor(bShow);
}

// Stretches an image into a line from a to b: centred on the midpoint, as wide as the distance,
// with its height kept as the thickness. From (0, 0) to (30, 40) it sits at (15, 20), is 50 wide
// and turned by about 53 degrees.
void GalaxyPlayerManager::DrawLine(engine::RectTransform* image, engine::Vector2 a, engine::Vector2 b) {
    HOTFIX_HOOK(Method::DrawLine, void, this, image, a, b);
    if (image == nullptr) return;
    const engine::Vector2 span = b - a;
    image->SetAnchoredPosition((a + b) * 0.5f);
    image->SetSizeDelta(engine::Vector2(engine::Vector2::Distance(a, b), image->sizeDelta().y));
    // Coinciding points have no direction, so the angle is set to 0 instead of being computed.
    const bool together = std::fabs(span.x) < 1e-15 && std::fabs(span.y) < 1e-15;
    const float angle = together ? 0.0f : engine::Mathf::Atan2(span.y, span.x) * engine::Mathf::Rad2Deg;
    image->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, angle));
}

void GalaxyPlayerManager::OpenGalaxyView() { HOTFIX_HOOK(Method::OpenGalaxyView, void, this); }

}  // namespace game
