/*
 * Watches the own ship's distance to the mines and keeps the mining counters. The notice has a
 * single holder, the trigger in GalaxyPlayerManager, shared with other map objects, so mine code
 * reaches it through HeldMine before changing it. Tick first handles the date change, then
 * releases a mine out of range, then looks for a new one. mTickMove holds plain pointers to the
 * mines in the dictionary and has to lose each one as it leaves.
 */
#include "galaxy/objects/GalaxyMineManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/CSVGlobalParam.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "galaxy/objects/GalaxyNumbers.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers2.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyMineManager;

namespace {

// Compares calendar days, not elapsed time: 23:59 and 00:01 two minutes later are different dates.
bool SameDate(const LocalDateTime& a, const LocalDateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

void GalaxyMineManager::Init(const std::vector<pb::ProtoGalaxyMineInfo>& list) {
    HOTFIX_HOOK(Method::Init, void, this, list);
    // Backdated by 1.5 s, so with the 2 s interval the first tick comes 0.5 s after Init.
    time = engine::Time::time() - 1.5f;
    for (const pb::ProtoGalaxyMineInfo& record : list) CreateMine(record);
}

void GalaxyMineManager::CreateMine(const pb::ProtoGalaxyMineInfo& record) {
    HOTFIX_HOOK(Method::CreateMine, void, this, record);
    if (!parent) CreateParent("GalaxyMine");
    if (GalaxyMine* mine = Build(record.id(), record)) mTickMove.push_back(mine);
}

void GalaxyMineManager::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    const float now = engine::Time::time();
    if (now - time < interval) return;
    // Counts on from the actual frame, so a long frame causes one tick and no burst of late ones.
    time = now;
    Tick();
}

void GalaxyMineManager::Tick() {
    HOTFIX_HOOK(Method::Tick, void, this);
    // Stands before the ship test, so the day also turns over without an own ship. The stamp is
    // empty until the first ResetDayData, which renews it and so keeps the next tick from
    // resetting again.
    if (mRefreshDayDataCurTime && !SameDate(*mRefreshDayDataCurTime, LocalClock::Now())) {
        ResetDayData();
        Gameplay::CSCalLuaEventCenter::Instance().CallRefreshMineDayData();
    }
    const IGalaxyMapShip* ship = room != nullptr ? room->Fighter() : nullptr;
    if (ship == nullptr) return;
    GalaxyPlayerManager& state = GalaxyPlayerManager::Instance();
    if (GalaxyMine* held = HeldMine()) {
        const float range = held->Conf ? static_cast<float>(held->Conf->iMineRange) : 0.0f;
        // Releases only beyond the rim, while Check accepts only inside it. At range 5 and
        // distance exactly 5, a held mine stays held but a free one is not taken.
        if ((ship->Pos() - held->Coord()).sqrMagnitude() > range * range) {
            state.SetTrigger(nullptr);
            state.ShowOre(false, nullptr);
        }
    }
    // Whatever else holds the notice is not displaced by a mine.
    if (state.trigger() != nullptr) return;
    if (GalaxyMine* found = Check(ship)) {
        state.SetTrigger(found);
        state.ShowOre(true, found->Data);
    }
}

GalaxyMine* GalaxyMineManager::Check(const IGalaxyMapShip* ship) const {
    HOTFIX_HOOK(Method::Check, GalaxyMine*, this, hotfix::Opaque(ship));
    if (ship == nullptr) return nullptr;
    const engine::Vector2 pos = ship->Pos();
    for (const auto& [id, mine] : dict) {
        const float r = mine->Conf ? static_cast<float>(mine->Conf->iMineRange) : 0.0f;
        const engine::Vector2 d = pos - mine->Coord();
        // The two axis tests reject distant mines cheaply; the circle decides. With r = 5, an
        // offset of (4, 4) passes the box but fails as 32 < 25. A mine without a row has r = 0 and
        // never matches.
        if (std::fabs(d.x) <= r && std::fabs(d.y) <= r && d.x * d.x + d.y * d.y < r * r) return mine;
    }
    return nullptr;
}

void GalaxyMineManager::Refresh(const std::vector<pb::ProtoGalaxyMineInfo>& list) {
    HOTFIX_HOOK(Method::Refresh, void, this, list);
    ReturnAll();
    // The returned mines must not stay listed, or TickMove would go on moving them.
    mTickMove.clear();
    for (const pb::ProtoGalaxyMineInfo& record : list) CreateMine(record);
}

void GalaxyMineManager::Remove(std::int32_t id) {
    HOTFIX_HOOK(Method::Remove, void, this, id);
    GalaxyMine* mine = Get(id);
    if (mine == nullptr) return;
    GalaxyPlayerManager& state = GalaxyPlayerManager::Instance();
    if (state.trigger() == mine) {
        state.ShowOre(false, nullptr);
        state.SetTrigger(nullptr);
    }
    std::erase(mTickMove, mine);
    // Posted before the base removes the mine, so listeners still receive it while it is in the
    // dictionary.
    GameEventCenter::Instance().Post(GameEventID::GalaxyMineDel, mine);
    GalaxyBaseManager::Remove(id);
}

void GalaxyMineManager::TickMove() {
    HOTFIX_HOOK(Method::TickMove, void, this);
    for (GalaxyMine* mine : mTickMove) mine->TickMove();
}

void GalaxyMineManager::ClearMark() {
    HOTFIX_HOOK(Method::ClearMark, void, this);
    if (HeldMine() != nullptr) GalaxyPlayerManager::Instance().SetTrigger(nullptr);
}

void GalaxyMineManager::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    GalaxyBaseManager::Clear();
    ClearMark();
}

// Lets go of the mine but leaves the pop-up alone; a later Tick can take the mine again if the
// ship is still in range.
void GalaxyMineManager::Pause() {
    HOTFIX_HOOK(Method::Pause, void, this);
    GalaxyBaseManager::Pause();
    ClearMark();
}

// Returns the record's srlId, not the mine id the dictionary is keyed by; 0 means no mine is held
// or it has no data.
std::int64_t GalaxyMineManager::GetCurMineId() const {
    HOTFIX_HOOK(Method::GetCurMineId, std::int64_t, this);
    const GalaxyMine* held = HeldMine();
    return held != nullptr && held->Data ? held->Data->srlId() : 0;
}

// Edits the held record in place, the same object the notice was given. The count stops at 0, and
// 0 is also the answer when no mine is held.
std::int32_t GalaxyMineManager::DeductMineLeftCnt() {
    HOTFIX_HOOK(Method::DeductMineLeftCnt, std::int32_t, this);
    GalaxyMine* held = HeldMine();
    if (held == nullptr || !held->Data) return 0;
    held->Data->SetLeftCnt(std::max(0, held->Data->leftCnt() - 1));
    return held->Data->leftCnt();
}

void GalaxyMineManager::ResetTickMineLeftCnt(std::int32_t leftCount) {
    HOTFIX_HOOK(Method::ResetTickMineLeftCnt, void, this, leftCount);
    GalaxyMine* held = HeldMine();
    if (held == nullptr || !held->Data) return;
    Log::d("leftcount = " + std::to_string(leftCount));
    held->Data->SetLeftCnt(leftCount);
}

// Truncates the two parts separately before adding: 10.9 and 2.6 give 12, not 13. The buff is only
// asked for while the own ship exists.
void GalaxyMineManager::ResetDayData() {
    HOTFIX_HOOK(Method::ResetDayData, void, this);
    mRefreshDayDataCurTime = LocalClock::Now();
    std::int32_t allowance = TruncateToInt(CSV::CSVGlobalParam::GetNumberByKey("InitialCollectionMining"));
    if (room != nullptr && room->Fighter() != nullptr) {
        allowance += TruncateToInt(room->OwnFleetExtraSkillBuffValue(kMiningTimeAdditionalValue));
    }
    DayTotalGet = 0;
    DayResiDuedegree = allowance;
}

void GalaxyMineManager::RefreshDayData() {
    HOTFIX_HOOK(Method::RefreshDayData, void, this);
    IGalaxyWorld* world = GalaxyObjectsServices::World();
    const GalaxyRoomInfo* data = room != nullptr ? room->RoomData() : nullptr;
    // Returns before the reset, so missing room or player data leaves the present counters as they
    // are.
    if (world == nullptr || !world->HasRoom() || data == nullptr || !data->myFighterInfo) return;
    const pb::ProtoFighterInfo& own = *data->myFighterInfo;
    // The reset supplies the full allowance that the next line reduces: 10 less a count of 3
    // leaves 7, and less 12 leaves 0. Lua is called last, when both counters are final.
    ResetDayData();
    DayResiDuedegree = std::max(0, DayResiDuedegree - own.mineLicenceCnt());
    if (!own.mineGotItemNum().empty()) DayTotalGet = own.mineGotItemNum().front().value();
    Gameplay::CSCalLuaEventCenter::Instance().CallRefreshMineDayData();
}

// Erasing a mine that is no longer listed does nothing, so it does not matter that Remove has
// already taken it out.
void GalaxyMineManager::OnTakenOff(GalaxyMine* object) { std::erase(mTickMove, object); }

// The cast gives null both for no holder and for a holder that is not a mine.
GalaxyMine* GalaxyMineManager::HeldMine() const {
    return dynamic_cast<GalaxyMine*>(GalaxyPlayerManager::Instance().trigger());
}

}  // namespace game
