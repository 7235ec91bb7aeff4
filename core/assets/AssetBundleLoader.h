#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/IAssetLoader.h"
#include "platform/engine/bundle/AssetBundle.h"

namespace game {

// One asset wanted from a bundle that is opening.
struct AssetCallBackInfo {
    AssetAction action;
    std::string assetName;
    AssetType assetType;
};

// One pending bundle open of a bundle loader, with the assets wanted from it and the
// requests joined on it. Pooled by AssetInfo.
class AssetBundleLoader {
public:
    std::string assetBundleName;
    // The in-bundle path of the first wanted asset.
    std::string assetName;
    // The game path of the request that created it; "" for a dependency-only request.
    std::string Path;
    std::string packetName;
    std::vector<AssetCallBackInfo> assetCallBackInfoList;
    // The bundles a main request waits for; none for a dependency-only request.
    std::optional<std::vector<std::string>> dependencies;
    bool bundleIsInCache = false;
    // Requests joined on this open; each becomes one reference of the bundle.
    int32_t LoadingCount = 0;
    std::shared_ptr<engine::AssetBundleCreateRequest> request;
    engine::Ref<engine::AssetBundle> m_AssetBundleCache;

    // A dependency-only request passes an empty asset name, no action and no list.
    void Init(std::string path, std::string bundleName, std::string firstAssetName, std::string packet,
              AssetAction action, AssetType assetType, const std::vector<std::string>* dependences);
    // Ignored without an action or an asset name.
    void AddAssetNameAndAction(std::string wantedAssetName, AssetAction action, AssetType assetType);
    // Adds the bundles a joining request waits for that this one does not wait for yet.
    void MergeDependencies(const std::vector<std::string>& more);
    // Takes the bundle from the loader's cache when it is open there, else starts the
    // engine's asynchronous open of `bundleFile` from byte `offset`.
    void LoadAsync(IAssetLoader& loader, const std::string& bundleFile, uint64_t offset);
    bool IsDone() const;
    // The bundle once the open is done (none when it failed); none before.
    engine::AssetBundle* assetBundle() const;
    // The bundle, completing a pending open at once.
    engine::AssetBundle* FinishedImmediately();
    void AddLoadingCount() { ++LoadingCount; }
    void Dispose();
};

}  // namespace game
