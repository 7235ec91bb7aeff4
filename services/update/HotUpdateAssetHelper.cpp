#include "services/update/HotUpdateAssetHelper.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "core/util/StringUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/web/WebRequest.h"
#include "services/platform/OssManager.h"
#include "services/update/ChannelSetting.h"
#include "services/update/ContentPath.h"
#include "services/update/UpdateFetchReport.h"
#include "platform/hotfix/PatchRegistry.h"
#include "services/update/UpdateMethodNumbers.h"

namespace game {
namespace {

struct HelperState {
    std::optional<AppVersion> remoteAppVersion;
    EAssetLoadMode assetLoadMode = EAssetLoadMode::Delelop;
    std::string localBundlePath;
    std::string hotfixPath;
    std::map<std::string, std::unique_ptr<AssetBundlePacketInfo>, std::less<>> packetInfoDic;
    std::unordered_map<std::string, std::string> gamePath2AssetPath;
    std::optional<std::string> hotUpdateResSubDir = std::string();
};

HelperState& State() {
    static HelperState state;
    return state;
}

// 100-nanosecond units since 0001-01-01 UTC.
int64_t UtcTicks() {
    constexpr int64_t ticksAtUnixEpoch = 621355968000000000LL;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100 + ticksAtUnixEpoch;
}

std::string PackageFile(const std::string& root, std::string_view package, std::string_view file) {
    if (!ContentPath::CheckName(package, "Package name") || !ContentPath::CheckName(file, "Package file name")) {
        return {};
    }
    return ContentPath::Join(ContentPath::Join(root, package), file);
}

}  // namespace

EAssetLoadMode HotUpdateAssetHelper::AssetLoadMode() {
    HOTFIX_HOOK(methods::HotUpdateAssetHelper::AssetLoadMode, EAssetLoadMode);
    return State().assetLoadMode;
}
void HotUpdateAssetHelper::SetAssetLoadMode(EAssetLoadMode mode) {
    HOTFIX_HOOK(methods::HotUpdateAssetHelper::SetAssetLoadMode, void, mode);
    State().assetLoadMode = mode;
}
const std::optional<AppVersion>& HotUpdateAssetHelper::RemoteAppVersion() { return State().remoteAppVersion; }
void HotUpdateAssetHelper::SetRemoteAppVersion(std::optional<AppVersion> version) {
    HOTFIX_HOOK(methods::HotUpdateAssetHelper::SetRemoteAppVersion, void, version);
    State().remoteAppVersion = std::move(version);
}
const std::string& HotUpdateAssetHelper::LocalBundlePath() { return State().localBundlePath; }
const std::string& HotUpdateAssetHelper::HotfixPath() { return State().hotfixPath; }
const std::optional<std::string>& HotUpdateAssetHelper::HotUpdateResSubDir() { return State().hotUpdateResSubDir; }

void HotUpdateAssetHelper::Init() {
    HOTFIX_HOOK(methods::HotUpdateAssetHelper::Init, void);
    State().assetLoadMode = ChannelSetting::Instance().assetLoadMode;
    State().localBundlePath = engine::Application::streamingAssetsPath();
    State().hotfixPath = engine::Application::persistentDataPath();
}

tasks::Task<> HotUpdateAssetHelper::InitVersionInfo() {
    State().hotUpdateResSubDir = co_await GetHotUpdateResSubDir();
    State().remoteAppVersion = ParseAppVersion();
}

tasks::Task<std::optional<std::string>> HotUpdateAssetHelper::GetHotUpdateResSubDir() {
    const std::string path = "HotUpdateResReadPath/" + std::to_string(ChannelSetting::Instance().AppKey) + ".txt";
    const std::string address = OssManager::Instance().GetAliyunCDNUrl(path) + "?a=" + std::to_string(UtcTicks());
    engine::WebRequest request(address);
    request.SetStallLimit(DownloadStallLimit);
    const UpdateFetchReport::Watch watch(address, 1, 1);
    co_await request.SendWebRequest();
    if (!request.isSuccess()) {
        UpdateFetchReport::Failed(request);
        Log::d(fmt::format("获取热更版本失败 请重试\n{0}\nURL：{1}", request.error(), address));
        co_return std::nullopt;
    }
    Log::d(address + "\n" + request.text());
    co_return request.text();
}

std::optional<AppVersion> HotUpdateAssetHelper::ParseAppVersion() {
    HOTFIX_HOOK(methods::HotUpdateAssetHelper::ParseAppVersion, std::optional<AppVersion>);
    const std::optional<std::string>& folder = State().hotUpdateResSubDir;
    if (!folder || folder->empty()) {
        Log::err("未获取到版本文件");
        return std::nullopt;
    }
    const std::vector<std::string> parts = Split(*folder, '_');
    if (parts.size() != 2) return std::nullopt;
    const size_t dot = parts[1].rfind('.');
    std::optional<AppVersion> version;
    if (dot != std::string::npos) version = AppVersion::Parse(std::string_view(parts[1]).substr(0, dot));
    if (!version) Log::err("The remote folder '" + *folder + "' names no application version");
    return version;
}

std::string HotUpdateAssetHelper::GetAssetBundleOssSubDir() {
    HOTFIX_HOOK(methods::HotUpdateAssetHelper::GetAssetBundleOssSubDir, std::string);
    const std::optional<std::string>& folder = State().hotUpdateResSubDir;
    return "Android/" + (folder && !folder->empty() ? *folder : ChannelSetting::Instance().ossPath);
}

std::string HotUpdateAssetHelper::GetServerFileUrl(std::string_view bundlePackageName, std::string_view file_name) {
    HOTFIX_HOOK(methods::HotUpdateAssetHelper::GetServerFileUrl, std::string, std::string(bundlePackageName),
                std::string(file_name));
    const std::string path =
        ContentPath::Join(ContentPath::Join(GetAssetBundleOssSubDir(), bundlePackageName), file_name);
    return OssManager::Instance().GetAliyunCDNUrl(path);
}

std::string HotUpdateAssetHelper::BundleFileSteamingPath(std::string_view bundlePackageName,
                                                         std::string_view fileName) {
    HOTFIX_HOOK(methods::HotUpdateAssetHelper::BundleFileSteamingPath, std::string, std::string(bundlePackageName),
                std::string(fileName));
    return PackageFile(State().localBundlePath, bundlePackageName, fileName);
}

std::string HotUpdateAssetHelper::BundleFilePersistentPath(std::string_view bundlePackageName,
                                                           std::string_view fileName) {
    HOTFIX_HOOK(methods::HotUpdateAssetHelper::BundleFilePersistentPath, std::string, std::string(bundlePackageName),
                std::string(fileName));
    return PackageFile(State().hotfixPath, bundlePackageName, fileName);
}

std::string HotUpdateAssetHelper::BundleFileExistPath(std::string_view bundlePackageName, std::string_view fileName,
                                                      bool isWebRequstURL) {
    HOTFIX_HOOK(methods::HotUpdateAssetHelper::BundleFileExistPath, std::string, std::string(bundlePackageName),
                std::string(fileName), isWebRequstURL);
    if (!ContentPath::CheckName(bundlePackageName, "Package name") ||
        !ContentPath::CheckName(fileName, "Package file name")) {
        return {};
    }
    if (State().assetLoadMode != EAssetLoadMode::NewLocal) {
        const std::string downloaded = BundleFilePersistentPath(bundlePackageName, fileName);
        std::error_code ignored;
        if (!downloaded.empty() && std::filesystem::is_regular_file(downloaded, ignored)) {
            return isWebRequstURL ? "file://" + downloaded : downloaded;
        }
    }
    return BundleFileSteamingPath(bundlePackageName, fileName);
}

std::string HotUpdateAssetHelper::GetAssetPath(const std::string& gamePath, EAssetType assetType) {
    HOTFIX_HOOK(methods::HotUpdateAssetHelper::GetAssetPath, std::string, gamePath, assetType);
    auto& cache = State().gamePath2AssetPath;
    if (auto known = cache.find(gamePath); known != cache.end()) return known->second;
    std::string path;
    switch (assetType) {
        case EAssetType::Normal: path = "Assets/CellResources/" + gamePath; break;
        case EAssetType::Lua: {
            std::string dotted = gamePath;
            std::replace(dotted.begin(), dotted.end(), '.', '/');
            path = "Assets/LuaTemp/" + dotted + ".bytes";
            break;
        }
        case EAssetType::SpriteAtlas: path = "Assets/CellResources/UI/SpriteAltas/" + gamePath + ".spriteatlas"; break;
        case EAssetType::CSharpPatch: path = "Assets/LuaTemp/" + gamePath; break;
        default:
            Log::err(fmt::format("GetAssetPath: {0} is no asset type", static_cast<int32_t>(assetType)));
            return {};
    }
    cache.emplace(gamePath, path);
    return path;
}

tasks::Task<> HotUpdateAssetHelper::AnalysisAssetBundleInfos(std::string packetName) {
    const std::string fileLogs = co_await GetLogs(packetName, "FileLogs.txt");
    const std::string groupLogs = co_await GetLogs(packetName, "GroupLogs.txt");
    const std::string dependLogs = co_await GetLogs(packetName, "DependLogs.txt");
    auto info = std::make_unique<AssetBundlePacketInfo>();
    info->AnalysisInfos(packetName, fileLogs, groupLogs, dependLogs);
    if (!State().packetInfoDic.emplace(packetName, std::move(info)).second) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " + packetName);
    }
}

tasks::Task<std::string> HotUpdateAssetHelper::GetLogs(std::string packetName, std::string logName) {
    engine::WebRequest request(BundleFileExistPath(packetName, logName, true));
    co_await request.SendWebRequest();
    if (!request.isSuccess()) {
        engine::Debug::LogError("初始化分包未找到FileLogs 分包名: " + packetName);
        co_return std::string();
    }
    co_return request.text();
}

std::string HotUpdateAssetHelper::GetABNameAndDepends(std::string_view packetName, const std::string& filePath,
                                                      AssetBundlePacketInfo::DependList& depends) {
    HOTFIX_HOOK(methods::HotUpdateAssetHelper::GetABNameAndDepends, std::string, std::string(packetName), filePath,
                depends);
    auto found = State().packetInfoDic.find(packetName);
    if (found == State().packetInfoDic.end()) {
        engine::Debug::LogError("错误 没有对应的包名" + std::string(packetName));
        depends = nullptr;
        return {};
    }
    return found->second->GetABNameAndDepends(filePath, depends);
}

const AssetBundlePacketInfo* HotUpdateAssetHelper::PacketInfo(std::string_view packetName) {
    HOTFIX_HOOK(methods::HotUpdateAssetHelper::PacketInfo, const AssetBundlePacketInfo*, std::string(packetName));
    auto found = State().packetInfoDic.find(packetName);
    return found == State().packetInfoDic.end() ? nullptr : found->second.get();
}

void HotUpdateAssetHelper::Clear() {
    HOTFIX_HOOK(methods::HotUpdateAssetHelper::Clear, void);
    State().packetInfoDic.clear();
}

void HotUpdateAssetHelper::ResetForTests() {
    State() = HelperState();
    DownloadStallLimit = DefaultDownloadStallLimit;
    UpdateFetchReport::ResetForTests();
}

}  // namespace game
