/*
 * Decides how long the battle-server room outlives the galaxy scene. GalaxyToMainProcedure closes
 * the scene and starts a count, Update adds frame time to it and leaves the room once the keep
 * time is passed, and MainToGalaxyProcedure stops the count when the player returns. m_trigger
 * tells whether the count runs, and fightServerTimeRepeat holds the seconds so far. Disconnects
 * are listened for from MainToGalaxyProcedure until GalaxyToMainProcedure.
 */
#include "galaxy/world/GalaxyExitProcedure.h"

#include "battle/core/AirShipBattleMgr.h"
#include "config/CSVGlobalParam.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyServers.h"
#include "galaxy/world/GalaxyWorldMethodNumbers.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/UIScreenTable.h"

namespace game {
namespace {

using Method = methods::GalaxyExitProcedure;

}  // namespace

GalaxyExitProcedure::GalaxyExitProcedure() = default;

// The event center's delegate points at this object, so it has to be removed before the object is
// gone.
GalaxyExitProcedure::~GalaxyExitProcedure() { UnregisterDisconnect(); }

void GalaxyExitProcedure::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    fightServerTime = CSV::CSVGlobalParam::GetNumberByKey("GalaxyShipSaveTime");
    fightServerTimeRepeat = 0.0f;
}

// Names the same object and method as the registration, so that the two match. It also runs when
// nothing is registered, from the destructor or before a first entry.
void GalaxyExitProcedure::UnregisterDisconnect() {
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::DisconnectBattleServer,
                                                ENGINE_DELEGATE(this, &GalaxyExitProcedure::OnDisconnectBattleServer));
}

void GalaxyExitProcedure::MainToGalaxyProcedure() {
    HOTFIX_HOOK(Method::MainToGalaxyProcedure, void, this);
    m_trigger = false;
    InGalaxyScene = true;
    // Removed first, so that entering twice without leaving does not register the handler twice.
    UnregisterDisconnect();
    GameEventCenter::Instance().RegisterEvent(GameEventID::DisconnectBattleServer,
                                              ENGINE_DELEGATE(this, &GalaxyExitProcedure::OnDisconnectBattleServer));
    engine::Debug::Log("GalaxyExitProcedure Trigger Main -->> Galaxy");
}

void GalaxyExitProcedure::GalaxyToMainProcedure() {
    HOTFIX_HOOK(Method::GalaxyToMainProcedure, void, this);
    Gameplay::CSCalLuaEventCenter& lua = Gameplay::CSCalLuaEventCenter::Instance();
    lua.CallResetOreNotice(false);
    UIScreenTable::Dispose("galaxy/galaxyCtrlResident");
    UIScreenTable::Dispose("galaxy/galaxyEffectResident");
    lua.CallOpenMainLevelUI(0);
    if (GalaxyRoom* room = GalaxyManager::Instance().Room()) room->Exit(true);
    // MainToGalaxyProcedure leaves the old count standing, so it must be zeroed here for each stay
    // outside to get the full keep time.
    fightServerTimeRepeat = 0.0f;
    m_trigger = true;
    InGalaxyScene = false;
    UnregisterDisconnect();
    engine::Debug::Log("GalaxyExitProcedure Trigger Galaxy -->> Main");
}

void GalaxyExitProcedure::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    if (!m_trigger) return;
    fightServerTimeRepeat += engine::Time::deltaTime();
    // With a keep time of 120, a count of exactly 120 still waits, and the first frame above it
    // leaves the room.
    if (fightServerTimeRepeat <= fightServerTime) return;
    RequestExitRoom();
    // Ends the count, so that the exit request goes out once and not again on each later frame.
    m_trigger = false;
    GameEventCenter::Instance().Post(GameEventID::FollowCancel);
    engine::Debug::Log("GalaxyExitProcedure Exit Room");
}

void GalaxyExitProcedure::RequestExitRoom() {
    HOTFIX_HOOK(Method::RequestExitRoom, void, this);
    m_galaxyRoom.reset();
    GalaxyServers::SendBattle(&BattleServerProxy::C2SExitGalaxyRoom, pb::C2SExitGalaxyRoom{});
}

void GalaxyExitProcedure::SetGalaxyRoom(const pb::ProtoBattleRoomInfo& galaxyRoom) {
    HOTFIX_HOOK(Method::SetGalaxyRoom, void, this, galaxyRoom);
    m_galaxyRoom = galaxyRoom;
}

// Sends nothing to the server; it forgets the room and stops the count, which is why Clear can use
// it as its reset.
void GalaxyExitProcedure::OnDisconnectBattleServer() {
    HOTFIX_HOOK(Method::OnDisconnectBattleServer, void, this);
    m_galaxyRoom.reset();
    fightServerTimeRepeat = 0.0f;
    m_trigger = false;
}

void GalaxyExitProcedure::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    GameEventCenter::Instance().Post(GameEventID::FollowCancel);
    OnDisconnectBattleServer();
}

void GalaxyExitProcedure::StartBackBattle() {
    HOTFIX_HOOK(Method::StartBackBattle, void, this);
    AirShipBattleMgr& battles = AirShipBattleMgr::Instance();
    if (battles.backFightLogic().IsBackFight()) battles.InitGalaxyEnemyBattle(battles.backFightLogic().backData());
}

}  // namespace game
