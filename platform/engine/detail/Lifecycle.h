#pragma once

// The engine's internal state and the lifecycle rules that GameObject, Component,
// Transform, SceneManager and Engine share. Not for use outside platform/engine.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectDeaths.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"

namespace engine {

namespace detail {

// Runs one hook; an exception escaping it is logged and goes no further.
template <class F>
void Guarded(F&& hook) noexcept {
    try {
        hook();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

// Behaviours in creation order. Removal leaves a hole; holes are squeezed out
// between frames, so the list never shifts while a frame walks it.
//
// Each slot also carries a "ticking" bit: set while the behaviour gets the list's
// per-frame hook (it has started and its last notification was OnEnable). A frame's
// walk scans the bits a word at a time, so the parked and disabled behaviours it
// passes over cost nothing each, and a bit changed during a walk is seen when the
// walk reaches that slot, as the flags were read there before.
class BehaviourList {
public:
    std::size_t size() const { return m_Items.size(); }
    Behaviour* operator[](std::size_t index) const { return m_Items[index]; }
    std::size_t holes() const { return m_Holes; }

    int32_t Add(Behaviour* behaviour) {
        if (m_Items.size() % kBitsPerWord == 0) {
            m_Ticking.push_back(0);
        }
        m_Items.push_back(behaviour);
        return static_cast<int32_t>(m_Items.size() - 1);
    }
    void Remove(int32_t slot) {
        SetTicking(slot, false);
        m_Items[static_cast<std::size_t>(slot)] = nullptr;
        ++m_Holes;
    }
    void SetTicking(int32_t slot, bool ticking) {
        const auto index = static_cast<std::size_t>(slot);
        const uint64_t bit = uint64_t{1} << (index % kBitsPerWord);
        uint64_t& word = m_Ticking[index / kBitsPerWord];
        word = ticking ? word | bit : word & ~bit;
    }
    // The ticking bits of slots 64 * word to 64 * word + 63.
    uint64_t TickingWord(std::size_t word) const { return m_Ticking[word]; }
    bool AnyTicking() const {
        for (uint64_t word : m_Ticking) {
            if (word != 0) return true;
        }
        return false;
    }
    static constexpr std::size_t kBitsPerWord = 64;

    // Removes the holes; `renumber(behaviour, newSlot)` updates each one's slot. The
    // ticking bits move with their behaviours.
    template <class Renumber>
    void Compact(Renumber renumber) {
        std::size_t kept = 0;
        for (std::size_t slot = 0; slot < m_Items.size(); ++slot) {
            Behaviour* behaviour = m_Items[slot];
            if (behaviour == nullptr) {
                continue;
            }
            const bool ticking = IsTicking(slot);
            renumber(behaviour, static_cast<int32_t>(kept));
            m_Items[kept] = behaviour;
            SetTicking(static_cast<int32_t>(kept), ticking);
            ++kept;
        }
        m_Items.resize(kept);
        m_Ticking.resize((kept + kBitsPerWord - 1) / kBitsPerWord);
        if (kept % kBitsPerWord != 0) {
            m_Ticking.back() &= (uint64_t{1} << (kept % kBitsPerWord)) - 1;
        }
        m_Holes = 0;
    }
    void Clear() {
        m_Items.clear();
        m_Ticking.clear();
        m_Holes = 0;
    }

private:
    bool IsTicking(std::size_t slot) const { return (m_Ticking[slot / kBitsPerWord] >> (slot % kBitsPerWord)) & 1u; }

    std::vector<Behaviour*> m_Items;
    std::vector<uint64_t> m_Ticking;  // one bit a slot
    std::size_t m_Holes = 0;
};

enum BehaviourListId : int { kAllBehaviours = 0, kUpdateList = 1, kLateUpdateList = 2, kFixedUpdateList = 3 };
constexpr int kBehaviourListCount = 4;

// A bit of a behaviour's hooks beside the FrameHook bits: its FixedUpdate is passed
// over at the fixed steps (`PassFixedUpdate`).
constexpr uint8_t kHookFixedUpdatePassed = 32;

struct PendingDestroy {
    Ref<Object> object;
    double dueTime = 0.0;
};

struct EngineState {
    // Scene objects and adopted objects (assets); components belong to their object.
    // Each records its slot, so that giving one up moves the last into its place
    // instead of searching: the order is no one's (DestroyEverything sorts by id).
    std::vector<std::unique_ptr<Object>> owned;
    // Destroyed objects whose memory outlives the frame, so that a hook that
    // destroyed its own object can still return safely.
    std::vector<std::unique_ptr<Object>> graveyard;
    std::vector<std::unique_ptr<Object>> freeing;
    BehaviourList lists[kBehaviourListCount];
    std::vector<Behaviour*> startQueue;
    std::vector<PendingDestroy> pendingDestroy;
    std::vector<PendingDestroy> dueDestroy;
    // Emptied component and child lists of freed objects, with their memory, for the
    // objects made next (see TakeComponentList and ReserveChildList).
    std::vector<std::vector<std::unique_ptr<Component>>> spareComponentLists;
    std::vector<std::vector<Transform*>> spareChildLists;
    bool inFrame = false;
};

EngineState& GetEngineState();

// The engine's ownership of the object, given up; null when it owns it no longer.
std::unique_ptr<Object> Disown(Object& object);
void Bury(std::unique_ptr<Object> object);
// Frees the destroyed objects. A game object's component list and its transform's
// child list are emptied in place, in the order its destructor would empty them, and
// kept with their memory for the objects made next.
void FreeGraveyard();
// An empty component list for a new game object: a freed object's, or one with room
// for the few components most objects carry.
std::vector<std::unique_ptr<Component>> TakeComponentList();
// Room for `count` children in an empty child list, taken from a freed object's list
// where one is kept.
void ReserveChildList(std::vector<Transform*>& children, std::size_t count);
// Runs the Destroy calls whose time has come, including those made meanwhile.
void ProcessPendingDestroys();
void CompactBehaviourLists();
// Destroys every object of every scene and every adopted object.
void DestroyEverything();

}  // namespace detail

struct ObjectAccess {
    static bool& DestroyStarted(Object& object) { return object.m_DestroyStarted; }
    static int32_t& OwnedSlot(Object& object) { return object.m_OwnedSlot; }
    static void MarkDestroyed(Object& object) {
        if (object.IsAlive()) {
            detail::CountObjectDeath();
        }
        object.MarkDestroyed();
    }
};

struct ComponentAccess {
    static void Attach(Component& component, GameObject* object) { component.m_GameObject = object; }
    static void Destroy(Component& component);
};

struct BehaviourAccess {
    static void Register(Behaviour& behaviour, uint8_t frameHooks);
    static void Unregister(Behaviour& behaviour);
    // Awake when due, then OnEnable or OnDisable as the flags now say.
    static void Activate(Behaviour& behaviour);
    static void SyncEnabled(Behaviour& behaviour);
    // Sets the behaviour's ticking bits in its per-frame lists from its flags.
    static void UpdateTicking(Behaviour& behaviour);
    // For a behaviour whose Update runs on demand (kHookUpdateOnDemand): whether it
    // wants it from now on. Without the demand mark it changes nothing.
    static void SetUpdateWanted(Behaviour& behaviour, bool wanted);
    // Whether its FixedUpdate is passed over from now on (kHookFixedUpdatePassed).
    static void SetFixedUpdatePassed(Behaviour& behaviour, bool passed);
    // OnDestroy, if Awake ran.
    static void RunOnDestroy(Behaviour& behaviour);
    static void RunStartQueue();
    // The list's hook (Update, LateUpdate or FixedUpdate) on its ticking behaviours.
    static void RunFrameHook(detail::BehaviourListId list);
    // Application events: every behaviour that had its Awake, on an active object.
    template <class Hook>
    static void Broadcast(Hook hook);
    static void Renumber(Behaviour& behaviour, detail::BehaviourListId list, int32_t slot) {
        behaviour.m_Slots[list] = slot;
    }
};

struct GameObjectAccess {
    static std::vector<std::unique_ptr<Component>>& Components(GameObject& object) { return object.m_Components; }
    static void SetActiveInHierarchy(GameObject& object, bool active) { object.m_ActiveInHierarchy = active; }
    // Recomputes active-in-hierarchy below and including `object` and runs the
    // Awake/OnEnable/OnDisable hooks that the change calls for.
    static void RefreshActive(GameObject& object);
    static void DestroyHierarchy(GameObject& object);
    static void SetSceneOfHierarchy(GameObject& object, Scene* scene);
};

struct TransformAccess {
    static std::vector<Transform*>& Siblings(Transform& transform) { return transform.Siblings(); }
    // Room for `count` children, so that adding them grows the list once.
    static void ReserveChildren(Transform& transform, std::size_t count) {
        detail::ReserveChildList(transform.m_Children, count);
    }
    static std::vector<Transform*>& Children(Transform& transform) { return transform.m_Children; }
    static void ChildrenChanged(Transform& transform) { transform.OnTransformChildrenChanged(); }
};

struct SceneAccess {
    static std::vector<Transform*>& Roots(Scene& scene) { return scene.m_Roots; }
    static void Complete(AsyncOperation& operation) { operation.Complete(); }
    static std::unique_ptr<Scene> MakeScene(int32_t handle, std::string name) {
        return std::unique_ptr<Scene>(new Scene(handle, std::move(name)));
    }
    static void SetLoaded(Scene& scene, bool loaded) { scene.m_Loaded = loaded; }
    // Runs the loads and unloads asked for since the last call.
    static void RunQueuedOperations();
    // Destroys every scene's objects; leaves one empty active scene.
    static void DestroyAllScenes();
    static void Reset();
};

template <class Hook>
void BehaviourAccess::Broadcast(Hook hook) {
    auto& all = detail::GetEngineState().lists[detail::kAllBehaviours];
    const std::size_t count = all.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = all[i];
        if (behaviour != nullptr && behaviour->m_Awoken && behaviour->gameObject()->activeInHierarchy() &&
            !behaviour->gameObject()->IsDestroying()) {
            detail::Guarded([&] { hook(*behaviour); });
        }
    }
}

}  // namespace engine
