/*
 * Decides every two seconds which planet, if any, holds the trigger slot of GalaxyPlayerManager.
 * That slot is shared with other kinds of map object, so a tick first looks at who holds it: a
 * planet is only tested for release, another kind blocks the search, and an empty slot lets Check
 * pick a planet. Taking and releasing both change the slot first and the pop-up second.
 */
#include "galaxy/objects/GalaxyPlanetManager.h"

#include <cmath>
#include <memory>

#include "galaxy/objects/GalaxyObjectsMethodNumbers2.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyPlanetManager;

namespace {

constexpr float kReachBeyondRadius = 15.0f;
// 35 squared, compared with a squared distance to save the root. Unlike the reach, it does not
// depend on the planet's radius.
constexpr float kLeaveSqr = 1225.0f;
constexpr float kProtect = 25.0f;

// The axis tests reject far points before anything is squared. The edge counts as outside: with r
// = 25, d = (15, 20) gives 625, which is not below 625.
bool Within(engine::Vector2 d, float r) {
    return std::fabs(d.x) <= r && std::fabs(d.y) <= r && d.x * d.x + d.y * d.y < r * r;
}

}  // namespace

void GalaxyPlanetManager::Init(const std::vector<pb::ProtoPlanetInfo>& list) {
    HOTFIX_HOOK(Method::Init, void, this, list);
    CreateParent("GalaxyPlanet");
    for (const pb::ProtoPlanetInfo& record : list) Build(record.srlId(), record);
    // Backdated by 1.5 s, so with the 2 s interval the first tick comes half a second after Init.
    time = engine::Time::time() - 1.5f;
}

void GalaxyPlanetManager::ResetPlanetData(const pb::ProtoPlanetInfo& info) {
    HOTFIX_HOOK(Method::ResetPlanetData, void, this, info);
    GalaxyPlanet* planet = Get(info.srlId());
    if (planet == nullptr) return;
    auto record = std::make_shared<pb::ProtoPlanetInfo>(info);
    // The planet and, below, the pop-up state share this one record.
    planet->SetConfData(CSV::CSVGalaxyPlanetConfig::Get(info.planetId()), record);
    GalaxyPlayerManager& state = GalaxyPlayerManager::Instance();
    if (state.galaxyPlanetMinInfo && state.galaxyPlanetMinInfo->srlId() == info.srlId()) {
        state.galaxyPlanetMinInfo = record;
    }
}

void GalaxyPlanetManager::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    const float now = engine::Time::time();
    if (now - time < interval) return;
    time = now;
    Tick();
}

void GalaxyPlanetManager::Tick() {
    HOTFIX_HOOK(Method::Tick, void, this);
    GalaxyPlayerManager& state = GalaxyPlayerManager::Instance();
    const IGalaxyMapShip* ship = room != nullptr ? room->Fighter() : nullptr;
    // With no ship the held planet keeps the slot. After a release the search waits for the next
    // tick.
    if (auto* held = dynamic_cast<GalaxyPlanet*>(state.trigger())) {
        if (ship != nullptr && (ship->Pos() - held->Coord()).sqrMagnitude() > kLeaveSqr) {
            state.SetTrigger(nullptr);
            state.ShowGalaxyPlant(false, nullptr);
        }
        return;
    }
    if (state.trigger() != nullptr) return;
    if (GalaxyPlanet* found = Check(ship)) {
        state.SetTrigger(found);
        state.ShowGalaxyPlant(true, found->Data);
    }
}

// The first planet in the dictionary's order wins, not the nearest. A row radius of 10 gives a
// reach of 25; without a row it is 15.
GalaxyPlanet* GalaxyPlanetManager::Check(const IGalaxyMapShip* ship) const {
    HOTFIX_HOOK(Method::Check, GalaxyPlanet*, this, hotfix::Opaque(ship));
    if (ship == nullptr) return nullptr;
    for (const auto& [srlId, planet] : dict) {
        const float r = static_cast<float>(planet->Conf ? planet->Conf->iRadius : 0) + kReachBeyondRadius;
        if (Within(ship->Pos() - planet->Coord(), r)) return planet;
    }
    return nullptr;
}

bool GalaxyPlanetManager::CheckAllOutOfProtectDistance(engine::Vector2 pos) const {
    HOTFIX_HOOK(Method::CheckAllOutOfProtectDistance, bool, this, pos);
    for (const auto& [srlId, planet] : dict) {
        if (Within(pos - planet->Coord(), kProtect)) return false;
    }
    return true;
}

// Empties the slot only if a planet holds it, and sends no hide call for the pop-up.
void GalaxyPlanetManager::ClearMark() {
    HOTFIX_HOOK(Method::ClearMark, void, this);
    GalaxyPlayerManager& state = GalaxyPlayerManager::Instance();
    if (dynamic_cast<GalaxyPlanet*>(state.trigger()) != nullptr) state.SetTrigger(nullptr);
}

void GalaxyPlanetManager::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // A planet destroyed in this step leaves the slot through ITrigger's destructor, so ClearMark
    // does not cast a dead pointer.
    GalaxyBaseManager::Clear();
    ClearMark();
}

}  // namespace game
