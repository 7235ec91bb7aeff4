/*
 * Does the bookkeeping of one content update: it checks downloaded bytes against the catalogue,
 * looks up compared versions and logs accepted files. PackageCRCFile holds the open logs that
 * AddCRCFileInfo appends to and DestroySelf closes, and the Cancel flag stops further records.
 */
#include "services/update/UpdateBundleDataInfo.h"

#include "core/log/Log.h"
#include "services/VerifyHelper.h"
#include "platform/hotfix/PatchRegistry.h"
#include "services/update/HotUpdateAssetHelper.h"
#include "services/update/UpdateMethodNumbers.h"

namespace game {

bool BundleDownloadInfo::Matches(std::string_view bytes, uint32_t& actualCrc) const {
    actualCrc = 0;
    // The cheap size test comes first, so bytes of the wrong length never cost a checksum pass.
    if (static_cast<int64_t>(bytes.size()) != size) return false;
    actualCrc = BM::VerifyHelper::GetCRC32(bytes);
    return actualCrc == crc;
}

std::optional<UpdateBundleDataInfo::VersionPair> UpdateBundleDataInfo::GetVersion(
    const std::string& bundlePackageName) const {
    if (HotUpdateAssetHelper::AssetLoadMode() != EAssetLoadMode::Build) {
        Log::d("仅Build模式可用获取版本索引");
        return std::nullopt;
    }
    if (const VersionPair* pair = PackageToVersion.Find(bundlePackageName)) return *pair;
    Log::d("获取索引号没有找到分包: " + bundlePackageName);
    return std::nullopt;
}

void UpdateBundleDataInfo::CancelUpdate() {
    HOTFIX_HOOK(methods::UpdateBundleDataInfo::CancelUpdate, void, this);
    if (Cancel) return;
    Cancel = true;
    DestroySelf();
}

void UpdateBundleDataInfo::DestroySelf() {
    HOTFIX_HOOK(methods::UpdateBundleDataInfo::DestroySelf, void, this);
    // The table is emptied after closing, so a second call finds nothing to close, as when the
    // destructor runs after a cancel.
    for (auto& [package, writer] : PackageCRCFile) {
        if (writer) writer->close();
    }
    PackageCRCFile.Clear();
}

void UpdateBundleDataInfo::AddCRCFileInfo(const std::string& bundlePackageName, const std::string& fileName,
                                          uint32_t crc) {
    HOTFIX_HOOK(methods::UpdateBundleDataInfo::AddCRCFileInfo, void, this, bundlePackageName, fileName, crc);
    if (HotUpdateAssetHelper::AssetLoadMode() != EAssetLoadMode::Build) {
        Log::err("AssetLoadMode != Build 不涉及更新");
        return;
    }
    CRCLog::CRCTable* table = PackageCRCDictionary.Find(bundlePackageName);
    if (table == nullptr) {
        Log::err("获取索引号没有找到分包: " + bundlePackageName);
        return;
    }
    // After a cancel the logs are closed, so a late file is neither recorded nor logged.
    if (Cancel) return;
    // try_emplace keeps a checksum already stored for the file, while the log line below is
    // written either way.
    table->try_emplace(fileName, crc);
    if (std::unique_ptr<std::ofstream>* writer = PackageCRCFile.Find(bundlePackageName); writer && *writer) {
        **writer << CRCLog::Line(fileName, crc, UpdateTime);
        (*writer)->flush();
    }
}

}  // namespace game
