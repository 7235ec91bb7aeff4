// The download phase of the updater: the listed files through DownLoadTask, eight at
// a time, then the catalogues of every compared package.
#include <array>
#include <filesystem>

#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "services/update/AssetBundlePacketInfo.h"
#include "services/update/ContentFileWriter.h"
#include "services/update/ContentPath.h"
#include "services/update/DownLoadTask.h"
#include "services/update/DownloadBundleHelper.h"
#include "services/update/HotUpdateAssetHelper.h"
#include "services/update/Updater.h"
#include "platform/hotfix/PatchRegistry.h"
#include "services/update/UpdateMethodNumbers.h"

namespace game {

// Refuses to start unless the check recorded a server version for each name in Packages. A package
// whose catalogue could not be fetched has no recorded pair, so its remote version reads -1 and
// the whole update stops before a file is requested.
tasks::Task<bool> Updater::UpdatePacket(Record package) {
    GameEventCenter::Instance().Post(GameEventID::UpdaterStateChanged, EUpdaterState::HotUpdateRes);
    for (std::string_view name : Packages) {
        int32_t localVersion = 0;
        int32_t remoteVersion = 0;
        GetPacketVersion(std::string(name), *package, localVersion, remoteVersion);
        if (HotUpdateAssetHelper::AssetLoadMode() == EAssetLoadMode::Build && remoteVersion < 0) {
            Log::err("无法获取服务器信息");
            package->DestroySelf();
            co_return false;
        }
    }
    // The result is held in a local so that the record is destroyed after a failed download as
    // well as after a complete one.
    const bool done = co_await DownLoadUpdate(package);
    package->DestroySelf();
    co_return done;
}

// Both outputs are set to -1 before the lookup, so a value the caller left in them cannot pass for
// a version. A recorded pair {3, 5} gives local 3 and remote 5.
void Updater::GetPacketVersion(const std::string& bundlePacketName, const UpdateBundleDataInfo& packetInfo,
                               int32_t& localVersion, int32_t& remoteVersion) {
    HOTFIX_HOOK(methods::Updater::GetPacketVersion, void, bundlePacketName, packetInfo, localVersion, remoteVersion);
    localVersion = -1;
    remoteVersion = -1;
    if (auto pair = packetInfo.GetVersion(bundlePacketName)) {
        localVersion = pair->first;
        remoteVersion = pair->second;
    }
}

tasks::Task<bool> Updater::DownLoadUpdate(Record updateBundleDataInfo) {
    if (HotUpdateAssetHelper::AssetLoadMode() != EAssetLoadMode::Build) {
        Log::err("AssetLoadMode != AssetLoadMode.Build 不需要更新");
        co_return true;
    }
    // One phase is shared by the tasks of all packages, so the limit on parallel downloads applies
    // across packages and not to each one separately.
    auto phase = std::make_shared<DownLoadPhase>(updateBundleDataInfo);
    for (const auto& [package, files] : updateBundleDataInfo->PackageNeedUpdateBundlesInfos) {
        auto& queue = phase->PacketDownLoadTask[package];
        const std::string folder = ContentPath::Join(HotUpdateAssetHelper::HotfixPath(), package);
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        for (const auto& [file, expected] : files) {
            queue.push_back(std::make_shared<DownLoadTask>(phase, package, folder, file, expected));
        }
    }
    // Taken before anything starts, because the phase may already be finished by the time the
    // await below is reached.
    tasks::Task<bool> allDone = phase->DownLoadingKey.Task();
    // The body is empty because StartNext does the work inside the condition. The loop ends at the
    // limit or at the first call that returns false.
    for (int32_t started = 0; started < HotUpdateAssetHelper::MaxDownLoadCount && phase->StartNext(); ++started) {}
    // With no file listed, for example when only a catalogue differs, no running download is left
    // to complete the phase, so it is completed here. Otherwise the await below could wait for
    // ever.
    if (phase->running == 0) phase->CompleteIfDone();
    const bool downloaded = co_await allDone;
    // The queues own the tasks, and each task was given the shared phase. Emptying them keeps the
    // two from holding each other alive.
    phase->PacketDownLoadTask.Clear();
    // The catalogues stay untouched after a failed download, so the files on disk are not
    // described by the newer ones.
    if (!downloaded) co_return false;
    const bool refreshed = co_await RefreshCatalogues(updateBundleDataInfo);
    co_return refreshed;
}

// Works in two passes, fetching first and writing second. It visits each compared package, even
// one with an empty download list, because StoreDownloadList records empty lists too.
tasks::Task<bool> Updater::RefreshCatalogues(Record record) {
    struct Catalogue {
        const char* name;
        bool mayBeEmpty;  // a package may hold no asset stored only as a dependency
    };
    // "VersionLogs.txt" is not in this table because it is not fetched again: the text the check
    // compared is written instead.
    static constexpr std::array<Catalogue, 3> kRecordCatalogues = {
        Catalogue{"FileLogs.txt", false}, Catalogue{"DependLogs.txt", true}, Catalogue{"GroupLogs.txt", false}};
    using Texts = std::array<std::string, kRecordCatalogues.size()>;
    // Every package's catalogues are fetched and checked before any file on disk is
    // replaced, so one that fails leaves all of them as they were.
    Dictionary<std::string, Texts> fetched;
    for (const auto& [package, files] : record->PackageNeedUpdateBundlesInfos) {
        if (record->Cancel) co_return false;
        Texts& texts = fetched[package];
        for (size_t i = 0; i < kRecordCatalogues.size(); ++i) {
            const Catalogue& catalogue = kRecordCatalogues[i];
            const std::string url = HotUpdateAssetHelper::GetServerFileUrl(package, catalogue.name);
            std::optional<std::string> text = co_await HotUpdateNet::DownloadBundleHelper::DownloadDataByUrl(url);
            if (!text || !IsWholeCatalogue(*text, package + "/" + catalogue.name, catalogue.mayBeEmpty)) {
                record->CancelUpdate();
                Log::err("获取Log表失败, PackageName: " + package);
                co_return false;
            }
            texts[i] = std::move(*text);
        }
    }
    for (const auto& [package, texts] : fetched) {
        // "VersionLogs.txt" goes last, so its presence means the other three are the
        // server's too.
        bool written = true;
        for (size_t i = 0; i < kRecordCatalogues.size(); ++i) {
            // Once one write fails, the short circuit skips the rest, so a package whose first
            // three files are not all written keeps its old "VersionLogs.txt".
            written = written &&
                      CreateUpdateLogFile(
                          HotUpdateAssetHelper::BundleFilePersistentPath(package, kRecordCatalogues[i].name), texts[i]);
        }
        const std::string* versionLogs = record->PackageRemoteVersionLogs.Find(package);
        written = written && versionLogs != nullptr &&
                  CreateUpdateLogFile(HotUpdateAssetHelper::BundleFilePersistentPath(package, "VersionLogs.txt"),
                                      *versionLogs);
        // Packages written earlier in this loop keep their new catalogues; only the remaining ones
        // are left out.
        if (!written) {
            record->CancelUpdate();
            Log::err("获取Log表失败, PackageName: " + package);
            co_return false;
        }
    }
    co_return true;
}

bool Updater::CreateUpdatLogFile(const std::string& filePath, const std::optional<std::string>& fileData) {
    HOTFIX_HOOK(methods::Updater::CreateUpdatLogFile, bool, filePath, fileData);
    // The line feed is added even if the text already ends in one, so a stored catalogue can be
    // longer than the server's. The check therefore compares catalogues with their ends trimmed.
    return ContentFileWriter::WriteNow(filePath, fileData.value_or(std::string()) + "\n");
}

bool Updater::CreateUpdateLogFile(const std::string& filePath, const std::optional<std::string>& fileData) {
    HOTFIX_HOOK(methods::Updater::CreateUpdateLogFile, bool, filePath, fileData);
    return CreateUpdatLogFile(filePath, fileData);
}

}  // namespace game
