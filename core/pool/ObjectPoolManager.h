#pragma once

// The pools of the game: one scene-object pool per object-template path and one
// class pool per run-time type of plain objects (IClear). Its frame step drives the
// component cache and, every RELEASE_CHECK_INTERVAL ms of server time, releases idle
// parked items and drops empty pools. Objects handed out belong to the caller until
// returned; parked ones belong to their pool and stay alive while it lives. Main
// thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"
#include "core/log/Log.h"
#include "core/pool/AsssetHandler.h"
#include "core/pool/ClassPool.h"
#include "core/pool/GameObjectPool.h"
#include "core/pool/IPool.h"
#include "core/pool/ObjectPoolBase.h"
#include "core/util/Dictionary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace game::BrennoAsset {

class ObjectPoolManager final : public TSingletonComponent<ObjectPoolManager>, public IClear {
public:
    using SceneObjectPool = BrennoAsset::GameObjectPool<engine::GameObject>;
    using LoadedCallback = std::function<void(engine::GameObject*)>;

    static constexpr std::int32_t RELEASE_CHECK_INTERVAL = BrennoAsset::RELEASE_CHECK_INTERVAL;

    static constexpr std::string_view TypeName() { return "BrennoAsset.ObjectPoolManager"; }

    ObjectPoolManager() { ++s_PoolsEpoch; }
    ~ObjectPoolManager() override { ++s_PoolsEpoch; }

    // Starts a request for an instance of the template at `path` and returns its
    // handle at once (from the class pools). With a parked instance, `onLoaded` has
    // run and the handle reads loaded before this returns. Cancel the handle, return
    // it with DespawnClass and return a delivered object with DespawnObject.
    AsssetHandler* SpawnGameObjectSync(const std::string& path, LoadedCallback onLoaded);
    // SpawnGameObjectSync's steps for a parked instance, run in its place while no method
    // patch is installed (docs/hotfix.md): a parked instance of the template at `path`,
    // lent with its animations on as the request would deliver it, or null when none is
    // parked (then only a request gets one). No handle is taken: return the object with
    // DespawnObject.
    engine::GameObject* LendParkedInPlace(const std::string& path);

    // Parks a scene object in the pool of `path` and stops its animations; anything
    // else (none, a destroyed object, another kind of object) is ignored.
    void DespawnObject(const std::string& path, engine::Ref<engine::Object> item);

    // A parked T or a new one. Instances were reset when they were returned.
    template <class T>
    T* SpawnClass() {
        static_assert(std::is_base_of_v<IClear, T> && std::is_default_constructible_v<T>,
                      "class pools hold default-constructible IClear types");
        return PoolOfType<T>().template Spawn<T>();
    }

    // Resets the item and parks it in the pool of its run-time type.
    template <class T>
    void DespawnClass(T* item) {
        static_assert(std::is_base_of_v<IClear, T>, "class pools hold IClear types");
        if (item == nullptr) {
            Log::err(fmt::format("{0} 对象池错误 回收的实例为null", 0));
            return;
        }
        IClear* plain = item;
        const std::type_info& type = typeid(*plain);
        (&type == &typeid(T) ? PoolOfType<T>() : GetClassPool(type)).Despawn(plain);
    }

    // The pool of `path`, made on first use; null unless T is the scene-object type.
    template <class T>
    ObjectPoolBase<T>* GetObjectPool(const std::string& path) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return &SceneObjectPoolOf(path);
        } else {
            (void)path;
            return nullptr;
        }
    }

    // The pool of the run-time type, made on first use; the last one asked for answers without a call.
    BrennoAsset::ClassPool& GetClassPool(const std::type_info& type) {
        return m_LastClassType == &type ? *m_LastClassPool : FindClassPool(type);
    }

    // Switches the animators and skeletal animations under `go`; disabling also stops
    // and clears its particle systems.
    void SetAnimsEnabled(engine::GameObject* go, bool enabled);

    // The global reset: forgets every class pool with its parked instances; the
    // scene-object pools keep theirs.
    void Clear() override;

    // The release check, once per frame.
    void Update() override;

    const Dictionary<std::string, std::shared_ptr<SceneObjectPool>>& GameObjectPool() const { return m_GameObjectPool; }
    const Dictionary<std::type_index, std::unique_ptr<BrennoAsset::ClassPool>>& ClassPool() const {
        return m_ClassPool;
    }

    // Switches that no pool operation reads; turning one on logs a warning.
    bool EnableGoPoolStrictCheck() const { return m_EnableGoPoolStrictCheck; }
    void SetEnableGoPoolStrictCheck(bool value);
    bool EnableClassPoolStrictCheck() const { return m_EnableClassPoolStrictCheck; }
    void SetEnableClassPoolStrictCheck(bool value);

private:
    // The pool of T, kept in a record of T's own for this manager until a pool is dropped
    // or a manager made or gone (the epoch then moves on): the entities' requests and
    // returns of their parts, whose types are known where they are written, find their
    // pools without a search.
    template <class T>
    BrennoAsset::ClassPool& PoolOfType() {
        struct Known {
            const ObjectPoolManager* manager = nullptr;
            std::uint64_t epoch = 0;
            BrennoAsset::ClassPool* pool = nullptr;
        };
        static Known known;
        if (known.manager != this || known.epoch != s_PoolsEpoch) {
            known = Known{this, s_PoolsEpoch, &GetClassPool(typeid(T))};
        }
        return *known.pool;
    }

    // The pool of a type other than the last one asked for; it becomes the last.
    BrennoAsset::ClassPool& FindClassPool(const std::type_info& type);
    SceneObjectPool& SceneObjectPoolOf(const std::string& path);
    void ReleaseSceneObjectPools();
    void ReleaseClassPools();
    // After a pool goes: the last pool and the address look-up are asked afresh.
    void ForgetPoolAddresses();

    Dictionary<std::string, std::shared_ptr<SceneObjectPool>> m_GameObjectPool;
    // The scene-object pools by the address of the path text they were last asked by,
    // checked against the pool's own path: the entities ask by their asset row's path,
    // which stays in place, so a look-up compares two texts instead of hashing one. The
    // slots are emptied whenever a pool goes.
    struct KnownScenePool {
        const std::string* path = nullptr;
        SceneObjectPool* pool = nullptr;
    };
    static constexpr std::size_t kKnownScenePoolSlots = 32;
    std::array<KnownScenePool, kKnownScenePoolSlots> m_KnownScenePools{};
    Dictionary<std::type_index, std::unique_ptr<BrennoAsset::ClassPool>> m_ClassPool;
    bool m_EnableGoPoolStrictCheck = false;
    bool m_EnableClassPoolStrictCheck = false;
    std::vector<std::string> m_RemoveObjList;
    std::vector<std::type_index> m_RemoveClassList;
    std::int64_t m_ReleaseCheckTime = 0;
    // The pool asked for last: requests and returns of one type come in runs.
    const std::type_info* m_LastClassType = nullptr;
    BrennoAsset::ClassPool* m_LastClassPool = nullptr;
    // The pools by the address of the type's descriptor, so that a look-up hashes no
    // type name; a type with two descriptors has two entries for its one pool. In front
    // of it 64 slots by the address's bits answer the types of the battle's alternating
    // runs with one compare; a type whose slot another holds asks the map.
    struct KnownPool {
        const std::type_info* type = nullptr;
        BrennoAsset::ClassPool* pool = nullptr;
    };
    static constexpr std::size_t kKnownPoolSlots = 64;
    static std::size_t KnownPoolSlot(const std::type_info& type);
    std::array<KnownPool, kKnownPoolSlots> m_KnownPools{};
    // Moves on whenever a pool the records of PoolOfType may hold could go.
    static inline std::uint64_t s_PoolsEpoch = 1;
    std::unordered_map<const std::type_info*, BrennoAsset::ClassPool*> m_PoolByTypeAddress;
};

}  // namespace game::BrennoAsset
