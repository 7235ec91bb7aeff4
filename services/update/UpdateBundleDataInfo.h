#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/util/Dictionary.h"
#include "services/update/CRCLog.h"

namespace game {

// What the server's catalogue says of a file to download: its size and CRC-32. A
// download is accepted only when both match.
struct BundleDownloadInfo {
    int64_t size = 0;
    uint32_t crc = 0;

    // Whether these bytes are the file the catalogue lists; `crc` receives their CRC-32
    // when the size matches (0 otherwise).
    bool Matches(std::string_view bytes, uint32_t& actualCrc) const;
};

// The record of one content update: what to download per package, the packages'
// version pairs and current checksums, and their open download logs. Built by one
// check and used by at most one download phase; main thread only.
class UpdateBundleDataInfo {
public:
    using VersionPair = std::pair<int32_t, int32_t>;  // [local version, remote version]

    UpdateBundleDataInfo() = default;
    UpdateBundleDataInfo(const UpdateBundleDataInfo&) = delete;
    UpdateBundleDataInfo& operator=(const UpdateBundleDataInfo&) = delete;
    ~UpdateBundleDataInfo() { DestroySelf(); }

    bool NeedUpdate = false;
    int64_t NeedUpdateSize = 0;
    bool Cancel = false;
    // Package -> file -> what to fetch; packages in the order they were compared.
    Dictionary<std::string, Dictionary<std::string, BundleDownloadInfo>> PackageNeedUpdateBundlesInfos;
    Dictionary<std::string, VersionPair> PackageToVersion;
    std::string UpdateTime;
    Dictionary<std::string, CRCLog::CRCTable> PackageCRCDictionary;
    Dictionary<std::string, std::unique_ptr<std::ofstream>> PackageCRCFile;
    int32_t NeedDownLoadBundleCount = 0;
    int32_t FinishDownLoadBundleCount = 0;
    // The server's "VersionLogs.txt" of each package as the check compared it: the
    // catalogue written once the package's files are in place, so the catalogue on
    // disk always describes the files that were verified.
    Dictionary<std::string, std::string> PackageRemoteVersionLogs;
    // Packages whose catalogues differ from the server's even when no file does (a
    // catalogue refresh that failed earlier); they need the refresh alone.
    Dictionary<std::string, bool> PackageNeedCatalogue;

    // [local, remote] of a compared package; nothing (logged) for another package or
    // outside the Build mode.
    std::optional<VersionPair> GetVersion(const std::string& bundlePackageName) const;

    // Sets Cancel once and closes the download logs.
    void CancelUpdate();
    // Closes and forgets every download log.
    void DestroySelf();
    // Records a file accepted for the package: its current CRC (unless one is known)
    // and a line of the download log, flushed at once.
    void AddCRCFileInfo(const std::string& bundlePackageName, const std::string& fileName, uint32_t crc);
};

}  // namespace game
