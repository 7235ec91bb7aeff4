#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/assets/IAssetLoader.h"
#include "platform/engine/bundle/AssetBundle.h"

namespace game {

// One pending asset load of a bundle loader and the callers waiting for it. Pooled
// by AssetInfo.
class ResourceLoader {
public:
    std::vector<AssetAction> actionList;
    std::string path;
    std::string assetBundleName;
    std::string assetName;
    engine::Ref<engine::AssetBundle> assetBundle;
    AssetType assetType;
    bool m_IsResInCache = false;
    engine::Ref<engine::Object> m_Asset;
    std::shared_ptr<engine::AssetBundleRequest> m_Request;

    // Logs an error when the bundle is not live.
    void Init(std::string gamePath, std::string bundleName, std::string wantedAssetName, engine::AssetBundle* bundle,
              AssetType type);
    void AddAction(AssetAction action) { actionList.push_back(std::move(action)); }
    // Takes the asset from the loader's cache when it is there, else starts the
    // engine's asynchronous load from the bundle. Without a live bundle there is
    // nothing to load: the load is done at once and gives no asset.
    void LoadAssetAsync(IAssetLoader& loader);
    bool IsDone() const;
    // The asset once done; none before, and when the load found nothing.
    engine::Object* asset() const;
    // The asset, completing a pending load at once.
    engine::Object* FinishedImmediately();
    void Dispose();
};

}  // namespace game
