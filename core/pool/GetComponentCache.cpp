#include "core/pool/GetComponentCache.h"

#include <array>
#include <cstddef>

#include "core/pool/IServerClock.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/pool/PoolMethodNumbers.h"
#include "platform/engine/ObjectDeaths.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using CacheMethod = methods::GetComponentCache;
using InfoMethod = methods::ComponentsCacheInfo;
using ComponentsCacheInfo = GetComponentCache::ComponentsCacheInfo;

void ComponentsCacheInfo::Init(engine::GameObject* go) {
    HOTFIX_HOOK(InfoMethod::Init, void, this, go);
    m_Go = go;
}

void ComponentsCacheInfo::RecordAccessTime() {
    HOTFIX_HOOK(InfoMethod::RecordAccessTime, void, this);
    // A frame's precision is enough against an idle time of thirty seconds.
    m_AccessTime = ServerClock::FrameNow();
}

bool ComponentsCacheInfo::CheckGoIsDestroyed() const { return !m_Go; }

bool ComponentsCacheInfo::CheckIsCanRelease() const { return ServerClock::Now() - CHECK_INTERNAL >= m_AccessTime; }

void ComponentsCacheInfo::Clear() {
    HOTFIX_HOOK(InfoMethod::Clear, void, this);
    m_ComponentDic.Clear();
    m_ChildrenComponentDic.Clear();
    m_ChildrenComponentsDic.Clear();
    for (std::vector<const void*>& lists : m_KeptLists) {
        lists.clear();
    }
    m_Go = nullptr;
    m_AccessTime = std::numeric_limits<std::int64_t>::max();
}

struct GetComponentCache::State {
    // An entry asked for lately, by its object's id.
    struct Recent {
        std::int32_t key = 0;
        ComponentsCacheInfo* info = nullptr;
    };
    static constexpr std::size_t kRecentSlots = 64;

    static std::size_t RecentSlot(std::int32_t key) {
        return static_cast<std::size_t>((static_cast<std::uint32_t>(key) * 0x9E3779B9u) >> 26);
    }

    Dictionary<std::int32_t, ComponentsCacheInfo*> m_ComponentsCacheDic;
    // What the dictionary answered lately: a pooled object's entry is asked for at its
    // request, its set-up and its parking, and a slot answers without the hash. A slot
    // names an entry of the dictionary; all are emptied whenever entries leave it.
    std::array<Recent, kRecentSlots> m_Recent{};
    std::vector<std::int32_t> m_RemoveList;
    std::int64_t m_CheckTime = 0;
    // The engine's count of objects gone at the last walk for destroyed objects: entries
    // are made for live objects, so while the count stays no entry's object is gone.
    std::uint64_t m_DeathsSeen = 0;
};

// Inline: every look-up asks for it.
[[gnu::always_inline]] inline GetComponentCache::State& GetComponentCache::GetState() {
    static auto* state = new State();  // lives for the whole process
    return *state;
}

const Dictionary<std::int32_t, ComponentsCacheInfo*>& GetComponentCache::ComponentsCacheDic() {
    return GetState().m_ComponentsCacheDic;
}

ComponentsCacheInfo* GetComponentCache::GetComponentsCacheInfo(engine::GameObject* go) {
    HOTFIX_HOOK(CacheMethod::GetComponentsCacheInfo, ComponentsCacheInfo*, go);
    State& state = GetState();
    const std::int32_t key = go->GetInstanceID();
    State::Recent& recent = state.m_Recent[State::RecentSlot(key)];
    if (recent.info != nullptr && recent.key == key) {
        return recent.info;
    }
    ComponentsCacheInfo* info = nullptr;
    if (ComponentsCacheInfo** found = state.m_ComponentsCacheDic.Find(key)) {
        info = *found;
    } else {
        info = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<ComponentsCacheInfo>();
        info->Init(go);
        state.m_ComponentsCacheDic.Add(key, info);
    }
    recent = State::Recent{key, info};
    return info;
}

template <class Test>
void GetComponentCache::Release(State& state, Test&& shouldGo) {
    state.m_RemoveList.clear();
    for (const auto& [key, info] : state.m_ComponentsCacheDic) {
        if (shouldGo(*info)) {
            state.m_RemoveList.push_back(key);
        }
    }
    if (!state.m_RemoveList.empty()) {
        state.m_Recent.fill(State::Recent{});
    }
    for (std::int32_t key : state.m_RemoveList) {
        ComponentsCacheInfo* info = nullptr;
        state.m_ComponentsCacheDic.Remove(key, info);
        BrennoAsset::ObjectPoolManager::Instance().DespawnClass(info);
    }
}

void GetComponentCache::OnUpdate() {
    HOTFIX_HOOK(CacheMethod::OnUpdate, void);
    State& state = GetState();
    const std::uint64_t deaths = engine::ObjectDeathCount();
    if (deaths != state.m_DeathsSeen) {
        state.m_DeathsSeen = deaths;
        Release(state, [](const ComponentsCacheInfo& info) { return info.CheckGoIsDestroyed(); });
    }
    const std::int64_t now = ServerClock::FrameNow();
    if (now < state.m_CheckTime + CHECK_INTERNAL) {
        return;
    }
    state.m_CheckTime = now;
    Release(state, [](const ComponentsCacheInfo& info) { return info.CheckIsCanRelease(); });
}

}  // namespace game
