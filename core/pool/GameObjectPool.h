#pragma once

// The pool of one object template (by its path). Returned instances stay active and
// are parked far out of sight, at (9999, 9999, 9999) under the one persistent
// "GameObjectPoolRoot"; a request takes the last one parked, or loads a new instance.
// An empty pool is marked for removal and dropped by a later release check of the
// manager. Main thread only. T is engine::GameObject.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "core/pool/AsssetHandler.h"
#include "core/pool/ObjectPoolBase.h"
#include "core/pool/ResCacheInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

namespace game::BrennoAsset {

template <class T>
class GameObjectPool final : public ObjectPoolBase<T>, public std::enable_shared_from_this<GameObjectPool<T>> {
    static_assert(std::is_same_v<T, engine::GameObject>, "scene-object pools hold scene objects");

public:
    static constexpr const char* RootName = "GameObjectPoolRoot";
    static constexpr std::int32_t RemoveDelay = 10000;

    // Finds the parking root, or creates it at the origin, kept across scene loads.
    explicit GameObjectPool(std::string path);

    // Delivers an instance to `onLoaded` unless `handler` was cancelled or stopped
    // standing for this request (returned or re-initialised) by then; an instance
    // that is not delivered is parked with its animations off. With a parked
    // instance it completes inside the call, and no load is started. A template
    // that fails to load delivers nothing.
    void SpawnGameObjectSync(std::function<void(T*)> onLoaded, AsssetHandler* handler);
    // The request's steps for a parked instance, without a handle (the manager's
    // LendParkedInPlace): the last live parked instance, lent with its animations on as a
    // request delivers it, or null when none is parked.
    T* LendParkedInPlace();

    void Push2Pool(T* item) override;
    // Parks the instance (animations as they are); destroys it when the root is gone.
    void Despawn(T* item) override;

    void SetRemoveState(bool state);
    // Marked, past its removal time, and no load of it in flight.
    bool IsCanRemove() const;
    bool ToBeRemovedState() const { return m_ToBeRemovedState; }
    std::int64_t ToBeRemovedTime() const { return m_ToBeRemovedTime; }

    // Instances taken out of the pool or loaded for it and not given back (a load that
    // is not delivered gives its instance back at once).
    std::int32_t LentCount() const { return m_LentCount; }

    // Switches the registered animation components under `go`; particles are left alone.
    static void SetAnimsEnabled(T* go, bool enabled);

private:
    // The last parked instance that still exists, or null when none is left.
    T* TakeLiveParked();
    // Loads a new instance for a request that found none parked.
    tasks::Task<void> LoadAndDeliver(std::function<void(T*)> onLoaded, AsssetHandler* handler);
    // Counts the instance lent and switches its animations on.
    void Lend(T* obj);
    // Lends the instance to the request.
    void Deliver(T* obj, const std::function<void(T*)>& onLoaded, AsssetHandler* handler);

    engine::Ref<engine::GameObject> m_Root;
    bool m_ToBeRemovedState = false;
    std::int64_t m_ToBeRemovedTime = std::numeric_limits<std::int64_t>::max();
    std::int32_t m_LoadsInFlight = 0;
    std::int32_t m_LentCount = 0;
};

extern template class GameObjectPool<engine::GameObject>;

}  // namespace game::BrennoAsset
