/*
 * Gives each handled load an id and a handle, passes its path to the current loader and settles
 * the handle when the result arrives. A handle released while its load is running is only marked,
 * and the delivery completes the release. Completed callback loads wait in a queue that Update
 * drains; about once a second Update also releases handles whose component or asset is gone.
 * SetCatalogue has to come before Initialize, and Initialize before any load, because without a
 * loader a load logs an error and yields nothing.
 */
#include "core/assets/AssetsManager.h"

#include <fmt/format.h>

#include "core/assets/AssetInfo.h"
#include "core/assets/AssetLoaderBase.h"
#include "core/assets/AssetsMethodNumbers.h"
#include "core/assets/HotUpdateAssetLoader.h"
#include "core/assets/LooseFileAssetLoader.h"
#include "core/assets/MiniGameAssetLoader.h"
#include "core/boot/DoMain.h"
#include "core/log/Log.h"
#include "core/lua/LuaBoot.h"
#include "core/util/Exceptions.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ObjectDeaths.h"
#include "platform/engine/Time.h"
#include "platform/engine/bundle/TextAsset.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"

namespace game {
namespace {

using Method = methods::AssetsManager;

// A new key starts at 0 through operator[], so its first raise makes it 1.
void Raise(std::unordered_map<std::string, int32_t>& counts, const std::string& key) { ++counts[key]; }

// The entry is erased when its count reaches zero, so the map holds only what is still in flight.
// Two raises and two lowerings of one key go 1, 2, 1, gone. An unknown key is ignored, so an extra
// lowering cannot make a count negative.
void Lower(std::unordered_map<std::string, int32_t>& counts, const std::string& key) {
    auto found = counts.find(key);
    if (found == counts.end()) return;
    if (--found->second <= 0) counts.erase(found);
}

// Uses find, since operator[] would add an entry for every key merely asked about.
bool Counted(const std::unordered_map<std::string, int32_t>& counts, const std::string& key) {
    auto found = counts.find(key);
    return found != counts.end() && found->second > 0;
}

}  // namespace

// Loaders are built with a plain reference to this object, so the catalogue has to stay installed
// for as long as a loader made from it is in use.
void AssetsManager::SetCatalogue(std::shared_ptr<IAssetCatalogue> catalogue) { m_Catalogue = std::move(catalogue); }

// Dereferences the catalogue unchecked; Initialize tests it before calling.
std::unique_ptr<IAssetLoader> AssetsManager::CreateLoader(EAssetLoadMode mode) {
    switch (mode) {
        case EAssetLoadMode::NewLocal:
        case EAssetLoadMode::Build: return std::make_unique<HotUpdateAssetLoader>(*this, *m_Catalogue);
        case EAssetLoadMode::MiniGame: return std::make_unique<MiniGameAssetLoader>(*this, *m_Catalogue);
        case EAssetLoadMode::Delelop: {
            // A root set by SetDevelopContentRoot wins; ContentFolder is asked only when none was
            // set.
            std::filesystem::path root = m_DevelopContentRoot ? *m_DevelopContentRoot : ContentFolder();
            return std::make_unique<LooseFileAssetLoader>(*this, *m_Catalogue, std::move(root));
        }
    }
    // Reached by a value that matches no case. The null returned becomes m_Loader, so later loads
    // take their no-loader path.
    Log::err(fmt::format("AssetsManager: {0} is no asset load mode", static_cast<int32_t>(mode)));
    return nullptr;
}

tasks::Task<> AssetsManager::Initialize() {
    if (!m_Catalogue) {
        Log::err("AssetsManager.Initialize: no content catalogue is installed, nothing can be loaded");
        co_return;
    }
    // The loader is installed before its Init is awaited, so Update already drives it, and loads
    // already reach it, while Init is still running.
    m_Loader = CreateLoader(m_Catalogue->AssetLoadMode());
    if (m_Loader) co_await m_Loader->Init();
}

bool AssetsManager::EnableStrictCheck() {
    HOTFIX_HOOK(Method::EnableStrictCheck, bool, this);
    return m_EnableStrictCheck;
}

void AssetsManager::SetEnableStrictCheck(bool value) {
    HOTFIX_HOOK(Method::SetEnableStrictCheck, void, this, value);
    // The warning is repeated on each call with true, even if the check was already on.
    if (value) {
        engine::Debug::LogWarning(
            "Strict checking is enabled for the Reference Pool. It will drastically affect the performance.");
    }
    m_EnableStrictCheck = value;
}

// Opens the handle for a new load and returns its id. Ids count up from 1, which leaves 0 and
// below free to mean "no handle". If the first load got id 1 and the next passes 1 as oldLoadId,
// handle 1 is released and the new load runs under 2.
int64_t AssetsManager::GeneraLuaAssetHandle(const std::function<void(int64_t)>& userAssetHandle, int64_t oldLoadId,
                                            const std::string& assetPath, engine::Component* component) {
    const int64_t loadId = GeneralLoadId();
    AssetHandle handle;
    handle.assetPath = assetPath;
    handle.component = component;
    // Both "no component was given" and "the component has died" leave the reference false. This
    // flag records which one holds, so that the sweep releases only handles whose component really
    // existed.
    handle.useAutoGc = static_cast<bool>(handle.component);
    if (oldLoadId > 0) Unload(oldLoadId);
    assetHandleDic.Add(loadId, std::move(handle));
    // Called after the handle is entered, so a callback that passes the id straight to Unload
    // finds it and marks the load as released.
    if (userAssetHandle) userAssetHandle(loadId);
    return loadId;
}

// Settles the handle when its load delivers. Callers skip their callback on true. An id without a
// handle gives false, just as a normal delivery does.
bool AssetsManager::AssetHandleUnloaded(int64_t loadId, engine::Object* obj, bool bInstance) {
    AssetHandle* handle = assetHandleDic.Find(loadId);
    if (handle == nullptr) return false;
    handle->asset = obj;
    handle->bInstance = bInstance;
    handle->loaded = true;
    // A null delivery sets this too, so the next sweep looks again and finds a loaded handle
    // without an asset to remove.
    m_DeliveredSinceSweep = true;
    if (!handle->unload) return false;
    // The fields above have to be filled in first: Unload would only mark the handle again if
    // loaded were false, and it needs asset and bInstance to destroy an instance.
    Unload(loadId);
    return true;
}

// Releases a handle in one of two ways: at once when its load has delivered, otherwise by leaving
// a mark that AssetHandleUnloaded acts on later.
void AssetsManager::Unload(int64_t loadId) {
    HOTFIX_HOOK(Method::Unload, void, this, loadId);
    AssetHandle* found = loadId == 0 ? nullptr : assetHandleDic.Find(loadId);
    if (found == nullptr) return;
    if (!found->loaded) {
        // The handle must stay until the delivery, which is the moment the asset becomes known and
        // can be released.
        found->unload = true;
        return;
    }
    // Copied because Remove ends the entry that found points to, while the asset and path are
    // still needed below. Removing it before the release also means that a second Unload of this
    // id finds nothing.
    const AssetHandle handle = *found;
    assetHandleDic.Remove(loadId);
    if (engine::Object* asset = handle.asset.get()) {
        assetID2PathDic.erase(asset->GetInstanceID());
        // Only GetPrefabByNumber delivers with bInstance set. An instance from LoadPrefab belongs
        // to its caller and outlives the handle.
        if (handle.bInstance) {
            if (auto* instance = dynamic_cast<engine::GameObject*>(asset)) engine::Object::Destroy(instance);
        }
    }
    // Runs even when the asset is null or already destroyed, because the loader releases by path
    // and not by object.
    UnloadAssetByPath(handle.assetPath);
}

void AssetsManager::StartLoad(const std::string& path, AssetType type, AssetAction action) {
    if (m_Loader) {
        m_Loader->LoadAssetAsync(path, type, std::move(action));
        return;
    }
    Log::err("AssetsManager has no loader (Initialize has not run) to load " + path);
    // The null result goes through the same queue as real ones. The action therefore runs from
    // Update, after LoadAssetAsync has returned the load id, and still settles the handle.
    auto request = AssetInfo::DequeueActionRequest();
    request->Init(path, path, nullptr, std::move(action), false);
    AddToLoadRequest(std::move(request));
}

// The path is taken by value because the coroutine may resume after the caller's string is gone;
// it is needed again after the wait to record the asset.
tasks::Task<engine::Ref<engine::Object>> AssetsManager::LoadAssetRecorded(std::string path, AssetType type) {
    if (!m_Loader) {
        Log::err("AssetsManager has no loader (Initialize has not run) to load " + path);
        co_return nullptr;
    }
    engine::Ref<engine::Object> asset = co_await m_Loader->LoadAsset(path, type);
    // A failed load leaves no record, since AddAssetID2PathDic ignores null.
    AddAssetID2PathDic(asset.get(), path);
    co_return asset;
}

// Loads the template, then makes one instance of it. An empty result means that the template was
// missing, the parent died during the wait, or no instance came out.
tasks::Task<engine::Ref<engine::GameObject>> AssetsManager::LoadPrefabBase(std::string path,
                                                                           engine::Ref<engine::Transform> parent,
                                                                           bool parentGiven) {
    engine::Ref<engine::Object> asset = co_await LoadAssetRecorded(path, AssetType::Of<engine::ObjectTemplate>());
    auto* objectTemplate = dynamic_cast<engine::ObjectTemplate*>(asset.get());
    if (objectTemplate == nullptr) co_return nullptr;
    // An empty parent reference alone is ambiguous. parentGiven tells "no parent wanted", which
    // goes on, from "the parent died while loading", which must stop or the instance would be made
    // without its parent.
    if (parentGiven && !parent) {
        Log::err("The parent of " + path + " was destroyed while it loaded; no instance is made");
        co_return nullptr;
    }
    engine::GameObject* instance = objectTemplate->Instantiate(parent.get());
    if (instance == nullptr) co_return nullptr;
    // LoadAssetRecorded has already recorded the template under its own id; this is a second
    // record, for the instance. An id still on record raises here instead of quietly keeping the
    // older path.
    if (!assetID2PathDic.emplace(instance->GetInstanceID(), path).second) {
        throw ArgumentException(
            fmt::format("An item with the same key has already been added. Key: {0}", instance->GetInstanceID()));
    }
    co_return instance;
}

tasks::Task<engine::Ref<engine::GameObject>> AssetsManager::LoadPrefab(std::string path, engine::Transform* parent,
                                                                       int64_t oldLoadId) {
    // Wrapped before the first wait, so that a parent destroyed during the load is noticed
    // afterwards.
    const engine::Ref<engine::Transform> parentRef(parent);
    // The parent doubles as the handle's component, so the sweep releases the handle once the
    // parent dies.
    const int64_t loadId = GeneraLuaAssetHandle({}, oldLoadId, path, parent);
    engine::Ref<engine::GameObject> instance = co_await LoadPrefabBase(path, parentRef, parent != nullptr);
    // Passing false leaves the instance to the caller: releasing the handle releases the load but
    // does not destroy the object. The returned flag is not used, so the caller gets the instance
    // even if the handle was released meanwhile.
    AssetHandleUnloaded(loadId, instance.get(), false);
    co_return instance;
}

// Returns a reference into pathDir. Both coroutines that call it copy the path into a local before
// they wait.
const std::string& AssetsManager::RegisteredPath(int64_t pathNum) const {
    auto found = pathDir.find(pathNum);
    if (found == pathDir.end()) {
        throw KeyNotFoundException(fmt::format("No game path is registered under the number {0}", pathNum));
    }
    return found->second;
}

void AssetsManager::AddPathCache(const std::string& path, int64_t pathNum) {
    HOTFIX_HOOK(Method::AddPathCache, void, this, path, pathNum);
    // Only the number is compared, so registering the same path twice under one number raises as
    // well.
    if (!pathDir.emplace(pathNum, path).second) {
        throw ArgumentException(fmt::format("An item with the same key has already been added. Key: {0}", pathNum));
    }
}

// The numbered form of the prefab load. Unlike LoadPrefab it ties the instance to the handle, so
// Unload destroys the object along with releasing the load.
tasks::Task<> AssetsManager::GetPrefabByNumber(int64_t pathNum, engine::Ref<engine::Transform> parent,
                                               std::function<void(engine::GameObject*)> callBack,
                                               std::function<void(int64_t)> userAssetHandle, int64_t oldLoadId) {
    const std::string path = RegisteredPath(pathNum);
    const int64_t loadId = GeneraLuaAssetHandle(userAssetHandle, oldLoadId, path, parent.get());
    engine::Ref<engine::GameObject> instance = co_await LoadPrefabBase(path, parent, static_cast<bool>(parent));
    // The handle has to be settled even for a null instance, so that call stands on the left of
    // the test, where it is always evaluated. The callback is skipped after an early release or a
    // failed load.
    if (AssetHandleUnloaded(loadId, instance.get(), true) || !instance) co_return;
    if (callBack) callBack(instance.get());
}

void AssetsManager::GetPrefab(int64_t pathNum, engine::Transform* parent,
                              std::function<void(engine::GameObject*)> callBack,
                              std::function<void(int64_t)> userAssetHandle, int64_t oldLoadId) {
    HOTFIX_HOOK(Method::GetPrefab, void, this, pathNum, parent, callBack, userAssetHandle, oldLoadId);
    // The raw parent pointer becomes a Ref parameter here and is kept that way in the coroutine
    // across the wait.
    tasks::Forget(GetPrefabByNumber(pathNum, parent, std::move(callBack), std::move(userAssetHandle), oldLoadId));
}

void AssetsManager::GetTextureToSprite(int64_t pathNum, std::function<void(engine::Sprite*)> callBack,
                                       std::function<void(int64_t)> userAssetHandle, int64_t oldLoadId,
                                       engine::Component* component) {
    HOTFIX_HOOK(Method::GetTextureToSprite, void, this, pathNum, callBack, userAssetHandle, oldLoadId, component);
    // The final false selects the plain recorded load; GetSprite passes true instead.
    tasks::Forget(GetAssetByNumber<engine::Sprite>(pathNum, std::move(callBack), std::move(userAssetHandle), oldLoadId,
                                                   component, false));
}

void AssetsManager::GetTexture(int64_t pathNum, std::function<void(engine::Texture2D*)> callBack,
                               std::function<void(int64_t)> userAssetHandle, int64_t oldLoadId,
                               engine::Component* component) {
    HOTFIX_HOOK(Method::GetTexture, void, this, pathNum, callBack, userAssetHandle, oldLoadId, component);
    // The type argument is used twice: it tells the loader which assets to accept, and it is the
    // type the result is cast to before the callback.
    tasks::Forget(GetAssetByNumber<engine::Texture2D>(pathNum, std::move(callBack), std::move(userAssetHandle),
                                                      oldLoadId, component, false));
}

void AssetsManager::GetMaterial(int64_t pathNum, std::function<void(engine::Material*)> callBack,
                                std::function<void(int64_t)> userAssetHandle, int64_t oldLoadId,
                                engine::Component* component) {
    HOTFIX_HOOK(Method::GetMaterial, void, this, pathNum, callBack, userAssetHandle, oldLoadId, component);
    // As in the other getters, the component is turned into a Ref for the wait; null is allowed
    // and leaves the handle alive until Unload or until its asset is gone.
    tasks::Forget(GetAssetByNumber<engine::Material>(pathNum, std::move(callBack), std::move(userAssetHandle),
                                                     oldLoadId, component, false));
}

void AssetsManager::GetVideoClip(int64_t pathNum, std::function<void(engine::VideoClip*)> callBack,
                                 std::function<void(int64_t)> userAssetHandle, int64_t oldLoadId,
                                 engine::Component* component) {
    HOTFIX_HOOK(Method::GetVideoClip, void, this, pathNum, callBack, userAssetHandle, oldLoadId, component);
    tasks::Forget(GetAssetByNumber<engine::VideoClip>(pathNum, std::move(callBack), std::move(userAssetHandle),
                                                      oldLoadId, component, false));
}

void AssetsManager::GetSprite(int64_t pathNum, std::function<void(engine::Sprite*)> callBack,
                              std::function<void(int64_t)> userAssetHandle, int64_t oldLoadId,
                              engine::Component* component) {
    HOTFIX_HOOK(Method::GetSprite, void, this, pathNum, callBack, userAssetHandle, oldLoadId, component);
    // The final true routes the load through GetSpriteNative, so a number registered with an empty
    // path yields the error sprite.
    tasks::Forget(GetAssetByNumber<engine::Sprite>(pathNum, std::move(callBack), std::move(userAssetHandle), oldLoadId,
                                                   component, true));
}

tasks::Task<engine::Ref<engine::Sprite>> AssetsManager::GetSpriteNative(std::string path) {
    // Only an empty path is replaced. A path that is given but cannot be loaded still ends in an
    // empty result, not in the error sprite.
    if (path.empty()) path = kErrorSpritePath;
    engine::Ref<engine::Object> asset = co_await LoadAssetRecorded(path, AssetType::Of<engine::Sprite>());
    co_return engine::Ref<engine::Sprite>(dynamic_cast<engine::Sprite*>(asset.get()));
}

tasks::Task<> AssetsManager::LoadFmodBank(std::string bankPath) {
    if (!m_Loader) {
        Log::err("AssetsManager has no loader (Initialize has not run) to load " + bankPath);
        co_return;
    }
    // No handle is made for a bank: AssetLoaderBase::LoadFmodBank releases the load itself once
    // the sink has had the bytes.
    co_await m_Loader->LoadFmodBank(bankPath);
}

// Reads at once, without the queue. Exceptions from the loader pass through here;
// AssetsLuaScriptLoader catches them for the script loader.
std::optional<std::vector<uint8_t>> AssetsManager::GetLuaByte(const std::string& path) {
    HOTFIX_HOOK(Method::GetLuaByte, std::optional<std::vector<uint8_t>>, this, path);
    if (!m_Loader) {
        Log::err("AssetsManager has no loader (Initialize has not run) to read the script " + path);
        return std::nullopt;
    }
    return m_Loader->GetLuaBytes(path);
}

std::optional<std::vector<uint8_t>> AssetsManager::GetCompiledHotFixPatch(const std::string& patchName) {
    HOTFIX_HOOK(Method::GetCompiledHotFixPatch, std::optional<std::vector<uint8_t>>, this, patchName);
    if (!m_Loader) {
        Log::err("AssetsManager has no loader (Initialize has not run) to read the patch " + patchName);
        return std::nullopt;
    }
    return m_Loader->GetCompiledHotFixPatch(patchName);
}

// Passes the path on and leaves handles and id records alone, so code that holds a load id should
// go through Unload instead.
void AssetsManager::UnloadAssetByPath(const std::string& path) {
    HOTFIX_HOOK(Method::UnloadAssetByPath, void, this, path);
    if (m_Loader) m_Loader->UnloadAssetByPath(path);
}

void AssetsManager::UnloadAsset(engine::Object* asset) {
    HOTFIX_HOOK(Method::UnloadAsset, void, this, asset);
    const engine::Ref<engine::Object> live(asset);
    // The id is read only through a live reference, so null changes nothing.
    if (live) assetID2PathDic.erase(live->GetInstanceID());
}

// Destroys an instance but does not touch its handle. Once the object is gone, the handle's asset
// reference turns false and the next sweep releases the load.
void AssetsManager::DestroyPrefab(engine::GameObject* obj) {
    HOTFIX_HOOK(Method::DestroyPrefab, void, this, obj);
    const engine::Ref<engine::GameObject> live(obj);
    if (!live) {
        Log::w("尝试销毁一个空的GameObject");
        return;
    }
    // The record is erased first, while the object is still there to give its id.
    assetID2PathDic.erase(live->GetInstanceID());
    engine::Object::Destroy(live.get());
}

void AssetsManager::UnloadUnusedAssetAndGC() {
    HOTFIX_HOOK(Method::UnloadUnusedAssetAndGC, void, this);
    if (m_Loader) m_Loader->UnloadUnusedAssetAndGC();
}

// Keeps a count, not a flag: two loads of one path need two RemoveLoading calls before
// CheckLoading turns false.
void AssetsManager::AddLoading(const std::string& path) {
    HOTFIX_HOOK(Method::AddLoading, void, this, path);
    Raise(m_LoadingFilePaths, path);
}

void AssetsManager::RemoveLoading(const std::string& path) {
    HOTFIX_HOOK(Method::RemoveLoading, void, this, path);
    Lower(m_LoadingFilePaths, path);
}

bool AssetsManager::CheckLoading(const std::string& path) {
    HOTFIX_HOOK(Method::CheckLoading, bool, this, path);
    return Counted(m_LoadingFilePaths, path);
}

// Raises the bundle and its dependencies together. If a and b both depend on c, c stands at 2;
// removing a with its list leaves c at 1, so CheckABLoading still reports it. RemoveABLoading has
// to be given the same names, or counts stay up or fall too early.
void AssetsManager::AddABLoading(const std::string& abName, const std::vector<std::string>& abDepens) {
    HOTFIX_HOOK(Method::AddABLoading, void, this, abName, abDepens);
    Raise(m_LoadingABs, abName);
    for (const std::string& dependency : abDepens) Raise(m_LoadingABs, dependency);
}

void AssetsManager::RemoveABLoading(const std::string& abName, const std::vector<std::string>& abDepens) {
    HOTFIX_HOOK(Method::RemoveABLoading, void, this, abName, abDepens);
    Lower(m_LoadingABs, abName);
    for (const std::string& dependency : abDepens) Lower(m_LoadingABs, dependency);
}

bool AssetsManager::CheckABLoading(const std::string& ab) {
    HOTFIX_HOOK(Method::CheckABLoading, bool, this, ab);
    return Counted(m_LoadingABs, ab);
}

// Takes ownership. The request must not be null, because the drain uses it unchecked.
void AssetsManager::AddToLoadRequest(std::unique_ptr<ActionRequest> request) {
    actionQueue.push_back(std::move(request));
}

void AssetsManager::AddAssetID2PathDic(engine::Object* asset, const std::string& path) {
    const engine::Ref<engine::Object> live(asset);
    // An asset that is already on record keeps its first path without an error, so loading it
    // repeatedly is fine; a new instance in LoadPrefabBase raises instead.
    if (live) assetID2PathDic.try_emplace(live->GetInstanceID(), path);
}

void AssetsManager::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    TSingletonComponent::Awake();
    // Captures a Ref and not a bare this, because the function may be called after the manager is
    // destroyed; it then does nothing.
    DoMain::SetUnloadUnusedAssets([self = engine::Ref<AssetsManager>(this)] {
        if (self) self->UnloadUnusedAssetAndGC();
    });
}

// The loader runs first, so loads it completes now can be delivered in this same frame. The sweep
// runs last, so it already sees the handles those deliveries have settled.
void AssetsManager::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    if (m_Loader) m_Loader->Update();
    UpdateLoadRequestQueue();
    AutoUnloadHandle();
}

void AssetsManager::UpdateLoadRequestQueue() {
    // Most frames deliver nothing: the load mode is read only for a request.
    if (actionQueue.empty()) return;
    // The Delelop mode reads loose files, so no bundle counts are lowered for it.
    const bool bundles = m_Catalogue && m_Catalogue->AssetLoadMode() != EAssetLoadMode::Delelop;
    while (!actionQueue.empty()) {
        // Taken off the queue before its callback runs, since the callback may queue further
        // requests. Those join the tail and are drained in this same loop.
        std::unique_ptr<ActionRequest> request = std::move(actionQueue.front());
        actionQueue.pop_front();
        // The load is no longer in flight once it is handed over, so a callback that
        // releases it at once (as LoadFmodBank does) frees what nobody else holds.
        if (request->Counted()) {
            RemoveLoading(request->AssetName());
            if (bundles) {
                IAssetCatalogue::DependList depends;
                const std::string abName = m_Catalogue->GetABNameAndDepends(AssetLoaderBase::ORIGIN_ASSET_BUILD_NAME,
                                                                            request->AssetName(), depends);
                // The names are looked up again here, so they have to match those the counts were
                // raised with. Without a dependency list only the bundle itself is lowered.
                RemoveABLoading(abName, depends ? *depends : std::vector<std::string>());
            }
        }
        try {
            // The order of this test matters: FirstMissingReport remembers the path it is asked
            // about, so it may run only for a missing asset. Asking after a success would use up
            // the report, and a later real miss would stay silent.
            request->Execute(request->Obj() != nullptr || FirstMissingReport(request->AssetName()));
        } catch (...) {
            Log::e(std::current_exception());
        }
        // Reached after a throwing callback too, so the record returns to the pool either way.
        AssetInfo::EnqueueActionRequest(std::move(request));
    }
}

// Releases handles nobody can use any more, at most once per interval, and walks them only when
// something has changed.
void AssetsManager::AutoUnloadHandle() {
    m_checkGcInterval += engine::Time::deltaTime();
    // The limit itself does not count. With frames of 0.4 s the sum goes 0.4, 0.8, 1.2, so the
    // third frame passes; the reset below drops the extra 0.2.
    if (!(m_checkGcInterval > 1.0f)) return;
    // With no object gone and no load delivered since the last walk, a walk finds nothing.
    const uint64_t deaths = engine::ObjectDeathCount();
    if (deaths != m_SweptObjectDeaths || m_DeliveredSinceSweep) {
        // Both marks are taken before the releases below, so objects destroyed by those releases
        // raise the death count above the stored one and cause another walk next time.
        m_SweptObjectDeaths = deaths;
        m_DeliveredSinceSweep = false;
        for (const auto& [loadId, handle] : assetHandleDic) {
            // A load still running has an empty asset too and would look dead. If its component
            // dies meanwhile, the delivery flag makes a later walk pick it up.
            if (!handle.loaded) continue;
            // An empty asset means that it was destroyed or never arrived. A handle with a live
            // asset and no component stays until someone calls Unload.
            if ((handle.useAutoGc && !handle.component) || !handle.asset) deleteHandles.push_back(loadId);
        }
    }
    // The ids are collected first because Unload removes entries from assetHandleDic, which must
    // not change during the walk above.
    while (!deleteHandles.empty()) {
        const int64_t loadId = deleteHandles.front();
        deleteHandles.pop_front();
        Unload(loadId);
    }
    m_checkGcInterval = 0.0f;
}

void AssetsManager::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

bool AssetsManager::FirstMissingReport(const std::string& assetPath) {
    HOTFIX_HOOK(Method::FirstMissingReport, bool, this, assetPath);
    // The insert is both test and record: it succeeds once per path, so each call that returns
    // true uses up that path's report.
    return m_ReportedMissing.insert(assetPath).second;
}

}  // namespace game

// The manager and the asset classes it hands out, for the scripts. The task-returning
// loads run on when called from Lua (scripts cannot await them); the generic loads are
// compiled code's only.
LUA_BINDING(AssetsManager) {
    using game::AssetsManager;
    using Callback = std::function<void(int64_t)>;
    // The asset classes get getters only, so scripts can read these values but not set them.
    lua::Class<engine::TextAsset, engine::Object>(state, "TextAsset")
        .Property("text", [](const engine::TextAsset& asset) { return asset.text(); });
    lua::Class<engine::Texture2D, engine::Object>(state, "Texture2D")
        .Property("width", &engine::Texture2D::width)
        .Property("height", &engine::Texture2D::height);
    lua::Class<engine::Sprite, engine::Object>(state, "Sprite").Property("texture", &engine::Sprite::texture);
    lua::Class<engine::Material, engine::Object>(state, "Material")
        .Property("shaderName", [](const engine::Material& material) { return material.shaderName(); });
    lua::Class<engine::VideoClip, engine::Object>(state, "VideoClip").Property("length", &engine::VideoClip::length);
    lua::Class<engine::ObjectTemplate, engine::Object>(state, "ObjectTemplate");

    // Methods whose signature suits scripts are bound directly. Lambdas wrap those that return a
    // task or take an old load id that a script may leave out.
    lua::Class<AssetsManager, engine::Behaviour>(state, "AssetsManager")
        .StaticProperty("Instance", [] { return &AssetsManager::Instance(); })
        .Property("EnableStrictCheck", &AssetsManager::EnableStrictCheck, &AssetsManager::SetEnableStrictCheck)
        .Method<[](AssetsManager& manager) { tasks::Forget(manager.Initialize()); }>("Initialize")
        .Method<(
            [](AssetsManager& manager, std::string path, engine::Transform* parent, std::optional<int64_t> oldLoadId) {
                // A missing old id becomes 0, which GeneraLuaAssetHandle treats as nothing to
                // release.
                tasks::Forget(manager.LoadPrefab(std::move(path), parent, oldLoadId.value_or(0)));
            })>("LoadPrefab")
        .Method<([](AssetsManager& manager, int64_t pathNum, engine::Transform* parent,
                    std::function<void(engine::GameObject*)> callBack, Callback userAssetHandle,
                    std::optional<int64_t> oldLoadId) {
            manager.GetPrefab(pathNum, parent, std::move(callBack), std::move(userAssetHandle), oldLoadId.value_or(0));
        })>("GetPrefab")
        .Method<([](AssetsManager& manager, int64_t pathNum, std::function<void(engine::Sprite*)> callBack,
                    Callback userAssetHandle, std::optional<int64_t> oldLoadId, engine::Component* component) {
            manager.GetTextureToSprite(pathNum, std::move(callBack), std::move(userAssetHandle), oldLoadId.value_or(0),
                                       component);
        })>("GetTextureToSprite")
        .Method<([](AssetsManager& manager, int64_t pathNum, std::function<void(engine::Texture2D*)> callBack,
                    Callback userAssetHandle, std::optional<int64_t> oldLoadId, engine::Component* component) {
            manager.GetTexture(pathNum, std::move(callBack), std::move(userAssetHandle), oldLoadId.value_or(0),
                               component);
        })>("GetTexture")
        .Method<([](AssetsManager& manager, int64_t pathNum, std::function<void(engine::Material*)> callBack,
                    Callback userAssetHandle, std::optional<int64_t> oldLoadId, engine::Component* component) {
            manager.GetMaterial(pathNum, std::move(callBack), std::move(userAssetHandle), oldLoadId.value_or(0),
                                component);
        })>("GetMaterial")
        .Method<([](AssetsManager& manager, int64_t pathNum, std::function<void(engine::VideoClip*)> callBack,
                    Callback userAssetHandle, std::optional<int64_t> oldLoadId, engine::Component* component) {
            manager.GetVideoClip(pathNum, std::move(callBack), std::move(userAssetHandle), oldLoadId.value_or(0),
                                 component);
        })>("GetVideoClip")
        .Method<([](AssetsManager& manager, int64_t pathNum, std::function<void(engine::Sprite*)> callBack,
                    Callback userAssetHandle, std::optional<int64_t> oldLoadId, engine::Component* component) {
            // The component comes last, after the optional old id, so a script that names a
            // component has to fill the old id's place as well.
            manager.GetSprite(pathNum, std::move(callBack), std::move(userAssetHandle), oldLoadId.value_or(0),
                              component);
        })>("GetSprite")
        .Method<&AssetsManager::AddPathCache>("AddPathCache")
        .Method<&AssetsManager::Unload>("Unload")
        .Method<[](AssetsManager& manager, std::string path) {
            // The sprite itself does not reach the script; what the call leaves behind is the load
            // and its id record.
            tasks::Forget(manager.GetSpriteNative(std::move(path)));
        }>("GetSpriteNative")
        .Method<[](AssetsManager& manager, std::string path) { tasks::Forget(manager.LoadFmodBank(std::move(path))); }>(
            "LoadFmodBank")
        .Method<&AssetsManager::GetLuaByte>("GetLuaByte")
        .Method<&AssetsManager::GetCompiledHotFixPatch>("GetCompiledHotFixPatch")
        .Method<&AssetsManager::UnloadAssetByPath>("UnloadAssetByPath")
        .Method<&AssetsManager::UnloadAsset>("UnloadAsset")
        .Method<&AssetsManager::DestroyPrefab>("DestroyPrefab")
        .Method<&AssetsManager::UnloadUnusedAssetAndGC>("UnloadUnusedAssetAndGC")
        .Method<&AssetsManager::AddLoading>("AddLoading")
        .Method<&AssetsManager::RemoveLoading>("RemoveLoading")
        .Method<&AssetsManager::CheckLoading>("CheckLoading")
        .Method<&AssetsManager::AddABLoading>("AddABLoading")
        .Method<&AssetsManager::RemoveABLoading>("RemoveABLoading")
        .Method<&AssetsManager::CheckABLoading>("CheckABLoading")
        .Method<&AssetsManager::AddAssetID2PathDic>("AddAssetID2PathDic");
}
