/*
 * Flies the own ship to a coordinate in another galaxy, one gate at a time. RunTo stores the
 * target, finds the route and calls Move, which steers to the final coordinate in the target
 * galaxy or else to the gate of the next one. Update polls CheckGateFunc until the ship rests at
 * that gate, and the posted callback then asks to enter the next galaxy. OnSwitchGalaxy has to
 * follow the change, as it re-reads the room and starts the next leg while isAuto is set.
 */
#include "galaxy/world/GalaxyRunMgr.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "battle/units/ShipJoystick.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "galaxy/objects/GalaxyPortalManager.h"
#include "galaxy/world/GalaxyCommandsMethodNumbers.h"
#include "galaxy/world/GalaxyDoors.h"
#include "galaxy/world/GalaxyFollow.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/IGalaxyRoomFleets.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::GalaxyRunMgr;

GalaxyRoom* ManagerRoom() { return GalaxyManager::Instance().Room(); }

}  // namespace

void GalaxyRunMgr::Init(const DoorDict* galaxyDoorDict) {
    HOTFIX_HOOK(Method::Init, void, this, hotfix::Opaque(galaxyDoorDict));
    m_galaxyDoorDict = galaxyDoorDict;
}

void GalaxyRunMgr::SetAutoRunto(int32_t tgtGalaxyId, engine::Vector2 tgtMoveCoord) {
    HOTFIX_HOOK(Method::SetAutoRunto, void, this, tgtGalaxyId, tgtMoveCoord);
    this->tgtGalaxyId = tgtGalaxyId;
    isAuto = true;
    finalCoord = tgtMoveCoord;
}

void GalaxyRunMgr::RunTo(int32_t tgtGalaxyId, engine::Vector2 tgtMoveCoord) {
    HOTFIX_HOOK(Method::RunTo, void, this, tgtGalaxyId, tgtMoveCoord);
    SetAutoRunto(tgtGalaxyId, tgtMoveCoord);
    room = ManagerRoom();
    curGalaxyId = room != nullptr ? room->GalaxyId() : 0;
    pathNodes = GalaxyManager::Instance().GalaxyFindPath(curGalaxyId, tgtGalaxyId);
    if (pathNodes.empty()) {
        engine::Debug::LogError(fmt::format("路径不存在 From {0} To {1}", curGalaxyId, tgtGalaxyId));
        return;
    }
    Move();
}

void GalaxyRunMgr::Move() {
    HOTFIX_HOOK(Method::Move, void, this);
    if (curGalaxyId == tgtGalaxyId) {
        GotoCoordinate(finalCoord);
        return;
    }
    // The route leaves out its start, so the galaxy after the current one is the first
    // entry unless the route passes through the current galaxy.
    const auto at = std::find(pathNodes.begin(), pathNodes.end(), curGalaxyId);
    // With the route 12, 15, 18: from galaxy 10 the search finds nothing and the next is 12, from
    // 12 it is 15, and from 18 there is none.
    const auto next = at == pathNodes.end() ? pathNodes.begin() : at + 1;
    if (next == pathNodes.end()) return;
    nextGalaxyId = *next;
    // Zero stands for no gate and wipes the previous leg's choice; the first gate leading to the
    // next galaxy wins.
    tgtPortalId = 0;
    if (m_galaxyDoorDict != nullptr && room != nullptr) {
        if (const auto gates = m_galaxyDoorDict->find(room->GalaxyId()); gates != m_galaxyDoorDict->end()) {
            for (const auto& gate : gates->second) {
                if (gate->toGalaxy() != nextGalaxyId) continue;
                tgtPortalId = gate->Index();
                break;
            }
        }
    }
    if (tgtPortalId != 0) GotoPortal(tgtPortalId);
}

// Clearing the flag keeps the target, the route and the armed gate check, so setting it again lets
// Update go on with that check.
void GalaxyRunMgr::SetAuto(bool isAuto) {
    HOTFIX_HOOK(Method::SetAuto, void, this, isAuto);
    this->isAuto = isAuto;
}

void GalaxyRunMgr::GotoCoordinate(engine::Vector2 tgtCoord) {
    HOTFIX_HOOK(Method::GotoCoordinate, void, this, tgtCoord);
    if (!isAuto || room == nullptr) return;
    if (IGalaxyOwnShip* ship = room->OwnShip()) ship->StartAutoMove(tgtCoord, FINAL_STOP_SQR);
}

void GalaxyRunMgr::GotoPortal(int32_t portalId) {
    HOTFIX_HOOK(Method::GotoPortal, void, this, portalId);
    if (room == nullptr) return;
    const pb::ProtoGalaxyDoorInfo* gate = room->DoorTable() ? room->DoorTable()->GetDoor(portalId) : nullptr;
    if (gate == nullptr) {
        engine::Debug::LogError(fmt::format("GalaxyRunMgr: no gate {0} in the gate table", portalId));
        return;
    }
    // The arrival test measures against this table position, though the ship steers to the portal
    // object's coordinate when there is one.
    nextCoord = gate->pos() ? engine::Vector2(gate->pos()->x(), gate->pos()->y()) : engine::Vector2(0.0f, 0.0f);
    if (IGalaxyOwnShip* ship = room->OwnShip()) {
        const GalaxyPortal* portal = room->Portals ? room->Portals->Get(portalId) : nullptr;
        ship->StartAutoMove(portal != nullptr ? portal->Coord() : nextCoord, GATE_STOP_SQR);
    }
    funcPointer = Check::Gate;
}

void GalaxyRunMgr::CheckGateFunc() {
    HOTFIX_HOOK(Method::CheckGateFunc, void, this);
    IGalaxyOwnShip* ship = room != nullptr ? room->OwnShip() : nullptr;
    if (ship == nullptr || ship->IsAutoMoving()) return;
    // Distances are compared squared: an offset of (3, 4) counts as 25. A ship that stopped
    // farther out leaves the check armed.
    if ((nextCoord - ship->Pos()).sqrMagnitude() >= GATE_REACH_SQR) return;
    GalaxyManager::Instance().galaxyFollow.NotifyFollowSkipGalaxy(nextGalaxyId);
    // Reads the manager afresh when it is called, so a trip stopped in the meantime does not enter
    // the next galaxy.
    const std::function<void()> jumped = [] {
        GalaxyRunMgr& run = GalaxyManager::Instance().RunMgr;
        if (run.isAuto) GalaxyManager::Instance().ReqEnterRoom(run.nextGalaxyId, 0, 0, 0, false);
    };
    // Disarmed before the post so that later frames do not start the effect again.
    funcPointer = Check::None;
    GameEventCenter::Instance().Post(GameEventID::StartPlayPortalMoveEffect, int32_t{0}, jumped);
}

void GalaxyRunMgr::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    const GalaxyRoom* current = ManagerRoom();
    if (current == nullptr || !current->IsOn) return;
    // The joystick cancels the trip; the target stays stored, but OnSwitchGalaxy does not resume
    // it while isAuto is off.
    if (ShipJoystick::IsOn()) {
        funcPointer = Check::None;
        isAuto = false;
        return;
    }
    if (isAuto && funcPointer == Check::Gate) CheckGateFunc();
}

bool GalaxyRunMgr::HasFrameWork() const {
    const GalaxyRoom* current = ManagerRoom();
    return current != nullptr && current->IsOn;
}

void GalaxyRunMgr::OnSwitchGalaxy() {
    HOTFIX_HOOK(Method::OnSwitchGalaxy, void, this);
    room = ManagerRoom();
    curGalaxyId = room != nullptr ? room->GalaxyId() : 0;
    if (!isAuto || tgtGalaxyId == 0) return;
    // The route is found anew from the galaxy actually reached, so the trip can go on even if that
    // is not the expected one.
    pathNodes = GalaxyManager::Instance().GalaxyFindPath(curGalaxyId, tgtGalaxyId);
    Move();
}

void GalaxyRunMgr::ShowFindPath() {
    HOTFIX_HOOK(Method::ShowFindPath, void, this);
    if (!isAuto || tgtGalaxyId == 0) return;
    const CSV::CSVGalaxyConfig::Ptr row = CSV::CSVGalaxyConfig::Get(tgtGalaxyId);
    // An unknown galaxy or a missing text gives an empty name, and the event is still posted.
    const std::string name = row ? LuaScriptManager::Instance().GetLang(row->iName).value_or("") : std::string();
    GameEventCenter::Instance().Post(GameEventID::RunFindPath, name);
}

void GalaxyRunMgr::Stop() {
    HOTFIX_HOOK(Method::Stop, void, this);
    funcPointer = Check::None;
    isAuto = false;
    pathNodes.clear();
    curGalaxyId = 0;
    tgtGalaxyId = 0;
}

// Also forgets the gate and the next galaxy, which Stop keeps; with isAuto off, Update runs no
// gate check.
void GalaxyRunMgr::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    isAuto = false;
    curGalaxyId = 0;
    tgtGalaxyId = 0;
    tgtPortalId = 0;
    nextGalaxyId = 0;
    pathNodes.clear();
}

}  // namespace game
