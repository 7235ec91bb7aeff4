#include "core/assets/BundleAssetLoaderBase.h"

#include <algorithm>
#include <cctype>

#include "core/assets/AssetInfo.h"
#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "platform/engine/template/ObjectTemplate.h"

namespace game {
namespace {

const std::vector<std::string>& ListOf(const IAssetCatalogue::DependList& depends) {
    static const std::vector<std::string> none;
    return depends ? *depends : none;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](unsigned char a, unsigned char b) {
               return std::tolower(a) == std::tolower(b);
           });
}

// Removes entry i of a request list and returns it to its pool; the walk stays at i.
template <class Record, class Enqueue>
void Retire(std::vector<std::unique_ptr<Record>>& list, size_t i, Enqueue enqueue) {
    std::unique_ptr<Record> done = std::move(list[i]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    enqueue(std::move(done));
}

}  // namespace

std::string BundleAssetLoaderBase::BundleFile(const std::string& packetName, const std::string& bundleName) {
    return m_Catalogue.BundleFileExistPath(packetName, bundleName, false);
}

uint64_t BundleAssetLoaderBase::BundleOffset() const {
    return static_cast<uint64_t>(std::max(0, m_Catalogue.abEncryptOffset()));
}

bool BundleAssetLoaderBase::CheckIsAtlas(std::string_view name) {
    return StartsWithIgnoringCase(name, "orginasset@assets@cellresources@ui@icons") ||
           StartsWithIgnoringCase(name, "orginasset@assets@cellresources@ui@textures");
}

void BundleAssetLoaderBase::LoadAssetAsync(const std::string& path, AssetType type, AssetAction action) {
    const std::string filePath = m_Catalogue.GetAssetPath(path, EAssetType::Normal);
    IAssetCatalogue::DependList depends;
    const std::string abName = m_Catalogue.GetABNameAndDepends(ORIGIN_ASSET_BUILD_NAME, filePath, depends);
    if (abName.empty()) {
        // Nothing was counted for it, so nothing stays counted; the caller hears of it
        // in the next drain.
        Log::err("abName is null !!!path=" + path + " assetpath=" + filePath);
        auto request = AssetInfo::DequeueActionRequest();
        request->Init(path, filePath, nullptr, std::move(action), false);
        m_Manager.AddToLoadRequest(std::move(request));
        return;
    }
    const std::vector<std::string>& dependencies = ListOf(depends);
    m_Manager.AddLoading(filePath);
    m_Manager.AddABLoading(abName, dependencies);
    LoadMainBundleAsync(path, abName, filePath, std::move(action), type, dependencies);
    for (const std::string& dependency : dependencies) LoadOneBundleAsync(dependency, ORIGIN_ASSET_BUILD_NAME);
}

AssetBundleLoader* BundleAssetLoaderBase::FindBundleRequest(const std::string& bundleName) {
    for (auto& request : bundleRequestList) {
        if (request->assetBundleName == bundleName) return request.get();
    }
    return nullptr;
}

ResourceLoader* BundleAssetLoaderBase::FindResourceRequest(const std::string& bundleName,
                                                           const std::string& assetName) {
    for (auto& loader : resourceRequestList) {
        if (loader->assetBundleName == bundleName && loader->assetName == assetName) return loader.get();
    }
    return nullptr;
}

void BundleAssetLoaderBase::LoadMainBundleAsync(const std::string& path, const std::string& abName,
                                                const std::string& filePath, AssetAction action, AssetType type,
                                                const std::vector<std::string>& depends) {
    if (AssetBundleLoader* pending = FindBundleRequest(abName)) {
        pending->AddLoadingCount();
        pending->AddAssetNameAndAction(filePath, std::move(action), type);
        // The joining asset may need bundles the pending open was not waiting for.
        pending->MergeDependencies(depends);
        return;
    }
    auto request = AssetInfo::DequeueAssetBundleLoader();
    request->Init(path, abName, filePath, ORIGIN_ASSET_BUILD_NAME, std::move(action), type, &depends);
    request->LoadAsync(*this, BundleFile(ORIGIN_ASSET_BUILD_NAME, abName), BundleOffset());
    bundleRequestList.push_back(std::move(request));
}

void BundleAssetLoaderBase::LoadOneBundleAsync(const std::string& bundleName, const std::string& packetName) {
    if (AssetBundleLoader* pending = FindBundleRequest(bundleName)) {
        pending->AddLoadingCount();
        return;
    }
    auto request = AssetInfo::DequeueAssetBundleLoader();
    request->Init({}, bundleName, {}, packetName, nullptr, AssetType(), nullptr);
    request->LoadAsync(*this, BundleFile(packetName, bundleName), BundleOffset());
    bundleRequestList.push_back(std::move(request));
}

bool BundleAssetLoaderBase::CheckBundleDepenciesLoaded(const AssetBundleLoader& request) {
    if (!request.dependencies) return true;
    return std::all_of(request.dependencies->begin(), request.dependencies->end(), [&](const std::string& name) {
        if (name == request.assetBundleName || bundlesCache.contains(name)) return true;
        // Two bundles that need each other would wait for each other's record for ever;
        // once both are open, either may go first.
        const AssetBundleLoader* other = FindBundleRequest(name);
        return other != nullptr && other->dependencies && request.IsDone() && other->IsDone() &&
               std::find(other->dependencies->begin(), other->dependencies->end(), request.assetBundleName) !=
                   other->dependencies->end();
    });
}

void BundleAssetLoaderBase::Update() {
    UpdateBundleRequest();
    UpdateResourceRequestList();
}

void BundleAssetLoaderBase::UpdateBundleRequest() {
    for (size_t i = 0; i < bundleRequestList.size();) {
        AssetBundleLoader& request = *bundleRequestList[i];
        if (!CheckBundleDepenciesLoaded(request) || !request.IsDone()) {
            ++i;
            continue;
        }
        engine::AssetBundle* bundle = request.assetBundle();
        for (AssetCallBackInfo& wanted : request.assetCallBackInfoList) {
            auto loader = AssetInfo::DequeueResourceLoaders();
            loader->Init(request.Path, request.assetBundleName, wanted.assetName, bundle, wanted.assetType);
            loader->AddAction(std::move(wanted.action));
            AddToResRequestList(std::move(loader));
        }
        for (int32_t n = 0; n < request.LoadingCount; ++n) AddToABInfo(request.assetBundleName, bundle);
        Retire(bundleRequestList, i, &AssetInfo::EnqueueAssetBundleLoader);
    }
}

ABInfo& BundleAssetLoaderBase::AddToABInfo(const std::string& bundleName, engine::AssetBundle* bundle) {
    ABInfo& record = bundlesCache.try_emplace(bundleName, bundle).first->second;
    record.AddRef();
    return record;
}

void BundleAssetLoaderBase::AddToResRequestList(std::unique_ptr<ResourceLoader> loader) {
    if (ResourceLoader* pending = FindResourceRequest(loader->assetBundleName, loader->assetName)) {
        for (AssetAction& action : loader->actionList) pending->AddAction(std::move(action));
        AssetInfo::EnqueueResourceLoader(std::move(loader));
        return;
    }
    loader->LoadAssetAsync(*this);
    resourceRequestList.push_back(std::move(loader));
}

AssetRefInfo& BundleAssetLoaderBase::AddToResCache(const std::string& bundleName, const std::string& assetName,
                                                   engine::Object* asset) {
    return resourceCache[bundleName].try_emplace(assetName, asset).first->second;
}

void BundleAssetLoaderBase::UpdateResourceRequestList() {
    for (size_t i = 0; i < resourceRequestList.size();) {
        ResourceLoader& loader = *resourceRequestList[i];
        if (!loader.IsDone()) {
            ++i;
            continue;
        }
        engine::Object* asset = loader.asset();
        AssetRefInfo& record = AddToResCache(loader.assetBundleName, loader.assetName, asset);
        for (AssetAction& action : loader.actionList) {
            record.AddRef();
            auto request = AssetInfo::DequeueActionRequest();
            request->Init(loader.path, loader.assetName, asset, std::move(action));
            m_Manager.AddToLoadRequest(std::move(request));
        }
        Retire(resourceRequestList, i, &AssetInfo::EnqueueResourceLoader);
    }
}

void BundleAssetLoaderBase::UnloadAssetByPath(const std::string& path) {
    const std::string filePath = m_Catalogue.GetAssetPath(path, EAssetType::Normal);
    IAssetCatalogue::DependList depends;
    const std::string abName = m_Catalogue.GetABNameAndDepends(ORIGIN_ASSET_BUILD_NAME, filePath, depends);
    // A path in no bundle was never loaded, so none of it is held.
    if (abName.empty()) return;
    TryRemoveResCache(abName, filePath);
    TryUnloadBundle(abName, ListOf(depends));
}

void BundleAssetLoaderBase::TryRemoveResCache(const std::string& abName, const std::string& filePath) {
    auto bundleAssets = resourceCache.find(abName);
    if (bundleAssets == resourceCache.end()) return;
    auto record = bundleAssets->second.find(filePath);
    if (record == bundleAssets->second.end()) return;
    record->second.SubRef();
    if (record->second.refCount <= 0 && !m_Manager.CheckLoading(filePath)) {
        const engine::Ref<engine::Object> asset = record->second.asset;
        bundleAssets->second.erase(record);
        // Templates go with their bundle.
        if (asset && !CheckIsAtlas(abName) && dynamic_cast<engine::ObjectTemplate*>(asset.get()) == nullptr) {
            engine::Object::DestroyImmediate(asset.get());
        }
    }
    if (bundleAssets->second.empty()) resourceCache.erase(bundleAssets);
}

void BundleAssetLoaderBase::TryUnloadBundle(const std::string& abName, const std::vector<std::string>& depends) {
    UnloadOneBundle(abName);
    for (const std::string& dependency : depends) UnloadOneBundle(dependency);
}

void BundleAssetLoaderBase::UnloadOneBundle(const std::string& bundleName) {
    auto record = bundlesCache.find(bundleName);
    if (record == bundlesCache.end()) {
        Log::w("尝试卸载不存在AB", bundleName);
        return;
    }
    record->second.SubRef();
    if (record->second.RefCount <= 0 && !m_Manager.CheckABLoading(bundleName)) {
        ABInfo released = std::move(record->second);
        bundlesCache.erase(record);
        released.Dispose();
    }
}

bool BundleAssetLoaderBase::TryGetBundleCache(const std::string& bundleName, ABInfo*& bundle) {
    auto found = bundlesCache.find(bundleName);
    bundle = found == bundlesCache.end() ? nullptr : &found->second;
    return bundle != nullptr;
}

bool BundleAssetLoaderBase::TryGetAssetRefInfo(const std::string& assetBundleName, const std::string& assetName,
                                               AssetRefInfo*& assetRefInfo) {
    assetRefInfo = nullptr;
    auto bundleAssets = resourceCache.find(assetBundleName);
    if (bundleAssets == resourceCache.end()) return false;
    auto found = bundleAssets->second.find(assetName);
    if (found != bundleAssets->second.end()) assetRefInfo = &found->second;
    return assetRefInfo != nullptr;
}

void BundleAssetLoaderBase::UnloadUnusedAssetAndGC() { resourceCache.clear(); }

}  // namespace game
