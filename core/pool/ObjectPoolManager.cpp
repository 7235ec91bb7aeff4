/*
 * Hands out and takes back scene objects by template path and plain objects by run-time type,
 * making each pool the first time it is asked for. Look-ups go through small caches of raw pool
 * pointers before reaching the two dictionaries that own the pools, so whatever destroys a pool
 * must empty the caches over it. The frame step refreshes the shared frame time, then at intervals
 * lets pools release idle items and drops empty ones. The end of the file binds the manager and
 * its pool types for scripts.
 */
#include "core/pool/ObjectPoolManager.h"

#include "core/pool/AnimatedComponents.h"
#include "core/pool/GetComponentCache.h"
#include "core/pool/IServerClock.h"
#include "core/pool/PoolMethodNumbers.h"
#include "core/util/TypeName.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ExactCast.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"

namespace game::BrennoAsset {

using Method = methods::ObjectPoolManager;

namespace {
constexpr const char* kStrictCheckWarning =
    "Strict checking is enabled for the Reference Pool. It will drastically affect the performance.";

void StopAndClear(engine::ParticleSystem& particles) {
    particles.Stop(false, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

// The engine's own animated kinds are switched wherever the pools are.
const bool kEngineAnimations = [] {
    // Runs during static initialisation: the constant exists for the registrations its initialiser
    // makes, not for its value.
    AnimatedComponents::RegisterSwitchable<engine::Animator>();
    AnimatedComponents::RegisterParticles<engine::ParticleSystem, &StopAndClear>();
    return true;
}();
}  // namespace

AsssetHandler* ObjectPoolManager::SpawnGameObjectSync(const std::string& path, LoadedCallback onLoaded) {
    HOTFIX_HOOK(Method::SpawnGameObjectSync, AsssetHandler*, this, path, onLoaded);
    auto* handler = SpawnClass<AsssetHandler>();
    // Initialised before the pool sees it, since a parked instance is delivered inside the pool
    // call below, not later.
    handler->Init();
    SceneObjectPool& pool = SceneObjectPoolOf(path);
    // Withdraws the mark that an earlier release check may have put on an empty pool, now that the
    // pool is in use again.
    pool.SetRemoveState(false);
    pool.SpawnGameObjectSync(std::move(onLoaded), handler);
    return handler;
}

engine::GameObject* ObjectPoolManager::LendParkedInPlace(const std::string& path) {
    SceneObjectPool& pool = SceneObjectPoolOf(path);
    pool.SetRemoveState(false);
    return pool.LendParkedInPlace();
}

// Every parking comes this way: the pool's look-up and the switch (its hook first) are built
// into it.
[[gnu::flatten]] void ObjectPoolManager::DespawnObject(const std::string& path, engine::Ref<engine::Object> item) {
    HOTFIX_HOOK(Method::DespawnObject, void, this, path, item);
    // The item's handle answers for the object as a handle of its own type would: one
    // object, one life, and no second handle to make and drop.
    auto* go = engine::FastCast<engine::GameObject>(item.get());
    if (go == nullptr) {
        return;
    }
    // The caller's path alone picks the pool, and a missing pool is made here.
    SceneObjectPoolOf(path).Despawn(go);
    // Without a root the object was destroyed instead; its end comes at the frame's end.
    if (item) {
        SetAnimsEnabled(go, false);
    }
}

std::size_t ObjectPoolManager::KnownPoolSlot(const std::type_info& type) {
    // Descriptors lie 16 or 24 bytes apart: the bits above the lowest three tell them apart.
    const auto address = reinterpret_cast<std::uintptr_t>(&type) >> 3;
    // Folding in higher bits spreads neighbouring descriptors. For one at 0x91A0, address is
    // 0x1234 and address >> 6 is 0x48; their XOR is 0x127C, which modulo 64 gives slot 60. A
    // descriptor 16 bytes further on gets slot 62.
    return (address ^ (address >> 6)) % kKnownPoolSlots;
}

// Tries the slot, then the address map, then the owning dictionary, each step costing more than
// the one before. Whichever answers, the slot and the last-asked pair are refilled, so a run of
// one type is then served by GetClassPool's single compare.
BrennoAsset::ClassPool& ObjectPoolManager::FindClassPool(const std::type_info& type) {
    KnownPool& slot = m_KnownPools[KnownPoolSlot(type)];
    BrennoAsset::ClassPool* pool = nullptr;
    if (slot.type == &type) {
        pool = slot.pool;
    } else if (auto known = m_PoolByTypeAddress.find(&type); known != m_PoolByTypeAddress.end()) {
        pool = known->second;
    } else {
        // Keyed by type_index, which compares types and not descriptor addresses, so a second
        // descriptor of a known type finds the existing pool and only adds an address entry.
        auto& owned = m_ClassPool[std::type_index(type)];
        if (!owned) {
            owned = std::make_unique<BrennoAsset::ClassPool>(DemangledName(type));
        }
        pool = owned.get();
        m_PoolByTypeAddress.emplace(&type, pool);
    }
    // Overwrites whatever type held the slot; the displaced one is still found through
    // m_PoolByTypeAddress.
    slot = KnownPool{&type, pool};
    m_LastClassType = &type;
    m_LastClassPool = pool;
    return *pool;
}

// Empties every raw pointer to a class pool that the manager holds. The static records inside
// PoolOfType cannot be reached from here, so the epoch is moved on instead, and each record asks
// again when it sees the difference.
void ObjectPoolManager::ForgetPoolAddresses() {
    ++s_PoolsEpoch;
    m_LastClassType = nullptr;
    m_LastClassPool = nullptr;
    m_KnownPools.fill(KnownPool{});
    m_PoolByTypeAddress.clear();
}

void ObjectPoolManager::SetAnimsEnabled(engine::GameObject* go, bool enabled) {
    HOTFIX_HOOK(Method::SetAnimsEnabled, void, this, go, enabled);
    AnimatedComponents::Switch(go, enabled, !enabled);
}

void ObjectPoolManager::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    ForgetPoolAddresses();
    // Unlike ReleaseClassPools, this does not ask for LentCount: an instance still out goes to a
    // newly made pool when it is returned.
    m_ClassPool.Clear();
}

void ObjectPoolManager::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    // Must precede FrameNow below, which would otherwise repeat the time read in an earlier frame.
    ServerClock::NextFrame();
    GetComponentCache::OnUpdate();
    const std::int64_t now = ServerClock::FrameNow();
    // With the last check at 1,000,000, a frame at 1,059,999 returns here and one at 1,060,000
    // goes on. The stored time starts at 0, so a clock counting from 1970 passes on the first
    // frame.
    if (now < m_ReleaseCheckTime + RELEASE_CHECK_INTERVAL) {
        return;
    }
    // Set to the present time, not advanced by one interval, so a long stall leads to one check
    // and not a series of them.
    m_ReleaseCheckTime = now;
    ReleaseSceneObjectPools();
    ReleaseClassPools();
}

// Paths are collected first and removed afterwards, because removing an entry would disturb the
// walk over the dictionary.
void ObjectPoolManager::ReleaseSceneObjectPools() {
    m_RemoveObjList.clear();
    for (const auto& [path, pool] : m_GameObjectPool) {
        if (pool->GetItemCount() == 0) {
            // Only a pool already empty on arrival is marked; one that OnUpdate empties below has
            // to wait for a later check.
            pool->SetRemoveState(true);
        } else {
            pool->SetRemoveState(false);
            pool->OnUpdate();
        }
        if (pool->IsCanRemove()) {
            m_RemoveObjList.push_back(path);
        }
    }
    if (!m_RemoveObjList.empty()) {
        // SceneObjectPoolOf reads PoolName through a slot's pointer before it trusts the slot, so
        // no slot may outlive its pool. All are emptied, whichever pools go.
        m_KnownScenePools.fill(KnownScenePool{});
    }
    for (const std::string& path : m_RemoveObjList) {
        std::shared_ptr<SceneObjectPool> pool;
        // Moves ownership into the local, so the pool is out of the dictionary before it is
        // cleared.
        m_GameObjectPool.Remove(path, pool);
        pool->Clear();
    }
}

void ObjectPoolManager::ReleaseClassPools() {
    m_RemoveClassList.clear();
    for (const auto& [type, pool] : m_ClassPool) {
        if (pool->GetItemCount() == 0) {
            // A pool with loans out stays: the loans come back to it and its count balances.
            if (pool->LentCount() == 0) m_RemoveClassList.push_back(type);
        } else {
            // A pool emptied by this call stays until the next check at the earliest.
            pool->OnUpdate();
        }
    }
    if (!m_RemoveClassList.empty()) {
        // Done only when a pool really goes, so an ordinary check leaves the look-ups filled.
        ForgetPoolAddresses();
    }
    for (const std::type_index& type : m_RemoveClassList) {
        std::unique_ptr<BrennoAsset::ClassPool> pool;
        m_ClassPool.Remove(type, pool);
        pool->Clear();
    }
}

void ObjectPoolManager::SetEnableGoPoolStrictCheck(bool value) {
    HOTFIX_HOOK(Method::SetEnableGoPoolStrictCheck, void, this, value);
    m_EnableGoPoolStrictCheck = value;
    if (value) {
        Log::w(kStrictCheckWarning);
    }
}

void ObjectPoolManager::SetEnableClassPoolStrictCheck(bool value) {
    HOTFIX_HOOK(Method::SetEnableClassPoolStrictCheck, void, this, value);
    m_EnableClassPoolStrictCheck = value;
    if (value) {
        Log::w(kStrictCheckWarning);
    }
}

ObjectPoolManager::SceneObjectPool& ObjectPoolManager::SceneObjectPoolOf(const std::string& path) {
    // Texts lie at least 32 bytes apart.
    KnownScenePool& known = m_KnownScenePools[(reinterpret_cast<std::uintptr_t>(&path) >> 5) % kKnownScenePoolSlots];
    // The same address may hold another text by now, so the pool's own path is compared too. Slots
    // repeat every 1024 bytes: a text at 0x1040 gives 130 % 32, slot 2, as does one at 0x1440, and
    // the later asker takes the slot.
    if (known.path == &path && *known.pool->PoolName == path) {
        return *known.pool;
    }
    auto& pool = m_GameObjectPool[path];
    if (!pool) {
        pool = std::make_shared<SceneObjectPool>(path);
    }
    // The raw pointer stays good while the dictionary grows, as the pool itself lives behind a
    // shared_ptr.
    known = KnownScenePool{&path, pool.get()};
    return *pool;
}

}  // namespace game::BrennoAsset

// Scripts return the handles they were given; the other pooled classes stay in
// compiled code. The pools, their records and the cache entries are bound as the
// objects that method patches of their operations receive.
LUA_BINDING(ObjectPoolManager) {
    using game::BrennoAsset::AsssetHandler;
    using game::BrennoAsset::ObjectPoolManager;
    lua::Class<game::IClear>(state, "IClear").Method<&game::IClear::Clear>("Clear");
    lua::Class<game::BrennoAsset::ClassPool>(state, "BrennoAsset.ClassPool")
        .Method<&game::BrennoAsset::ClassPool::GetItemCount>("GetItemCount")
        .Field("ClassTypeFullName", &game::BrennoAsset::ClassPool::ClassTypeFullName);
    // Templates are bound one instantiation at a time; this covers records of plain IClear
    // objects.
    lua::Class<game::BrennoAsset::ICache<game::IClear>>(state, "BrennoAsset.ICache")
        .Method<&game::BrennoAsset::ICache<game::IClear>::GetCache>("GetCache");
    lua::Class<ObjectPoolManager::SceneObjectPool>(state, "BrennoAsset.GameObjectPool")
        .Method<&ObjectPoolManager::SceneObjectPool::GetItemCount>("GetItemCount")
        .Method<&ObjectPoolManager::SceneObjectPool::SetRemoveState>("SetRemoveState")
        .Method<&ObjectPoolManager::SceneObjectPool::IsCanRemove>("IsCanRemove");
    lua::Class<game::GetComponentCache::ComponentsCacheInfo>(state, "GetComponentCache.ComponentsCacheInfo")
        .Method<&game::GetComponentCache::ComponentsCacheInfo::CheckGoIsDestroyed>("CheckGoIsDestroyed")
        .Method<&game::GetComponentCache::ComponentsCacheInfo::CheckIsCanRelease>("CheckIsCanRelease");
    // DespawnClass is a template, so scripts get a lambda fixed to AsssetHandler.
    lua::Class<ObjectPoolManager, engine::Behaviour>(state, "BrennoAsset.ObjectPoolManager")
        .StaticProperty("Instance", [] { return &ObjectPoolManager::Instance(); })
        .Method<&ObjectPoolManager::SpawnGameObjectSync>("SpawnGameObjectSync")
        .Method<&ObjectPoolManager::DespawnObject>("DespawnObject")
        .Method<[](ObjectPoolManager& pools, AsssetHandler* handler) { pools.DespawnClass(handler); }>("DespawnClass")
        .Method<&ObjectPoolManager::SetAnimsEnabled>("SetAnimsEnabled")
        .Method<&ObjectPoolManager::Clear>("Clear")
        .Property("EnableGoPoolStrictCheck", &ObjectPoolManager::EnableGoPoolStrictCheck,
                  &ObjectPoolManager::SetEnableGoPoolStrictCheck)
        .Property("EnableClassPoolStrictCheck", &ObjectPoolManager::EnableClassPoolStrictCheck,
                  &ObjectPoolManager::SetEnableClassPoolStrictCheck);
}
