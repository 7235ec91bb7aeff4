/*
 * Passes the logic server's galaxy messages on to the code that keeps the data. Galaxy, gate, room
 * and mark data go to the galaxy manager, star port and sun data to the player manager, and port
 * replies also go out as events. The methods store nothing in the object itself. Install must have
 * run before the stub can deliver messages here.
 */
#include "galaxy/world/GalaxyLogicHandlers.h"

#include <memory>

#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/GalaxyHandlersMethodNumbers.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "network/BusyMask.h"
#include "network/LogicServerStub.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyLogicHandlers;

namespace {

GalaxyManager& Manager() { return GalaxyManager::Instance(); }

}  // namespace

// False both when there is no room and when the room exists but is not on.
bool GalaxyLogicHandlers::RoomIsOn() {
    HOTFIX_HOOK(Method::RoomIsOn, bool, this);
    const GalaxyRoom* room = Manager().Room();
    return room && room->IsOn;
}

void GalaxyLogicHandlers::ExitRoom() {
    HOTFIX_HOOK(Method::ExitRoom, void, this);
    if (GalaxyRoom* room = Manager().Room()) room->Exit(true);
}

void GalaxyLogicHandlers::SetGalalxyRoom(const pb::ProtoBattleRoomInfo& battleRoom) {
    HOTFIX_HOOK(Method::SetGalalxyRoom, void, this, battleRoom);
    Manager().SetGalalxyRoom(battleRoom);
}

void GalaxyLogicHandlers::OnS2CGetAllGalaxyInfo(const pb::S2CGetAllGalaxyInfo& message) {
    HOTFIX_HOOK(Method::OnS2CGetAllGalaxyInfo, void, this, message);
    Manager().ResGetAllInfo(message);
    // Hidden after the manager has taken the reply, so that the screen is not released before the
    // data is there. The doors reply keeps the same order.
    BusyMask::Hide();
}

void GalaxyLogicHandlers::OnS2CGetAllGalaxyDoors(const pb::S2CGetAllGalaxyDoors& message) {
    HOTFIX_HOOK(Method::OnS2CGetAllGalaxyDoors, void, this, message);
    Manager().ResGetAllDoors(message);
    BusyMask::Hide();
}

void GalaxyLogicHandlers::OnS2CGetGalaxyStarPortInfo(const pb::S2CGetGalaxyStarPortInfo& message) {
    HOTFIX_HOOK(Method::OnS2CGetGalaxyStarPortInfo, void, this, message);
    GalaxyPlayerManager::Instance().SetStartPortInfos(message.starPorts());
    GalaxyPlayerManager::Instance().SetGensGalaxyPortInfos(message.gensStarPorts());
    // Posted after both lists are stored, so that a listener asking the player manager finds the
    // new ports. The event carries its own copy, because message belongs to the caller and may be
    // gone while a listener still holds the data.
    GameEventCenter::Instance().Post(GameEventID::GalaxyPortInfo,
                                     std::make_shared<pb::S2CGetGalaxyStarPortInfo>(message));
}

void GalaxyLogicHandlers::OnS2CGetAllGalaxySunGens(const pb::S2CGetAllGalaxySunGens& message) {
    HOTFIX_HOOK(Method::OnS2CGetAllGalaxySunGens, void, this, message);
    GalaxyPlayerManager::Instance().ParseGalaxySunGens(&message);
}

void GalaxyLogicHandlers::OnS2CGetGensGalaxyPorts(const pb::S2CGetGensGalaxyPorts& message) {
    HOTFIX_HOOK(Method::OnS2CGetGensGalaxyPorts, void, this, message);
    // Nothing is stored in the player manager here; the copy in the event is how this reply
    // reaches its listeners.
    GameEventCenter::Instance().Post(GameEventID::OnS2CGetGensGalaxyPorts,
                                     std::make_shared<pb::S2CGetGensGalaxyPorts>(message));
}

void GalaxyLogicHandlers::SetGalaxyMark(const std::vector<int32_t>& markGalaxyIds) {
    HOTFIX_HOOK(Method::SetGalaxyMark, void, this, markGalaxyIds);
    Manager().SetGalaxyMark(markGalaxyIds);
}

// The static is created on the first call and lasts until the program ends, so the pointer given
// to the stub stays valid. A repeated call installs the same object again.
GalaxyLogicHandlers& GalaxyLogicHandlers::Install() {
    static GalaxyLogicHandlers handlers;
    LogicServerStub::InstallGalaxyHandlers(&handlers);
    return handlers;
}

}  // namespace game
