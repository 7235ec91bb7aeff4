#pragma once

#include <string>

#include "core/assets/IAssetCatalogue.h"
#include "core/assets/IAssetLoader.h"

namespace game {

class AssetsManager;

// What every loader shares: the manager whose counts and queue it feeds, the content
// catalogue, and the awaitable loads built on the asynchronous one.
class AssetLoaderBase : public IAssetLoader {
public:
    static constexpr const char* ORIGIN_LUA_BUILD_NAME = "OrginLua";
    static constexpr const char* ORIGIN_ASSET_BUILD_NAME = "OrginAsset";

    AssetLoaderBase(AssetsManager& manager, IAssetCatalogue& catalogue) : m_Manager(manager), m_Catalogue(catalogue) {}

    // Completes with the asset of the type, or with none.
    tasks::Task<engine::Ref<engine::Object>> LoadAsset(std::string path, AssetType type) override;
    // The bank's text asset goes to the sound engine (samples not preloaded), then its
    // load is released.
    tasks::Task<> LoadFmodBank(std::string bankPath) override;

protected:
    AssetsManager& m_Manager;
    IAssetCatalogue& m_Catalogue;
};

}  // namespace game
