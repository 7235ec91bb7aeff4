/*
 * Runs guided errands as a small state machine driven by game events. DoTask stores the target,
 * registers the handlers and either starts a galaxy switch or goes straight to Do. The completed
 * switch also leads to Do, where the kinds that travel send the ship off through the installed
 * commands, and the completed path leads to Done. taskState decides whether a completion event is
 * acted on, so it is set before the command that will cause the event. Each override of Do calls
 * the base version first for that reason.
 */
#include "galaxy/world/GalaxyNewTask.h"

#include <optional>
#include <vector>

#include <fmt/format.h>

#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyMineConfig.h"
#include "config/tables/CSVGalaxyPortConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "galaxy/world/GalaxyTaskMethodNumbers.h"
#include "galaxy/world/IGalaxyTaskCommands.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::GalaxyNewTask;

GameEventCenter& Events() { return GameEventCenter::Instance(); }
Gameplay::CSCalLuaEventCenter& Lua() { return Gameplay::CSCalLuaEventCenter::Instance(); }

// The galaxy manager's commands; a missing one is logged and the errand waits.
IGalaxyTaskCommands* Commands() {
    IGalaxyTaskCommands* commands = GalaxyTaskCommands::Get();
    if (commands == nullptr) engine::Debug::LogError("GalaxyNewTask: no galaxy commands are installed; nothing moves");
    return commands;
}

// The number of jumps from one galaxy to another, 0 without a route.
std::size_t Jumps(std::int32_t fromGalaxyId, std::int32_t toGalaxyId) {
    IGalaxyTaskCommands* commands = Commands();
    // The result is also 0 when no commands are installed, so callers must read 0 as unreachable
    // and not as the shortest distance.
    return commands != nullptr ? commands->GalaxyFindPath(fromGalaxyId, toGalaxyId).size() : 0;
}

}  // namespace

// Only the pointer is stored, without ownership, so the commands object must outlive its use here.
// Installing null brings back the state in which errands log an error and wait.
void GalaxyTaskCommands::Install(IGalaxyTaskCommands* commands) {
    HOTFIX_HOOK(methods::GalaxyTaskCommands::Install, void, commands);
    s_Commands = commands;
}

IGalaxyTaskCommands* GalaxyTaskCommands::Get() {
    HOTFIX_HOOK(methods::GalaxyTaskCommands::Get, IGalaxyTaskCommands*);
    return s_Commands;
}

// The handlers are bound to this object and would be called on freed memory if they stayed
// registered. The same three calls stand in UnRegisterEvent, so an event added to RegisterEvent
// has to be added in both places.
GalaxyNewTask::~GalaxyNewTask() {
    Events().UnRegisterEvent(GameEventID::SwitchGalaxyCompleted,
                             ENGINE_DELEGATE(this, &GalaxyNewTask::OnSwitchGalaxyCompleted));
    Events().UnRegisterEvent(GameEventID::RunFindPathCompleted,
                             ENGINE_DELEGATE(this, &GalaxyNewTask::OnRunFindPathCompleted));
    Events().UnRegisterEvent(GameEventID::RunFindPathCancel,
                             ENGINE_DELEGATE(this, &GalaxyNewTask::OnRunFindPathCancel));
}

std::unique_ptr<GalaxyNewTask> GalaxyNewTask::Create(GalaxyTaskType taskType) {
    switch (taskType) {
        case GalaxyTaskType::BattleSunFind: return std::make_unique<BattleSunFindTask>();
        case GalaxyTaskType::OpenTeamPanel: return std::make_unique<OpenTeamPanelTask>();
        case GalaxyTaskType::GalaxyMine: return std::make_unique<GalaxyMineTask>();
        case GalaxyTaskType::GalaxySkill: return std::make_unique<GalaxySkillTask>();
        case GalaxyTaskType::CorssPlayerPortFind:
        // Both port kinds share one class, which needs the kind passed in because its Do picks the
        // command by taskType.
        case GalaxyTaskType::CorssUnionPortFind: return std::make_unique<CrossGalaxyFindTask>(taskType);
        case GalaxyTaskType::GalaxyMineBattle: return std::make_unique<GalaxyMineBattleTask>();
        case GalaxyTaskType::OpenPorDetailPopUp: return std::make_unique<OpenPorDetailPopUpTask>();
    }
    return nullptr;
}

// A second call overwrites the target and state of the running errand; nothing is queued.
void GalaxyNewTask::DoTask(std::int32_t curGalaxyId, std::int32_t tarGalaxyId, std::int64_t tarObjectId) {
    HOTFIX_HOOK(Method::DoTask, void, this, curGalaxyId, tarGalaxyId, tarObjectId);
    Room = GalaxyManager::Instance().Room();
    // The handlers go in before any movement starts, so a completion posted from within the calls
    // below is still heard.
    RegisterEvent();
    this->curGalaxyId = curGalaxyId;
    // A target of 0 means the current galaxy: DoTask(7, 0, id) stores 7 as the target. It stays 0
    // only if both ids are 0, and OnSwitchGalaxyCompleted then accepts any galaxy.
    this->tarGalaxyId = tarGalaxyId != 0 ? tarGalaxyId : curGalaxyId;
    this->tarObjectId = tarObjectId;
    // Outside the galaxy mode even an errand to the current galaxy has to enter first, so this
    // test comes before the comparison of the ids. The errand resumes in OnSwitchGalaxyCompleted.
    if (GalaxySceneManager::Instance().SceneType() == EGalaxySceneType::None) {
        taskState = GalaxyTaskState::Switch_Doing;
        GalaxyManager::Instance().StartEnterGalaxy(0);
        return;
    }
    // No switch is started in this case, so no switch event can be awaited and Do is called
    // directly.
    if (this->curGalaxyId == this->tarGalaxyId) {
        taskState = GalaxyTaskState::FindPath_Doing;
        Do();
        return;
    }
    taskState = GalaxyTaskState::Switch_Doing;
    // Without commands the state stays Switch_Doing, so a later arrival in the target galaxy still
    // continues the errand.
    if (IGalaxyTaskCommands* commands = Commands()) commands->GotoTargetGalaxy(this->tarGalaxyId);
}

void GalaxyNewTask::RegisterEvent() {
    HOTFIX_HOOK(Method::RegisterEvent, void, this);
    // Removing first keeps repeated DoTask calls from registering a handler twice, which would
    // make one event run it twice.
    UnRegisterEvent();
    Events().RegisterEvent(GameEventID::SwitchGalaxyCompleted,
                           ENGINE_DELEGATE(this, &GalaxyNewTask::OnSwitchGalaxyCompleted));
    Events().RegisterEvent(GameEventID::RunFindPathCompleted,
                           ENGINE_DELEGATE(this, &GalaxyNewTask::OnRunFindPathCompleted));
    Events().RegisterEvent(GameEventID::RunFindPathCancel, ENGINE_DELEGATE(this, &GalaxyNewTask::OnRunFindPathCancel));
}

void GalaxyNewTask::UnRegisterEvent() {
    HOTFIX_HOOK(Method::UnRegisterEvent, void, this);
    Events().UnRegisterEvent(GameEventID::SwitchGalaxyCompleted,
                             ENGINE_DELEGATE(this, &GalaxyNewTask::OnSwitchGalaxyCompleted));
    Events().UnRegisterEvent(GameEventID::RunFindPathCompleted,
                             ENGINE_DELEGATE(this, &GalaxyNewTask::OnRunFindPathCompleted));
    Events().UnRegisterEvent(GameEventID::RunFindPathCancel,
                             ENGINE_DELEGATE(this, &GalaxyNewTask::OnRunFindPathCancel));
}

void GalaxyNewTask::OnSwitchGalaxyCompleted(std::int32_t galaxyId) {
    HOTFIX_HOOK(Method::OnSwitchGalaxyCompleted, void, this, galaxyId);
    // The handlers stay registered between errands, so galaxy switches the player makes for other
    // reasons arrive here too and are ignored.
    if (taskState != GalaxyTaskState::Switch_Doing) return;
    // Galaxies passed on the way are skipped: with target 9, arriving in 4 changes nothing and
    // arriving in 9 goes on.
    if (galaxyId != tarGalaxyId && tarGalaxyId != 0) return;
    // Must be updated before Do, because the mine and port searches count jumps from curGalaxyId.
    curGalaxyId = galaxyId;
    Do();
}

void GalaxyNewTask::OnRunFindPathCompleted() {
    HOTFIX_HOOK(Method::OnRunFindPathCompleted, void, this);
    if (taskState == GalaxyTaskState::FindPath_Doing) Done();
}

void GalaxyNewTask::OnRunFindPathCancel() {
    HOTFIX_HOOK(Method::OnRunFindPathCancel, void, this);
    // Sets the state without calling Done, so a cancelled errand opens no panel. The state is not
    // tested first: a cancel also ends an errand that still waits for its galaxy switch.
    taskState = GalaxyTaskState::Done;
}

// Only marks the errand as travelling. Without this, OnRunFindPathCompleted would ignore the
// arrival.
void GalaxyNewTask::Do() {
    HOTFIX_HOOK(Method::Do, void, this);
    taskState = GalaxyTaskState::FindPath_Doing;
}

void GalaxyNewTask::Done() {
    HOTFIX_HOOK(Method::Done, void, this);
    Lua().OpenGalaxyTaskPanel(tarObjectId);
    taskState = GalaxyTaskState::Done;
}

void BattleSunFindTask::Do() {
    HOTFIX_HOOK(methods::BattleSunFindTask::Do, void, this);
    GalaxyNewTask::Do();
    if (IGalaxyTaskCommands* commands = Commands()) {
        // The object id is narrowed to 32 bits here, so a sun id has to fit into that range.
        commands->GotoSunById(static_cast<std::int32_t>(tarObjectId), tarGalaxyId);
    }
}

void OpenTeamPanelTask::Do() {
    HOTFIX_HOOK(methods::OpenTeamPanelTask::Do, void, this);
    GalaxyNewTask::Do();
    // This kind has nothing to fly to inside the galaxy, so it finishes as soon as the galaxy is
    // reached instead of waiting for a path event.
    Done();
}

void GalaxySkillTask::Do() {
    HOTFIX_HOOK(methods::GalaxySkillTask::Do, void, this);
    GalaxyNewTask::Do();
    Done();
}

std::int32_t GalaxyMineTask::mineType() const {
    HOTFIX_HOOK(methods::GalaxyMineTask::mineType, std::int32_t, const_cast<GalaxyMineTask*>(this));
    return MINE_BASE;
}

// The wanted type is the only difference from the base errand; the search in GalaxyMineTask::Do
// calls this virtual method.
std::int32_t GalaxyMineBattleTask::mineType() const {
    HOTFIX_HOOK(methods::GalaxyMineBattleTask::mineType, std::int32_t, const_cast<GalaxyMineBattleTask*>(this));
    return MINE_WORM;
}

void GalaxyMineTask::Do() {
    HOTFIX_HOOK(methods::GalaxyMineTask::Do, void, this);
    GalaxyNewTask::Do();
    IGalaxyTaskCommands* commands = Commands();
    if (commands == nullptr) return;
    struct Candidate {
        std::int32_t galaxyId = 0;
        std::int32_t mineId = 0;
        std::size_t length = 0;
    };
    std::optional<Candidate> best;
    const std::int32_t wanted = mineType();
    for (const CSV::CSVGalaxyConfig::Ptr& row : CSV::CSVGalaxyConfig::DataList) {
        if (!row || row->iGalaxyID <= 0 || !row->iListMineID || row->iListMineID->empty()) continue;
        std::optional<std::int32_t> mine;
        for (const std::int32_t mineId : *row->iListMineID) {
            const CSV::CSVGalaxyMineConfig::Ptr mineRow = CSV::CSVGalaxyMineConfig::Get(mineId);
            // The loop does not stop at a match, so the last one counts: if 11 and 13 in the list
            // 11, 12, 13 have the wanted type, 13 is taken.
            if (mineRow && mineRow->iType == wanted) mine = mineId;
        }
        if (!mine) continue;
        const std::size_t length = commands->GalaxyFindPath(curGalaxyId, row->iGalaxyID).size();
        // An empty path means no route and is no candidate. Path lengths 3, 0, 2, 2 pick the third
        // row, as the strict comparison keeps the earlier of two equals.
        if (length > 0 && (!best || length < best->length)) best = Candidate{row->iGalaxyID, *mine, length};
        // Decided apart from the path length, so the current galaxy wins even if the path to
        // itself is empty.
        if (row->iGalaxyID == curGalaxyId) {
            commands->GotoMine(*mine, curGalaxyId);
            return;
        }
    }
    // Without a reachable mine the command is still sent, with 0 for both the mine and the galaxy.
    commands->GotoMine(best ? best->mineId : 0, best ? best->galaxyId : 0);
}

void CrossGalaxyFindTask::Do() {
    HOTFIX_HOOK(methods::CrossGalaxyFindTask::Do, void, this);
    GalaxyNewTask::Do();
    IGalaxyTaskCommands* commands = Commands();
    if (commands == nullptr) return;
    if (taskType == GalaxyTaskType::CorssPlayerPortFind) {
        commands->GotoPlayerPort(tarObjectId);
    } else {
        commands->GotoGensGalaxyPort(tarObjectId);
    }
}

// Setting the state is still needed, so that a later path completion is not taken for this
// errand's.
void CrossGalaxyFindTask::Done() {
    HOTFIX_HOOK(methods::CrossGalaxyFindTask::Done, void, this);
    taskState = GalaxyTaskState::Done;
}

// A walk that finds no port of the camp clears the port: the errand then moves nowhere
// and its end opens no detail pop-up of a port an earlier errand went to.
void OpenPorDetailPopUpTask::Do() {
    HOTFIX_HOOK(methods::OpenPorDetailPopUpTask::Do, void, this);
    GalaxyNewTask::Do();
    std::int32_t targetGalaxyId = 0;
    std::size_t bestLength = 0;
    bool found = false;
    const std::int32_t camp = GalaxyPlayerManager::Instance().GalaxyCampID;
    for (const CSV::CSVGalaxyPortConfig::Ptr& port : CSV::CSVGalaxyPortConfig::DataList) {
        if (!port) continue;
        if (port->iGalaxyID > 0) {
            const CSV::CSVGalaxyConfig::Ptr galaxy = CSV::CSVGalaxyConfig::Get(port->iGalaxyID);
            // This also skips the current-galaxy test below, so a port where the player already is
            // counts only if that galaxy belongs to the camp.
            if (!galaxy || galaxy->iType != camp) continue;
            const std::size_t length = Jumps(curGalaxyId, port->iGalaxyID);
            // A bestLength of 0 can stand for nothing found yet because zero lengths are rejected
            // first. Lengths 4, 0, 2 take the first port, skip the second and end with the third.
            if (length > 0 && (bestLength == 0 || length < bestLength)) {
                targetGalaxyId = port->iGalaxyID;
                tarProtId = port->iID;
                bestLength = length;
                found = true;
            }
        }
        // A port in the current galaxy replaces any candidate found so far and ends the search.
        if (port->iGalaxyID == curGalaxyId) {
            targetGalaxyId = curGalaxyId;
            tarProtId = port->iID;
            found = true;
            break;
        }
    }
    if (!found) {
        tarProtId = 0;
        return;
    }
    if (tarProtId <= 0) return;
    if (IGalaxyTaskCommands* commands = Commands()) commands->GotoPort(tarProtId, targetGalaxyId);
}

void OpenPorDetailPopUpTask::Done() {
    HOTFIX_HOOK(methods::OpenPorDetailPopUpTask::Done, void, this);
    // Keeps a repeated call from opening the pop-up again; the base version sets this state at the
    // end.
    if (taskState == GalaxyTaskState::Done) return;
    if (tarProtId > 0) Lua().CallOpenPortDetailPop(tarProtId);
    GalaxyNewTask::Done();
}

}  // namespace game
