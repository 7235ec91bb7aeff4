#include "core/assets/AssetBundleLoader.h"

#include <algorithm>

#include "core/assets/AssetCacheRecords.h"

namespace game {

void AssetBundleLoader::Init(std::string path, std::string bundleName, std::string firstAssetName, std::string packet,
                             AssetAction action, AssetType assetType, const std::vector<std::string>* dependences) {
    Path = std::move(path);
    assetBundleName = std::move(bundleName);
    assetName = firstAssetName;
    packetName = std::move(packet);
    if (dependences != nullptr)
        dependencies = *dependences;
    else
        dependencies.reset();
    LoadingCount = 1;
    AddAssetNameAndAction(std::move(firstAssetName), std::move(action), assetType);
}

void AssetBundleLoader::AddAssetNameAndAction(std::string wantedAssetName, AssetAction action, AssetType assetType) {
    if (!action || wantedAssetName.empty()) return;
    assetCallBackInfoList.push_back({std::move(action), std::move(wantedAssetName), assetType});
}

void AssetBundleLoader::MergeDependencies(const std::vector<std::string>& more) {
    if (!dependencies) dependencies.emplace();
    for (const std::string& name : more) {
        if (name == assetBundleName) continue;
        if (std::find(dependencies->begin(), dependencies->end(), name) == dependencies->end()) {
            dependencies->push_back(name);
        }
    }
}

void AssetBundleLoader::LoadAsync(IAssetLoader& loader, const std::string& bundleFile, uint64_t offset) {
    ABInfo* cached = nullptr;
    if (loader.TryGetBundleCache(assetBundleName, cached)) {
        bundleIsInCache = true;
        m_AssetBundleCache = cached->AssetBundle;
        return;
    }
    request = engine::AssetBundle::LoadFromFileAsync(bundleFile, offset);
}

bool AssetBundleLoader::IsDone() const { return request == nullptr || request->isDone(); }

engine::AssetBundle* AssetBundleLoader::assetBundle() const {
    if (bundleIsInCache) return m_AssetBundleCache.get();
    return request != nullptr && request->isDone() ? request->assetBundle() : nullptr;
}

engine::AssetBundle* AssetBundleLoader::FinishedImmediately() {
    if (bundleIsInCache) return m_AssetBundleCache.get();
    return request != nullptr ? request->assetBundle() : nullptr;
}

void AssetBundleLoader::Dispose() {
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
