/*
 * Tracks one bundle open from request to result. Init records the first wanted asset, and later
 * requests for the same bundle add their callbacks and dependencies. LoadAsync then either takes
 * the cached bundle or starts an engine request, after which IsDone and assetBundle report on it.
 * Dispose resets everything for the next use.
 */
#include "core/assets/AssetBundleLoader.h"

#include "core/assets/AssetsMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include <algorithm>

#include "core/assets/AssetCacheRecords.h"

namespace game {

using Method = methods::AssetBundleLoader;

void AssetBundleLoader::Init(std::string path, std::string bundleName, std::string firstAssetName, std::string packet,
                             AssetAction action, AssetType assetType, const std::vector<std::string>* dependences) {
    HOTFIX_HOOK(Method::Init, void, this, path, bundleName, firstAssetName, packet, action, assetType, dependences);
    Path = std::move(path);
    assetBundleName = std::move(bundleName);
    // Copied, not moved, because the name is still needed for the callback entry below.
    assetName = firstAssetName;
    packetName = std::move(packet);
    if (dependences != nullptr)
        dependencies = *dependences;
    else
        dependencies.reset();
    // The creating request counts as the first; joined ones add to it through AddLoadingCount.
    LoadingCount = 1;
    AddAssetNameAndAction(std::move(firstAssetName), std::move(action), assetType);
}

void AssetBundleLoader::AddAssetNameAndAction(std::string wantedAssetName, AssetAction action, AssetType assetType) {
    HOTFIX_HOOK(Method::AddAssetNameAndAction, void, this, wantedAssetName, action, assetType);
    if (!action || wantedAssetName.empty()) return;
    assetCallBackInfoList.push_back({std::move(action), std::move(wantedAssetName), assetType});
}

void AssetBundleLoader::MergeDependencies(const std::vector<std::string>& more) {
    HOTFIX_HOOK(Method::MergeDependencies, void, this, more);
    if (!dependencies) dependencies.emplace();
    for (const std::string& name : more) {
        // The bundle must not wait for itself. For bundle x waiting for a and b, merging b, c and
        // x leaves a, b and c.
        if (name == assetBundleName) continue;
        if (std::find(dependencies->begin(), dependencies->end(), name) == dependencies->end()) {
            dependencies->push_back(name);
        }
    }
}

void AssetBundleLoader::LoadAsync(IAssetLoader& loader, const std::string& bundleFile, uint64_t offset) {
    HOTFIX_HOOK(Method::LoadAsync, void, this, loader, bundleFile, offset);
    ABInfo* cached = nullptr;
    if (loader.TryGetBundleCache(assetBundleName, cached)) {
        bundleIsInCache = true;
        m_AssetBundleCache = cached->AssetBundle;
        // No request is made on this path, which IsDone reads as finished.
        return;
    }
    request = engine::AssetBundle::LoadFromFileAsync(bundleFile, offset);
}

bool AssetBundleLoader::IsDone() const {
    HOTFIX_HOOK(Method::IsDone, bool, this);
    // A null request also counts as done before LoadAsync has run, so ask only after it.
    return request == nullptr || request->isDone();
}

engine::AssetBundle* AssetBundleLoader::assetBundle() const {
    HOTFIX_HOOK(Method::assetBundle, engine::AssetBundle*, this);
    if (bundleIsInCache) return m_AssetBundleCache.get();
    return request != nullptr && request->isDone() ? request->assetBundle() : nullptr;
}

engine::AssetBundle* AssetBundleLoader::FinishedImmediately() {
    HOTFIX_HOOK(Method::FinishedImmediately, engine::AssetBundle*, this);
    if (bundleIsInCache) return m_AssetBundleCache.get();
    // There is no isDone test here, unlike in assetBundle, since the caller wants the result now.
    return request != nullptr ? request->assetBundle() : nullptr;
}

void AssetBundleLoader::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    // A flag left true would make the next use return the cleared cache reference instead of its
    // own request's bundle.
    bundleIsInCache = false;
    request = nullptr;
    dependencies.reset();
    assetBundleName.clear();
    assetName.clear();
    Path.clear();
    packetName.clear();
    assetCallBackInfoList.clear();
    m_AssetBundleCache = nullptr;
    LoadingCount = 0;
}

}  // namespace game
