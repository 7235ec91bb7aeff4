#pragma once

// The component kinds that parking and unparking switch: animators and skeletal
// animations (their enabled flag) and particle systems (stopped with their children,
// emission stopped and the emitted particles cleared). The layers that define these
// components register them once at start; every lookup goes through the component
// cache, unforced, so a pooled object is searched once. Main thread only.

#include <algorithm>
#include <vector>

#include "core/pool/GetComponentCache.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace game {

class AnimatedComponents {
public:
    using Entry = GetComponentCache::ComponentsCacheInfo;
    using Action = void (*)(Entry& entry, bool enabled);

    // T: a Behaviour whose enabled flag runs its animation.
    template <class T>
    static void RegisterSwitchable() {
        Add(Switchables(), &SwitchAll<T>);
    }

    // T: a particle system; `Stop` stops it with its children and clears its particles.
    template <class T, void (*Stop)(T&)>
    static void RegisterParticles() {
        Add(Particles(), &StopAll<T, Stop>);
    }

    // Sets the enabled flag of every registered animation component under `go`, `go`
    // included; with `stopParticles` it also stops and clears every registered particle
    // system under `go`.
    static void Switch(engine::GameObject* go, bool enabled, bool stopParticles) {
        const bool stops = stopParticles && !Particles().empty();
        if (Switchables().empty() && !stops) {
            return;
        }
        // The kinds share the object's one cache entry, asked for at one moment.
        Entry& entry = *GetComponentCache::GetComponentsCacheInfo(go);
        entry.RecordAccessTime();
        for (Action action : Switchables()) {
            action(entry, enabled);
        }
        if (stops) {
            for (Action action : Particles()) {
                action(entry, false);
            }
        }
    }

private:
    static std::vector<Action>& Switchables();
    static std::vector<Action>& Particles();

    static void Add(std::vector<Action>& actions, Action action) {
        if (std::find(actions.begin(), actions.end(), action) == actions.end()) {
            actions.push_back(action);
        }
    }

    template <class T>
    static void SwitchAll(Entry& entry, bool enabled) {
        for (const engine::Ref<T>& component : entry.ComponentsInChildren<T>(false)) {
            if (T* live = component.get()) {
                live->SetEnabled(enabled);
            }
        }
    }

    template <class T, void (*Stop)(T&)>
    static void StopAll(Entry& entry, bool) {
        for (const engine::Ref<T>& component : entry.ComponentsInChildren<T>(false)) {
            if (T* live = component.get()) {
                Stop(*live);
            }
        }
    }
};

}  // namespace game
