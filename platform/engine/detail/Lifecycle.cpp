#include "platform/engine/detail/Lifecycle.h"

#include <algorithm>
#include <bit>

#include "platform/engine/ExactCast.h"
#include "platform/engine/FixedUpdatePass.h"
#include "platform/engine/Transform.h"
#include "platform/engine/UpdateDemand.h"
#include "platform/engine/detail/Clock.h"

namespace engine {

namespace detail {

EngineState& GetEngineState() {
    // Never destroyed: components' destructors must not run during static
    // destruction, after the log and other singletons are gone.
    static auto* state = new EngineState;
    return *state;
}

void AdoptObject(std::unique_ptr<Object> object) {
    auto& owned = GetEngineState().owned;
    ObjectAccess::OwnedSlot(*object) = static_cast<int32_t>(owned.size());
    owned.push_back(std::move(object));
}

std::unique_ptr<Object> Disown(Object& object) {
    int32_t& slot = ObjectAccess::OwnedSlot(object);
    if (slot < 0) {
        return nullptr;
    }
    auto& owned = GetEngineState().owned;
    std::unique_ptr<Object> released = std::move(owned[static_cast<std::size_t>(slot)]);
    if (static_cast<std::size_t>(slot) + 1 != owned.size()) {
        owned[static_cast<std::size_t>(slot)] = std::move(owned.back());
        ObjectAccess::OwnedSlot(*owned[static_cast<std::size_t>(slot)]) = slot;
    }
    owned.pop_back();
    slot = -1;
    return released;
}

void Bury(std::unique_ptr<Object> object) { GetEngineState().graveyard.push_back(std::move(object)); }

namespace {

// A battle screen's objects are freed by the hundred at its result and as many are made
// at the next battle: their lists' memory goes from one to the other instead of back to
// the heap. Lists that grew long are not kept, and no more lists than a few screens have.
constexpr std::size_t kUsualComponents = 4;
constexpr std::size_t kMaxKeptComponents = 16;
constexpr std::size_t kMaxKeptChildren = 64;
constexpr std::size_t kMaxKeptLists = 1024;

template <class List>
void KeepList(List& list, std::size_t maxCapacity, std::vector<List>& spare) {
    if (list.capacity() != 0 && list.capacity() <= maxCapacity && spare.size() < kMaxKeptLists) {
        spare.push_back(std::move(list));
    }
}

// What the object's destructor would do to its lists, the components destroyed in their
// order while the list still holds them; then the emptied lists are kept.
void EmptyAndKeepLists(GameObject& object, EngineState& state) {
    std::vector<std::unique_ptr<Component>>& components = GameObjectAccess::Components(object);
    if (Transform* transform = object.transform()) {
        std::vector<Transform*>& children = TransformAccess::Children(*transform);
        children.clear();
        KeepList(children, kMaxKeptChildren, state.spareChildLists);
    }
    components.clear();
    KeepList(components, kMaxKeptComponents, state.spareComponentLists);
}

}  // namespace

void FreeGraveyard() {
    EngineState& state = GetEngineState();
    // A destructor may still bury something; keep going until nothing is left.
    while (!state.graveyard.empty()) {
        std::swap(state.graveyard, state.freeing);
        for (std::unique_ptr<Object>& dead : state.freeing) {
            if (auto* object = ExactCast<GameObject>(dead.get())) {
                EmptyAndKeepLists(*object, state);
            }
            dead.reset();
        }
        state.freeing.clear();
    }
}

std::vector<std::unique_ptr<Component>> TakeComponentList() {
    std::vector<std::vector<std::unique_ptr<Component>>>& spare = GetEngineState().spareComponentLists;
    std::vector<std::unique_ptr<Component>> list;
    if (spare.empty()) {
        list.reserve(kUsualComponents);
    } else {
        list = std::move(spare.back());
        spare.pop_back();
    }
    return list;
}

void ReserveChildList(std::vector<Transform*>& children, std::size_t count) {
    if (count <= children.capacity()) {
        return;
    }
    std::vector<std::vector<Transform*>>& spare = GetEngineState().spareChildLists;
    if (children.capacity() == 0 && !spare.empty()) {
        children = std::move(spare.back());
        spare.pop_back();
    }
    children.reserve(count);
}

void ProcessPendingDestroys() {
    // Hooks of destroyed objects may destroy more; a chain that never ends is
    // cut off here and continues next frame.
    constexpr int kMaxRounds = 64;
    EngineState& state = GetEngineState();
    if (state.pendingDestroy.empty()) {
        return;  // most frames
    }
    const double now = GetClock().time;
    for (int round = 0; round < kMaxRounds && !state.pendingDestroy.empty(); ++round) {
        state.dueDestroy.clear();
        std::size_t kept = 0;
        for (auto& entry : state.pendingDestroy) {
            if (entry.dueTime <= now) {
                state.dueDestroy.push_back(std::move(entry));
            } else {
                state.pendingDestroy[kept++] = std::move(entry);
            }
        }
        state.pendingDestroy.resize(kept);
        if (state.dueDestroy.empty()) {
            break;
        }
        for (auto& entry : state.dueDestroy) {
            Object::DestroyImmediate(entry.object.get());
        }
    }
    state.dueDestroy.clear();
}

void CompactBehaviourLists() {
    EngineState& state = GetEngineState();
    for (int list = 0; list < kBehaviourListCount; ++list) {
        BehaviourList& items = state.lists[list];
        // Lazily: a few holes cost less to skip than to squeeze out every frame.
        if (items.holes() > 0 && items.holes() * 8 >= items.size()) {
            items.Compact([list](Behaviour* behaviour, int32_t slot) {
                BehaviourAccess::Renumber(*behaviour, static_cast<BehaviourListId>(list), slot);
            });
        }
    }
}

void DestroyEverything() {
    SceneAccess::DestroyAllScenes();
    EngineState& state = GetEngineState();
    // In the order of their ids; one destroyed meanwhile (a child with its parent) reads null.
    std::vector<std::pair<int32_t, Ref<Object>>> byId;
    byId.reserve(state.owned.size());
    for (const auto& object : state.owned) {
        byId.emplace_back(object->GetInstanceID(), Ref<Object>(object.get()));
    }
    std::sort(byId.begin(), byId.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [id, object] : byId) {
        Object::DestroyImmediate(object.get());
    }
    state.pendingDestroy.clear();
    FreeGraveyard();
    for (auto& list : state.lists) {
        list.Clear();
    }
    state.startQueue.clear();
}

}  // namespace detail

using detail::GetEngineState;
using detail::Guarded;

// ---- behaviours ----

void BehaviourAccess::Register(Behaviour& behaviour, uint8_t frameHooks) {
    auto& lists = GetEngineState().lists;
    // A pass or a demand asked for before the behaviour was added stays.
    constexpr uint8_t kAskedBefore = detail::kHookFixedUpdatePassed | detail::kHookUpdateWanted;
    behaviour.m_Hooks = frameHooks | (behaviour.m_Hooks & kAskedBefore);
    behaviour.m_Slots[detail::kAllBehaviours] = lists[detail::kAllBehaviours].Add(&behaviour);
    if (frameHooks & detail::kHookUpdate) {
        behaviour.m_Slots[detail::kUpdateList] = lists[detail::kUpdateList].Add(&behaviour);
    }
    if (frameHooks & detail::kHookLateUpdate) {
        behaviour.m_Slots[detail::kLateUpdateList] = lists[detail::kLateUpdateList].Add(&behaviour);
    }
    if (frameHooks & detail::kHookFixedUpdate) {
        behaviour.m_Slots[detail::kFixedUpdateList] = lists[detail::kFixedUpdateList].Add(&behaviour);
    }
}

void BehaviourAccess::Unregister(Behaviour& behaviour) {
    auto& state = GetEngineState();
    for (int list = 0; list < detail::kBehaviourListCount; ++list) {
        if (behaviour.m_Slots[list] >= 0) {
            state.lists[list].Remove(behaviour.m_Slots[list]);
            behaviour.m_Slots[list] = -1;
        }
    }
    if (behaviour.m_StartQueued) {
        std::replace(state.startQueue.begin(), state.startQueue.end(), &behaviour, static_cast<Behaviour*>(nullptr));
        behaviour.m_StartQueued = false;
    }
}

void BehaviourAccess::Activate(Behaviour& behaviour) {
    GameObject* object = behaviour.gameObject();
    if (!behaviour.m_Awoken && object->activeInHierarchy() && !object->IsDestroying() &&
        !ObjectAccess::DestroyStarted(behaviour)) {
        behaviour.m_Awoken = true;
        Guarded([&] { behaviour.Awake(); });
    }
    SyncEnabled(behaviour);
}

void BehaviourAccess::SyncEnabled(Behaviour& behaviour) {
    GameObject* object = behaviour.gameObject();
    const bool wanted = behaviour.m_Awoken && behaviour.m_Enabled && object->activeInHierarchy() &&
                        !object->IsDestroying() && !ObjectAccess::DestroyStarted(behaviour);
    if (wanted && !behaviour.m_EnableNotified) {
        behaviour.m_EnableNotified = true;
        if (!behaviour.m_Started && !behaviour.m_StartQueued) {
            behaviour.m_StartQueued = true;
            GetEngineState().startQueue.push_back(&behaviour);
        }
        UpdateTicking(behaviour);
        Guarded([&] { behaviour.OnEnable(); });
    } else if (!wanted && behaviour.m_EnableNotified) {
        behaviour.m_EnableNotified = false;
        UpdateTicking(behaviour);
        Guarded([&] { behaviour.OnDisable(); });
    }
}

void BehaviourAccess::UpdateTicking(Behaviour& behaviour) {
    const bool live = behaviour.m_Started && behaviour.m_EnableNotified;
    const bool idle =
        (behaviour.m_Hooks & detail::kHookUpdateOnDemand) && !(behaviour.m_Hooks & detail::kHookUpdateWanted);
    const bool fixedPassed = behaviour.m_Hooks & detail::kHookFixedUpdatePassed;
    auto& lists = GetEngineState().lists;
    for (int list = detail::kUpdateList; list < detail::kBehaviourListCount; ++list) {
        if (behaviour.m_Slots[list] >= 0) {
            const bool passed = list == detail::kUpdateList ? idle : list == detail::kFixedUpdateList && fixedPassed;
            lists[list].SetTicking(behaviour.m_Slots[list], live && !passed);
        }
    }
}

void BehaviourAccess::SetUpdateWanted(Behaviour& behaviour, bool wanted) {
    const uint8_t hooks =
        wanted ? behaviour.m_Hooks | detail::kHookUpdateWanted : behaviour.m_Hooks & ~detail::kHookUpdateWanted;
    if (hooks != behaviour.m_Hooks) {
        behaviour.m_Hooks = hooks;
        UpdateTicking(behaviour);
    }
}

void BehaviourAccess::SetFixedUpdatePassed(Behaviour& behaviour, bool passed) {
    const uint8_t hooks = passed ? behaviour.m_Hooks | detail::kHookFixedUpdatePassed
                                 : behaviour.m_Hooks & ~detail::kHookFixedUpdatePassed;
    if (hooks != behaviour.m_Hooks) {
        behaviour.m_Hooks = hooks;
        UpdateTicking(behaviour);
    }
}

void PassFixedUpdate(Behaviour& behaviour, bool passed) { BehaviourAccess::SetFixedUpdatePassed(behaviour, passed); }

void WantUpdate(Behaviour& behaviour, bool wanted) { BehaviourAccess::SetUpdateWanted(behaviour, wanted); }

void BehaviourAccess::RunOnDestroy(Behaviour& behaviour) {
    if (behaviour.m_Awoken) {
        Guarded([&] { behaviour.OnDestroy(); });
    }
}

void BehaviourAccess::RunStartQueue() {
    auto& queue = GetEngineState().startQueue;
    if (queue.empty()) return;  // most passes
    // Behaviours enabled by these Starts wait for the next pass.
    const std::size_t count = queue.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = queue[i];
        if (behaviour == nullptr) {
            continue;
        }
        queue[i] = nullptr;
        behaviour->m_StartQueued = false;
        // One disabled before its Start is queued again by its next OnEnable.
        if (!behaviour->m_Started && behaviour->m_EnableNotified) {
            behaviour->m_Started = true;
            UpdateTicking(*behaviour);
            Guarded([&] { behaviour->Start(); });
        }
    }
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(count));
}

namespace {

// Calls `hook` on the list's ticking behaviours in slot order. Behaviours added during
// the walk start next frame, so the walk stops at the length the list had when it
// began. After each call the word is read again: a behaviour that a hook enabled or
// disabled further on is called or skipped when the walk gets there.
template <class Hook>
void WalkTicking(const detail::BehaviourList& list, Hook hook) {
    constexpr std::size_t kBits = detail::BehaviourList::kBitsPerWord;
    const std::size_t count = list.size();
    for (std::size_t word = 0; word * kBits < count; ++word) {
        uint64_t bits = list.TickingWord(word);
        while (bits != 0) {
            const std::size_t bit = static_cast<std::size_t>(std::countr_zero(bits));
            const std::size_t slot = word * kBits + bit;
            if (slot >= count) {
                break;
            }
            try {
                hook(*list[slot]);
            } catch (...) {
                Debug::LogException(std::current_exception());
            }
            bits = list.TickingWord(word) & ~((uint64_t{2} << bit) - 1);
        }
    }
}

}  // namespace

void BehaviourAccess::RunFrameHook(detail::BehaviourListId listId) {
    const detail::BehaviourList& list = GetEngineState().lists[listId];
    switch (listId) {
        case detail::kUpdateList: WalkTicking(list, [](Behaviour& behaviour) { behaviour.Update(); }); break;
        case detail::kLateUpdateList: WalkTicking(list, [](Behaviour& behaviour) { behaviour.LateUpdate(); }); break;
        case detail::kFixedUpdateList: WalkTicking(list, [](Behaviour& behaviour) { behaviour.FixedUpdate(); }); break;
        case detail::kAllBehaviours: break;
    }
}

// ---- components ----

void ComponentAccess::Destroy(Component& component) {
    GameObject* object = component.gameObject();
    if (object->IsDestroying()) {
        return;  // the object's own teardown takes its components with it
    }
    if (auto* behaviour = component.AsBehaviour()) {
        BehaviourAccess::SyncEnabled(*behaviour);
        BehaviourAccess::RunOnDestroy(*behaviour);
        BehaviourAccess::Unregister(*behaviour);
    }
    auto& components = GameObjectAccess::Components(*object);
    auto found = std::find_if(components.begin(), components.end(),
                              [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    ObjectAccess::MarkDestroyed(component);
    if (found != components.end()) {
        std::unique_ptr<Component> owned = std::move(*found);
        components.erase(found);
        detail::Bury(std::move(owned));
    }
}

}  // namespace engine
