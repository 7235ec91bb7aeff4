#pragma once

// The data root of DataRootTest on a copy of the built sample content (or on content
// a test builds itself).

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/AssetsManager.h"
#include "core/assets/BundleAssetLoaderBase.h"
#include "platform/engine/Time.h"
#include "services/update/ChannelSetting.h"
#include "services/update/HotUpdateAssetCatalogue.h"
#include "services/update/HotUpdateAssetHelper.h"
#include "tests/support/DataRootTest.h"

namespace assetstest {

using game::testsupport::ReadFile;

inline const std::filesystem::path kBuiltContent = GAME_BINARY_DIR "/content";
inline const std::filesystem::path kSourceContent = GAME_SOURCE_DIR "/content";

inline std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

class AssetsTest : public game::testsupport::DataRootTest {
protected:
    // Copies a built data root (packaged bundles and channel settings) under the test's root.
    void UseContent(const std::filesystem::path& built = kBuiltContent) {
        for (const char* folder : {"StreamingAssets", "Resources"}) {
            std::filesystem::copy(built / folder, root / folder, std::filesystem::copy_options::recursive);
        }
        game::ChannelSetting::ResetForTests();
        game::HotUpdateAssetHelper::Init();
    }

    // The manager on the content services, initialised in the channel's load mode
    // (or `mode`), with a loader of its catalogue's choice.
    game::AssetsManager& StartManager(std::shared_ptr<game::IAssetCatalogue> catalogue = nullptr) {
        game::AssetsManager& manager = game::AssetsManager::Instance();
        manager.SetCatalogue(catalogue ? std::move(catalogue) : game::HotUpdateAssetCatalogue::Create());
        Await(manager.Initialize());
        return manager;
    }

    game::BundleAssetLoaderBase& BundleLoader() {
        auto* loader = dynamic_cast<game::BundleAssetLoaderBase*>(game::AssetsManager::Instance().Loader());
        if (loader == nullptr) throw std::logic_error("no bundle loader");
        return *loader;
    }

    // The bundle's record, or null.
    game::ABInfo* Bundle(const std::string& name) {
        game::ABInfo* record = nullptr;
        BundleLoader().TryGetBundleCache(name, record);
        return record;
    }

    game::AssetRefInfo* AssetRecord(const std::string& bundle, const std::string& asset) {
        game::AssetRefInfo* record = nullptr;
        BundleLoader().TryGetAssetRefInfo(bundle, asset, record);
        return record;
    }
};

// Bundle names of the sample content.
inline constexpr const char* kIcons = "orginasset@assets@cellresources@ui@icons.ab";
inline constexpr const char* kMaterials = "orginasset@assets@cellresources@ui@materials.ab";
inline constexpr const char* kTexts = "orginasset@assets@cellresources@texts.ab";
inline constexpr const char* kPrefabs = "orginasset@assets@cellresources@ui@prefabs.ab";
inline constexpr const char* kLuaBundle = "orginlua@assets@luatemp.ab";

}  // namespace assetstest
