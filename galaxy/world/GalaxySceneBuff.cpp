/*
 * Turns the chosen buff row into a repeating request: setting a buff stores the row and arms a due
 * time, and Update, once past that time, arms the next one and sends. The due time doubles as the
 * on/off switch. The timer runs whatever scene is shown, while the sender fetches the row through
 * the scene check, so a request that falls due outside the galaxy scene is dropped, not postponed.
 */
#include "galaxy/world/GalaxySceneBuff.h"

#include <algorithm>
#include <cmath>

#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "galaxy/world/GalaxyTaskMethodNumbers.h"
#include "galaxy/world/IGalaxyRoomFleets.h"
#include "network/C2SNet.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::GalaxySceneBuff;

// A kind added here also needs a case in the sender's switch, or its timer runs without sending.
bool IsPeriodic(std::int32_t buffType) {
    return buffType == static_cast<std::int32_t>(GalaxyBuffType::GALAXY_BUFF_PREPARE_COST) ||
           buffType == static_cast<std::int32_t>(GalaxyBuffType::GALAXY_BUFF_ENERGY_RECOVERY);
}

// The main fleet's energies in the current room; empty without a room or main fleet.
std::optional<IGalaxyRoomFleets::FleetEnergy> MainFleetEnergy() {
    GalaxyRoom* room = GalaxyManager::Instance().Room();
    return room != nullptr && room->Fleets ? room->Fleets->MainFleetEnergy() : std::nullopt;
}

}  // namespace

void GalaxySceneBuff::SetGalaxyBuff(std::int32_t buffId) {
    HOTFIX_HOOK(Method::SetGalaxyBuff, void, this, buffId);
    mGalaxyBuffConfig = CSV::CSVGalaxyBuffConfig::Get(buffId);
    // Replaces the old due time too, so setting the same buff again restarts its wait.
    RefreshGalaxyBuffIntervalTime();
}

CSV::CSVGalaxyBuffConfig::Ptr GalaxySceneBuff::GalaxyBuffConfig() const {
    HOTFIX_HOOK(Method::GalaxyBuffConfig, CSV::CSVGalaxyBuffConfig::Ptr, const_cast<GalaxySceneBuff*>(this));
    return GalaxySceneManager::Instance().SceneType() == EGalaxySceneType::Galaxy ? mGalaxyBuffConfig : nullptr;
}

void GalaxySceneBuff::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    if (!mGalaxyBuffConfig || mGalaxyBuffIntervalTime == 0.0f) return;
    if (engine::Time::time() <= mGalaxyBuffIntervalTime) return;
    // Counts from now, not from the passed due time: with an interval of 10, due at 100 and a
    // frame at 103, one request goes out and the next is due at 113.
    RefreshGalaxyBuffIntervalTime();
    GalaxyBuffIntervalTimeSendReq();
}

// An interval of 0 arms nothing: such a row sends no periodic request.
void GalaxySceneBuff::RefreshGalaxyBuffIntervalTime() {
    HOTFIX_HOOK(Method::RefreshGalaxyBuffIntervalTime, void, this);
    mGalaxyBuffIntervalTime = 0.0f;
    if (!mGalaxyBuffConfig || !IsPeriodic(mGalaxyBuffConfig->iBuffType) || mGalaxyBuffConfig->iParameter2 <= 0) return;
    mGalaxyBuffIntervalTime = engine::Time::time() + static_cast<float>(mGalaxyBuffConfig->iParameter2);
}

void GalaxySceneBuff::GalaxyBuffIntervalTimeSendReq() {
    HOTFIX_HOOK(Method::GalaxyBuffIntervalTimeSendReq, void, this);
    const CSV::CSVGalaxyBuffConfig::Ptr conf = GalaxyBuffConfig();
    if (!conf) return;
    switch (static_cast<GalaxyBuffType>(conf->iBuffType)) {
        case GalaxyBuffType::GALAXY_BUFF_ENERGY_RECOVERY: {
            const std::optional<IGalaxyRoomFleets::FleetEnergy> energy = MainFleetEnergy();
            if (!energy || !(energy->total > energy->convert)) return;
            // iParameter1 counts ten-thousandths of the total: 250 with a total of 8000 asks for
            // 200.
            const float amount = energy->total * (static_cast<float>(conf->iParameter1) / 10000.0f);
            // The cap is the largest float below 2^31, as converting a larger one to int32 is
            // undefined. The max below raises an amount such as 0.4, truncated to 0, to 1.
            const auto truncated = static_cast<std::int32_t>(std::trunc(std::min(amount, 2147483520.0f)));
            C2SNet::Instance().C2SRecoveryEnergy(std::max(truncated, 1), 1);
            return;
        }
        case GalaxyBuffType::GALAXY_BUFF_PREPARE_COST:
            // Integer division drops the remainder: 250 sends 2.
            C2SNet::Instance().C2SCostShipPrepare(conf->iParameter1 / 100);
            return;
    }
}

void GalaxySceneBuff::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    mGalaxyBuffConfig = nullptr;
    mGalaxyBuffIntervalTime = 0.0f;
}

}  // namespace game
