/*
 * Runs the ring task as a small state machine ticked by Update: one check pointer serves an
 * automatic run, a second serves the place check outside a run. Init loads the row and the marker,
 * Start finds a route through the gates, and Move heads for the next gate or, in the task's
 * galaxy, for its place. Passing a gate requests the next room; OnSwitchGalaxy then finds the
 * route afresh and schedules the next step after a rest. The room pointer is borrowed from the
 * galaxy manager and renewed by CheckPlace, Start and OnSwitchGalaxy.
 */
#include "galaxy/world/GalaxyTask.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/units/ShipJoystick.h"
#include "config/tables/CSVAssetConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/util/NumberParse.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxyPortal.h"
#include "galaxy/objects/GalaxyPortalManager.h"
#include "galaxy/world/GalaxyDoors.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyServers.h"
#include "galaxy/world/GalaxyTaskMethodNumbers.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "protocol/messages/galaxy_challenge.pb.h"

namespace game {
namespace {

GameEventCenter& Events() { return GameEventCenter::Instance(); }
BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

// (entry 0, entry 1) of a task's coordinate list; empty when it has fewer than two.
std::optional<engine::Vector2> TaskCoord(const CSV::CSVStarEventConfig& conf) {
    const std::vector<int32_t>* coord = conf.iListCoordinate ? &*conf.iListCoordinate : nullptr;
    // A list of [120, -45, 3] gives (120, -45): entries past the second are ignored, while [120]
    // alone counts as no place.
    if (coord == nullptr || coord->size() < 2) return std::nullopt;
    return engine::Vector2(static_cast<float>((*coord)[0]), static_cast<float>((*coord)[1]));
}

}  // namespace

// ---- GalaxyTaskRes ----

void GalaxyTaskRes::Init(CSV::CSVStarEventConfig::Ptr conf) {
    HOTFIX_HOOK(methods::GalaxyTaskRes::Init, void, this, hotfix::Opaque(conf.get()));
    // Decided before conf is moved from on the next statement. Rows of other kinds leave Conf
    // null, which turns OnSceneSwitch into a no-op.
    const bool placed = conf && (conf->iType == static_cast<int32_t>(EStarEventType::LevelId) ||
                                 conf->iType == static_cast<int32_t>(EStarEventType::ReachPos));
    Conf = placed ? std::move(conf) : nullptr;
    // The scene object is made even without a usable row, and one that is still there is reused.
    if (gameObject() == nullptr) SetGameObject(engine::GameObject::Create(kObjectName));
    if (!Conf) return;
    if (const auto coord = TaskCoord(*Conf)) {
        SetCoord(*coord);
        gameObject()->transform()->SetPosition(engine::Vector3(coord->x, coord->y, 0.0f));
    }
    const CSV::CSVAssetConfig::Ptr asset = CSV::CSVAssetConfig::Get(Conf->iResourceID);
    // A missing asset row is logged and leaves resPath empty; Init itself loads no model, that
    // waits for OnSceneSwitch.
    if (!asset) engine::Debug::LogError(fmt::format("GalaxyTaskRes: asset {0} has no row", Conf->iResourceID));
    resPath = asset ? asset->sPath.value_or("") : std::string();
}

void GalaxyTaskRes::OnSceneSwitch(int32_t galaxyId) {
    HOTFIX_HOOK(methods::GalaxyTaskRes::OnSceneSwitch, void, this, galaxyId);
    if (!Conf) return;
    if (galaxyId == Conf->iGalaxyID) {
        // Both tests are needed: while a load is running model() is still null, and a repeated
        // call for the same galaxy would otherwise start a second load.
        if (model() == nullptr && !isModelLoading()) tasks::Forget(Load(resPath));
    } else if (model() != nullptr) {
        // The base class's Clear is called by name to drop the model while keeping Conf and the
        // scene object. The override would destroy both, and coming back to the galaxy could not
        // load the marker again.
        GalaxyObject::Clear();
    }
}

void GalaxyTaskRes::Clear() {
    HOTFIX_HOOK(methods::GalaxyTaskRes::Clear, void, this);
    GalaxyObject::Clear();
    Conf = nullptr;
    if (engine::GameObject* object = gameObject()) {
        engine::Object::Destroy(object);
        // Reset so that the next Init creates a new scene object instead of using the destroyed
        // one.
        SetGameObject(nullptr);
    }
}

// ---- GalaxyTask ----

// A pool lends plain instances it does not track, so the last owner may free its own.
GalaxyTask::~GalaxyTask() {
    if (res == nullptr) return;
    res->Clear();
    delete res;
}

bool GalaxyTask::IsType(EStarEventType type) const {
    HOTFIX_HOOK(methods::GalaxyTask::IsType, bool, const_cast<GalaxyTask*>(this), type);
    return Conf && Conf->iType == static_cast<int32_t>(type);
}

IGalaxyOwnShip* GalaxyTask::OwnShip() const {
    HOTFIX_HOOK(methods::GalaxyTask::OwnShip, IGalaxyOwnShip*, const_cast<GalaxyTask*>(this));
    return room != nullptr ? room->OwnShip() : nullptr;
}

// Dereferences OwnShip() unchecked, so callers test the ship first. The result is a squared
// distance and must be compared with the squared limits: 400 means 20 units.
float GalaxyTask::SqrDistanceToShip() const {
    HOTFIX_HOOK(methods::GalaxyTask::SqrDistanceToShip, float, const_cast<GalaxyTask*>(this));
    return (tgtMoveCoord - OwnShip()->Pos()).sqrMagnitude();
}

void GalaxyTask::Init(int32_t taskId) {
    HOTFIX_HOOK(methods::GalaxyTask::Init, void, this, taskId);
    // A rest left over from the previous task would otherwise run its step against the new row.
    CancelDelay();
    Conf = CSV::CSVStarEventConfig::Get(taskId);
    funcPointer = nullptr;
    // The marker instance is kept for reuse, but its old model and scene object go before the new
    // row is set.
    if (res != nullptr) res->Clear();
    // Only a LevelId task gets a marker and a place check from Init. Other kinds hand the marker
    // back here.
    if (!IsType(EStarEventType::LevelId)) {
        ClearRes();
        return;
    }
    if (res == nullptr) res = Pools().SpawnClass<GalaxyTaskRes>();
    res->Init(Conf);
    CheckPlace();
}

void GalaxyTask::ClearRes() {
    HOTFIX_HOOK(methods::GalaxyTask::ClearRes, void, this);
    if (res != nullptr) {
        Pools().DespawnClass(res);
        res = nullptr;
    }
    // The hide event is posted only if the place was shown, so clearing twice does not post it
    // twice.
    if (placeFlag) {
        Events().Post(GameEventID::GalaxyEventHide);
        placeFlag = false;
    }
}

void GalaxyTask::CheckPlace() {
    HOTFIX_HOOK(methods::GalaxyTask::CheckPlace, void, this);
    room = GalaxyManager::Instance().Room();
    const int32_t galaxyId = room != nullptr ? room->GalaxyId() : 0;
    // The marker follows the room even during a run; the early return below guards just the ids
    // and the place check.
    if (res != nullptr) res->OnSceneSwitch(galaxyId);
    if (isAuto || !Conf) return;
    curGalaxyId = galaxyId;
    tgtGalaxyId = Conf->iGalaxyID;
    // Outside the task's galaxy there is nothing to come near to, so the place check is not set
    // up.
    if (curGalaxyId != tgtGalaxyId || !IsType(EStarEventType::LevelId)) return;
    if (const auto coord = TaskCoord(*Conf)) tgtMoveCoord = *coord;
    placeFlag = false;
    // Goes into the second pointer, which Update uses when no run is on, so a player steering by
    // hand still sees the place appear.
    funcPointer2 = &GalaxyTask::CheckPlaceFunc;
}

void GalaxyTask::Start() {
    HOTFIX_HOOK(methods::GalaxyTask::Start, void, this);
    if (!Conf) return;
    engine::Debug::LogWarning("GalaxyTask.Start");
    CancelDelay();
    // Set before the path is searched, and it stays set when none is found.
    isAuto = true;
    room = GalaxyManager::Instance().Room();
    curGalaxyId = room != nullptr ? room->GalaxyId() : 0;
    tgtGalaxyId = Conf->iGalaxyID;
    FindPath();
    if (pathNodes.empty()) {
        engine::Debug::LogError(fmt::format("路径不存在 From {0} To {1}", curGalaxyId, tgtGalaxyId));
        return;
    }
    // Rearmed for each run, so that CheckReachPos can fire once more.
    reachPos = false;
    Move();
}

// Leaves the route in pathNodes from the current galaxy to the target, both included, or empty
// when no gates lead there. Start and OnSwitchGalaxy take empty as "no path".
void GalaxyTask::FindPath() {
    HOTFIX_HOOK(methods::GalaxyTask::FindPath, void, this);
    pathNodes.clear();
    if (curGalaxyId == tgtGalaxyId) {
        pathNodes.push_back(curGalaxyId);
        return;
    }
    shortPath.clear();
    currPath.clear();
    FindNext(curGalaxyId);
    // shortPath is held target first, so it is turned round here: a branch 1, 4, 7 is stored as 7,
    // 4, 1 and comes out as 1, 4, 7 again.
    pathNodes.assign(shortPath.rbegin(), shortPath.rend());
}

// Depth-first search over the gates with currPath as the branch so far. It visits branches until
// they are as long as the best route found, which keeps the result the one with the fewest
// galaxies.
void GalaxyTask::FindNext(int32_t id) {
    HOTFIX_HOOK(methods::GalaxyTask::FindNext, void, this, id);
    // Returns before the push, so the push and pop below stay paired. With a best route of 3
    // nodes, a branch of 3 cannot lead to a shorter one and is cut.
    if (!shortPath.empty() && currPath.size() >= shortPath.size()) return;
    currPath.push_back(id);
    const GalaxyDoors* doors = room != nullptr ? room->DoorTable() : nullptr;
    if (const auto* gates = doors != nullptr ? doors->GetDoors(id) : nullptr) {
        for (const GalaxyDoors::Door& gate : *gates) {
            const int32_t to = gate->toGalaxy();
            if (to == tgtGalaxyId) {
                currPath.push_back(to);
                FindComplete();
                currPath.pop_back();
            } else if (std::find(currPath.begin(), currPath.end(), to) == currPath.end()) {
                FindNext(to);
            }
        }
    }
    currPath.pop_back();
}

void GalaxyTask::FindComplete() {
    HOTFIX_HOOK(methods::GalaxyTask::FindComplete, void, this);
    // Equal length is refused too, so among routes of the same length the first one found stays.
    if (!shortPath.empty() && currPath.size() >= shortPath.size()) return;
    shortPath.assign(currPath.rbegin(), currPath.rend());
}

void GalaxyTask::Move() {
    HOTFIX_HOOK(methods::GalaxyTask::Move, void, this);
    if (curGalaxyId == tgtGalaxyId) {
        GotoPlace(true);
        return;
    }
    // Nothing happens when the current galaxy is not on the route or is its last node, since there
    // is no next galaxy to head for.
    const auto here = std::find(pathNodes.begin(), pathNodes.end(), curGalaxyId);
    if (here == pathNodes.end() || here + 1 == pathNodes.end()) return;
    nextGalaxyId = *(here + 1);
    // 0 stands for "no gate found", so a gate left over from the previous galaxy cannot be used.
    tgtPortalId = 0;
    const GalaxyDoors* doors = room != nullptr ? room->DoorTable() : nullptr;
    if (const auto* gates = doors != nullptr ? doors->GetDoors(curGalaxyId) : nullptr) {
        for (const GalaxyDoors::Door& gate : *gates) {
            if (gate->toGalaxy() != nextGalaxyId) continue;
            // The first gate leading to the next galaxy is taken, in the table's order; further
            // ones are not compared.
            tgtPortalId = gate->Index();
            break;
        }
    }
    if (tgtPortalId != 0) GotoGate(tgtPortalId);
}

// Needs a room with a door table, which Move has established by finding the gate there.
void GalaxyTask::GotoGate(int32_t portalId) {
    HOTFIX_HOOK(methods::GalaxyTask::GotoGate, void, this, portalId);
    const pb::ProtoGalaxyDoorInfo* door = room->DoorTable()->GetDoor(portalId);
    // The door row's position serves the distance check, while the ship is steered to the portal
    // object's own coordinate.
    if (door != nullptr && door->pos() != nullptr) tgtMoveCoord = engine::Vector2(door->pos()->x(), door->pos()->y());
    GalaxyPortal* portal = room->Portals ? room->Portals->Get(portalId) : nullptr;
    if (IGalaxyOwnShip* ship = OwnShip(); ship != nullptr && portal != nullptr) {
        ship->StartAutoMove(portal->Coord(), kGateStopSqrDistance);
    }
    funcPointer = &GalaxyTask::CheckGateFunc;
}

void GalaxyTask::CheckGateFunc() {
    HOTFIX_HOOK(methods::GalaxyTask::CheckGateFunc, void, this);
    IGalaxyOwnShip* ship = OwnShip();
    // Waits until the ship has stopped by itself and is near enough. The move ends at a squared
    // distance of 900, about 30 units, and the limit here is 1000, about 31.6, so a normal stop
    // passes with a little slack.
    if (ship == nullptr || ship->IsAutoMoving() || SqrDistanceToShip() >= kGateReachSqrDistance) return;
    Events().Post(GameEventID::StartPlayPortalMoveEffect, tgtPortalId, std::function<void()>());
    // Cleared along with the request, or the next frame would ask to enter the room again. The run
    // goes on when OnSwitchGalaxy is called.
    funcPointer = nullptr;
    GalaxyManager::Instance().ReqEnterRoom(nextGalaxyId, 0, 0, 0, false);
}

// Sets the target and the check that fits the task's kind. Without coordinates it returns early,
// with neither a move nor a new check.
void GalaxyTask::GotoPlace(bool autoMove) {
    HOTFIX_HOOK(methods::GalaxyTask::GotoPlace, void, this, autoMove);
    const auto coord = Conf ? TaskCoord(*Conf) : std::nullopt;
    if (!coord) return;
    tgtMoveCoord = *coord;
    if (IGalaxyOwnShip* ship = OwnShip(); autoMove && ship != nullptr) {
        ship->StartAutoMove(tgtMoveCoord, kPlaceStopSqrDistance);
    }
    if (IsType(EStarEventType::LevelId)) {
        funcPointer = &GalaxyTask::CheckPlaceFunc;
    } else if (IsType(EStarEventType::ReachPos)) {
        funcPointer = &GalaxyTask::CheckReachPos;
    }
}

void GalaxyTask::CheckPlaceFunc() {
    HOTFIX_HOOK(methods::GalaxyTask::CheckPlaceFunc, void, this);
    if (room == nullptr || room->IsPaused || OwnShip() == nullptr) return;
    const float d = SqrDistanceToShip();
    // Two limits keep the place from flickering at the edge: it shows below 400 (20 units) and
    // hides above 800 (about 28.3 units). At 600 whatever state it is in stays.
    if (placeFlag && d > kPlaceHideSqrDistance) {
        Events().Post(GameEventID::GalaxyEventHide);
        placeFlag = false;
    } else if (!placeFlag && d < kPlaceShowSqrDistance) {
        if (IsType(EStarEventType::LevelId)) Events().Post(GameEventID::GalaxyEventShow);
        placeFlag = true;
    }
}

void GalaxyTask::CheckReachPos() {
    HOTFIX_HOOK(methods::GalaxyTask::CheckReachPos, void, this);
    if (room == nullptr || room->IsPaused || OwnShip() == nullptr) return;
    // reachPos acts as a latch: the call below happens once per run, however long the ship stays
    // near.
    if (reachPos || SqrDistanceToShip() >= kPlaceShowSqrDistance) return;
    GalaxyPlayerManager::Instance().ShowRingTaskExplor(true);
    reachPos = true;
}

void GalaxyTask::Update() {
    HOTFIX_HOOK(methods::GalaxyTask::Update, void, this);
    if (!Conf || room == nullptr) return;
    // Steering by hand ends the run and its pending rest, yet the place check goes on in the same
    // frame.
    if (ShipJoystick::IsOn()) {
        funcPointer = nullptr;
        SetAuto(false);
        if (funcPointer2 != nullptr) (this->*funcPointer2)();
        return;
    }
    // Comes before the pointer is read, so a check set by a step that has just run is already used
    // in this frame.
    RunDelay();
    const Check check = isAuto ? funcPointer : funcPointer2;
    if (check != nullptr) (this->*check)();
}

// Conf is kept, so Start can run the same task again, though the marker is gone until the next
// Init.
void GalaxyTask::Stop() {
    HOTFIX_HOOK(methods::GalaxyTask::Stop, void, this);
    ClearRes();
    funcPointer = nullptr;
    funcPointer2 = nullptr;
    SetAuto(false);
    pathNodes.clear();
    curGalaxyId = 0;
    tgtGalaxyId = 0;
}

void GalaxyTask::SetActive(bool active) {
    HOTFIX_HOOK(methods::GalaxyTask::SetActive, void, this, active);
    if (res != nullptr) res->SetActive(active);
}

void GalaxyTask::SetAuto(bool autoRun) {
    HOTFIX_HOOK(methods::GalaxyTask::SetAuto, void, this, autoRun);
    // Switching on computes no path by itself; it lets Update use funcPointer again. Start is the
    // call that plans a run.
    isAuto = autoRun;
    if (!autoRun) CancelDelay();
}

void GalaxyTask::OnSwitchGalaxy() {
    HOTFIX_HOOK(methods::GalaxyTask::OnSwitchGalaxy, void, this);
    if (!Conf) return;
    // A pending step was meant for the galaxy just left.
    CancelDelay();
    room = GalaxyManager::Instance().Room();
    curGalaxyId = room != nullptr ? room->GalaxyId() : 0;
    if (res != nullptr) res->OnSceneSwitch(curGalaxyId);
    tgtGalaxyId = Conf->iGalaxyID;
    const bool arrived = IsType(EStarEventType::EnterGalaxy) && curGalaxyId == tgtGalaxyId;
    if (!isAuto) {
        // Outside a run the arrival is reported at once; during a run it waits for the rest of 5
        // seconds.
        if (arrived) ReportFinish();
        return;
    }
    if (arrived) {
        Delay(&GalaxyTask::ReportFinish);
        return;
    }
    // Searched from the galaxy actually entered, so a run survives ending up off the earlier
    // route.
    FindPath();
    if (pathNodes.empty()) {
        engine::Debug::LogError(fmt::format("路径不存在 From {0} To {1}", curGalaxyId, tgtGalaxyId));
        return;
    }
    Delay(&GalaxyTask::Move);
}

void GalaxyTask::ReportFinish() {
    HOTFIX_HOOK(methods::GalaxyTask::ReportFinish, void, this);
    if (Conf) GalaxyPlayerManager::Instance().SendC2SFinishEntrust(Conf->iID);
}

void GalaxyTask::SendBattle() {
    HOTFIX_HOOK(methods::GalaxyTask::SendBattle, void, this);
    if (!Conf) return;
    int32_t chapterId = 0;
    // The chapter id is the row's text parameter: "12" gives 12, while "0", "-3" or text that is
    // no number sends nothing.
    if (!TryParseInt(Conf->sParam.value_or(""), chapterId) || chapterId <= 0) return;
    if (IsType(EStarEventType::LevelId)) ClearRes();
    pb::C2SChallengeEntrustChapter request;
    request.SetChapaterId(chapterId);
    GalaxyServers::SendBattle(&BattleServerProxy::C2SChallengeEntrustChapter, request);
}

void GalaxyTask::Delay(void (GalaxyTask::*step)()) {
    HOTFIX_HOOK(methods::GalaxyTask::Delay, void, this);
    m_DelayedStep = step;
    // Game time, not a timer of its own: set at 12.0 the step is due at 17.0, and a second Delay
    // replaces the first.
    m_DelayDue = engine::Time::time() + kStepDelaySeconds;
}

void GalaxyTask::CancelDelay() {
    HOTFIX_HOOK(methods::GalaxyTask::CancelDelay, void, this);
    m_DelayedStep = nullptr;
}

// A rest ends on the first frame at or after its due time; a room that went off meanwhile
// takes the step with it.
void GalaxyTask::RunDelay() {
    HOTFIX_HOOK(methods::GalaxyTask::RunDelay, void, this);
    if (!m_DelayedStep || engine::Time::time() < m_DelayDue) return;
    const auto step = m_DelayedStep;
    // Cleared before the room test and the call, so a step is used up whether it runs or is
    // discarded.
    m_DelayedStep = nullptr;
    // The pointer is compared with the manager's current room as well, since a step planned for
    // one room must not act in another.
    if (room == nullptr || !room->IsOn || room != GalaxyManager::Instance().Room()) return;
    (this->*step)();
}

}  // namespace game
