#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/EAssetLoadMode.h"
#include "platform/engine/web/HttpClient.h"
#include "platform/tasks/Task.h"
#include "services/update/AppVersion.h"
#include "services/update/AssetBundlePacketInfo.h"

namespace game {

// What the content update and the asset loaders share: the load mode, the two
// content roots (packaged, read-only; downloaded, writable), the remote folder and
// application version, the server address of every content file, game path to
// in-bundle path, and the parsed catalogues of the packages. Main thread only.
class HotUpdateAssetHelper {
public:
    static inline int32_t ReDownLoadCount = 5;
    static inline int32_t MaxDownLoadCount = 8;
    // A download from the servers that stalls (under 1 byte/s for 60 s) is a failed
    // attempt.
    static constexpr engine::StallLimit DefaultDownloadStallLimit{1, 60};
    static inline engine::StallLimit DownloadStallLimit = DefaultDownloadStallLimit;

    static EAssetLoadMode AssetLoadMode();
    static void SetAssetLoadMode(EAssetLoadMode mode);
    static const std::optional<AppVersion>& RemoteAppVersion();
    static void SetRemoteAppVersion(std::optional<AppVersion> version);
    static const std::string& LocalBundlePath();
    static const std::string& HotfixPath();

    // The load mode from the channel settings; the packaged root is the streaming
    // assets folder, the writable root the persistent data folder.
    static void Init();

    // Reads the remote version file, then the application version named in it.
    static tasks::Task<> InitVersionInfo();
    static tasks::Task<std::optional<std::string>> GetHotUpdateResSubDir();
    static std::optional<AppVersion> ParseAppVersion();
    // The remote folder read last; "" until then, nullopt when the read failed.
    static const std::optional<std::string>& HotUpdateResSubDir();

    // "Android/" + the remote folder, or the channel's ossPath while none is known.
    static std::string GetAssetBundleOssSubDir();
    static std::string GetServerFileUrl(std::string_view bundlePackageName, std::string_view file_name);

    // Locations of a package file. A file name that is not a safe relative name is
    // refused with an error and answers "".
    static std::string BundleFileSteamingPath(std::string_view bundlePackageName, std::string_view fileName);
    static std::string BundleFilePersistentPath(std::string_view bundlePackageName, std::string_view fileName);
    // The downloaded copy when it exists ("file://" before it for a web request),
    // else the packaged one; always the packaged one in the NewLocal mode.
    static std::string BundleFileExistPath(std::string_view bundlePackageName, std::string_view fileName,
                                           bool isWebRequstURL);

    // The in-bundle path of a game path, remembered per game path whatever the type
    // asked later. An unknown type answers "" (logged, not remembered).
    static std::string GetAssetPath(const std::string& gamePath, EAssetType assetType);

    // Reads and parses "FileLogs.txt", "GroupLogs.txt" and "DependLogs.txt" of the
    // package; a package already parsed raises std::invalid_argument (Clear first).
    static tasks::Task<> AnalysisAssetBundleInfos(std::string packetName);
    // The client's current copy of a package file; "" (logged) when it cannot be read.
    static tasks::Task<std::string> GetLogs(std::string packetName, std::string logName);
    // The bundle of an asset path in the package and, in `depends`, its dependency
    // bundles; a package without catalogue answers "" and no list (logged).
    static std::string GetABNameAndDepends(std::string_view packetName, const std::string& filePath,
                                           AssetBundlePacketInfo::DependList& depends);
    static const AssetBundlePacketInfo* PacketInfo(std::string_view packetName);
    // Forgets the parsed catalogues.
    static void Clear();

    // Back to the state of a fresh process.
    static void ResetForTests();
};

}  // namespace game
