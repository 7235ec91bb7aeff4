#include "core/pool/GameObjectPool.h"

#include "core/pool/AnimatedComponents.h"
#include "core/pool/IPrefabSource.h"
#include "core/pool/IServerClock.h"
#include "core/pool/PoolMethodNumbers.h"
#include "platform/engine/Transform.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::BrennoAsset {

using Method = methods::GameObjectPool;

namespace {

const engine::Vector3 kParkingPosition{9999.0f, 9999.0f, 9999.0f};

engine::GameObject* FindOrCreateRoot(const char* name) {
    if (engine::GameObject* existing = engine::GameObject::Find(name)) {
        return existing;
    }
    engine::GameObject* root = engine::GameObject::Create(name);
    root->transform()->SetPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
    engine::Object::DontDestroyOnLoad(root);
    return root;
}

}  // namespace

template <class T>
GameObjectPool<T>::GameObjectPool(std::string path) : m_Root(FindOrCreateRoot(RootName)) {
    this->PoolName = std::move(path);
}

template <class T>
void GameObjectPool<T>::SpawnGameObjectSync(std::function<void(T*)> onLoaded, AsssetHandler* handler) {
    HOTFIX_HOOK(Method::SpawnGameObjectSync, void, this, onLoaded, handler);
    // Nothing ran since the request started, so the handle still stands for it.
    if (T* parked = TakeLiveParked()) {
        Deliver(parked, onLoaded, handler);
        return;
    }
    tasks::Forget(LoadAndDeliver(std::move(onLoaded), handler));
}

template <class T>
tasks::Task<void> GameObjectPool<T>::LoadAndDeliver(std::function<void(T*)> onLoaded, AsssetHandler* handler) {
    // The pool outlives the load even when the manager lets go of it meanwhile.
    const auto keepAlive = this->shared_from_this();
    const std::uint32_t srl = handler->Srl;
    // A returned handle is renewed, which ends this token: the handle may be reused
    // or gone by the time a load completes, so it is only read while the token lives.
    const auto handlerLife = handler->LuaToken();
    engine::Ref<T> obj;
    {
        ++m_LoadsInFlight;
        struct Landed {
            std::int32_t& count;
            ~Landed() { --count; }
        } landed{m_LoadsInFlight};
        obj = co_await PrefabSource::Get().LoadPrefab(*this->PoolName);
    }
    if (!obj) {
        co_return;
    }
    if (handlerLife.expired() || handler->IsCanceled || handler->Srl != srl) {
        ++m_LentCount;
        Despawn(obj.get());
        SetAnimsEnabled(obj.get(), false);
        co_return;
    }
    Deliver(obj.get(), onLoaded, handler);
}

template <class T>
T* GameObjectPool<T>::LendParkedInPlace() {
    T* parked = TakeLiveParked();
    if (parked != nullptr) {
        Lend(parked);
    }
    return parked;
}

template <class T>
void GameObjectPool<T>::Deliver(T* obj, const std::function<void(T*)>& onLoaded, AsssetHandler* handler) {
    handler->Loaded();
    Lend(obj);
    if (onLoaded) {
        onLoaded(obj);
    }
}

template <class T>
void GameObjectPool<T>::Lend(T* obj) {
    ++m_LentCount;
    SetAnimsEnabled(obj, true);
}

// Inline in the request and the lending, its two callers.
template <class T>
[[gnu::always_inline]] inline T* GameObjectPool<T>::TakeLiveParked() {
    // A parked instance destroyed meanwhile (with its root, say) is never handed out.
    while (this->ParkedCount() != 0) {
        ResCacheInfo<T>& record = this->LastRecord();
        T* obj = record.GetCache();
        record.Clear();
        this->FreeLastRecord();
        if (obj != nullptr) {
            return obj;
        }
    }
    return nullptr;
}

template <class T>
void GameObjectPool<T>::Push2Pool(T* item) {
    HOTFIX_HOOK(Method::Push2Pool, void, this, item);
    static const std::string kNoName;
    // The record reads the name where the pool keeps it (see ResCacheInfo).
    this->ParkRecord().Init(item, this->PoolName ? *this->PoolName : kNoName, ServerClock::FrameNow());
}

// Every parking comes this way: Push2Pool (its hook first) is built into it.
template <class T>
[[gnu::flatten]] void GameObjectPool<T>::Despawn(T* item) {
    HOTFIX_HOOK(Method::Despawn, void, this, item);
    --m_LentCount;
    engine::GameObject* root = m_Root.get();
    if (root == nullptr) {
        PrefabSource::Get().DestroyPrefab(item);
        return;
    }
    Push2Pool(item);
    item->transform()->SetParentAndPosition(root->transform(), kParkingPosition);
}

template <class T>
void GameObjectPool<T>::SetRemoveState(bool state) {
    HOTFIX_HOOK(Method::SetRemoveState, void, this, state);
    if (state == m_ToBeRemovedState) {
        return;
    }
    m_ToBeRemovedState = state;
    m_ToBeRemovedTime = state ? ServerClock::Now() + RemoveDelay : std::numeric_limits<std::int64_t>::max();
}

template <class T>
bool GameObjectPool<T>::IsCanRemove() const {
    return m_ToBeRemovedState && m_ToBeRemovedTime < ServerClock::Now() && m_LoadsInFlight == 0;
}

template <class T>
void GameObjectPool<T>::SetAnimsEnabled(T* go, bool enabled) {
    HOTFIX_HOOK(Method::SetAnimsEnabled, void, go, enabled);
    AnimatedComponents::Switch(go, enabled, false);
}

template class GameObjectPool<engine::GameObject>;

}  // namespace game::BrennoAsset
