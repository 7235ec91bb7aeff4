#pragma once

#include <memory>

#include "core/assets/ActionRequest.h"
#include "core/assets/AssetBundleLoader.h"
#include "core/assets/ResourceLoader.h"

namespace game {

// The pools of the loaders' request records: unbounded, oldest first. A record goes
// back cleared (Dispose) and serves any later request. Main thread only.
class AssetInfo {
public:
    static std::unique_ptr<ActionRequest> DequeueActionRequest();
    static std::unique_ptr<AssetBundleLoader> DequeueAssetBundleLoader();
    static std::unique_ptr<ResourceLoader> DequeueResourceLoaders();

    static void EnqueueActionRequest(std::unique_ptr<ActionRequest> request);
    static void EnqueueAssetBundleLoader(std::unique_ptr<AssetBundleLoader> loader);
    static void EnqueueResourceLoader(std::unique_ptr<ResourceLoader> loader);
};

}  // namespace game
