#include "services/developer/LoaderButtons.h"

#include "core/assets/AssetsManager.h"
#include "core/lua/LuaScriptManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "services/developer/DeveloperMethodNumbers.h"

namespace game {
namespace {

using Method = methods::LoaderButtons;
using BrennoAsset::ObjectPoolManager;

}  // namespace

std::string LoaderButtons::MonsterPath(int id) { return "Monster/" + std::to_string(id) + ".prefab"; }

void LoaderButtons::OnClickLoad() {
    HOTFIX_HOOK(Method::OnClickLoad, void, this);
    tasks::Forget(Load(engine::Ref<LoaderButtons>(this)));
}

tasks::Task<> LoaderButtons::Load(engine::Ref<LoaderButtons> self) {
    engine::Ref<engine::GameObject> loaded =
        co_await AssetsManager::Instance().LoadPrefab(StarEffectPath, self->transform(), 0);
    if (!self || !loaded) co_return;
    self->m_Obj = loaded;
    self->m_ObjStack.push_back(loaded);
}

bool LoaderButtons::PopObject() {
    if (m_ObjStack.empty()) return false;
    m_Obj = m_ObjStack.back();
    m_ObjStack.pop_back();
    return true;
}

void LoaderButtons::OnClickDestroy() {
    HOTFIX_HOOK(Method::OnClickDestroy, void, this);
    if (PopObject()) AssetsManager::Instance().DestroyPrefab(m_Obj.get());
}

void LoaderButtons::OnClickForceDestroy() {
    HOTFIX_HOOK(Method::OnClickForceDestroy, void, this);
    if (PopObject() && m_Obj) engine::Object::Destroy(m_Obj.get());
}

// The engine keeps no asset that nothing holds (bundles own theirs), so the full
// collection is the Lua state's.
void LoaderButtons::OnClickUnLoadAssets() {
    HOTFIX_HOOK(Method::OnClickUnLoadAssets, void, this);
    if (lua::State* state = LuaScriptManager::Instance().Luaenv()) state->CollectGarbage();
}

// A template already in the map (a second press before Despown) goes back to the pool
// at once, so that no instance is left unrecorded.
void LoaderButtons::SpawnFromPool() {
    HOTFIX_HOOK(Method::SpawnFromPool, void, this);
    for (int id : MonsterIds) {
        const std::string path = MonsterPath(id);
        m_Handles.push_back(ObjectPoolManager::Instance().SpawnGameObjectSync(
            path, [self = engine::Ref<LoaderButtons>(this), path](engine::GameObject* spawned) {
                if (self && self->m_GoList.TryAdd(path, engine::Ref<engine::GameObject>(spawned))) return;
                ObjectPoolManager::Instance().DespawnObject(path, engine::Ref<engine::Object>(spawned));
            }));
    }
}

void LoaderButtons::Despown() {
    HOTFIX_HOOK(Method::Despown, void, this);
    for (const auto& [path, spawned] : m_GoList) {
        ObjectPoolManager::Instance().DespawnObject(path, engine::Ref<engine::Object>(spawned.get()));
    }
    m_GoList.Clear();
    ReturnHandles();
}

void LoaderButtons::ReturnHandles() {
    for (BrennoAsset::AsssetHandler* handle : m_Handles) {
        handle->Cancel();
        ObjectPoolManager::Instance().DespawnClass(handle);
    }
    m_Handles.clear();
}

void LoaderButtons::ClearCache() {
    HOTFIX_HOOK(Method::ClearCache, void, this);
    AssetsManager::Instance().UnloadUnusedAssetAndGC();
}

}  // namespace game

LUA_BINDING(LoaderButtons) {
    using game::LoaderButtons;
    lua::Class<LoaderButtons, engine::Behaviour>(state, "LoaderButtons")
        .Method<&LoaderButtons::OnClickLoad>("OnClickLoad")
        .Method<&LoaderButtons::OnClickDestroy>("OnClickDestroy")
        .Method<&LoaderButtons::OnClickForceDestroy>("OnClickForceDestroy")
        .Method<&LoaderButtons::OnClickUnLoadAssets>("OnClickUnLoadAssets")
        .Method<&LoaderButtons::SpawnFromPool>("SpawnFromPool")
        .Method<&LoaderButtons::Despown>("Despown")
        .Method<&LoaderButtons::ClearCache>("ClearCache");
}
