/*
 * Takes the player into a galaxy room, through battles and out again. StartEnterGalaxy sends the
 * logic requests, ResGetAllInfo picks a target galaxy, ReqEnterRoom asks for the room, and
 * ResEnterRoom fills it and switches the scene, waiting for ResGetAllDoors first when a galaxy
 * scene has no valid gate table yet. OnEnterGalaxyScene then turns the room on or reopens its
 * view. The calls share m_Room, which outlives exits, and m_enteringGalaxyId, which is set by the
 * request and cleared by the reply. The exit procedure must exist before a kept room can be stored
 * or rejoined, so Ready runs early on the entering and leaving paths.
 */
#include "galaxy/world/GalaxyManager.h"

#include <any>
#include <cmath>
#include <functional>
#include <limits>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/SceneCtrlBase.h"
#include "battle/view/SceneVirtualCameras.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVGalaxyFactionsConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/objects/GalaxyMineManager.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/FloydShortestPath.h"
#include "galaxy/world/GalaxyBuffComp.h"
#include "galaxy/world/GalaxyDoors.h"
#include "galaxy/world/GalaxyExitProcedure.h"
#include "galaxy/world/GalaxyFollow.h"
#include "galaxy/world/GalaxyGuidedTaskMethodNumbers.h"
#include "galaxy/world/GalaxyHandlersMethodNumbers.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyRunMgr.h"
#include "galaxy/world/GalaxySceneBuff.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "galaxy/world/GalaxyScreensMethodNumbers.h"
#include "galaxy/world/GalaxyServers.h"
#include "galaxy/world/GalaxyTask.h"
#include "galaxy/world/GalaxyTaskMethodNumbers.h"
#include "galaxy/world/GalaxyTaskMgr.h"
#include "galaxy/world/GalaxyWorldMethodNumbers.h"
#include "network/NetworkManager.h"
#include "network/PingMgr.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/LuaException.h"
#include "protocol/messages/galaxy_planet.pb.h"
#include "ui/framework/UIScreenTable.h"

namespace game {
namespace {

using Method = methods::GalaxyManager;

// The screen diagonal from which a device counts as a tablet, in inches.
constexpr float TABLET_DIAGONAL_INCHES = 7.0f;
// Screen key of the battle view, disposed when a battle result leads back to the room.
constexpr const char* BATTLE_VIEW = "airship/airShip";
constexpr const char* GALAXY_CTRL_RESIDENT = "galaxy/galaxyCtrlResident";

// The instance that installed itself in the seams below. A second instance leaves it alone in
// Awake, and only the instance held here uninstalls the seams in OnDestroy.
GalaxyManager* g_Live = nullptr;

// A galaxy id read from a global number (a float): truncated and kept inside 32 bits.
int32_t TruncatedId(float value) {
    // NaN and infinities have no integer value, and casting them would be undefined behaviour, so
    // they become 0.
    if (!std::isfinite(value)) return 0;
    // The limits are compared as doubles because a float cannot hold 2147483647 exactly. For
    // example 3.9 gives 3, -3.9 gives -3, and 3e9 gives 2147483647.
    const double truncated = std::trunc(static_cast<double>(value));
    if (truncated > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (truncated < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(truncated);
}

GalaxySceneManager& Scenes() { return GalaxySceneManager::Instance(); }
GameEventCenter& Events() { return GameEventCenter::Instance(); }

// One unlocked passive skill of the skill model's list.
struct PassiveSkillEntry {
    int32_t skillId = 0;
    int32_t level = 0;
};

// The skill model's list: entries "skillId#number#level" separated by "|" (the middle
// number is read and not used). A malformed entry is logged and skipped; empty pieces are
// passed over.
std::vector<PassiveSkillEntry> ParsePassiveSkills(const std::string& listed) {
    // With "101#5#3|102#5|" the first piece gives skill 101 at level 3, the second has two fields
    // and is logged, and the empty last piece is passed over silently. The order of the list is
    // kept, and repeated ids are not merged.
    std::vector<PassiveSkillEntry> skills;
    for (const std::string& entry : Split(listed, '|')) {
        if (entry.empty()) continue;
        const std::vector<std::string> fields = Split(entry, '#');
        PassiveSkillEntry skill;
        int64_t unused = 0;
        // The middle number must still parse as a 64-bit integer. An entry such as "101#x#3" is
        // rejected although that field is not used afterwards.
        if (fields.size() != 3 || !TryParseInt(fields[0], skill.skillId) || !TryParseLong(fields[1], unused) ||
            !TryParseInt(fields[2], skill.level)) {
            engine::Debug::LogError(
                fmt::format("GalaxyManager: the passive skill \"{0}\" is not skillId#number#level; "
                            "it is skipped",
                            entry));
            continue;
        }
        skills.push_back(skill);
    }
    return skills;
}

// The battle field and the galaxy scene go before every scene switch; the current Lua screen hides.
void DisposeShownScenes() {
    // Both scenes must be gone before the scene manager loads the next one, so callers run this
    // ahead of the switch.
    AirShipBattleMgr::Instance().DisposeBattle(false);
    Scenes().DisposeBattle();
    LuaScriptManager::Instance().OnHideCurUI();
}

}  // namespace

// The headers of these types are needed only here. The class reaches the members through
// references, so this object must live as long as the manager.
struct GalaxyManager::Companions {
    GalaxyTask task;
    GalaxyRunMgr runMgr;
    FloydShortestPath floydFindPathMgr;
    GalaxyTaskMgr taskMgr;
    GalaxyBuffComp buffComp;
    GalaxyFollow follow;
};

// Each reference is bound to a member of the heap object made in the first initializer. The
// manager can use them from then on, with no null check.
GalaxyManager::GalaxyManager()
    : m_Companions(std::make_unique<Companions>()),
      Task(m_Companions->task),
      RunMgr(m_Companions->runMgr),
      FloydFindPathMgr(m_Companions->floydFindPathMgr),
      galaxyTaskMgr(m_Companions->taskMgr),
      galaxyBuffComp(m_Companions->buffComp),
      galaxyFollow(m_Companions->follow) {}

// Members go in reverse order of declaration, so the scene buff, the room and the exit procedure
// are destroyed before the companions.
GalaxyManager::~GalaxyManager() = default;

void GalaxyManager::Awake() {
    TSingletonComponent<GalaxyManager>::Awake();
    // A duplicate instance stops here, so it cannot take the seams from the live one.
    if (g_Live != nullptr) return;
    g_Live = this;
    GalaxySceneManager::InstallMode(this);
    GalaxyObjectsServices::InstallWorld(this);
    C2SNet::SetMainFleetShips(this);
    GalaxyTaskCommands::Install(this);
}

void GalaxyManager::OnDestroy() {
    // Following ends for a duplicate instance too, since this runs before the live check.
    galaxyFollow.UnFollow();
    if (g_Live != this) return;
    g_Live = nullptr;
    GalaxySceneManager::InstallMode(nullptr);
    GalaxyObjectsServices::InstallWorld(nullptr);
    C2SNet::SetMainFleetShips(nullptr);
    GalaxyTaskCommands::Install(nullptr);
    // The challenge seam holds a raw pointer to the room that this object owns. It is cleared only
    // if it still names that room, so that it does not dangle once the room is destroyed and a
    // room installed by someone else is left in place.
    if (IGalaxyRoomChallenges::Room() == m_Room.get()) IGalaxyRoomChallenges::InstallRoom(nullptr);
}

// The galaxy's frame, in the mode's fixed order.
void GalaxyManager::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    // Outside the galaxy (in a battle) the parts' Updates return at once. While no patch is
    // installed, a part that would is passed over; each one's Update reaches hooked steps of
    // its own, so with any patch installed every part is called.
    const bool passIdle = !hotfix::AnyPatchInstalled();
    // The room, the exit procedure and the scene buff have no idle test. They are stepped whenever
    // they exist, in or out of a battle.
    if (m_Room) m_Room->Update();                                             // (1) the room
    if (!passIdle || Task.HasFrameWork()) Task.Update();                      // (2) the ring task
    if (!passIdle || RunMgr.HasFrameWork()) RunMgr.Update();                  // (3) the auto-run
    if (galaxyExitProcedure) galaxyExitProcedure->Update();                   // (4) the delayed exit
    if (!passIdle || galaxyBuffComp.HasFrameWork()) galaxyBuffComp.Update();  // (5) the galaxy buffs
    if (!passIdle || galaxyFollow.HasFrameWork()) galaxyFollow.Update();      // (6) the follow
    if (mGalaxySceneBuff) mGalaxySceneBuff->Update();                         // (7) the scene buff
}

// Resets what belongs to the current stay. The room object, the exit procedure, m_lastGalaxyId and
// the challenge protections are kept, so a later entry can still find its way back to the earlier
// galaxy.
void GalaxyManager::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    if (galaxyExitProcedure) galaxyExitProcedure->Clear();
    RunMgr.Clear();
    curGalaxyId = 0;
    curSunId = 0;
    galaxyBuffComp.ClearBuffMap();
    galaxyFollow.Clear();
    GalaxyMarkList.clear();
    if (mGalaxySceneBuff) mGalaxySceneBuff->Clear();
}

bool GalaxyManager::IsEnterGuarded() const {
    HOTFIX_HOOK(methods::GalaxyManagerTaskCommands::IsEnterGuarded, bool, this);
    // Zero means that no guard is set. An entry started at time 10 sets the end to 12, so a call
    // at 11.5 is refused and one at 12 passes. switch2Galaxy sets it back to zero once the scene
    // switch has been started.
    return m_enterProtectTime != 0.0f && engine::Time::time() < m_enterProtectTime;
}

bool GalaxyManager::StartEnterGalaxy(int32_t campGalaxyId) {
    HOTFIX_HOOK(Method::StartEnterGalaxy, bool, this, campGalaxyId);
    if (IsEnterGuarded()) return false;
    m_enterProtectTime = engine::Time::time() + ENTER_PROTECT_SECONDS;
    // Remembered until the reply arrives, when ReqEnterRoomFromMain uses it once. Zero leaves the
    // choice to the fallbacks there.
    this->campGalaxyId = campGalaxyId;
    // SetGalalxyRoom ignores a room while there is no exit procedure, so the procedure is made
    // before the requests go out.
    Ready();
    GalaxyServers::SendLogic(&LogicServerProxy::C2SGetAllGalaxyInfo, pb::C2SGetAllGalaxyInfo{},
                             GalaxyServers::Busy::Yes);
    GalaxyServers::SendLogic(&LogicServerProxy::C2SGetMarkGalaxy, pb::C2SGetMarkGalaxy{});
    return true;
}

// Makes and initialises the exit procedure on the first call. Later calls change nothing, so the
// room kept inside it survives them.
void GalaxyManager::Ready() {
    HOTFIX_HOOK(Method::Ready, void, this);
    if (galaxyExitProcedure) return;
    galaxyExitProcedure = std::make_unique<GalaxyExitProcedure>();
    galaxyExitProcedure->Init();
}

void GalaxyManager::ResGetAllInfo(const pb::S2CGetAllGalaxyInfo& ret) {
    HOTFIX_HOOK(Method::ResGetAllInfo, void, this, ret);
    // Stored before the entry starts, because ReqEnterRoomFromMain reads it when no room supplies
    // a galaxy id.
    m_lastGalaxyId = ret.lastEnterGalxy();
    ReqEnterRoomFromMain();
}

// Picks the target in a fixed order: the requested camp galaxy, the room's galaxy, the last galaxy
// the server reported, the faction's location, then the global "InitialGalaxyID". With no camp
// request, a room in galaxy 7 and a last galaxy of 9, the target is 7; without the room it is 9.
void GalaxyManager::ReqEnterRoomFromMain() {
    HOTFIX_HOOK(Method::ReqEnterRoomFromMain, void, this);
    int32_t target = 0;
    const int32_t camp = GalaxyPlayerManager::Instance().GalaxyCampID;
    const int32_t kept = m_Room && m_Room->GalaxyId() > 0 ? m_Room->GalaxyId() : m_lastGalaxyId;
    if (campGalaxyId >= 1) {
        target = campGalaxyId;
        // The request counts for one entry only. Left set, it would override the room's galaxy on
        // each later entry from the main screens.
        campGalaxyId = 0;
    } else if (kept != 0) {
        target = kept;
    } else if (const auto faction = camp != 0 ? CSV::CSVGalaxyFactionsConfig::Get(camp) : nullptr) {
        target = faction->iLocation;
    } else {
        // Reached with a nonzero camp only when its faction row is missing. The player still
        // enters, at the initial galaxy.
        if (camp != 0) engine::Debug::LogError(fmt::format("GalaxyManager: camp {0} has no faction row", camp));
        target = TruncatedId(CSV::CSVGlobalParam::GetNumberByKey("InitialGalaxyID"));
    }
    ReqEnterRoom(target, 0, 0, 0, false);
    // ReqEnterRoom has run Ready by now, so the procedure exists.
    galaxyExitProcedure->MainToGalaxyProcedure();
}

void GalaxyManager::ReqEnterRoom(int32_t tgtGalaxyId, int64_t targetGensPortSrlId, int32_t targetStarPortId,
                                 int32_t battleSunId, bool backSkipGalaxy) {
    HOTFIX_HOOK(Method::ReqEnterRoom, void, this, tgtGalaxyId, targetGensPortSrlId, targetStarPortId, battleSunId,
                backSkipGalaxy);
    // Creates the exit procedure if needed, since the lines below use it without a null check.
    Ready();
    // Marks an entry as in flight. InitGalaxyRoom takes its galaxy id from here, as the reply
    // handling does not read one from the message.
    m_enteringGalaxyId = tgtGalaxyId;
    this->backSkipGalaxy = backSkipGalaxy;
    // The present room is left when the target is another galaxy, or when the room is on, even for
    // the same galaxy. With a room in galaxy 7 that is off, target 7 skips the exit while target 9
    // performs it. Moving to or from a battle sun inside one galaxy therefore passes through here
    // as well.
    if (m_Room && ((tgtGalaxyId != 0 && tgtGalaxyId != m_Room->GalaxyId()) || m_Room->IsOn)) {
        galaxyExitProcedure->RequestExitRoom();
        m_Room->Exit(false);
    }
    // A battle-server room that is still kept is rejoined by its id and token, and the target,
    // port and sun arguments are not sent. With backSkipGalaxy set, the kept room is passed over
    // and a new one is requested from the logic server.
    if (const auto& kept = galaxyExitProcedure->galaxyRoom(); kept && !backSkipGalaxy) {
        pb::C2SEnterFightRoom rejoin;
        rejoin.SetRoomId(kept->fightRoomId());
        rejoin.SetToken(kept->token());
        rejoin.SetReconnect(false);
        rejoin.SetBack(true);
        GalaxyServers::SendBattle(&BattleServerProxy::C2SEnterFightRoom, rejoin);
        return;
    }
    pb::C2SEnterGalaxyBattleRoom request;
    request.SetGalaxyId(tgtGalaxyId);
    if (m_Room) request.SetFromGalaxyId(m_Room->GalaxyId());
    request.SetTargetGensPortSrlId(targetGensPortSrlId);
    request.SetTargetStarPortId(targetStarPortId);
    request.SetBattleSunId(battleSunId);
    // The follow state travels with the request, so the leader and followers must be set before
    // the entry starts.
    request.SetLeaderPlayerId(galaxyFollow.leaderPlayerId);
    request.followPlayers() = galaxyFollow.followPlayers;
    GalaxyServers::SendLogic(&LogicServerProxy::C2SEnterGalaxyBattleRoom, request);
}

void GalaxyManager::SetGalalxyRoom(const pb::ProtoBattleRoomInfo& galaxyRoom) {
    HOTFIX_HOOK(Method::SetGalalxyRoom, void, this, galaxyRoom);
    if (galaxyExitProcedure) galaxyExitProcedure->SetGalaxyRoom(galaxyRoom);
}

void GalaxyManager::ResEnterRoom(const pb::S2CEnterGalaxyRoom& res) {
    HOTFIX_HOOK(Method::ResEnterRoom, void, this, res);
    // An entry requested with backSkipGalaxy does not open the galaxy here. Its reply leaves the
    // room and the scene untouched.
    if (backSkipGalaxy) return;
    if (m_enteringGalaxyId == 0 && m_Room && m_Room->GalaxyId() > 0) {
        // No entry is in flight: a repeated copy of the reply refreshes the room, which keeps its galaxy.
        engine::Debug::LogWarning(fmt::format(
            "GalaxyManager: an enter reply with no entry in flight refreshes room {0}", m_Room->GalaxyId()));
        RefreshRoomInfo(res);
        return;
    }
    LuaScriptManager::Instance().OnHideCurUI();
    PingMgr::Instance().StartBattlePing();
    InitGalaxyRoom(res);
    // The reply decides the scene. A battle sun goes straight to the stellar scene without needing
    // gates. Otherwise a missing gate table is requested, and ResGetAllDoors does the switch when
    // it arrives; with a valid table the switch happens at once.
    if (res.battleSunId() >= 1) {
        switch2Galaxy(res.battleSunId());
    } else if (!m_Room->DoorTable()->IsValid()) {
        GalaxyServers::SendLogic(&LogicServerProxy::C2SGetAllGalaxyDoors, pb::C2SGetAllGalaxyDoors{},
                                 GalaxyServers::Busy::Yes);
    } else {
        switch2Galaxy(0);
    }
}

void GalaxyManager::InitGalaxyRoom(const pb::S2CEnterGalaxyRoom& res) {
    HOTFIX_HOOK(Method::InitGalaxyRoom, void, this, res);
    // The id moves from entering to current and the marker is cleared. A second copy of the same
    // reply then takes the refresh branch in ResEnterRoom instead of starting another scene
    // switch.
    curGalaxyId = m_enteringGalaxyId;
    m_enteringGalaxyId = 0;
    curSunId = res.battleSunId();
    // Made and installed once, then refilled by InitRoomData on later entries, so pointers to the
    // room stay valid between galaxies.
    if (!m_Room) {
        m_Room = std::make_unique<GalaxyRoom>();
        m_Room->Init();
        IGalaxyRoomChallenges::InstallRoom(m_Room.get());
    }
    m_Room->InitRoomData(res);
    m_Room->SetConf(CSV::CSVGalaxyConfig::Get(curGalaxyId));
    // The same room object serves many entries, so a pause from an earlier stay is lifted here.
    m_Room->Resume();
    galaxyFollow.InitFollow();
}

void GalaxyManager::ResGetAllDoors(const pb::S2CGetAllGalaxyDoors& ret) {
    HOTFIX_HOOK(Method::ResGetAllDoors, void, this, ret);
    if (!m_Room) {
        engine::Debug::LogError("GalaxyManager: a gate table arrived before any room; it is dropped");
        return;
    }
    // Parsing comes first because the run manager is handed the address of the room's own gate
    // list, and the scene switch comes last so that routes are ready before it.
    m_Room->DoorTable()->Parse(ret);
    RunMgr.Init(&m_Room->DoorTable()->GetAllDoors());
    FloydFindPathMgr.Init();
    switch2Galaxy(0);
}

// Switches to the galaxy scene for zero or a negative id, otherwise to the stellar scene of that
// sun. The old scenes are disposed first, and the buff map is cleared for a galaxy or built for a
// sun before the new scene loads. The enter guard ends here, so a new entry need not wait out the
// two seconds.
void GalaxyManager::switch2Galaxy(int32_t sunId) {
    HOTFIX_HOOK(Method::switch2Galaxy, void, this, sunId);
    DisposeShownScenes();
    if (sunId <= 0) {
        galaxyBuffComp.ClearBuffMap();
        Scenes().SwitchGalaxyScene(m_Room ? m_Room->GalaxyId() : curGalaxyId);
    } else {
        galaxyBuffComp.InitBuffMap();
        Scenes().SwitchStellarScene(sunId);
    }
    Events().Post(GameEventID::Switch2Galaxy);
    if (galaxyExitProcedure) galaxyExitProcedure->StartBackBattle();
    m_enterProtectTime = 0.0f;
}

// Runs when the scene is ready. A room that is already on had only its scene rebuilt, for example
// after a battle, so it reopens its view instead of entering again.
void GalaxyManager::OnEnterGalaxyScene() {
    HOTFIX_HOOK(Method::OnEnterGalaxyScene, void, this);
    GalaxyServers::SendBattle(&BattleServerProxy::C2SGetGalaxyRoomLineInfo, pb::C2SGetGalaxyRoomLineInfo{});
    if (!m_Room) {
        engine::Debug::LogError("GalaxyManager: a galaxy scene is ready without a room");
        return;
    }
    GalaxyPlayerManager::Instance().EnterRoom(m_Room->GalaxyRoomData);
    if (m_Room->IsOn) {
        m_Room->OnViewOpen();
    } else {
        m_Room->Enter();
        // Must follow Enter, because the loader returns at once while the room is not on.
        loadAllUnlockedSkill();
    }
    m_Room->InitGalaxyCamera();
    Task.OnSwitchGalaxy();
    RunMgr.OnSwitchGalaxy();
    SendC2SAddToScreen();
}

void GalaxyManager::loadAllUnlockedSkill() {
    HOTFIX_HOOK(Method::loadAllUnlockedSkill, void, this);
    if (!m_Room || !m_Room->IsOn || !galaxySkillModelLua) return;
    // Looked up once and cached, so the Lua table is searched again only while the function has
    // not been found.
    if (!getGalaxyPassiveSkillList) {
        getGalaxyPassiveSkillList = galaxySkillModelLua.Get<lua::Function>("GetAllPassiveSkillInStr");
    }
    if (!getGalaxyPassiveSkillList) {
        engine::Debug::LogError(
            "GalaxyManager: the galaxy skill model has no GetAllPassiveSkillInStr; no passive "
            "skill is loaded");
        return;
    }
    std::optional<std::string> listed;
    // A Lua error costs only the passive skills. It is logged here, so the rest of the room entry
    // goes on.
    try {
        listed = getGalaxyPassiveSkillList.Call<std::optional<std::string>>(galaxySkillModelLua, 0);
    } catch (const lua::LuaException& e) {
        engine::Debug::LogError(
            fmt::format("GalaxyManager: GetAllPassiveSkillInStr failed ({0}); no passive skill is loaded", e.what()));
        return;
    }
    // A nil result and an empty string both mean that there is nothing to add.
    if (!listed || listed->empty()) return;
    GalaxyFleetManager* fleets = FleetManager();
    GalaxyFleetMain* own = fleets != nullptr ? fleets->FleetMain() : nullptr;
    if (own == nullptr) return;
    for (const PassiveSkillEntry& skill : ParsePassiveSkills(*listed)) own->AddPassiveSkill(skill.skillId, skill.level);
}

void GalaxyManager::SendC2SAddToScreen() {
    HOTFIX_HOOK(Method::SendC2SAddToScreen, void, this);
    GalaxyServers::SendBattle(&BattleServerProxy::C2SAddToScreen, pb::C2SAddToScreen{});
}

void GalaxyManager::RefreshRoomInfo(const pb::S2CEnterGalaxyRoom& res) {
    HOTFIX_HOOK(Method::RefreshRoomInfo, void, this, res);
    if (m_Room) m_Room->RefreshRoomData(res);
}

void GalaxyManager::RefreshRoomInfo(const pb::ProtoGalaxyRoomInfo& roomInfo) {
    // This overload has its own hook number, so a patch can tell it from the one that takes the
    // enter reply.
    HOTFIX_HOOK(Method::RefreshRoomLineInfo, void, this, roomInfo);
    if (m_Room) m_Room->RefreshRoomData(roomInfo);
}

void GalaxyManager::PlayPortalThenEnter(int32_t galaxyId, int64_t targetGensPortSrlId, int32_t targetStarPortId) {
    HOTFIX_HOOK(Method::PlayPortalThenEnter, void, this, galaxyId, targetGensPortSrlId, targetStarPortId);
    // The values are captured by copy because the callback runs after this call has returned. It
    // looks the manager up again instead of holding a pointer to it.
    const std::function<void()> enter = [galaxyId, targetGensPortSrlId, targetStarPortId] {
        GalaxyManager::Instance().ReqEnterRoom(galaxyId, targetGensPortSrlId, targetStarPortId, 0, false);
        Events().Post(GameEventID::GalaxyProtalHide);
    };
    Events().Post(GameEventID::StartPlayPortalMoveEffect, int32_t{0}, enter);
}

std::string GalaxyManager::TransportToGalaxy(int32_t galaxyId, int64_t targetGensPortSrlId, int32_t targetStarPortId,
                                             bool protalSkip) {
    HOTFIX_HOOK(Method::TransportToGalaxy, std::string, this, galaxyId, targetGensPortSrlId, targetStarPortId,
                protalSkip);
    // Followers are told before the portal effect starts. GalaxyOneKeyTrailer takes the same road
    // without telling them.
    if (protalSkip) galaxyFollow.NotifyFollowSkipGalaxy(galaxyId);
    // Both automatic modes are switched off, so neither goes on steering while the portal effect
    // plays.
    RunMgr.SetAuto(false);
    Task.SetAuto(false);
    PlayPortalThenEnter(galaxyId, targetGensPortSrlId, targetStarPortId);
    return {};
}

void GalaxyManager::GalaxyOneKeyTrailer(int32_t targetGalaxyId) {
    HOTFIX_HOOK(Method::GalaxyOneKeyTrailer, void, this, targetGalaxyId);
    if (targetGalaxyId == 0) return;
    RunMgr.SetAuto(false);
    Task.SetAuto(false);
    PlayPortalThenEnter(targetGalaxyId, 0, 0);
}

void GalaxyManager::EnterStellarScene() {
    HOTFIX_HOOK(Method::EnterStellarScene, void, this);
    if (!m_Room) return;
    const std::shared_ptr<pb::ProtoSunInfo>& sun = GalaxyPlayerManager::Instance().galaxySunInfo;
    if (!sun) {
        engine::Debug::LogError("GalaxyManager.EnterStellarScene: no battle sun is watched");
        return;
    }
    // The galaxy stays the same and only the sun id is added. When the reply names a sun,
    // ResEnterRoom opens the stellar scene.
    ReqEnterRoom(m_Room->GalaxyId(), 0, 0, sun->sunId(), false);
}

void GalaxyManager::StellarSceneToGalaxy() {
    HOTFIX_HOOK(Method::StellarSceneToGalaxy, void, this);
    if (m_Room) ReqEnterRoom(m_Room->GalaxyId(), 0, 0, 0, false);
}

tasks::Task<> GalaxyManager::EnterSelectGalaxyFactions() {
    DisposeShownScenes();
    co_await Scenes().Switch2SelectGalaxyFactionsScene();
}

void GalaxyManager::ReqExitRoom2Main() {
    HOTFIX_HOOK(Method::ReqExitRoom2Main, void, this);
    RunMgr.Stop();
    Task.Stop();
    // The procedure may not exist if no entry was ever started, and the next line uses it
    // unchecked.
    Ready();
    galaxyExitProcedure->GalaxyToMainProcedure();
}

// The ping stops before the battle connection closes. The room is exited but not destroyed, so its
// galaxy id can still serve as the next target.
void GalaxyManager::ResExitRoom(const pb::S2CExitGalaxyRoom& ret) {
    HOTFIX_HOOK(Method::ResExitRoom, void, this, ret);
    PingMgr::Instance().StopBattlePing();
    NetworkManager::Instance().CloseBattleServer();
    if (m_Room) m_Room->Exit(true);
    Gameplay::CSCalLuaEventCenter::Instance().CallResetOreNotice(false);
    UIScreenTable::Dispose(GALAXY_CTRL_RESIDENT);
}

void GalaxyManager::ReqExitRoom2Universal() {
    HOTFIX_HOOK(Method::ReqExitRoom2Universal, void, this);
    RunMgr.Stop();
    Task.Stop();
    // The room object stays, and ReqEnterRoomFromUniversal later reads its galaxy id to return.
    if (m_Room) m_Room->Exit(true);
    switch2Universal();
}

void GalaxyManager::switch2Universal() {
    HOTFIX_HOOK(Method::switch2Universal, void, this);
    AirShipBattleMgr::Instance().DisposeBattle(false);
    Scenes().DisposeBattle();
    Scenes().SwitchUniverseScene();
    GalaxyPlayerManager::Instance().RequestGalaxySunGens();
    Events().Post(GameEventID::Switch2Universal);
}

void GalaxyManager::OnEnterUniverseScene() {
    HOTFIX_HOOK(Method::OnEnterUniverseScene, void, this);
    if (m_Room) m_Room->InitUniversal();
}

void GalaxyManager::OpenGalaxyShopPop(int32_t portID) {
    HOTFIX_HOOK(methods::GalaxyManagerScreens::OpenGalaxyShopPop, void, this, portID);
    // The port id is stored as an int32_t, and the screen must read it back as exactly that type,
    // since any_cast does not convert.
    UIScreenTable::Open("star/galaxyShopPop", ScreenParams{std::any(portID)});
}

void GalaxyManager::ReqEnterRoomFromUniversal() {
    HOTFIX_HOOK(Method::ReqEnterRoomFromUniversal, void, this);
    if (m_Room) ReqEnterRoom(m_Room->GalaxyId(), 0, 0, 0, false);
}

void GalaxyManager::Pause() {
    HOTFIX_HOOK(Method::Pause, void, this);
    if (!m_Room || !m_Room->IsOn) return;
    // The end of a portal effect sends an enter request. Breaking the effect keeps a battle from
    // being interrupted by a change of galaxy.
    Events().Post(GameEventID::BreakPlayPortalMoveEffect);
    m_Room->Pause();
    Task.SetActive(false);
    Task.SetAuto(false);
    RunMgr.SetAuto(false);
}

void GalaxyManager::Resume() {
    HOTFIX_HOOK(Method::Resume, void, this);
    if (!m_Room || !m_Room->IsOn) return;
    m_Room->Resume();
    // Only the ring task's activity comes back. The automatic modes that Pause switched off stay
    // off until something sets them again.
    Task.SetActive(true);
}

void GalaxyManager::BattleResultToGalaxy() {
    HOTFIX_HOOK(Method::BattleResultToGalaxy, void, this);
    if (!m_Room) {
        engine::Debug::LogError("切换异常，星系房间不存在!");
        // Without a room there is nothing to return to, so a full entry starts, subject to the
        // enter guard.
        StartEnterGalaxy(0);
        return;
    }
    m_Room->LockRoom = false;
    UIScreenTable::Dispose(BATTLE_VIEW);
    if (m_Room->IsPaused) Resume();
    // The battle may have left no galaxy scene. It is rebuilt only then; a scene that is still
    // shown is kept.
    if (Scenes().SceneType() == EGalaxySceneType::None) switch2Galaxy(0);
}

void GalaxyManager::BattleResultToStellarScene() {
    HOTFIX_HOOK(Method::BattleResultToStellarScene, void, this);
    if (!m_Room) {
        engine::Debug::LogError("切换异常，星系房间不存在!");
        StartEnterGalaxy(0);
        return;
    }
    m_Room->LockRoom = false;
    UIScreenTable::Dispose(BATTLE_VIEW);
    if (m_Room->IsPaused) Resume();
    // With no sun recorded, curSunId is 0 and switch2Galaxy falls back to the galaxy scene.
    if (Scenes().SceneType() == EGalaxySceneType::None) switch2Galaxy(curSunId);
}

void GalaxyManager::OnChallangeGalaxyEnemy(const pb::S2CNotifyGalaxyBattleResult& ret) {
    HOTFIX_HOOK(Method::OnChallangeGalaxyEnemy, void, this, ret);
    // Protection starts before the branches, so the loser gets it whether or not this is a back
    // fight.
    SetChallengeTime(ret.losePlayerId(), true);
    AirShipBattleMgr& battles = AirShipBattleMgr::Instance();
    if (battles.backFightLogic().IsBackFight()) {
        // The result is copied because the message is only borrowed, while the back fight holds on
        // to its data. The live battle and the room lock are left alone on this path.
        battles.backFightLogic().SetBackResultData(std::make_shared<pb::S2CNotifyGalaxyBattleResult>(ret));
        return;
    }
    if (battles.BattleType() == EBattleType::PVP || battles.BattleType() == EBattleType::Freedom) {
        battles.DisposeBattle(false);
    }
    // Stays locked until one of the BattleResult methods releases it.
    if (m_Room) m_Room->LockRoom = true;
}

void GalaxyManager::SetChallengeTime(int64_t losePlayerId, bool lose) {
    HOTFIX_HOOK(Method::SetChallengeTime, void, this, losePlayerId, lose);
    if (losePlayerId == 0) return;
    const float guard = CSV::CSVGlobalParam::GetNumberByKey(lose ? "GalaxyFailGuardTime" : "MineInteractiveCD");
    // The setting is in milliseconds and game time in seconds: 5000 at time 100 protects until
    // 105. A new result replaces the earlier end time, even if that was later.
    challangeDict[losePlayerId] = engine::Time::time() + guard / 1000.0f;
}

float GalaxyManager::GetChallangeTime(int64_t playerId) const {
    HOTFIX_HOOK(Method::GetChallangeTime, float, this, playerId);
    const auto found = challangeDict.find(playerId);
    // This is the game time at which protection ends, not the time left. Expired entries stay in
    // the map, so callers must compare the result with the current time; 0 means no entry.
    return found != challangeDict.end() ? found->second : 0.0f;
}

bool GalaxyManager::CheckWidescreenDevice() const {
    HOTFIX_HOOK(Method::CheckWidescreenDevice, bool, this);
    const float dpi = engine::Screen::dpi();
    // Guards the division below; a screen without a usable density is treated as a phone.
    if (dpi <= 0.0f) {
        engine::Debug::LogError("GalaxyManager.CheckWidescreenDevice: the screen reports no dpi; not a tablet");
        return false;
    }
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // Pixels along the diagonal divided by dots per inch give inches. A 1920 by 1200 screen at 320
    // dpi measures about 7.08 and passes, while 1920 by 1080 at 400 dpi measures about 5.5 and
    // does not.
    if (std::sqrt(width * width + height * height) / dpi < TABLET_DIAGONAL_INCHES) return false;
    engine::Debug::Log("安卓平板");
    return true;
}

bool GalaxyManager::CheckDeviceLandscape() const {
    HOTFIX_HOOK(Method::CheckDeviceLandscape, bool, this);
    // The device is measured only while the galaxy scene is shown, which also avoids the
    // missing-dpi error elsewhere.
    return galaxyExitProcedure && galaxyExitProcedure->InGalaxyScene && CheckWidescreenDevice();
}

float GalaxyManager::SceneMapCameraSize() {
    HOTFIX_HOOK(Method::SceneMapCameraSize, float);
    BattleFieldRender* render = Scenes().GetBattleFieldRender();
    SceneCtrlBase* sceneCtrl = render != nullptr ? render->GetSceneCtrl() : nullptr;
    if (sceneCtrl == nullptr) return 0.0f;
    const MapCameraRows rows = MapCameraRows::Read(sceneCtrl->MapID, "GalaxyManager");
    return rows.followRow ? rows.followRow->fSize : 0.0f;
}

float GalaxyManager::RoomCameraSize() const {
    HOTFIX_HOOK(Method::RoomCameraSize, float, this);
    // Zero stands for no chosen size, so setting the size to 0 returns to the map's own value.
    return roomCameraSize != 0.0f ? roomCameraSize : SceneMapCameraSize();
}

float GalaxyManager::UniverseCameraSize() const {
    HOTFIX_HOOK(Method::UniverseCameraSize, float, this);
    return universeCameraSize != 0.0f ? universeCameraSize : SceneMapCameraSize();
}

int64_t GalaxyManager::PlayerId() const {
    HOTFIX_HOOK(Method::PlayerId, int64_t, this);
    return GalaxyPlayerManager::Instance().PlayerId();
}

void GalaxyManager::ResetRoomFighterInfo(const std::shared_ptr<pb::ProtoFighterInfo>& fighterInfo) {
    HOTFIX_HOOK(Method::ResetRoomFighterInfo, void, this, fighterInfo);
    if (m_Room) m_Room->ResetMyFinghtInfo(fighterInfo);
}

void GalaxyManager::RecreateRoomMine(const pb::ProtoGalaxyMineInfo& info) {
    HOTFIX_HOOK(Method::RecreateRoomMine, void, this, info);
    if (!m_Room || !m_Room->Mines) return;
    // The old mine goes first because the new one carries the same id.
    m_Room->Mines->Remove(info.id());
    m_Room->Mines->CreateMine(info);
}

void GalaxyManager::RemoveRoomMine(int32_t mineId) {
    HOTFIX_HOOK(Method::RemoveRoomMine, void, this, mineId);
    if (m_Room && m_Room->Mines) m_Room->Mines->Remove(mineId);
}

void GalaxyManager::SetGalaxyBuff(int32_t buffId) {
    HOTFIX_HOOK(methods::GalaxyManagerTasks::SetGalaxyBuff, void, this, buffId);
    if (!mGalaxySceneBuff) mGalaxySceneBuff = std::make_unique<GalaxySceneBuff>();
    mGalaxySceneBuff->SetGalaxyBuff(buffId);
}

CSV::CSVGalaxyBuffConfig::Ptr GalaxyManager::GalaxyBuffConfig() const {
    HOTFIX_HOOK(methods::GalaxyManagerTasks::GalaxyBuffConfig, CSV::CSVGalaxyBuffConfig::Ptr, this);
    // Null until SetGalaxyBuff has been called once, since that call makes the scene buff.
    return mGalaxySceneBuff ? mGalaxySceneBuff->GalaxyBuffConfig() : nullptr;
}

CSV::CSVGalaxyBuffConfig::Ptr GalaxyManager::CurrentGalaxyBuff() const {
    HOTFIX_HOOK(methods::GalaxyManagerTasks::CurrentGalaxyBuff, CSV::CSVGalaxyBuffConfig::Ptr, this);
    // Goes through GalaxyBuffConfig, so a patch on that method's hook affects this result too.
    return GalaxyBuffConfig();
}

float GalaxyManager::GetBuffValue(int32_t buffType, float value) const {
    HOTFIX_HOOK(methods::GalaxyManagerTasks::GetBuffValue, float, this, buffType, value);
    return galaxyBuffComp.GetBuffValue(static_cast<BuffType>(buffType), value);
}

void GalaxyManager::ExitRoom(bool breakEffect) {
    HOTFIX_HOOK(Method::ExitRoom, void, this, breakEffect);
    if (m_Room) m_Room->Exit(breakEffect);
}

void GalaxyManager::LockRoomCamera(bool lockCamera, float cameraSize) {
    HOTFIX_HOOK(Method::LockRoomCamera, void, this, lockCamera, cameraSize);
    if (m_Room) m_Room->LockCamera(lockCamera, cameraSize);
}

}  // namespace game
