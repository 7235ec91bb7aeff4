#include "services/update/HotUpdateAssetCatalogue.h"

#include "services/update/ChannelSetting.h"
#include "services/update/HotUpdateAssetHelper.h"

namespace game {

EAssetLoadMode HotUpdateAssetCatalogue::AssetLoadMode() const { return HotUpdateAssetHelper::AssetLoadMode(); }

int32_t HotUpdateAssetCatalogue::abEncryptOffset() const { return ChannelSetting::Instance().abEncryptOffset; }

void HotUpdateAssetCatalogue::Clear() { HotUpdateAssetHelper::Clear(); }

tasks::Task<> HotUpdateAssetCatalogue::AnalysisAssetBundleInfos(std::string packetName) {
    return HotUpdateAssetHelper::AnalysisAssetBundleInfos(std::move(packetName));
}

tasks::Task<std::string> HotUpdateAssetCatalogue::GetLogs(std::string packetName, std::string logName) {
    return HotUpdateAssetHelper::GetLogs(std::move(packetName), std::move(logName));
}

std::string HotUpdateAssetCatalogue::GetAssetPath(const std::string& gamePath, EAssetType assetType) {
    return HotUpdateAssetHelper::GetAssetPath(gamePath, assetType);
}

std::string HotUpdateAssetCatalogue::GetABNameAndDepends(std::string_view packetName, const std::string& filePath,
                                                         DependList& depends) {
    return HotUpdateAssetHelper::GetABNameAndDepends(packetName, filePath, depends);
}

std::string HotUpdateAssetCatalogue::BundleFileExistPath(std::string_view packetName, std::string_view fileName,
                                                         bool isWebRequstURL) {
    return HotUpdateAssetHelper::BundleFileExistPath(packetName, fileName, isWebRequstURL);
}

}  // namespace game
