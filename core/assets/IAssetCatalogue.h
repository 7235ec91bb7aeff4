#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/EAssetLoadMode.h"
#include "platform/tasks/Task.h"

namespace game {

// What the asset loaders need of the content services: the load mode and bundle
// offset of the build, game path to in-bundle path, the package catalogues and the
// location of package files. The content services install their implementation
// (AssetsManager::SetCatalogue), so the core does not link against them; tests may
// install one that places the packages elsewhere.
class IAssetCatalogue {
public:
    // The dependency bundles of an asset; null when the package has no catalogue.
    using DependList = std::shared_ptr<const std::vector<std::string>>;

    virtual ~IAssetCatalogue() = default;

    virtual EAssetLoadMode AssetLoadMode() const = 0;
    // Bytes before the bundle data in every bundle file.
    virtual int32_t abEncryptOffset() const = 0;

    // Forgets the parsed catalogues.
    virtual void Clear() = 0;
    // Reads and parses the catalogues of a package.
    virtual tasks::Task<> AnalysisAssetBundleInfos(std::string packetName) = 0;
    // The text of a package file; "" (logged) when it cannot be read.
    virtual tasks::Task<std::string> GetLogs(std::string packetName, std::string logName) = 0;

    virtual std::string GetAssetPath(const std::string& gamePath, EAssetType assetType) = 0;
    // The bundle holding an asset path and, in `depends`, its dependency bundles;
    // "" when the catalogue names none.
    virtual std::string GetABNameAndDepends(std::string_view packetName, const std::string& filePath,
                                            DependList& depends) = 0;
    // Where a package file is read: the downloaded copy when the mode allows and it
    // exists, else the packaged one.
    virtual std::string BundleFileExistPath(std::string_view packetName, std::string_view fileName,
                                            bool isWebRequstURL) = 0;
};

}  // namespace game
