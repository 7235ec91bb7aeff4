#pragma once

// The generic proximity trigger of a kind of map object (star ports, union ports,
// player star ports, suns, sun monsters). Every 0.5 s of engine time it lets the last
// object of its kind whose circle holds the own ship take the map's one notice, when
// the holder is of another kind and has no higher priority, and releases the notice
// once the ship leaves the holder's circle. The port kinds also keep the overlap notice
// of the port the ship is in, checked every frame. A circle's rim counts as inside.
//
// The trigger reads its manager's dictionary live; the manager owns both and tells the
// trigger when an object leaves the map (OnObjectRemoved).

#include <cstdint>

#include "core/util/Dictionary.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/IGalaxyRoom.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Vector2.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

template <class K, class V>
class GalaxyObjectTrigger {
public:
    using Objects = Dictionary<K, V*>;
    using Method = methods::GalaxyObjectTrigger;

    GalaxyObjectTrigger(IGalaxyRoom* room, const Objects& dict) : room(room), dict(dict) {}
    virtual ~GalaxyObjectTrigger() = default;

    // Ticks once `interval` seconds of engine time have passed since the last tick.
    void Update() {
        HOTFIX_HOOK(Method::Update, void, this);
        const float now = engine::Time::time();
        if (now - time >= interval) {
            time = now;
            Tick();
        }
    }

    // The holder rule.
    virtual void Tick() {
        HOTFIX_HOOK(Method::Tick, void, this);
        IGalaxyMapShip* ship = Ship();
        if (ship == nullptr) return;
        GalaxyPlayerManager& state = GalaxyPlayerManager::Instance();
        ITrigger* holder = state.trigger();
        V* own = dynamic_cast<V*>(holder);
        if (own == nullptr) {
            const std::int32_t priority = holder != nullptr ? holder->Priority() : 0;
            V* candidate = Check(ship);
            if (candidate != nullptr && candidate->Priority() >= priority) {
                state.SetTrigger(candidate);
                OnTrigger();
            }
            return;
        }
        if (!IsPointInCircle(ship->Pos(), own->Coord(), own->radius())) {
            OnTriggerOut();
            state.SetTrigger(nullptr);
        }
    }

    // The last object, in dictionary order, whose circle holds the ship; an object of
    // radius 0 ends the search with none. Null for no ship.
    V* Check(IGalaxyMapShip* ship) const {
        HOTFIX_HOOK(Method::Check, V*, this, hotfix::Opaque(ship));
        if (ship == nullptr) return nullptr;
        const engine::Vector2 position = ship->Pos();
        V* found = nullptr;
        for (const auto& [key, object] : dict) {
            if (object->radius() == 0.0f) return nullptr;
            if (IsPointInCircle(position, object->Coord(), object->radius())) found = object;
        }
        return found;
    }

    virtual void OnTrigger() {
        HOTFIX_HOOK(Method::OnTrigger, void, this);
        GalaxyPlayerManager& state = GalaxyPlayerManager::Instance();
        state.ShowGalaxyNotice(true, state.trigger());
    }
    virtual void OnTriggerOut() {
        HOTFIX_HOOK(Method::OnTriggerOut, void, this);
        GalaxyPlayerManager& state = GalaxyPlayerManager::Instance();
        state.ShowGalaxyNotice(false, state.trigger());
    }

    // The overlap rule of the port kinds, every frame.
    void CheckOverlappingObject() {
        HOTFIX_HOOK(Method::CheckOverlappingObject, void, this);
        IGalaxyMapShip* ship = Ship();
        if (ship == nullptr) return;
        GalaxyPlayerManager& state = GalaxyPlayerManager::Instance();
        if (overlappingObject == nullptr) {
            overlappingObject = Check(ship);
            state.ShowOverlappingObject(true, overlappingObject);
            return;
        }
        if (!IsPointInCircle(ship->Pos(), overlappingObject->Coord(), overlappingObject->radius())) {
            V* leaving = overlappingObject;
            overlappingObject = nullptr;
            state.ShowOverlappingObject(false, leaving);
        }
    }

    // Releases the notice, without hiding it, when an object of this kind holds it.
    void Clear() {
        HOTFIX_HOOK(Method::Clear, void, this);
        GalaxyPlayerManager& state = GalaxyPlayerManager::Instance();
        if (dynamic_cast<V*>(state.trigger()) != nullptr) state.SetTrigger(nullptr);
    }

    // True when `pos` lies outside every circle of the kind (radius-0 objects hold their
    // own centre).
    bool CheckAllOutOfProtectDistance(engine::Vector2 pos) const {
        HOTFIX_HOOK(Method::CheckAllOutOfProtectDistance, bool, this, pos);
        for (const auto& [key, object] : dict) {
            if (IsPointInCircle(pos, object->Coord(), object->radius())) return false;
        }
        return true;
    }

    // The rim counts as inside.
    static bool IsPointInCircle(engine::Vector2 point, engine::Vector2 centre, float radius) {
        HOTFIX_HOOK(Method::IsPointInCircle, bool, point, centre, radius);
        return radius >= engine::Vector2::Distance(point, centre);
    }

    // An object leaving the map stops being the overlapping one, and its overlap notice
    // is hidden now: its circle is gone, and its pooled instance may serve another record.
    void OnObjectRemoved(V* object) {
        if (object == nullptr || object != overlappingObject) return;
        overlappingObject = nullptr;
        GalaxyPlayerManager::Instance().ShowOverlappingObject(false, object);
    }

    V* OverlappingObject() const { return overlappingObject; }
    float Time() const { return time; }
    float Interval() const { return interval; }

protected:
    IGalaxyMapShip* Ship() const { return room != nullptr ? room->Fighter() : nullptr; }

    IGalaxyRoom* room;
    const Objects& dict;
    float time = 0.0f;
    float interval = 0.5f;
    V* overlappingObject = nullptr;
};

}  // namespace game
