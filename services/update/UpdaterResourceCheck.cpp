// The resource check of the updater: which files differ from the content server's
// catalogue, at start-up (trusting the recorded checksums) and in a repair (computing
// every file's CRC-32).
#include <filesystem>
#include <fmt/format.h>

#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/util/DateTime.h"
#include "core/util/StringUtil.h"
#include "platform/engine/web/WebRequest.h"
#include "services/VerifyHelper.h"
#include "services/update/ContentPath.h"
#include "services/update/VersionLogs.h"
#include "services/update/DownloadBundleHelper.h"
#include "services/update/HotUpdateAssetHelper.h"
#include "services/update/Updater.h"
#include "platform/hotfix/PatchRegistry.h"
#include "services/update/UpdateMethodNumbers.h"

namespace game {
namespace {

// The text of a package file read by web request, or nothing.
tasks::Task<std::optional<std::string>> ReadText(std::string location) {
    engine::WebRequest request(std::move(location));
    co_await request.SendWebRequest();
    // A failed request gives nothing instead of an empty string, so callers can tell an unreadable
    // file from an empty one.
    if (!request.isSuccess()) co_return std::nullopt;
    co_return request.text();
}

// The error_code overload reports a file system error as false instead of throwing. A directory of
// that name does not count as a file.
bool FileExists(const std::string& path) {
    std::error_code ignored;
    return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

// The version number of a "VersionLogs.txt": the integer after the first "|" of its
// first line (0 when there is none).
int32_t VersionOf(const std::string& text, std::string& bundleTime) {
    const std::string firstLine = Split(text, '\n').front();
    // Filled before the header is parsed, so the caller has a time to log even when the version is
    // unreadable. "INIT|0" gives the time "INIT" and version 0.
    bundleTime = Split(firstLine, '|').front();
    const std::optional<VersionLogs::Header> header = VersionLogs::ParseHeader(text);
    if (!header) {
        Log::err("VersionLogs: the first line '" + firstLine + "' names no version");
        return 0;
    }
    return header->version;
}

void PostCheckProgress(float progress) { GameEventCenter::Instance().Post(GameEventID::CheckResProgress, progress); }

// Marks the package whose catalogue on disk is not the server's, so the update
// replaces it even when no file differs.
void CompareCatalogue(UpdateBundleDataInfo& record, const std::string& package, const std::string& remote,
                      const std::string& local) {
    // Ends are trimmed because the updater adds a line feed to each catalogue it writes; an exact
    // comparison would find a difference after each update.
    if (TrimEnd(remote) != TrimEnd(local)) record.PackageNeedCatalogue[package] = true;
}

}  // namespace

// Handles the packages one after another and gathers the results in one record: versions,
// checksums, server catalogues and download lists. The flag chooses between comparing recorded
// checksums and computing them from the files.
tasks::Task<Updater::Record> Updater::CheckAllBundlePackageUpdate(std::vector<std::string> bundlePacketNames,
                                                                  bool isCheckFileCRC) {
    GameEventCenter::Instance().Post(GameEventID::UpdaterStateChanged, EUpdaterState::CheckHotUpdateRes);
    auto record = std::make_shared<UpdateBundleDataInfo>();
    if (HotUpdateAssetHelper::AssetLoadMode() != EAssetLoadMode::Build) co_return record;
    record->UpdateTime = FormatGeneralDateTime(LocalClock::Now());
    const int32_t count = static_cast<int32_t>(bundlePacketNames.size());
    for (int32_t i = 0; i < count; ++i) {
        const std::string& name = bundlePacketNames[i];
        std::optional<std::string> remote = co_await GetRemoteBundlePackageVersionLog(name);
        // The package is skipped without a version pair, which later makes UpdatePacket refuse the
        // update. The other packages are still compared.
        if (!remote) {
            Log::err("未找到远程分包: " + name);
            continue;
        }
        const std::string folder = ContentPath::Join(HotUpdateAssetHelper::HotfixPath(), name);
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);

        CRCLog::CRCTable& table = record->PackageCRCDictionary[name];
        const std::string logPath = HotUpdateAssetHelper::BundleFilePersistentPath(name, CRCLog::FileName);
        if (FileExists(logPath)) {
            const std::optional<std::string> text = co_await ReadText(logPath);
            // If the log cannot be read, the table stays empty. The start-up check then knows only
            // the packaged checksums and lists other files for download again.
            if (text) CRCLog::Read(*text, table);
        } else {
            CreateUpdatLogFile(logPath, std::nullopt);
        }
        // Opened in append mode after the old text was read, so earlier entries are kept and new
        // ones follow them.
        record->PackageCRCFile[name] = std::make_unique<std::ofstream>(logPath, std::ios::binary | std::ios::app);

        const std::string localPath = HotUpdateAssetHelper::BundleFileExistPath(name, "VersionLogs.txt", true);
        std::optional<std::string> local = co_await ReadText(localPath);
        // Kept so that RefreshCatalogues writes exactly the text this comparison used, even if the
        // server publishes a newer one during the download.
        record->PackageRemoteVersionLogs[name] = *remote;
        if (isCheckFileCRC) {
            // Without a local catalogue, "INIT|0" takes its place: version 0 and no file lines.
            co_await CalcNeedUpdataBundleFileCRC(record, name, *remote, local.value_or("INIT|0"), i, count);
        } else {
            co_await CalcNeedUpdateBundle(record, name, *remote, local.value_or("INIT|0"), i, count);
        }
    }
    // An empty file on the server is a download too, so files are counted, not bytes.
    record->NeedUpdate = record->NeedDownLoadBundleCount >= 1 || record->PackageNeedCatalogue.Count() > 0;
    // A record with nothing to do ends here. One with work is left open for UpdatePacket, which
    // destroys it when the download ends.
    if (!record->NeedUpdate) record->DestroySelf();
    co_return record;
}

void Updater::CompareVersionLine(UpdateBundleDataInfo& record, const std::string& package,
                                 const std::string& remoteVersionLog, const std::string& localVersionLog) {
    HOTFIX_HOOK(methods::Updater::CompareVersionLine, void, record, package, remoteVersionLog, localVersionLog);
    std::string remoteBundleTime;
    std::string localBundleTime;
    const int32_t remoteVersion = VersionOf(remoteVersionLog, remoteBundleTime);
    const int32_t localVersion = VersionOf(localVersionLog, localBundleTime);
    // The order is local, then remote, as GetPacketVersion reads it.
    record.PackageToVersion[package] = {localVersion, remoteVersion};
    // A lower server version, such as 5 against a local 7, is only logged. The files are still
    // compared and the server's catalogue still decides.
    if (remoteVersion < localVersion) {
        Log::err(
            fmt::format("本地版本号优先与远程版本号 {0}>{1}\nlocalBundleTime: {2}\nremoteBundleTime: {3}\n"
                        "Note: 发送了版本回退或者忘了累进版本号",
                        localVersion, remoteVersion, localBundleTime, remoteBundleTime));
    }
}

void Updater::StoreDownloadList(UpdateBundleDataInfo& record, const std::string& package, DownloadList list) {
    HOTFIX_HOOK(methods::Updater::StoreDownloadList, void, record, package, list);
    // The totals run over all packages and are taken before the list is moved away. Files of 100
    // and 0 bytes add 100 to the size and 2 to the count.
    for (const auto& [file, info] : list) {
        record.NeedUpdateSize += info.size;
        ++record.NeedDownLoadBundleCount;
    }
    // Stored even when empty, because the keys of this dictionary tell RefreshCatalogues which
    // packages to visit.
    record.PackageNeedUpdateBundlesInfos[package] = std::move(list);
}

// Decides from recorded checksums without reading file contents. A file is listed when its known
// checksum differs from the server's, when none is known, or when a downloaded copy is gone from
// writable storage.
tasks::Task<> Updater::CalcNeedUpdateBundle(Record updateBundleDataInfo, std::string bundlePackageName,
                                            std::string remoteVersionLog, std::string localVersionLog,
                                            int32_t curExecutePacketIndex, int32_t packetCount) {
    (void)packetCount;
    UpdateBundleDataInfo& record = *updateBundleDataInfo;
    const std::string& package = bundlePackageName;
    CompareVersionLine(record, package, remoteVersionLog, localVersionLog);

    const std::string packagedPath = HotUpdateAssetHelper::BundleFileSteamingPath(package, "VersionLogs.txt");
    const std::optional<std::string> packagedRead = co_await ReadText(packagedPath);
    const std::string packagedText = packagedRead.value_or("INIT|0");
    // Already holds what the checksum log recorded; the packaged entries are merged into it below.
    CRCLog::CRCTable& current = record.PackageCRCDictionary[package];
    CRCLog::CRCTable packaged;
    const std::vector<std::string> packagedLines = Split(packagedText, '\n');
    for (size_t i = 1; i < packagedLines.size(); ++i) {
        if (IsBlankLine(packagedLines[i])) continue;
        if (auto entry = VersionLogs::ParseFileLine(packagedLines[i], "Packaged VersionLogs of " + package)) {
            // try_emplace keeps a checksum from the log over the packaged one. With 20 in the log
            // and 10 in the package, current holds 20 and packaged holds 10.
            current.try_emplace(entry->fileName, entry->crc);
            packaged[entry->fileName] = entry->crc;
        }
    }

    DownloadList list;
    const std::vector<std::string> lines = Split(remoteVersionLog, '\n');
    const float lineCount = static_cast<float>(lines.size());
    for (size_t i = 1; i < lines.size(); ++i) {
        const float progress = (static_cast<float>(i) / lineCount + static_cast<float>(curExecutePacketIndex)) * 0.5f;
        if (IsBlankLine(lines[i])) {
            PostCheckProgress(progress);
            continue;
        }
        std::optional<VersionLogEntry> entry = VersionLogs::ParseFileLine(lines[i], "Remote VersionLogs of " + package);
        if (!entry) {
            PostCheckProgress(progress);
            continue;
        }
        const auto known = current.find(entry->fileName);
        if (known != current.end() && known->second == entry->crc) {
            const bool missing = !FileExists(HotUpdateAssetHelper::BundleFilePersistentPath(package, entry->fileName));
            const auto inPackage = packaged.find(entry->fileName);
            // A known checksum that is not the packaged one can only come from the log, so the
            // file must exist in writable storage. With server 20, log 20 and packaged 10, a
            // missing file is listed; with packaged 20 it is not, since the packaged copy will do.
            const bool downloadedCopy = inPackage == packaged.end() || inPackage->second != known->second;
            if (downloadedCopy && missing) list[entry->fileName] = {entry->size, entry->crc};
            continue;
        }
        // Assigning by name means a file listed twice by the server is downloaded and counted
        // once, with its last line's values.
        list[entry->fileName] = {entry->size, entry->crc};
        PostCheckProgress(progress);
    }
    StoreDownloadList(record, package, std::move(list));
    CompareCatalogue(record, package, remoteVersionLog, localVersionLog);
}

// The repair's counterpart of CalcNeedUpdateBundle: it ignores the recorded checksums and has
// CheckFileCRC compute each one, a batch at a time.
tasks::Task<> Updater::CalcNeedUpdataBundleFileCRC(Record updateBundleDataInfo, std::string bundlePacketName,
                                                   std::string remoteVersionLog, std::string localVersionLog,
                                                   int32_t curExecutePacketIndex, int32_t packetCount) {
    UpdateBundleDataInfo& record = *updateBundleDataInfo;
    CompareVersionLine(record, bundlePacketName, remoteVersionLog, localVersionLog);
    const std::vector<std::string> lines = Split(remoteVersionLog, '\n');
    const int32_t lineCount = static_cast<int32_t>(lines.size());
    // Shared because the checks of a batch run as separate tasks and write their findings into the
    // same list.
    auto list = std::make_shared<DownloadList>();
    _checkCount = lineCount - 1;
    int32_t verified = 0;
    for (int32_t first = 1; first < lineCount; first += CheckBatchSize) {
        // The last batch may be short. With 13 lines, batches start at 1, 6 and 11 and hold 5, 5
        // and 2 lines.
        const int32_t size = std::min(CheckBatchSize, lineCount - first);
        // Must be set before the first check starts, because a check that finishes at once already
        // counts it down.
        _checkCount = size;
        auto finished = tasks::CompletionSource<>::Rent();
        // Taken before the checks start, since the last of them may complete the source before the
        // await is reached.
        tasks::Task<> batch = finished.Task();
        for (int32_t j = 0; j < size; ++j)
            tasks::Forget(CheckFileCRC(lines[first + j], bundlePacketName, list, finished));
        co_await batch;
        verified += size;
        // With 13 lines in the second of two packages, the first batch gives (5/13 + 1) / 2, about
        // 0.69.
        PostCheckProgress(
            (static_cast<float>(verified) / static_cast<float>(lineCount) + static_cast<float>(curExecutePacketIndex)) /
            static_cast<float>(packetCount));
        _checkCount = 0;
    }
    // Moved out only after the last batch has finished, when no check writes to the list any more.
    StoreDownloadList(record, bundlePacketName, std::move(*list));
    CompareCatalogue(record, bundlePacketName, remoteVersionLog, localVersionLog);
}

// The line and names are taken by value, because the task is not awaited directly and must own
// what it uses after it suspends.
tasks::Task<> Updater::CheckFileCRC(std::string remoteVersionDataLine, std::string bundlePacketName,
                                    std::shared_ptr<DownloadList> needUpdateBundleDic,
                                    tasks::CompletionSource<> finishTcs) {
    if (!IsBlankLine(remoteVersionDataLine)) {
        if (auto entry =
                VersionLogs::ParseFileLine(remoteVersionDataLine, "Remote VersionLogs of " + bundlePacketName)) {
            // Looks the file up through BundleFileExistPath, as is done for the local catalogue,
            // and not in writable storage alone.
            const std::string location =
                HotUpdateAssetHelper::BundleFileExistPath(bundlePacketName, entry->fileName, true);
            const uint32_t crc = co_await BM::VerifyHelper::GetFileCRC32(location);
            if (crc != entry->crc) (*needUpdateBundleDic)[entry->fileName] = {entry->size, entry->crc};
        }
    }
    // Reached for blank and malformed lines too. If a path skipped it, the count would stay above
    // zero and the batch would never finish. A plain integer is enough because the updater runs on
    // the main thread.
    if (--_checkCount <= 0) finishTcs.TrySetResult();
}

// Both a failed download and an answer without a valid header give nothing, so a text that is
// returned has a readable version.
tasks::Task<std::optional<std::string>> Updater::GetRemoteBundlePackageVersionLog(std::string bundlePackageName) {
    const std::string url = HotUpdateAssetHelper::GetServerFileUrl(bundlePackageName, "VersionLogs.txt");
    std::optional<std::string> bytes = co_await HotUpdateNet::DownloadBundleHelper::DownloadDataByUrl(url);
    if (!bytes) {
        Log::d("获取更新索引列表失败=" + url);
        co_return std::nullopt;
    }
    // An empty answer or a web page in its place (a captive portal) is no catalogue.
    if (!VersionLogs::ParseHeader(*bytes)) {
        // Only the first 80 characters are logged, as a web page may put its whole content on one
        // line.
        Log::err("获取更新索引列表失败=" + url + ": the first line '" + Split(*bytes, '\n').front().substr(0, 80) +
                 "' is no 'time|version' header");
        co_return std::nullopt;
    }
    Log::d("获取远程分包=" + url);
    co_return bytes;
}

}  // namespace game
