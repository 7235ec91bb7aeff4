#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/assets/ActionRequest.h"
#include "core/assets/IAssetCatalogue.h"
#include "core/assets/IAssetLoader.h"
#include "core/assets/ISoundBankSink.h"
#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"
#include "core/util/Dictionary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VideoClip.h"
#include "platform/engine/bundle/Material.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/bundle/Texture2D.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/tasks/Task.h"

namespace game {

// The one entry through which the client loads assets by game path. It hands every
// load to the loader of the build's load mode and keeps the bookkeeping around it:
// load handles tied to components, the counts of loads in flight, and the queue of
// completed loads whose callbacks run in its per-frame work, never inside the call
// that started the load. Main thread only.
class AssetsManager : public TSingletonComponent<AssetsManager>, public IClear {
public:
    using IAssetLoader = game::IAssetLoader;

    // One load under a load id.
    struct AssetHandle {
        // A release was asked for while the load was running.
        bool unload = false;
        // `asset` is a scene object made for this handle; releasing it destroys it.
        bool bInstance = false;
        std::string assetPath;
        engine::Ref<engine::Object> asset;
        engine::Ref<engine::Component> component;
        // A live component was given: the handle dies with it.
        bool useAutoGc = false;
        bool loaded = false;
    };

    static constexpr const char* kErrorSpritePath = "UI/NoPackTextures/error.png";

    // What the loaders read of the content services; set before Initialize.
    void SetCatalogue(std::shared_ptr<IAssetCatalogue> catalogue);
    IAssetCatalogue* Catalogue() const { return m_Catalogue.get(); }
    // Where sound banks go once loaded (the sound manager); not owned.
    void SetSoundBankSink(ISoundBankSink* sink) { m_SoundBankSink = sink; }
    ISoundBankSink* SoundBankSink() const { return m_SoundBankSink; }
    // The working copy's content folder that the Delelop mode reads loose files from;
    // until set, the content folder found above the working directory.
    void SetDevelopContentRoot(std::filesystem::path root) { m_DevelopContentRoot = std::move(root); }

    // Creates the loader of the catalogue's load mode and awaits its Init.
    tasks::Task<> Initialize();
    IAssetLoader* Loader() const { return m_Loader.get(); }
    // Replaces the loader (Initialize does; tests may install their own).
    void SetLoader(std::unique_ptr<IAssetLoader> loader) { m_Loader = std::move(loader); }

    bool EnableStrictCheck();
    void SetEnableStrictCheck(bool value);

    // Loads under a new load id; `oldLoadId` (0 or less: none) is released first.
    // The instance of a template, under `parent`; the caller owns it (DestroyPrefab).
    tasks::Task<engine::Ref<engine::GameObject>> LoadPrefab(std::string path, engine::Transform* parent,
                                                            int64_t oldLoadId);
    template <class T>
    tasks::Task<engine::Ref<T>> LoadAsset(std::string path, engine::Component* component, int64_t oldLoadId);
    // Returns the load id at once; `action` gets the asset (null when it is not a T)
    // in a later frame unless the handle was released first, and never when the load
    // delivered nothing.
    template <class T>
    int64_t LoadAssetAsync(const std::string& path, std::function<void(T*)> action, engine::Component* component,
                           int64_t oldLoadId);

    // The getters by registered number, for Lua: `userAssetHandle` gets the new load id
    // before loading starts, `callBack` the result. An unregistered number is an error
    // that reaches the task library's handler.
    void GetPrefab(int64_t pathNum, engine::Transform* parent, std::function<void(engine::GameObject*)> callBack,
                   std::function<void(int64_t)> userAssetHandle, int64_t oldLoadId);
    void GetTextureToSprite(int64_t pathNum, std::function<void(engine::Sprite*)> callBack,
                            std::function<void(int64_t)> userAssetHandle, int64_t oldLoadId,
                            engine::Component* component);
    void GetTexture(int64_t pathNum, std::function<void(engine::Texture2D*)> callBack,
                    std::function<void(int64_t)> userAssetHandle, int64_t oldLoadId, engine::Component* component);
    void GetMaterial(int64_t pathNum, std::function<void(engine::Material*)> callBack,
                     std::function<void(int64_t)> userAssetHandle, int64_t oldLoadId, engine::Component* component);
    void GetVideoClip(int64_t pathNum, std::function<void(engine::VideoClip*)> callBack,
                      std::function<void(int64_t)> userAssetHandle, int64_t oldLoadId, engine::Component* component);
    void GetSprite(int64_t pathNum, std::function<void(engine::Sprite*)> callBack,
                   std::function<void(int64_t)> userAssetHandle, int64_t oldLoadId, engine::Component* component);
    // Registers a game path for the getters; a number already registered raises
    // ArgumentException and keeps the first path.
    void AddPathCache(const std::string& path, int64_t pathNum);
    // Releases a handle; nothing for 0 or an id without one.
    void Unload(int64_t loadId);

    // Loads without a handle.
    tasks::Task<engine::Ref<engine::Sprite>> GetSpriteNative(std::string path);
    tasks::Task<> LoadFmodBank(std::string bankPath);
    std::optional<std::vector<uint8_t>> GetLuaByte(const std::string& path);
    std::optional<std::vector<uint8_t>> GetCompiledHotFixPatch(const std::string& patchName);

    void UnloadAssetByPath(const std::string& path);
    // Forgets the asset's record; releases nothing.
    void UnloadAsset(engine::Object* asset);
    void DestroyPrefab(engine::GameObject* obj);
    void UnloadUnusedAssetAndGC();

    // The counts of loads in flight, per in-bundle path and per bundle.
    void AddLoading(const std::string& path);
    void RemoveLoading(const std::string& path);
    bool CheckLoading(const std::string& path);
    void AddABLoading(const std::string& abName, const std::vector<std::string>& abDepens);
    void RemoveABLoading(const std::string& abName, const std::vector<std::string>& abDepens);
    bool CheckABLoading(const std::string& ab);
    // Queues a completed load for the next drain, which lowers its loading counts and
    // then runs its callback; a callback that throws is logged and the drain goes on.
    void AddToLoadRequest(std::unique_ptr<ActionRequest> request);
    // Records the asset's instance id under the game path, once.
    void AddAssetID2PathDic(engine::Object* asset, const std::string& path);
    // Whether an asset missing at this in-bundle path is to be reported now: only the
    // first time in the manager's life, so a model the content lacks is one line per run
    // however often it is asked for.
    bool FirstMissingReport(const std::string& assetPath);

    // For inspection.
    const Dictionary<int64_t, AssetHandle>& AssetHandles() const { return assetHandleDic; }
    const std::unordered_map<int32_t, std::string>& AssetIDPaths() const { return assetID2PathDic; }
    int64_t LastLoadId() const { return generalLoadId; }

    void Awake() override;
    // The loader's requests, then the queue of completed loads, then the handle sweep.
    void Update() override;
    // Nothing: handles, records and counts live for the process.
    void Clear() override;

private:
    int64_t GeneralLoadId() { return ++generalLoadId; }
    int64_t GeneraLuaAssetHandle(const std::function<void(int64_t)>& userAssetHandle, int64_t oldLoadId,
                                 const std::string& assetPath, engine::Component* component);
    // Records a delivery; true when the handle was released meanwhile and the
    // delivery is dropped.
    bool AssetHandleUnloaded(int64_t loadId, engine::Object* obj, bool bInstance);
    void UpdateLoadRequestQueue();
    void AutoUnloadHandle();
    // The loader's asynchronous load; without a loader the action gets null next frame.
    void StartLoad(const std::string& path, AssetType type, AssetAction action);
    // The loader's awaitable load, recorded in assetID2PathDic.
    tasks::Task<engine::Ref<engine::Object>> LoadAssetRecorded(std::string path, AssetType type);
    tasks::Task<engine::Ref<engine::GameObject>> LoadPrefabBase(std::string path, engine::Ref<engine::Transform> parent,
                                                                bool parentGiven);
    const std::string& RegisteredPath(int64_t pathNum) const;
    tasks::Task<> GetPrefabByNumber(int64_t pathNum, engine::Ref<engine::Transform> parent,
                                    std::function<void(engine::GameObject*)> callBack,
                                    std::function<void(int64_t)> userAssetHandle, int64_t oldLoadId);
    template <class T>
    tasks::Task<> GetAssetByNumber(int64_t pathNum, std::function<void(T*)> callBack,
                                   std::function<void(int64_t)> userAssetHandle, int64_t oldLoadId,
                                   engine::Ref<engine::Component> component, bool nativeSprite);
    std::unique_ptr<IAssetLoader> CreateLoader(EAssetLoadMode mode);

    std::unordered_map<int64_t, std::string> pathDir;
    std::deque<std::unique_ptr<ActionRequest>> actionQueue;
    std::unordered_map<int32_t, std::string> assetID2PathDic;
    Dictionary<int64_t, AssetHandle> assetHandleDic;
    std::unordered_map<std::string, int32_t> m_LoadingFilePaths;
    std::unordered_map<std::string, int32_t> m_LoadingABs;
    int64_t generalLoadId = 0;
    std::unique_ptr<IAssetLoader> m_Loader;
    bool m_EnableStrictCheck = false;
    std::deque<int64_t> deleteHandles;
    float m_checkGcInterval = 0.0f;
    std::unordered_set<std::string> m_ReportedMissing;  // in-bundle paths
    // What the last sweep saw: a loaded handle turns collectable only when an object
    // dies (its component or asset Ref turns false) or a load is delivered.
    uint64_t m_SweptObjectDeaths = 0;
    bool m_DeliveredSinceSweep = false;
    std::shared_ptr<IAssetCatalogue> m_Catalogue;
    ISoundBankSink* m_SoundBankSink = nullptr;
    std::optional<std::filesystem::path> m_DevelopContentRoot;
};

template <class T>
tasks::Task<engine::Ref<T>> AssetsManager::LoadAsset(std::string path, engine::Component* component,
                                                     int64_t oldLoadId) {
    const int64_t loadId = GeneraLuaAssetHandle({}, oldLoadId, path, component);
    engine::Ref<engine::Object> asset = co_await LoadAssetRecorded(path, AssetType::Of<T>());
    AssetHandleUnloaded(loadId, asset.get(), false);
    co_return engine::Ref<T>(dynamic_cast<T*>(asset.get()));
}

template <class T>
int64_t AssetsManager::LoadAssetAsync(const std::string& path, std::function<void(T*)> action,
                                      engine::Component* component, int64_t oldLoadId) {
    const int64_t loadId = GeneraLuaAssetHandle({}, oldLoadId, path, component);
    StartLoad(path, AssetType::Of<T>(), [this, loadId, action = std::move(action)](engine::Object* asset) {
        if (AssetHandleUnloaded(loadId, asset, false) || asset == nullptr) return;
        if (action) action(dynamic_cast<T*>(asset));
    });
    return loadId;
}

template <class T>
tasks::Task<> AssetsManager::GetAssetByNumber(int64_t pathNum, std::function<void(T*)> callBack,
                                              std::function<void(int64_t)> userAssetHandle, int64_t oldLoadId,
                                              engine::Ref<engine::Component> component, bool nativeSprite) {
    const std::string path = RegisteredPath(pathNum);
    const int64_t loadId = GeneraLuaAssetHandle(userAssetHandle, oldLoadId, path, component.get());
    engine::Ref<engine::Object> asset;
    if (nativeSprite) {
        asset = co_await GetSpriteNative(path);
    } else {
        asset = co_await LoadAssetRecorded(path, AssetType::Of<T>());
    }
    auto* result = dynamic_cast<T*>(asset.get());
    if (AssetHandleUnloaded(loadId, asset.get(), false) || asset.get() == nullptr) co_return;
    if (callBack) callBack(result);
}

}  // namespace game
