// The galaxy manager's commands and queries of the galaxy map, for the scripts and the
// galaxy screens: the go-to commands, the ring and guided tasks, marks, ports, battle
// suns, the own fleet's skills and figures, routes, follow questions and the Lua models.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyMineConfig.h"
#include "config/tables/CSVGalaxyPlanetConfig.h"
#include "config/tables/CSVGalaxyPlayerPortConfig.h"
#include "config/tables/CSVGalaxyPortConfig.h"
#include "config/tables/CSVGalaxySkillConfig.h"
#include "config/tables/CSVGalaxySunConfig.h"
#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/objects/GalaxyMine.h"
#include "galaxy/objects/GalaxyMineManager.h"
#include "galaxy/objects/GalaxyPlanet.h"
#include "galaxy/objects/GalaxyPlanetManager.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxyPort.h"
#include "galaxy/objects/GalaxyPortManager.h"
#include "galaxy/objects/GalaxyPortal.h"
#include "galaxy/objects/GalaxyPortalManager.h"
#include "galaxy/objects/GalaxyShip.h"
#include "galaxy/objects/GensGalaxyPort.h"
#include "galaxy/objects/GensGalaxyPortManager.h"
#include "galaxy/objects/PlayerStarPort.h"
#include "galaxy/objects/PlayerStarPortManager.h"
#include "galaxy/objects/SunMonster.h"
#include "galaxy/world/FloydShortestPath.h"
#include "galaxy/world/GalaxyCommandsMethodNumbers.h"
#include "galaxy/world/GalaxyDoors.h"
#include "galaxy/world/GalaxyFollow.h"
#include "galaxy/world/GalaxyGuidedTaskMethodNumbers.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyRunMgr.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "galaxy/world/GalaxyServers.h"
#include "galaxy/world/GalaxyTask.h"
#include "galaxy/world/GalaxyTaskMgr.h"
#include "galaxy/world/IGalaxyRoomFleets.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"
#include "protocol/messages/galaxy_challenge.pb.h"

namespace game {
namespace {

using Method = methods::GalaxyManagerCommands;
using TaskMethod = methods::GalaxyManagerTaskCommands;

// A port's stop threshold is its radius plus this, taken as a squared distance.
constexpr float PORT_STOP_MARGIN = 15.0f;
// A squared distance: 700 lets the ship stop about 26.5 units from the gate.
constexpr float PORTAL_STOP_SQR = 700.0f;
// Squared as well: 30 is about 5.5 units, measured from the origin that GotoSun aims at.
constexpr float SUN_STOP_SQR = 30.0f;
// Id of the text that GotoPortal puts in front of the destination galaxy's name.
constexpr int32_t PORTAL_NOTICE_TEXT = 9601;
// The union right to place a union port.
constexpr int32_t PLACE_PORT_RIGHT = 9;
// The passive kind of a galaxy skill row.
constexpr int32_t PASSIVE_SKILL_TYPE = 1;

// A missing text becomes an empty string, so callers can join or post the result without testing
// it.
std::string Lang(int32_t id) { return LuaScriptManager::Instance().GetLang(id).value_or(""); }

// A table coordinate (its first two entries), (0, 0) when it has fewer.
engine::Vector2 TableCoordinate(const std::optional<std::vector<int32_t>>& list) {
    // The static empty list gives the reference below something that outlives the expression, so
    // neither case copies a vector.
    static const std::vector<int32_t> none;
    const std::vector<int32_t>& coordinate = list ? *list : none;
    // Both entries must exist before they are indexed. [120, -40, 7] gives (120, -40) with the
    // third entry ignored, while [120] alone gives (0, 0).
    if (coordinate.size() < 2) return engine::Vector2(0.0f, 0.0f);
    return engine::Vector2(static_cast<float>(coordinate[0]), static_cast<float>(coordinate[1]));
}

// A cached Lua function of `table`, fetched by name at the first call.
const lua::Function& Cached(lua::Function& cache, const lua::Table& table, const char* name) {
    // The lookup runs only while the cache is empty and the table is set. A call made before the
    // model arrives therefore leaves the cache empty and a later call tries again, and callers
    // have to test the returned function before calling it.
    if (!cache && table) cache = table.Get<lua::Function>(name);
    return cache;
}

}  // namespace

// Shared end of the go-to commands. It takes two positions because the target decides which one
// counts: in galaxy 5, a target of 0 or 5 moves the ship to `local` and stops by `sqrDistance`,
// while a target of 8 hands `remote` to RunMgr and reads neither of the other two.
void GalaxyManager::GoTo(int32_t targetGalaxyId, engine::Vector2 local, float sqrDistance, engine::Vector2 remote,
                         const std::string& text, bool announceFirst) {
    HOTFIX_HOOK(Method::GoTo, void, this, targetGalaxyId, local, sqrDistance, remote, text, announceFirst);
    // Both automatic modes are ended on every path, even when no room or own ship is there and no
    // move follows.
    Task.SetAuto(false);
    RunMgr.SetAuto(false);
    // The notice goes out exactly once per call, here or after the move, depending on
    // announceFirst.
    if (announceFirst) GameEventCenter::Instance().Post(GameEventID::RunFindPath, text);
    if (targetGalaxyId != 0 && targetGalaxyId != curGalaxyId) {
        // The stop distance is not handed on, so for another galaxy it has no effect.
        RunMgr.RunTo(targetGalaxyId, remote);
    } else if (IGalaxyOwnShip* ship = m_Room ? m_Room->OwnShip() : nullptr) {
        ship->StartAutoMove(local, sqrDistance);
    }
    // This does not depend on a move having started: without an own ship the text is still posted.
    if (!announceFirst) GameEventCenter::Instance().Post(GameEventID::RunFindPath, text);
}

// Needs the table row in every case, but the live port only when the target is the current galaxy.
// A port elsewhere cannot be looked up in this room, so its position comes from the table.
void GalaxyManager::GotoPort(int32_t portId, int32_t targetGalaxyId) {
    HOTFIX_HOOK(Method::GotoPort, void, this, portId, targetGalaxyId);
    const CSV::CSVGalaxyPortConfig::Ptr row = CSV::CSVGalaxyPortConfig::Get(portId);
    if (!row) {
        engine::Debug::LogError(fmt::format("GalaxyManager.GotoPort: no port row {0}", portId));
        return;
    }
    // Must match the test in GoTo, where 0 also means the current galaxy; otherwise GoTo could use
    // the placeholder position passed below.
    const bool here = targetGalaxyId == 0 || targetGalaxyId == curGalaxyId;
    // For a remote target this stays null by design, which is why the error check that follows
    // tests `here` as well.
    const GalaxyPort* port = here && m_Room && m_Room->Ports ? m_Room->Ports->Get(portId) : nullptr;
    if (here && port == nullptr) {
        engine::Debug::LogError(fmt::format("GalaxyManager.GotoPort: port {0} is not in the room", portId));
        return;
    }
    // The (0, 0) stands in only for a remote target, where GoTo does not read the local position.
    // A row radius of 100 gives a stop threshold of 115.
    GoTo(targetGalaxyId, port != nullptr ? port->Coord() : engine::Vector2(0.0f, 0.0f),
         static_cast<float>(row->iRadius) + PORT_STOP_MARGIN, TableCoordinate(row->iListCoordinate), Lang(row->iName));
}

// Works only for a union port in the current room. It passes galaxy 0 to GoTo, so the empty remote
// position is never read.
void GalaxyManager::GotoGensGalaxyPort(int64_t slrId) {
    HOTFIX_HOOK(Method::GotoGensGalaxyPort, void, this, slrId);
    const GensGalaxyPort* port = m_Room && m_Room->GensPorts ? m_Room->GensPorts->Get(slrId) : nullptr;
    // The stop threshold and the notice both come from Conf, so a port without its row is treated
    // like an absent one.
    if (port == nullptr || !port->Conf) {
        engine::Debug::LogError(
            fmt::format("GalaxyManager.GotoGensGalaxyPort: union port {0} is not in the room", slrId));
        return;
    }
    GoTo(0, port->GetPortPos(), static_cast<float>(port->Conf->iRadius) + PORT_STOP_MARGIN, {},
         Lang(port->Conf->iName));
}

// Same course as GotoGensGalaxyPort, but looked up among the players' own ports of the room.
void GalaxyManager::GotoPlayerPort(int64_t slrId) {
    HOTFIX_HOOK(Method::GotoPlayerPort, void, this, slrId);
    const PlayerStarPort* port = m_Room && m_Room->playerPorts ? m_Room->playerPorts->Get(slrId) : nullptr;
    if (port == nullptr || !port->Conf) {
        engine::Debug::LogError(fmt::format("GalaxyManager.GotoPlayerPort: player port {0} is not in the room", slrId));
        return;
    }
    GoTo(0, port->GetPortPos(), static_cast<float>(port->Conf->iRadius) + PORT_STOP_MARGIN, {},
         Lang(port->Conf->iName));
}

// Needs two records for one gate id: the room's portal object for the position to fly to, and the
// door table's entry for the galaxy it leads to.
void GalaxyManager::GotoPortal(int32_t portalId) {
    HOTFIX_HOOK(Method::GotoPortal, void, this, portalId);
    const GalaxyPortal* portal = m_Room && m_Room->Portals ? m_Room->Portals->Get(portalId) : nullptr;
    const pb::ProtoGalaxyDoorInfo* gate = m_Room ? m_Room->DoorTable()->GetDoor(portalId) : nullptr;
    if (portal == nullptr || gate == nullptr) {
        engine::Debug::LogError(fmt::format("GalaxyManager.GotoPortal: gate {0} is not in the room", portalId));
        return;
    }
    // A destination without a table row is no error; the notice then consists of the prefix text
    // alone and the ship still moves.
    const CSV::CSVGalaxyConfig::Ptr to = CSV::CSVGalaxyConfig::Get(gate->toGalaxy());
    GoTo(0, portal->Coord(), PORTAL_STOP_SQR, {}, Lang(PORTAL_NOTICE_TEXT) + (to ? Lang(to->iName) : std::string()));
}

// The sun is taken to be at the centre of the current galaxy, so no room object is looked up. An
// unknown sunId only empties the notice; the move is still issued.
void GalaxyManager::GotoSun(int32_t sunId) {
    HOTFIX_HOOK(Method::GotoSun, void, this, sunId);
    const CSV::CSVGalaxySunConfig::Ptr row = CSV::CSVGalaxySunConfig::Get(sunId);
    GoTo(0, engine::Vector2(0.0f, 0.0f), SUN_STOP_SQR, {}, row ? Lang(row->iName) : std::string());
}

// Both positions are the origin, so the same call works for the current galaxy and for another
// one. The stop value is the row's radius, or 0 without a row, instead of the constant GotoSun
// uses.
void GalaxyManager::GotoSunById(int32_t sunId, int32_t targetGalaxyId) {
    HOTFIX_HOOK(Method::GotoSunById, void, this, sunId, targetGalaxyId);
    const CSV::CSVGalaxySunConfig::Ptr row = CSV::CSVGalaxySunConfig::Get(sunId);
    GoTo(targetGalaxyId, engine::Vector2(0.0f, 0.0f), row ? static_cast<float>(row->iRadius) : 0.0f,
         engine::Vector2(0.0f, 0.0f), row ? Lang(row->iName) : std::string());
}

// Uses the live planet of the current room and gives up silently when it or its row is absent,
// where the port commands log an error. No margin is added to the radius.
void GalaxyManager::GotoPlanet(int64_t slrId) {
    HOTFIX_HOOK(Method::GotoPlanet, void, this, slrId);
    const GalaxyPlanet* planet = m_Room && m_Room->Planets ? m_Room->Planets->Get(slrId) : nullptr;
    if (planet == nullptr || !planet->Conf) return;
    GoTo(0, planet->GetPortPos(), static_cast<float>(planet->Conf->iRadius), {}, Lang(planet->Conf->iName));
}

// Works from the table alone, so the planet need not be present in the room. The same coordinate
// serves as local and remote position, and GoTo picks by the galaxy id.
void GalaxyManager::GotoPlanetById(int32_t planetId, int32_t targetGalaxyId) {
    HOTFIX_HOOK(Method::GotoPlanetById, void, this, planetId, targetGalaxyId);
    const CSV::CSVGalaxyPlanetConfig::Ptr row = CSV::CSVGalaxyPlanetConfig::Get(planetId);
    if (!row) {
        engine::Debug::LogError(fmt::format("GalaxyManager.GotoPlanetById: no planet row {0}", planetId));
        return;
    }
    const engine::Vector2 coordinate = TableCoordinate(row->iListCoordinate);
    GoTo(targetGalaxyId, coordinate, static_cast<float>(row->iRadius), coordinate, Lang(row->iName));
}

void GalaxyManager::GotoMine(int32_t mineId, int32_t targetGalaxyId) {
    HOTFIX_HOOK(Method::GotoMine, void, this, mineId, targetGalaxyId);
    const GalaxyMine* mine = m_Room && m_Room->Mines ? m_Room->Mines->Get(mineId) : nullptr;
    if (mine == nullptr || !mine->Conf) return;
    const engine::Vector2 at = mine->GetPortPos();
    // The last argument makes GoTo post the notice before the move starts; the other callers here
    // leave it out and post afterwards.
    GoTo(targetGalaxyId, at, static_cast<float>(mine->Conf->iMineRange), at, Lang(mine->Conf->iName), true);
}

// Bypasses GoTo: no notice is posted and Task's automatic mode stays as it was. With 0 or the
// current galaxy as target it only ends RunMgr's automatic mode.
void GalaxyManager::GotoTargetGalaxy(int32_t targetGalaxyId) {
    HOTFIX_HOOK(Method::GotoTargetGalaxy, void, this, targetGalaxyId);
    RunMgr.SetAuto(false);
    if (targetGalaxyId != 0 && targetGalaxyId != curGalaxyId) RunMgr.RunTo(targetGalaxyId, {});
}

// The counterpart of the go-to commands, which switch RunMgr's automatic mode off: this one
// switches it on and then gives it the target. The notice is the galaxy's name, empty when the id
// has no row.
void GalaxyManager::SetAutoRunto(int32_t tgtGalaxyId, engine::Vector2 tgtCoord) {
    HOTFIX_HOOK(Method::SetAutoRunto, void, this, tgtGalaxyId, tgtCoord);
    RunMgr.SetAuto(true);
    RunMgr.SetAutoRunto(tgtGalaxyId, tgtCoord);
    const CSV::CSVGalaxyConfig::Ptr row = CSV::CSVGalaxyConfig::Get(tgtGalaxyId);
    GameEventCenter::Instance().Post(GameEventID::RunFindPath, row ? Lang(row->iName) : std::string());
}

// False can mean two things to the caller: the enter guard holds and the task manager was never
// asked, or the task manager itself declined. The current galaxy is filled in here, so callers
// name only the target.
bool GalaxyManager::DoTask(GalaxyTaskType taskType, int64_t tarObjectId, int32_t tarGalaxyId) {
    HOTFIX_HOOK(TaskMethod::DoTask, bool, this, static_cast<int32_t>(taskType), tarObjectId, tarGalaxyId);
    if (IsEnterGuarded()) return false;
    return galaxyTaskMgr.DoTask(taskType, curGalaxyId, tarGalaxyId, tarObjectId);
}

void GalaxyManager::SetTask(int32_t taskId) {
    HOTFIX_HOOK(TaskMethod::SetTask, void, this, taskId);
    // The id is stored before the event so that handlers reading it get the new task. Task.Init
    // comes last, so a handler that runs during Post still finds Task as it was before.
    m_CurrTaskId = taskId;
    GameEventCenter::Instance().Post(GameEventID::GalaxyTaskRefreshShow);
    Task.Init(m_CurrTaskId);
}

void GalaxyManager::GotoFinishTask() {
    HOTFIX_HOOK(TaskMethod::GotoFinishTask, void, this);
    // Without Conf there is no task to run, and the call does nothing.
    if (Task.Conf) Task.Start();
}

// Changes the id alone: no refresh event is posted and Task keeps what it was initialised with.
// SetTask does all three.
void GalaxyManager::SetCurrTaskId(int32_t taskId) {
    HOTFIX_HOOK(TaskMethod::SetCurrTaskId, void, this, taskId);
    m_CurrTaskId = taskId;
}

void GalaxyManager::AddGalaxyMark(int32_t galaxyId) {
    HOTFIX_HOOK(Method::AddGalaxyMark, void, this, galaxyId);
    // Keeps the list free of repeats: adding 7 twice leaves one 7. Unlike SetGalaxyMark, adding or
    // removing a single mark posts no refresh event, so a screen is not told from here.
    if (std::find(GalaxyMarkList.begin(), GalaxyMarkList.end(), galaxyId) == GalaxyMarkList.end()) {
        GalaxyMarkList.push_back(galaxyId);
    }
}

void GalaxyManager::RemoveGalaxyMark(int32_t galaxyId) {
    HOTFIX_HOOK(Method::RemoveGalaxyMark, void, this, galaxyId);
    // Removes every equal entry, which matters because SetGalaxyMark takes a list as it comes,
    // repeats included. An id that is not marked changes nothing.
    std::erase(GalaxyMarkList, galaxyId);
}

// Replaces the whole list instead of merging, so an empty `data` clears all marks. The event
// follows the assignment so that handlers read the new list.
void GalaxyManager::SetGalaxyMark(const std::vector<int32_t>& data) {
    HOTFIX_HOOK(Method::SetGalaxyMark, void, this, data);
    GalaxyMarkList = data;
    GameEventCenter::Instance().Post(GameEventID::GalaxyMarkRefresh);
}

// Only sends the request; nothing in the room or the manager changes here. The other battle
// requests of this kind below work the same way.
void GalaxyManager::ChallengePort(int32_t portId) {
    HOTFIX_HOOK(Method::ChallengePort, void, this, portId);
    pb::C2SStarPortChallenge request;
    request.SetPortId(portId);
    GalaxyServers::SendBattle(&BattleServerProxy::C2SStarPortChallenge, request);
}

void GalaxyManager::DefendPort(int32_t portId) {
    HOTFIX_HOOK(Method::DefendPort, void, this, portId);
    pb::C2SDefendStarPort request;
    request.SetPortId(portId);
    GalaxyServers::SendBattle(&BattleServerProxy::C2SDefendStarPort, request);
}

void GalaxyManager::GetGalaxyDefendInfo() {
    HOTFIX_HOOK(Method::GetGalaxyDefendInfo, void, this);
    GalaxyServers::SendBattle(&BattleServerProxy::C2SGetGalaxyDefendInfo, pb::C2SGetGalaxyDefendInfo{});
}

void GalaxyManager::GetSelfPlayerStarPort() {
    HOTFIX_HOOK(Method::GetSelfPlayerStarPort, void, this);
    GalaxyServers::SendBattle(&BattleServerProxy::C2SGetSelfPlayerStarPort, pb::C2SGetSelfPlayerStarPort{});
}

void GalaxyManager::StartChallengeGensPort(int64_t srlId) {
    HOTFIX_HOOK(Method::StartChallengeGensPort, void, this, srlId);
    pb::C2SStarPortGensChallenge request;
    request.SetGensPortSrl(srlId);
    GalaxyServers::SendBattle(&BattleServerProxy::C2SStarPortGensChallenge, request);
}

// One placement path for two kinds of port. A filled gensPortId selects the union port request,
// nullopt the player port request; the distance check and the refusal notice are common to both.
void GalaxyManager::PlacePortAtShip(int64_t srlId, std::optional<int32_t> gensPortId) {
    HOTFIX_HOOK(Method::PlacePlayerPortReq, void, this, srlId, gensPortId);
    // Read once, so the position that is checked is also the one that is sent.
    const engine::Vector2 position = GetMainShipPos();
    // A missing room is refused with the same notice as a bad position. Past this test m_Room is
    // known to be set, which the union branch relies on.
    if (!m_Room || !m_Room->CheckSafeDistanceForGensPort(position)) {
        LuaScriptManager::Instance().LangToast(std::string("Unable_Place_Guide_Port"));
        return;
    }
    if (gensPortId) {
        pb::C2SLocateGensGalaxyPort request;
        request.SetGalaxyId(m_Room->GalaxyId());
        request.MutablePos().SetX(position.x);
        request.MutablePos().SetY(position.y);
        request.SetGensPortSrl(srlId);
        request.SetGensPortId(*gensPortId);
        GalaxyServers::SendBattle(&BattleServerProxy::C2SLocateGensGalaxyPort, request);
        // Leaves here so that the player port request below is not sent as well.
        return;
    }
    pb::C2SLocatePlayerStarPort request;
    request.SetX(position.x);
    request.SetY(position.y);
    request.SetSrlId(srlId);
    GalaxyServers::SendBattle(&BattleServerProxy::C2SLocatePlayerStarPort, request);
}

void GalaxyManager::PlaceGalaxyPortReq(int64_t galaxyPortSrlId, int32_t portId) {
    HOTFIX_HOOK(Method::PlaceGalaxyPortReq, void, this, galaxyPortSrlId, portId);
    // The id turns into a filled optional, so even a portId of 0 takes the union branch.
    PlacePortAtShip(galaxyPortSrlId, portId);
}

void GalaxyManager::PlacePlayerPort(int64_t srlId) {
    HOTFIX_HOOK(Method::PlacePlayerPortReq, void, this, srlId);
    PlacePortAtShip(srlId, std::nullopt);
}

bool GalaxyManager::CheckCanPlaceGensGalaxyPort() {
    HOTFIX_HOOK(Method::CheckCanPlaceGensGalaxyPort, bool, this);
    // The union right is tested first, so the Lua model is asked even when there is no room. If
    // that model is not set, CheckUnionAuthority logs an error and the answer is false.
    return CheckUnionAuthority(PLACE_PORT_RIGHT) && m_Room && m_Room->IsOn;
}

bool GalaxyManager::CheckNewGensGalaxyPortExist() {
    HOTFIX_HOOK(Method::CheckNewGensGalaxyPortExist, bool, this);
    // A missing model or function simply counts as "no new port", without the error that
    // GetCurrencyNum and CheckUnionAuthority log.
    const lua::Function& check = Cached(getCheckPlaceNewPortExit, galaxyPortModelLua, "CheckPlaceNewPortExit");
    return check && check.Call<bool>(galaxyPortModelLua, 0);
}

void GalaxyManager::PlaceNewGensPort(const pb::ProtoStarPortGensInfo& data) {
    HOTFIX_HOOK(Method::PlaceNewGensPort, void, this, data);
    // Without a room the data is dropped and no event is posted, so listeners hear only of ports
    // that were handed to the room.
    if (!m_Room || !m_Room->GensPorts) return;
    m_Room->GensPorts->CreateNewGensPort(data);
    GameEventCenter::Instance().Post(GameEventID::RefreshGensGalaxyPort);
}

// This overload puts a port described by a server message into the room; the one taking an id asks
// the server to place one.
void GalaxyManager::PlacePlayerPort(const pb::ProtoPlayerStarPortInfo& data) {
    HOTFIX_HOOK(Method::PlacePlayerPort, void, this, data);
    if (m_Room && m_Room->playerPorts) m_Room->playerPorts->CreatePort(data);
}

void GalaxyManager::RecycleGensPort(int64_t srlId) {
    HOTFIX_HOOK(Method::RecycleGensPort, void, this, srlId);
    if (m_Room && m_Room->GensPorts) m_Room->GensPorts->DestroyGensPort(srlId);
}

void GalaxyManager::UpdateGensPortData(const pb::ProtoStarPortGensInfo& data) {
    HOTFIX_HOOK(Method::UpdateGensPortData, void, this, data);
    if (m_Room && m_Room->GensPorts) m_Room->GensPorts->UpdateGensPort(data);
}

// Sends the jump request and then drops any following, without waiting for the server's answer.
// The cancel is the same event that CancelFollow posts.
void GalaxyManager::GensPortTransportSkip(int32_t fromGensPortSrlId, int64_t targetGensPortSrlId,
                                          int32_t targetGalaxyId, int32_t targetStarPortId) {
    HOTFIX_HOOK(Method::GensPortTransportSkip, void, this, fromGensPortSrlId, targetGensPortSrlId, targetGalaxyId,
                targetStarPortId);
    pb::C2SGensGalaxyPortSkip request;
    // The origin's id arrives as 32 bits while the message field takes 64, hence the widening.
    request.SetFromGensPortSrlId(static_cast<int64_t>(fromGensPortSrlId));
    request.SetTargetGensPortSrlId(targetGensPortSrlId);
    request.SetTargetGalaxyId(targetGalaxyId);
    request.SetTargetStarPortId(targetStarPortId);
    GalaxyServers::SendBattle(&BattleServerProxy::C2SGensGalaxyPortSkip, request, GalaxyServers::Busy::Yes);
    GameEventCenter::Instance().Post(GameEventID::FollowCancel);
}

void GalaxyManager::DeclareStellar() {
    HOTFIX_HOOK(Method::DeclareStellar, void, this);
    if (!m_Room) return;
    const std::shared_ptr<pb::ProtoSunInfo>& sun = GalaxyPlayerManager::Instance().galaxySunInfo;
    pb::C2SStartBattleSun request;
    request.SetGalaxyId(m_Room->GalaxyId());
    // Without a stored sun record the request still goes out, with sun id 0.
    request.SetSunId(sun ? sun->sunId() : 0);
    GalaxyServers::SendBattle(&BattleServerProxy::C2SStartBattleSun, request);
}

void GalaxyManager::DecalareInStellar(const pb::S2CStartBattleSun& ret) {
    HOTFIX_HOOK(Method::DecalareInStellar, void, this, ret);
    if (!m_Room) return;
    // A reference to the player manager's own pointer, so the assignment below changes what later
    // readers of galaxySunInfo get.
    std::shared_ptr<pb::ProtoSunInfo>& sun = GalaxyPlayerManager::Instance().galaxySunInfo;
    // Replaces an existing record but never creates a first one. The copy becomes a new object, so
    // code still holding the old pointer keeps the old values, and the record does not depend on
    // the message's lifetime.
    if (sun && ret.sunInfo() != nullptr) sun = std::make_shared<pb::ProtoSunInfo>(*ret.sunInfo());
    LuaScriptManager::Instance().LangToast(std::string("Star_Declare_Success"));
}

// Needs no room, unlike DecalareInStellar, so the stored sun is brought up to date wherever the
// player is.
void GalaxyManager::StellarBattleSunFinished(const pb::S2CBattleSunFinished& ret) {
    HOTFIX_HOOK(Method::StellarBattleSunFinished, void, this, ret);
    std::shared_ptr<pb::ProtoSunInfo>& sun = GalaxyPlayerManager::Instance().galaxySunInfo;
    if (sun && ret.sunInfo() != nullptr) sun = std::make_shared<pb::ProtoSunInfo>(*ret.sunInfo());
    // Comes after the record is replaced, so scripts that read it on this event see the final
    // state. In other scene types the Lua side is not called.
    if (GalaxySceneManager::Instance().SceneType() == EGalaxySceneType::StellarWarfare) {
        Gameplay::CSCalLuaEventCenter::Instance().CallEndSunInfo();
    }
}

void GalaxyManager::OnBattleSunMonsterChange(const pb::S2CBattleSunMonsterChange& proto) {
    HOTFIX_HOOK(Method::OnBattleSunMonsterChange, void, this, proto);
    if (m_Room && m_Room->sunMonsters) m_Room->sunMonsters->OnMonsterChange(proto);
}

// Applies to the own player only; PlayerId() picks the entry that SetChallengeTime changes.
void GalaxyManager::SetChallengeLose(bool lose) {
    HOTFIX_HOOK(Method::SetChallengeLose, void, this, lose);
    SetChallengeTime(PlayerId(), lose);
}

void GalaxyManager::OnGalaxyNpcChallengeResult(const pb::S2CGalaxyNPCChallengeResult& ret) {
    HOTFIX_HOOK(Method::OnGalaxyNpcChallengeResult, void, this, ret);
    // Result 0 is the loss. Any other result leaves the present state alone, whereas
    // OnChallengeMonsterMineResult writes the state for both outcomes.
    if (ret.result() == 0) SetChallengeLose(true);
}

void GalaxyManager::OnChallengeMonsterMineResult(const pb::S2CChallengeMonsterMineResult& ret) {
    HOTFIX_HOOK(Method::OnChallengeMonsterMineResult, void, this, ret);
    SetChallengeLose(ret.result() == 0);
}

void GalaxyManager::OnStarPortGensChallengeResult(const pb::S2CStarPortGensChallengeResult& ret) {
    HOTFIX_HOOK(Method::OnStarPortGensChallengeResult, void, this, ret);
    // The port is removed only on result 1 with a non-zero serial; any other answer leaves the
    // room as it is.
    if (ret.result() == 1 && ret.gensPortSrl() != 0) RecycleGensPort(ret.gensPortSrl());
}

// Routes a union port change to the matching room operation: 0 updates the port, 1 removes it by
// serial, 2 creates it. Other codes are ignored, and so is a message without port info.
void GalaxyManager::OnStarPortGensChange(const pb::S2CStarPortGensChange& ret) {
    HOTFIX_HOOK(Method::OnStarPortGensChange, void, this, ret);
    const pb::ProtoStarPortGensInfo* info = ret.info();
    if (info == nullptr) return;
    switch (ret.change()) {
        case 0: UpdateGensPortData(*info); break;
        case 1: RecycleGensPort(info->srlId()); break;
        case 2: PlaceNewGensPort(*info); break;
        default: break;
    }
}

void GalaxyManager::MainShipAddNewPassiveSkill(int32_t skillId, int32_t level) {
    HOTFIX_HOOK(Method::MainShipAddNewPassiveSkill, void, this, skillId, level);
    const CSV::CSVGalaxySkillConfig::Ptr row = CSV::CSVGalaxySkillConfig::Get(skillId);
    // Rows of another type are silently ignored, as is a call while the room is absent or not on.
    // A skill granted at such a time is not kept here for later.
    if (!m_Room || !m_Room->IsOn || !row || row->iType != PASSIVE_SKILL_TYPE) return;
    GalaxyFleetManager* fleets = FleetManager();
    if (GalaxyFleetMain* own = fleets != nullptr ? fleets->FleetMain() : nullptr) own->AddPassiveSkill(skillId, level);
}

void GalaxyManager::MainShipUpgradePassiveSkill(int32_t skillId, int32_t newLevel) {
    HOTFIX_HOOK(Method::MainShipUpgradePassiveSkill, void, this, skillId, newLevel);
    const CSV::CSVGalaxySkillConfig::Ptr row = CSV::CSVGalaxySkillConfig::Get(skillId);
    // Same conditions as for adding a skill; past them the own fleet is told the new level itself,
    // not a difference.
    if (!m_Room || !m_Room->IsOn || !row || row->iType != PASSIVE_SKILL_TYPE) return;
    GalaxyFleetManager* fleets = FleetManager();
    if (GalaxyFleetMain* own = fleets != nullptr ? fleets->FleetMain() : nullptr) {
        own->UpdatePassiveSkill(skillId, newLevel);
    }
}

// Without an own fleet the result is 0, the same as no bonus, so callers need no separate test.
// The two mining queries below follow the same rule.
int32_t GalaxyManager::GetGalaxySkillBuffValue(int32_t buffType, int32_t conditionValue) const {
    HOTFIX_HOOK(Method::GetGalaxySkillBuffValue, int32_t, this, buffType, conditionValue);
    const GalaxyFleetMain* own = OwnFleet();
    return own != nullptr ? own->GetExtraSkillBuffValue(buffType, conditionValue) : 0;
}

// Gives scripts the plain number of a buff type, in the form GetGalaxySkillBuffValue takes. It
// uses no manager state, so its hook passes no `this`.
int32_t GalaxyManager::ESkillBuffTypeValue(ESkillBuffType buffType) {
    HOTFIX_HOOK(Method::ESkillBuffTypeValue, int32_t, static_cast<int32_t>(buffType));
    return static_cast<int32_t>(buffType);
}

int32_t GalaxyManager::GetMiningTimeReducePer() const {
    HOTFIX_HOOK(Method::GetMiningTimeReducePer, int32_t, this);
    const GalaxyFleetMain* own = OwnFleet();
    return own != nullptr ? own->MiningTimeReducePer() : 0;
}

int32_t GalaxyManager::GetMiningTimeAddPer() const {
    HOTFIX_HOOK(Method::GetMiningTimeAddPer, int32_t, this);
    const GalaxyFleetMain* own = OwnFleet();
    return own != nullptr ? own->MiningTimeAddPer() : 0;
}

void GalaxyManager::ChangeGalaxyRing(int64_t playerId, int32_t ringId) {
    HOTFIX_HOOK(Method::ChangeGalaxyRing, void, this, playerId, ringId);
    GalaxyFleetManager* fleets = FleetManager();
    if (fleets == nullptr) return;
    GalaxyFleet* fleet = fleets->Get(playerId);
    // An id without a fleet in the room is logged, and neither the stored ring nor a ship is
    // changed.
    if (fleet == nullptr) {
        engine::Debug::LogError(fmt::format("can not find npc id:{0}", playerId));
        return;
    }
    if (m_Room->GalaxyRoomData && m_Room->GalaxyRoomData->myFighterInfo) {
        m_Room->GalaxyRoomData->myFighterInfo->SetGalaxyRingId(ringId);
    }
    // A fleet can be present without its Main; then there is no ship to show the ring on.
    if (fleet->Main != nullptr) fleet->Main->ChangeGalaxyRing(ringId);
}

// Without a room or own ship this gives (0, 0), which is also a real map position, so a caller
// cannot tell the two apart from the result.
engine::Vector2 GalaxyManager::GetMainShipPos() const {
    HOTFIX_HOOK(Method::GetMainShipPos, engine::Vector2, this);
    const IGalaxyOwnShip* ship = m_Room ? m_Room->OwnShip() : nullptr;
    return ship != nullptr ? ship->Pos() : engine::Vector2(0.0f, 0.0f);
}

engine::Vector2 GalaxyManager::GetMainShipDir() const {
    HOTFIX_HOOK(Method::GetMainShipDir, engine::Vector2, this);
    const IGalaxyOwnShip* ship = m_Room ? m_Room->OwnShip() : nullptr;
    return ship != nullptr ? ship->Dir() : engine::Vector2(0.0f, 0.0f);
}

float GalaxyManager::GetMainShipAngle() const {
    HOTFIX_HOOK(Method::GetMainShipAngle, float, this);
    const IGalaxyOwnShip* ship = m_Room ? m_Room->OwnShip() : nullptr;
    return ship != nullptr ? ship->Angle() : 0.0f;
}

bool GalaxyManager::IsEnergyEnough() const {
    HOTFIX_HOOK(Method::IsEnergyEnough, bool, this);
    const GalaxyFleetMain* own = OwnFleet();
    // Energy of exactly 0 does not count as enough, and neither does having no own fleet.
    return own != nullptr && own->ConvertEnergy() > 0.0f;
}

// Returns a copy, so changes to the result do not reach the room's data. If any link of the chain
// is missing the list is empty.
std::vector<pb::ProtoShipEnergyInfo> GalaxyManager::GetMyTotalShipEnergyData() const {
    HOTFIX_HOOK(Method::GetMyTotalShipEnergyData, std::vector<pb::ProtoShipEnergyInfo>, this);
    if (!m_Room || !m_Room->GalaxyRoomData || !m_Room->GalaxyRoomData->myFighterInfo) return {};
    return m_Room->GalaxyRoomData->myFighterInfo->shipEnergy();
}

int32_t GalaxyManager::GetCurGalaxyBagLoad() const {
    HOTFIX_HOOK(Method::GetCurGalaxyBagLoad, int32_t, this);
    const std::shared_ptr<pb::ProtoFighterInfo>& own = GalaxyPlayerManager::Instance().MyFightInfo;
    if (!own) return 0;
    // Summed in 64 bits because the products can outgrow 32: an item load of 50000 with a count of
    // 50000 gives 2500000000, and the clamp at the end returns 2147483647 instead of a wrapped
    // negative number.
    int64_t load = 0;
    for (const pb::ProtoGalaxyBagItem& item : own->bagItems()) {
        load += static_cast<int64_t>(item.load()) * item.cnt();
    }
    return static_cast<int32_t>(std::clamp<int64_t>(load, INT32_MIN, INT32_MAX));
}

std::vector<int32_t> GalaxyManager::GalaxyFindPath(int32_t srcGalaxyId, int32_t targetGalaxyId) const {
    HOTFIX_HOOK(Method::GalaxyFindPath, std::vector<int32_t>, this, srcGalaxyId, targetGalaxyId);
    return FloydFindPathMgr.FindPath(srcGalaxyId, targetGalaxyId);
}

// The distance is the number of entries in the path from GalaxyFindPath, so an empty path gives 0.
// Callers that compare distances should not read 0 as the nearest target without checking that a
// path exists.
int32_t GalaxyManager::FindGensPortPathDistance(int32_t srcGalaxyId, int32_t targetGalaxyId) const {
    HOTFIX_HOOK(Method::FindGensPortPathDistance, int32_t, this, srcGalaxyId, targetGalaxyId);
    return static_cast<int32_t>(GalaxyFindPath(srcGalaxyId, targetGalaxyId).size());
}

GalaxyManager::TransPaths GalaxyManager::GetTotalGensPortTransPath() const {
    HOTFIX_HOOK(Method::GetTotalGensPortTransPath, TransPaths, this);
    return {{2, {1, 2, 3, 4}}};
}

// Only posts the event; galaxyFollow is not changed by this method.
void GalaxyManager::CancelFollow() {
    HOTFIX_HOOK(Method::CancelFollow, void, this);
    GameEventCenter::Instance().Post(GameEventID::FollowCancel);
}

bool GalaxyManager::CheckInviteDistance(int64_t playerId) const {
    HOTFIX_HOOK(Method::CheckInviteDistance, bool, this, playerId);
    return galaxyFollow.CheckInviteDistance(playerId);
}

bool GalaxyManager::CheckFollowingLevel(int64_t playerId) const {
    HOTFIX_HOOK(Method::CheckFollowingLevel, bool, this, playerId);
    return galaxyFollow.CheckFollowingLevel(playerId);
}

// Asks whether others follow the own player; CheckFollowLeader asks the reverse, whether the own
// player follows someone.
bool GalaxyManager::CheckFollowPlayers() const {
    HOTFIX_HOOK(Method::CheckFollowPlayers, bool, this);
    return !galaxyFollow.followPlayers.empty();
}

bool GalaxyManager::CheckFollowLeader() const {
    HOTFIX_HOOK(Method::CheckFollowLeader, bool, this);
    // Ids from 0 downwards mean that there is no leader.
    return galaxyFollow.leaderPlayerId > 0;
}

// Has to run before GetCurrencyNum can answer, since that method takes its Lua function from this
// table. The union and port model setters below stand in the same relation to CheckUnionAuthority
// and CheckNewGensGalaxyPortExist.
void GalaxyManager::SetPlayerData(const lua::Table& table) {
    HOTFIX_HOOK(Method::SetPlayerData, void, this, table);
    playerModel = table;
}

void GalaxyManager::SetUnionModelLuaTable(const lua::Table& table) {
    HOTFIX_HOOK(Method::SetUnionModelLuaTable, void, this, table);
    unionModelLua = table;
}

void GalaxyManager::SetGalaxyPortModelLuaTable(const lua::Table& table) {
    HOTFIX_HOOK(Method::SetGalaxyPortModelLuaTable, void, this, table);
    galaxyPortModelLua = table;
}

void GalaxyManager::SetGalaxySkillModelLuaTable(const lua::Table& table) {
    HOTFIX_HOOK(Method::SetGalaxySkillModelLuaTable, void, this, table);
    galaxySkillModelLua = table;
}

int32_t GalaxyManager::GetCurrencyNum(int32_t ID) {
    HOTFIX_HOOK(Method::GetCurrencyNum, int32_t, this, ID);
    const lua::Function& get = Cached(getCurrencyNum, playerModel, "GetCurrencyNum");
    // The 0 returned here looks like an empty balance to the caller; only the log tells the
    // difference.
    if (!get) {
        engine::Debug::LogError("GalaxyManager.GetCurrencyNum: the player model is not set");
        return 0;
    }
    // The model table goes in as the first argument, the place where a Lua method expects its
    // self.
    return get.Call<int32_t>(playerModel, ID);
}

bool GalaxyManager::CheckUnionAuthority(int32_t unionOpRight) {
    HOTFIX_HOOK(Method::CheckUnionAuthority, bool, this, unionOpRight);
    const lua::Function& check = Cached(getCheckUnionAuthority, unionModelLua, "CheckUnionAuthority");
    // Without the model the right is denied, so actions that depend on it, such as placing a union
    // port, stay closed until the table has been set.
    if (!check) {
        engine::Debug::LogError("GalaxyManager.CheckUnionAuthority: the union model is not set");
        return false;
    }
    return check.Call<bool>(unionModelLua, unionOpRight);
}

}  // namespace game
