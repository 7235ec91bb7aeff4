#pragma once

// The component kinds that parking and unparking switch: animators and skeletal
// animations (their enabled flag) and particle systems (stopped with their children,
// emission stopped and the emitted particles cleared). The layers that define these
// components register them once at start; every lookup goes through the component
// cache, unforced, so a pooled object is searched once. Main thread only.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/pool/GetComponentCache.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace game {

class AnimatedComponents {
public:
    using Entry = GetComponentCache::ComponentsCacheInfo;

    // T: a Behaviour whose enabled flag runs its animation.
    template <class T>
    static void RegisterSwitchable() {
        Add(Switchables(), Kind{&ListOf<T>, &SwitchAll<T>});
    }

    // T: a particle system; `Stop` stops it with its children and clears its particles.
    template <class T, void (*Stop)(T&)>
    static void RegisterParticles() {
        Add(Particles(), Kind{&ListOf<T>, &StopAll<T, Stop>});
    }

    // Sets the enabled flag of every registered animation component under `go`, `go`
    // included; with `stopParticles` it also stops and clears every registered particle
    // system under `go`.
    static void Switch(engine::GameObject* go, bool enabled, bool stopParticles) {
        const std::vector<Kind>& switchables = Switchables();
        const std::vector<Kind>& particles = Particles();
        const bool stops = stopParticles && !particles.empty();
        if (switchables.empty() && !stops) {
            return;
        }
        // The kinds share the object's one cache entry, asked for at one moment.
        Entry& entry = *GetComponentCache::GetComponentsCacheInfo(go);
        entry.RecordAccessTime();
        Run(entry, switchables, entry.KeptLists(kSwitchableLists), enabled);
        if (stops) {
            Run(entry, particles, entry.KeptLists(kParticleLists), false);
        }
    }

private:
    // A kind's list of the entry (its unforced ComponentsInChildren), and what a switch
    // does to each live component of such a list.
    struct Kind {
        const void* (*list)(Entry& entry);
        void (*apply)(const void* list, bool enabled);
        bool operator==(const Kind&) const = default;
    };
    // The entry's kept lists of each group, in the order of the group's kinds.
    static constexpr std::size_t kSwitchableLists = 0;
    static constexpr std::size_t kParticleLists = 1;
    static_assert(kParticleLists < Entry::kKeptListGroups);

    // Made on first use and kept for the process (no static-order questions); inline,
    // since every park and request reads both.
    static std::vector<Kind>& Switchables() {
        static auto* kinds = new std::vector<Kind>();
        return *kinds;
    }
    static std::vector<Kind>& Particles() {
        static auto* kinds = new std::vector<Kind>();
        return *kinds;
    }

    static void Add(std::vector<Kind>& kinds, Kind kind) {
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
            kinds.push_back(kind);
        }
    }

    // Each kind in turn: its list is asked of the entry at the first switch that uses it
    // (when the unforced look-up would make it), and the entry keeps where it lies. A
    // forced look-up refreshes a list in place, so the kept one is the look-up's answer.
    static void Run(Entry& entry, const std::vector<Kind>& kinds, std::vector<const void*>& lists, bool enabled) {
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            if (i == lists.size()) {
                lists.push_back(kinds[i].list(entry));
            }
            kinds[i].apply(lists[i], enabled);
        }
    }

    template <class T>
    static const void* ListOf(Entry& entry) {
        return &entry.ComponentsInChildren<T>(false);
    }

    template <class T>
    static void SwitchAll(const void* list, bool enabled) {
        for (const engine::Ref<T>& component : *static_cast<const Entry::Components<T>*>(list)) {
            if (T* live = component.get()) {
                live->SetEnabled(enabled);
            }
        }
    }

    template <class T, void (*Stop)(T&)>
    static void StopAll(const void* list, bool) {
        for (const engine::Ref<T>& component : *static_cast<const Entry::Components<T>*>(list)) {
            if (T* live = component.get()) {
                Stop(*live);
            }
        }
    }
};

}  // namespace game
