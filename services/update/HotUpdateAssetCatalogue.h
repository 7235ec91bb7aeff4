#pragma once

#include <memory>

#include "core/assets/IAssetCatalogue.h"

namespace game {

// The content catalogue of the asset loaders over HotUpdateAssetHelper and the
// channel settings; the boot installs it with AssetsManager::SetCatalogue.
class HotUpdateAssetCatalogue : public IAssetCatalogue {
public:
    static std::shared_ptr<HotUpdateAssetCatalogue> Create() { return std::make_shared<HotUpdateAssetCatalogue>(); }

    EAssetLoadMode AssetLoadMode() const override;
    int32_t abEncryptOffset() const override;
    void Clear() override;
    tasks::Task<> AnalysisAssetBundleInfos(std::string packetName) override;
    tasks::Task<std::string> GetLogs(std::string packetName, std::string logName) override;
    std::string GetAssetPath(const std::string& gamePath, EAssetType assetType) override;
    std::string GetABNameAndDepends(std::string_view packetName, const std::string& filePath,
                                    DependList& depends) override;
    std::string BundleFileExistPath(std::string_view packetName, std::string_view fileName,
                                    bool isWebRequstURL) override;
};

}  // namespace game
