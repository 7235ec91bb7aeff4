// The galaxy manager's answers to the galaxy objects, read from the current room's
// managers and its fleet manager.
#include <cmath>

#include "config/CSVGlobalParam.h"
#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyFleetManager.h"
#include "galaxy/objects/GalaxyMineManager.h"
#include "galaxy/objects/GalaxyPlanetManager.h"
#include "galaxy/objects/GalaxyShip.h"
#include "galaxy/world/GalaxyCameraCtrl.h"
#include "galaxy/world/GalaxyCommandsMethodNumbers.h"
#include "galaxy/world/GalaxyFollow.h"
#include "galaxy/world/GalaxyGuidedTaskMethodNumbers.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "galaxy/world/GalaxyTask.h"
#include "galaxy/world/GalaxyWorldMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::GalaxyManagerWorld;

}  // namespace

// Null covers three cases: no room, a room whose Fleets was never built, or a Fleets object that
// returned null itself. The fleet queries below start from this pointer and test it again.
GalaxyFleetManager* GalaxyManager::FleetManager() const {
    HOTFIX_HOOK(Method::FleetManager, GalaxyFleetManager*, this);
    return m_Room && m_Room->Fleets ? m_Room->Fleets->FleetManager() : nullptr;
}

// Stricter than FleetManager: the room must be switched on and the own ship must exist. Queries
// built on this therefore answer as if there were no fleet while the room is off.
GalaxyFleetMain* GalaxyManager::OwnFleet() const {
    HOTFIX_HOOK(Method::OwnFleet, GalaxyFleetMain*, this);
    if (!m_Room || !m_Room->IsOn || m_Room->OwnShip() == nullptr) return nullptr;
    GalaxyFleetManager* fleets = FleetManager();
    return fleets != nullptr ? fleets->FleetMain() : nullptr;
}

// The empty optional keeps an unknown player, or a fleet without a main ship, apart from a real
// status of 0.
std::optional<int32_t> GalaxyManager::FleetMainShipStatus(int64_t playerId) const {
    HOTFIX_HOOK(Method::FleetMainShipStatus, std::optional<int32_t>, this, playerId);
    GalaxyFleetManager* fleets = FleetManager();
    GalaxyFleet* fleet = fleets != nullptr ? fleets->Get(playerId) : nullptr;
    if (fleet == nullptr || fleet->Main == nullptr) return std::nullopt;
    return fleet->Main->status;
}

bool GalaxyManager::CheckSelfFleetBuffExist(int32_t buffType) const {
    HOTFIX_HOOK(Method::CheckSelfFleetBuffExist, bool, this, buffType);
    const GalaxyFleetMain* own = OwnFleet();
    return own != nullptr && own->CheckExtraSkillBuffExist(buffType);
}

// Goes through FleetManager rather than OwnFleet, so unlike the check for the own fleet it needs
// neither a switched-on room nor an own ship.
bool GalaxyManager::CheckOtherFleetBuffExist(int64_t playerId, int32_t buffType) const {
    HOTFIX_HOOK(Method::CheckOtherFleetBuffExist, bool, this, playerId, buffType);
    GalaxyFleetManager* fleets = FleetManager();
    return fleets != nullptr && fleets->CheckOtherFleetBuffExist(playerId, buffType);
}

// No value means there is no own fleet, while an empty list means a fleet without battle ships.
// The fleet manager is asked directly, so the list is also available while the room is off.
std::optional<std::vector<int64_t>> GalaxyManager::MainFleetShipSrls() const {
    HOTFIX_HOOK(Method::MainFleetShipSrls, std::optional<std::vector<int64_t>>, this);
    GalaxyFleetManager* fleets = FleetManager();
    const GalaxyFleetMain* own = fleets != nullptr ? fleets->FleetMain() : nullptr;
    if (own == nullptr) return std::nullopt;
    std::vector<int64_t> srls;
    for (const GalaxyShip* ship : own->BattleShips()) srls.push_back(ship->SrlId);
    return srls;
}

// The 0 for a missing fleet carries on into GetMaxGalaxyBagLoad, which then returns 0 as well.
int32_t GalaxyManager::GetMaxGalaxyBagItemGridNum() const {
    HOTFIX_HOOK(Method::GetMaxGalaxyBagItemGridNum, int32_t, this);
    const GalaxyFleetMain* own = OwnFleet();
    return own != nullptr ? own->GetMaxGalaxyBagGridNum() : 0;
}

int32_t GalaxyManager::GetMaxGalaxyBagLoad() const {
    HOTFIX_HOOK(methods::GalaxyManager::GetMaxGalaxyBagLoad, int32_t, this);
    // The fraction is cut off before the multiplication, not after it: a configured 12.7 with 10
    // grids gives 120, not 127.
    const float perGrid = std::trunc(CSV::CSVGlobalParam::GetNumberByKey("GalaxyCargoLoadNum"));
    // The product is formed in double because it can exceed the int32 range before it is clamped
    // below.
    const double load = static_cast<double>(GetMaxGalaxyBagItemGridNum()) * perGrid;
    // NaN would slip through the comparison with 0, so finiteness is tested separately; converting
    // NaN or infinity to an integer is undefined.
    if (!std::isfinite(load) || load <= 0.0) return 0;
    // Caps at the int32 maximum before the cast: 50000 grids of 50000 would be 2500000000 and
    // return 2147483647.
    return load >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(load);
}

int32_t GalaxyManager::CurrentSunId() const {
    HOTFIX_HOOK(Method::CurrentSunId, int32_t, this);
    return curSunId;
}

void GalaxyManager::RefreshRoomMineDayData() {
    HOTFIX_HOOK(Method::RefreshRoomMineDayData, void, this);
    // Mines exists only after GalaxyRoom::Init, so a room alone is not enough to go on.
    if (m_Room && m_Room->Mines) m_Room->Mines->RefreshDayData();
}

void GalaxyManager::TickRoomMineMove() {
    HOTFIX_HOOK(Method::TickRoomMineMove, void, this);
    // Neither IsOn nor IsPaused is tested here, unlike GalaxyRoom::Update, which skips its
    // managers during a pause.
    if (m_Room && m_Room->Mines) m_Room->Mines->TickMove();
}

// The room keeps ownership. GalaxyRoom::Init replaces the manager, so a pointer held across it
// would dangle; ask again instead of storing it.
GalaxyMineManager* GalaxyManager::RoomMines() const {
    HOTFIX_HOOK(Method::RoomMines, GalaxyMineManager*, this);
    return m_Room ? m_Room->Mines.get() : nullptr;
}

GalaxyPlanetManager* GalaxyManager::RoomPlanets() const {
    HOTFIX_HOOK(Method::RoomPlanets, GalaxyPlanetManager*, this);
    return m_Room ? m_Room->Planets.get() : nullptr;
}

std::optional<engine::Vector2> GalaxyManager::FleetMainShipTop(int64_t playerId) const {
    HOTFIX_HOOK(Method::FleetMainShipTop, std::optional<engine::Vector2>, this, playerId);
    GalaxyFleetManager* fleets = FleetManager();
    GalaxyFleet* fleet = fleets != nullptr ? fleets->Get(playerId) : nullptr;
    if (fleet == nullptr || fleet->Main == nullptr) return std::nullopt;
    const engine::Vector2 pos = fleet->Main->Pos();
    // Only the height is shifted: a main ship at (10, 20) with SizeH 5 gives (10, 25).
    return engine::Vector2(pos.x, pos.y + static_cast<float>(fleet->Main->SizeH));
}

std::optional<int32_t> GalaxyManager::RoomGalaxyId() const {
    HOTFIX_HOOK(Method::RoomGalaxyId, std::optional<int32_t>, this);
    // The design row is tested as well because GalaxyRoom::SetConf accepts a null one.
    if (!m_Room || !m_Room->Conf) return std::nullopt;
    return m_Room->Conf->iGalaxyID;
}

int32_t GalaxyManager::CurrTaskId() const {
    HOTFIX_HOOK(methods::GalaxyManagerTaskCommands::CurrTaskId, int32_t, this);
    return m_CurrTaskId;
}

// Reads the row held in Task, while CurrTaskId reads a separate field; the two are not compared
// here.
CSV::CSVStarEventConfig::Ptr GalaxyManager::CurrTaskConf() const {
    HOTFIX_HOOK(methods::GalaxyManagerTaskCommands::CurrTaskConf, CSV::CSVStarEventConfig::Ptr, this);
    return Task.Conf;
}

int64_t GalaxyManager::FollowLeaderPlayerId() const {
    HOTFIX_HOOK(Method::FollowLeaderPlayerId, int64_t, this);
    return galaxyFollow.leaderPlayerId;
}

void GalaxyManager::OpenCancelFollowTip() {
    HOTFIX_HOOK(Method::OpenCancelFollowTip, void, this);
    galaxyFollow.OpenCancelFollowTip();
}

void GalaxyManager::BuffChangeDefaultCameraSetting(bool buffed) {
    HOTFIX_HOOK(Method::BuffChangeDefaultCameraSetting, void, this, buffed);
    // Without a camera controller the change is dropped; it is not kept for a camera created
    // later.
    if (GalaxyCameraCtrl* camera = GalaxySceneManager::Instance().CameraCtrl())
        camera->BuffChangeDefaultCameraSetting(buffed);
}

}  // namespace game
