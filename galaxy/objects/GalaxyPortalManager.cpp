/*
 * Builds one gate per door of the room and decides, at most once a second, which gate holds the
 * player state's trigger. Update throttles Tick; Tick first releases a held gate the ship has
 * left, then offers a free trigger to whatever gate Near finds around the ship. The trigger may
 * belong to another kind of object, so a gate is given it only when it is empty, and it is taken
 * back only from a gate.
 */
#include "galaxy/objects/GalaxyPortalManager.h"

#include <cmath>

#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers2.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyPortalManager;

namespace {

constexpr float kReach = 25.0f;
// This is 30 squared. Between 25 and 30 units nothing changes, so a ship hovering at the edge does
// not flip the notice on each tick: at 27 units a held gate stays held and a free one is not
// taken.
constexpr float kLeaveSqr = 900.0f;

}  // namespace

void GalaxyPortalManager::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    time = engine::Time::time();
    CreateParent("GalaxyPortal");
    if (room == nullptr) return;
    for (const pb::ProtoGalaxyDoorInfo& door : room->Doors()) Build(door.Index(), door);
}

void GalaxyPortalManager::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    const float now = engine::Time::time();
    if (now - time < 1.0f) return;
    time = now;
    Tick();
}

void GalaxyPortalManager::Tick() {
    HOTFIX_HOOK(Method::Tick, void, this);
    GalaxyPlayerManager& state = GalaxyPlayerManager::Instance();
    const IGalaxyMapShip* ship = room != nullptr ? room->Fighter() : nullptr;
    // The cast gives null for an empty trigger and for another kind of object, so neither is
    // released here.
    if (auto* gate = dynamic_cast<GalaxyPortal*>(state.trigger())) {
        if (ship != nullptr && (ship->Pos() - gate->Coord()).sqrMagnitude() > kLeaveSqr) {
            state.SetTrigger(nullptr);
            GameEventCenter::Instance().Post(GameEventID::GalaxyProtalHide);
        }
    }
    // A release just above falls through to this point, so another gate in reach can take over in
    // the same tick.
    if (state.trigger() != nullptr) return;
    GalaxyPortal* found = Check(ship);
    state.SetTrigger(found);
    if (found != nullptr) GameEventCenter::Instance().Post(GameEventID::GalaxyProtalShow, found->Data);
}

GalaxyPortal* GalaxyPortalManager::Check(const IGalaxyMapShip* ship) const {
    HOTFIX_HOOK(Method::Check, GalaxyPortal*, this, hotfix::Opaque(ship));
    return ship != nullptr ? Near(ship->Pos()) : nullptr;
}

bool GalaxyPortalManager::CheckAllOutOfProtectDistance(engine::Vector2 pos) const {
    HOTFIX_HOOK(Method::CheckAllOutOfProtectDistance, bool, this, pos);
    return Near(pos) == nullptr;
}

void GalaxyPortalManager::ClearMark() {
    HOTFIX_HOOK(Method::ClearMark, void, this);
    GalaxyPlayerManager& state = GalaxyPlayerManager::Instance();
    if (dynamic_cast<GalaxyPortal*>(state.trigger()) != nullptr) state.SetTrigger(nullptr);
}

void GalaxyPortalManager::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    GalaxyBaseManager::Clear();
    ClearMark();
}

void GalaxyPortalManager::Pause() {
    HOTFIX_HOOK(Method::Pause, void, this);
    GalaxyBaseManager::Pause();
    ClearMark();
}

GalaxyPortal* GalaxyPortalManager::Near(engine::Vector2 pos) const {
    for (const auto& [index, gate] : dict) {
        const engine::Vector2 d = pos - gate->Coord();
        // The cheap axis tests come first and the circle decides: an offset of (20, 20) passes the
        // box, but 800 is not below 625. Exactly 25 units is outside. The first match wins, not
        // the nearest.
        if (std::fabs(d.x) <= kReach && std::fabs(d.y) <= kReach && d.x * d.x + d.y * d.y < kReach * kReach) {
            return gate;
        }
    }
    return nullptr;
}

}  // namespace game
