/*
 * Drives the content update and its panels. Init reads the version information and, unless a newer
 * application is available, starts HotUpdateInit, which copies the packaged files after an
 * application upgrade and then compares the packages with the server. The outcome finishes, fails,
 * starts the download at once or waits for the player's button; StartRepair runs a similar check
 * on demand. The coroutines report through GameEventCenter, and the handlers set up in
 * RegisterEvent turn those events into panel changes, so Awake must run first. m_PackageUpdateInfo
 * carries the record from the check to the download.
 */
#include "services/update/Updater.h"

#include <array>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/util/StringUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/bundle/Resources.h"
#include "platform/engine/web/WebRequest.h"
#include "services/update/AppVersion.h"
#include "services/update/ChannelSetting.h"
#include "services/update/ContentFileWriter.h"
#include "services/update/ContentPath.h"
#include "services/update/HotUpdateAssetHelper.h"
#include "services/update/UpdateFetchReport.h"
#include "services/update/VersionLogs.h"
#include "platform/hotfix/PatchRegistry.h"
#include "services/update/UpdateMethodNumbers.h"

namespace game {
namespace {

#ifdef NDEBUG
// The repair shortcuts in Update start off where NDEBUG is defined and on elsewhere;
// SetDeveloperKeys changes the flag for all updaters at once.
bool g_DeveloperKeys = false;
#else
bool g_DeveloperKeys = true;
#endif

constexpr std::string_view kTag = "Updater";

// The store pages of the channels that have one: the build's resource
// "GameSetting/StorePages", a JSON object from channel name to address.
std::string StorePage(EPlatformChannel channel) {
    if (channel != EPlatformChannel::TapTap && channel != EPlatformChannel::KuaiBao &&
        channel != EPlatformChannel::Game4399) {
        return {};
    }
    const std::optional<std::string> text = engine::Resources::LoadText("GameSetting/StorePages");
    if (!text) return {};
    // With exceptions turned off, broken JSON gives a discarded value, which is_object rejects
    // below.
    const nlohmann::json pages = nlohmann::json::parse(*text, nullptr, false);
    const std::string name = ToString(channel);
    // The order matters: pages is const, and looking up an absent key in a const object is
    // undefined, so contains has to come before the lookup.
    if (!pages.is_object() || !pages.contains(name) || !pages[name].is_string()) {
        Log::err(kTag, "GameSetting/StorePages names no store page of " + name);
        return {};
    }
    return pages[name].get<std::string>();
}

std::vector<std::string> PackageNames() { return {Updater::Packages.begin(), Updater::Packages.end()}; }

// Reads a packaged file and writes it under the same name into the package's
// writable folder; a file that cannot be read is logged and left out.
tasks::Task<> CopyToPersistent(Updater::CopyInfo info) {
    engine::WebRequest request(info.FilePath);
    co_await request.SendWebRequest();
    if (!request.isSuccess()) {
        Log::err(kTag, "拷贝资源失败: " + info.FilePath + " " + request.error());
        co_return;
    }
    // Just the last part of the source path is kept: a source ending in ui/main.ab is written as
    // main.ab.
    const std::string name = std::filesystem::path(info.FilePath).filename().string();
    auto bytes = std::make_shared<const std::string>(request.text());
    const std::string target = HotUpdateAssetHelper::BundleFilePersistentPath(info.PackageName, name);
    const bool written = co_await ContentFileWriter::Write(target, bytes);
    (void)written;  // a failure is logged by the writer
}

void PostState(EUpdaterState state) { GameEventCenter::Instance().Post(GameEventID::UpdaterStateChanged, state); }

}  // namespace

void Updater::SetDeveloperKeys(bool enabled) { g_DeveloperKeys = enabled; }

// Hides the four notice panels before registering, so that no panel opened by an event is hidden
// again here.
void Updater::Awake() {
    HOTFIX_HOOK(methods::Updater::Awake, void, this);
    SetActive(m_AppUpdateNoticeGo, false);
    SetActive(m_ResUpdateNoticeGo, false);
    SetActive(m_RepairGo, false);
    SetActive(m_UpdateFailedGo, false);
    RegisterEvent();
}

void Updater::Update() {
    HOTFIX_HOOK(methods::Updater::Update, void, this);
    UpdateFetchReport::Tick();
    if (!g_DeveloperKeys) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) OnClickRepairBtn();
    if (engine::Input::GetKeyDown(engine::KeyCode::K)) {
        if (engine::GameObject* boot = engine::GameObject::Find("Init")) {
            if (Updater* updater = boot->GetComponent<Updater>()) updater->OnClickRepairBtn();
        }
    }
}

// The event center outlives every scene: a destroyed updater must not stay registered.
void Updater::OnDestroy() {
    HOTFIX_HOOK(methods::Updater::OnDestroy, void, this);
    UnRegisterEvent();
}

tasks::Task<> Updater::Init() {
    UpdateFetchReport::Reset();
    HotUpdateAssetHelper::Init();
    const EAssetLoadMode mode = HotUpdateAssetHelper::AssetLoadMode();
    if (mode == EAssetLoadMode::Build) {
        co_await HotUpdateAssetHelper::InitVersionInfo();
        // The update is started without being awaited: Init returns while it goes on, and its end
        // is told by HotUpdateFinish or the UpdateFailed state. A newer application stops it here,
        // with the notice left on screen.
        if (!CheckAppNewVersion()) tasks::Forget(HotUpdateInit());
    } else if (mode == EAssetLoadMode::MiniGame) {
        co_await HotUpdateAssetHelper::InitVersionInfo();
    }
}

tasks::Task<> Updater::HotUpdateInit() {
    // The copy must come first, because it empties the package folders and would delete whatever
    // the check had led to downloading.
    co_await CheckStreaming2Persistent();
    co_await CheckResHotUpdate();
}

bool Updater::CheckAppNewVersion() {
    HOTFIX_HOOK(methods::Updater::CheckAppNewVersion, bool, this);
    const std::optional<AppVersion>& remote = HotUpdateAssetHelper::RemoteAppVersion();
    const std::optional<AppVersion> own = AppVersion::Parse(engine::Application::version());
    // Both versions must be readable; an absent remote version or an unparsable own one counts as
    // no newer application, so the update goes on.
    const bool newer = remote && own && *remote > *own;
    SetActive(m_AppUpdateNoticeGo, newer);
    if (newer) Log::w(kTag, "应用版本 " + remote->ToString() + " 高于安装版本 " + own->ToString());
    return newer;
}

// Tells whether the packaged files must be copied, and answers true only when the application is
// newer than the version recorded in PlayerPrefs. With nothing recorded, 0.0 stands in, so
// application 1.2 is stored and gives true; at the next start 1.2 equals 1.2 and gives false. An
// application older than the record is logged and leaves the record alone.
bool Updater::CheckGameVersion() {
    HOTFIX_HOOK(methods::Updater::CheckGameVersion, bool, this);
    std::string recorded = engine::PlayerPrefs::GetString(std::string(GAMEVERSION_KEY), "");
    if (recorded.empty()) recorded = "0.0";
    const std::string& application = engine::Application::version();
    Log::d(kTag, application + "  " + recorded);
    const std::optional<AppVersion> own = AppVersion::Parse(application);
    if (!own) {
        Log::err(kTag, "the application's version '" + application + "' is no version");
        return false;
    }
    std::optional<AppVersion> installed = AppVersion::Parse(recorded);
    if (!installed) {
        Log::err(kTag, "the recorded version '" + recorded + "' is no version; taken as 0.0");
        installed = AppVersion::Parse("0.0");
    }
    if (*own < *installed) {
        Log::err(kTag, "版本校验错误 覆盖安装版本" + application + "低于当前版本" + recorded);
        return false;
    }
    if (*own != *installed) {
        engine::PlayerPrefs::SetString(std::string(GAMEVERSION_KEY), application);
        engine::PlayerPrefs::Save();
        return true;
    }
    return false;
}

tasks::Task<> Updater::CheckStreaming2Persistent() {
    if (!CheckGameVersion()) co_return;
    PostState(EUpdaterState::CopyStreaming2Persistent);
    std::vector<CopyInfo> copies;
    for (std::string_view package : Packages) {
        const std::string folder = ContentPath::Join(HotUpdateAssetHelper::HotfixPath(), package);
        std::error_code error;
        // Emptying the folder first keeps files of the previous installation from staying beside
        // the new ones. The error_code overloads report instead of throwing, and a folder that
        // cannot be made is logged while the loop goes on.
        std::filesystem::remove_all(folder, error);
        std::filesystem::create_directories(folder, error);
        if (error) Log::err(kTag, "cannot make the folder " + folder + ": " + error.message());
        const std::vector<std::string> names = co_await GetLocalVersionLogsFileList(std::string(package));
        for (const std::string& name : names) {
            std::string source = HotUpdateAssetHelper::BundleFileSteamingPath(package, name);
            if (!source.empty()) copies.push_back({std::move(source), std::string(package)});
        }
    }
    const size_t total = copies.size();
    // A batch is awaited as a whole before the next one begins. With 10 files and batches of 4,
    // end is 4, 8 and 10, and the progress 0.4, 0.8 and 1. With no files the loop is skipped, so
    // the division never sees a zero total.
    for (size_t first = 0; first < total; first += CopyBatchSize) {
        const size_t end = std::min(total, first + CopyBatchSize);
        std::vector<tasks::Task<>> batch;
        for (size_t i = first; i < end; ++i) batch.push_back(CopyToPersistent(copies[i]));
        co_await tasks::WhenAll(std::move(batch));
        GameEventCenter::Instance().Post(GameEventID::CopyStream2PersistentProgress,
                                         static_cast<float>(end) / static_cast<float>(total));
    }
}

// Lists the file names in a package's VersionLogs.txt, whose first line is not read as a file
// entry. A failed read gives an empty list, which makes the caller copy nothing for that package.
tasks::Task<std::vector<std::string>> Updater::GetLocalVersionLogsFileList(std::string packageName) {
    engine::WebRequest request(HotUpdateAssetHelper::BundleFileExistPath(packageName, "VersionLogs.txt", true));
    co_await request.SendWebRequest();
    std::vector<std::string> names;
    if (!request.isSuccess()) co_return names;
    const std::vector<std::string> lines = Split(request.text(), '\n');
    for (size_t i = 1; i < lines.size(); ++i) {
        if (IsBlankLine(lines[i])) continue;
        // The name ends at the first bar: main.ab|10|7 gives main.ab. Without a bar, find returns
        // npos and the whole line is the name.
        std::string name = lines[i].substr(0, lines[i].find('|'));
        // The names become parts of paths, so one that CheckName turns down is dropped.
        if (ContentPath::CheckName(name, "VersionLogs file name")) names.push_back(std::move(name));
    }
    co_return names;
}

// A package without a version pair was not compared, so the record cannot show that it is up to
// date. The first such package is logged and ends the loop.
bool Updater::AllPackagesCompared(const UpdateBundleDataInfo& record) const {
    HOTFIX_HOOK(methods::Updater::AllPackagesCompared, bool, const_cast<Updater*>(this), record);
    for (std::string_view package : Packages) {
        if (!record.PackageToVersion.ContainsKey(std::string(package))) {
            Log::err(kTag, "无法获取服务器信息: " + std::string(package));
            return false;
        }
    }
    return true;
}

tasks::Task<> Updater::CheckResHotUpdate() {
    m_PackageUpdateInfo = co_await CheckAllBundlePackageUpdate(PackageNames(), false);
    // This test has to precede NeedUpdate: a package that was not compared may leave NeedUpdate
    // false, which would read as up to date.
    if (!AllPackagesCompared(*m_PackageUpdateInfo)) {
        m_PackageUpdateInfo->DestroySelf();
        ShowUpdateFailed(false);
    } else if (!m_PackageUpdateInfo->NeedUpdate) {
        GameEventCenter::Instance().Post(GameEventID::HotUpdateFinish);
    } else if (m_PackageUpdateInfo->NeedDownLoadBundleCount == 0) {
        tasks::Forget(StartUpdate());  // catalogues only: nothing to ask about
    } else {
        // m_PackageUpdateInfo is already set at this point, which the handler needs to show the
        // download size.
        PostState(EUpdaterState::NeedUpdateRes);
    }
}

// Works on the record the last check left, so a check must have finished before. A failure is
// marked as not coming from a repair, so a retry compares the packages again rather than resuming
// this download.
tasks::Task<> Updater::StartUpdate() {
    const bool updated = co_await UpdatePacket(m_PackageUpdateInfo);
    if (updated) {
        GameEventCenter::Instance().Post(GameEventID::HotUpdateFinish);
    } else {
        ShowUpdateFailed(false);
    }
}

tasks::Task<> Updater::StartRepair() {
    UpdateFetchReport::Reset();
    HotUpdateAssetHelper::Init();
    // Outside the Build mode there is nothing to repair; RepairFinish is still posted so that
    // listeners are told the repair has ended.
    if (HotUpdateAssetHelper::AssetLoadMode() != EAssetLoadMode::Build) {
        GameEventCenter::Instance().Post(GameEventID::RepairFinish);
        co_return;
    }
    co_await HotUpdateAssetHelper::InitVersionInfo();
    if (CheckAppNewVersion()) {
        GameEventCenter::Instance().Post(GameEventID::RepairFinish);
        co_return;
    }
    m_PackageUpdateInfo = co_await CheckAllBundlePackageUpdate(PackageNames(), true);
    if (!AllPackagesCompared(*m_PackageUpdateInfo)) {
        m_PackageUpdateInfo->DestroySelf();
        ShowUpdateFailed(true);
        co_return;
    }
    if (m_PackageUpdateInfo->NeedUpdate) {
        const bool updated = co_await UpdatePacket(m_PackageUpdateInfo);
        if (!updated) {
            ShowUpdateFailed(true);
            co_return;
        }
    }
    GameEventCenter::Instance().Post(GameEventID::RepairFinish);
}

std::string Updater::GetSizeStr(int64_t size) {
    HOTFIX_HOOK(methods::Updater::GetSizeStr, std::string, size);
    static constexpr std::array<const char*, 4> kUnits = {"B", "KB", "MB", "GB"};
    float value = static_cast<float>(size);
    size_t unit = 0;
    // The comparison is strict and the units stop at GB: 1536 gives 1.50KB, 1024 stays 1024.00B,
    // 1048576 becomes 1024.00KB, and sizes beyond 1024 GB keep growing in GB.
    if (value > 1024.0f) {
        while (unit + 1 < kUnits.size()) {
            value /= 1024.0f;
            ++unit;
            if (!(value > 1024.0f)) break;
        }
    }
    return fmt::format("{:.2f}{}", value, kUnits[unit]);
}

void Updater::OnClickUpdateBtn() {
    HOTFIX_HOOK(methods::Updater::OnClickUpdateBtn, void, this);
    SetActive(m_ResUpdateNoticeGo, false);
    tasks::Forget(StartUpdate());
}

void Updater::OnClickCancelBtn() {
    HOTFIX_HOOK(methods::Updater::OnClickCancelBtn, void, this);
    engine::Application::Quit();
}

void Updater::OnClickGoStoreBtn() {
    HOTFIX_HOOK(methods::Updater::OnClickGoStoreBtn, void, this);
    const std::string address = StorePage(ChannelSetting::Instance().platfromChannel);
    if (!address.empty()) engine::Application::OpenURL(address);
    Log::d(kTag, "跳转商店=" + address);
}

void Updater::OnClickCancelAppUpdateBtn() {
    HOTFIX_HOOK(methods::Updater::OnClickCancelAppUpdateBtn, void, this);
    engine::Application::Quit();
}

void Updater::OnClickRepairBtn() {
    HOTFIX_HOOK(methods::Updater::OnClickRepairBtn, void, this);
    if (HotUpdateAssetHelper::AssetLoadMode() != EAssetLoadMode::Build) return;
    SetActive(m_Root, true);
    SetActive(m_AppUpdateNoticeGo, false);
    SetActive(m_ResUpdateNoticeGo, false);
    SetActive(m_RepairGo, false);
    SetActive(m_UpdateFailedGo, false);
    tasks::Forget(StartRepair());
}

void Updater::OnClickRepairSuccessConfirmBtn() {
    HOTFIX_HOOK(methods::Updater::OnClickRepairSuccessConfirmBtn, void, this);
    engine::Application::Quit();
}

void Updater::OnClickRetryBtn() {
    HOTFIX_HOOK(methods::Updater::OnClickRetryBtn, void, this);
    SetActive(m_UpdateFailedGo, false);
    // CheckResHotUpdate does not clear the kept failure itself, so without this a second failed
    // try would still report the first one's cause.
    UpdateFetchReport::Reset();
    // ShowUpdateFailed set m_RetryRepair; a normal retry begins at the comparison, not at the copy
    // of the packaged files.
    tasks::Forget(m_RetryRepair ? StartRepair() : CheckResHotUpdate());
}

void Updater::OnUpdaterStateChanged(EUpdaterState state) {
    HOTFIX_HOOK(methods::Updater::OnUpdaterStateChanged, void, this, state);
    switch (state) {
        case EUpdaterState::CopyStreaming2Persistent: ShowProgress(UNZIP_RES_CONTENT, 0.0f); break;
        case EUpdaterState::HotUpdateRes: ShowProgress(DOWNLOAD_RES_CONTENT, 0.0f); break;
        case EUpdaterState::CheckHotUpdateRes: ShowProgress(CHECK_RES_CONTENT, 0.0f); break;
        case EUpdaterState::NeedUpdateRes: {
            SetActive(m_ResUpdateNoticeGo, true);
            const int64_t size = m_PackageUpdateInfo ? m_PackageUpdateInfo->NeedUpdateSize : 0;
            std::string notice = fmt::format(fmt::runtime(HOTUPDATE_NOTICE_CONTENT), GetSizeStr(size));
            Log::d(kTag, notice);
            if (m_ResUpdateNoticeContent) m_ResUpdateNoticeContent->SetText(std::move(notice));
            SetPanelText({});
            break;
        }
        case EUpdaterState::UpdateFailed:
            SetActive(m_UpdateFailedGo, true);
            SetPanelText(std::string(UPDATE_FAILED_CONTENT));
            break;
        default: SetPanelText({});
    }
}

void Updater::OnCopySteaming2PersistentProgress(float progress) {
    HOTFIX_HOOK(methods::Updater::OnCopySteaming2PersistentProgress, void, this, progress);
    ShowProgress(UNZIP_RES_CONTENT, progress);
}
void Updater::OnCheckResProgress(float progress) {
    HOTFIX_HOOK(methods::Updater::OnCheckResProgress, void, this, progress);
    ShowProgress(CHECK_RES_CONTENT, progress);
}
void Updater::OnDownLoadResProgress(float progress) {
    HOTFIX_HOOK(methods::Updater::OnDownLoadResProgress, void, this, progress);
    ShowProgress(DOWNLOAD_RES_CONTENT, progress);
}
void Updater::OnRepairFinish() {
    HOTFIX_HOOK(methods::Updater::OnRepairFinish, void, this);
    SetActive(m_RepairGo, true);
}

// The handlers' parameters have to fit what is posted: the progress events carry a float,
// UpdaterStateChanged an EUpdaterState, RepairFinish nothing.
void Updater::RegisterEvent() {
    HOTFIX_HOOK(methods::Updater::RegisterEvent, void, this);
    auto& center = GameEventCenter::Instance();
    center.RegisterEvent(GameEventID::DownLoadResProgress, ENGINE_DELEGATE(this, &Updater::OnDownLoadResProgress));
    center.RegisterEvent(GameEventID::RepairFinish, ENGINE_DELEGATE(this, &Updater::OnRepairFinish));
    center.RegisterEvent(GameEventID::CheckResProgress, ENGINE_DELEGATE(this, &Updater::OnCheckResProgress));
    center.RegisterEvent(GameEventID::CopyStream2PersistentProgress,
                         ENGINE_DELEGATE(this, &Updater::OnCopySteaming2PersistentProgress));
    center.RegisterEvent(GameEventID::UpdaterStateChanged, ENGINE_DELEGATE(this, &Updater::OnUpdaterStateChanged));
}

// Has to mirror RegisterEvent pair by pair; a handler left in could be called on a destroyed
// updater.
void Updater::UnRegisterEvent() {
    HOTFIX_HOOK(methods::Updater::UnRegisterEvent, void, this);
    auto& center = GameEventCenter::Instance();
    center.UnRegisterEvent(GameEventID::DownLoadResProgress, ENGINE_DELEGATE(this, &Updater::OnDownLoadResProgress));
    center.UnRegisterEvent(GameEventID::RepairFinish, ENGINE_DELEGATE(this, &Updater::OnRepairFinish));
    center.UnRegisterEvent(GameEventID::CheckResProgress, ENGINE_DELEGATE(this, &Updater::OnCheckResProgress));
    center.UnRegisterEvent(GameEventID::CopyStream2PersistentProgress,
                           ENGINE_DELEGATE(this, &Updater::OnCopySteaming2PersistentProgress));
    center.UnRegisterEvent(GameEventID::UpdaterStateChanged, ENGINE_DELEGATE(this, &Updater::OnUpdaterStateChanged));
}

void Updater::ShowProgress(std::string_view format, float progress) {
    HOTFIX_HOOK(methods::Updater::ShowProgress, void, this, std::string(format), progress);
    if (m_ProgressSlider) m_ProgressSlider->SetValue(progress);
    // Rounding down keeps 100 for real completion: 0.756 shows 75 and 0.999 shows 99. fmt::runtime
    // skips the compile-time check, so a format that does not suit a single integer would throw
    // here.
    SetPanelText(fmt::format(fmt::runtime(format), static_cast<int32_t>(std::floor(progress * 100.0f))));
}

// Headless nothing is drawn, so each new panel text is also a log line.
void Updater::SetPanelText(std::string text) {
    HOTFIX_HOOK(methods::Updater::SetPanelText, void, this, text);
    if (m_UpdaterPanelContent) m_UpdaterPanelContent->SetText(text);
    // A repeated text is logged once; clearing the panel resets the comparison, so the same text
    // set after a clear is logged again.
    if (!text.empty() && text != m_LastPanelText) Log::d(kTag, text);
    m_LastPanelText = std::move(text);
}

void Updater::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    HOTFIX_HOOK(methods::Updater::SetActive, void, this, object, active);
    // Panels are optional: an unset reference is skipped, so the flow also runs without them.
    if (object) object->SetActive(active);
}

void Updater::ShowUpdateFailed(bool duringRepair) {
    HOTFIX_HOOK(methods::Updater::ShowUpdateFailed, void, this, duringRepair);
    // Set before the event goes out, because OnClickRetryBtn reads it to choose between a repair
    // and a normal check.
    m_RetryRepair = duringRepair;
    Log::err(kTag, "资源更新失败");
    PostState(EUpdaterState::UpdateFailed);
}

}  // namespace game
