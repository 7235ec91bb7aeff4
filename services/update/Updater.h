#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/boot/IUpdater.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Task.h"
#include "services/update/EUpdaterState.h"
#include "services/update/UpdateBundleDataInfo.h"

namespace game {

// The start-up content update and its progress panel, on the boot object beside Init.
// In the Build mode it compares versions, copies the packaged content to writable
// storage after an installation or upgrade, compares the catalogues with the
// server's, asks before downloading, downloads and verifies the changed files,
// replaces the catalogues and posts HotUpdateFinish. A repair verifies every file.
// An update that cannot finish shows the failure notice with a retry and never posts
// HotUpdateFinish. Main thread only.
class Updater : public engine::Behaviour, public IUpdater {
public:
    // One packaged file to copy to writable storage.
    struct CopyInfo {
        std::string FilePath;  // full packaged path of the source
        std::string PackageName;
    };

    static constexpr std::string_view GAMEVERSION_KEY = "GAMEVERSION_KEY";
    static constexpr std::string_view UNZIP_RES_CONTENT = "解压缩资源中,不会消耗流量...{0}%";
    static constexpr std::string_view DOWNLOAD_RES_CONTENT = "下载资源中...{0}%";
    static constexpr std::string_view CHECK_RES_CONTENT = "校验资源中...{0}%";
    static constexpr std::string_view HOTUPDATE_NOTICE_CONTENT = "发现{0}的资源更新,请手动更新进行游戏";
    static constexpr std::string_view UPDATE_FAILED_CONTENT = "资源更新失败,请检查网络后重试";

    // The content packages, always in this order.
    static constexpr std::array<std::string_view, 2> Packages = {"OrginAsset", "OrginLua"};
    static constexpr int32_t CopyBatchSize = 10;
    static constexpr int32_t CheckBatchSize = 5;

    // Scene references, set where the boot scene is built.
    engine::Ref<engine::GameObject> m_Root;
    engine::Ref<engine::Slider> m_ProgressSlider;
    engine::Ref<engine::Text> m_UpdaterPanelContent;
    engine::Ref<engine::GameObject> m_ResUpdateNoticeGo;
    engine::Ref<engine::Text> m_ResUpdateNoticeContent;
    engine::Ref<engine::GameObject> m_AppUpdateNoticeGo;
    engine::Ref<engine::GameObject> m_RepairGo;
    engine::Ref<engine::GameObject> m_UpdateFailedGo;

    // The Space and K repair shortcuts answer only in developer builds.
    static void SetDeveloperKeys(bool enabled);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    tasks::Task<> Init() override;
    tasks::Task<> HotUpdateInit();
    bool CheckAppNewVersion();
    bool CheckGameVersion();
    tasks::Task<> CheckStreaming2Persistent();
    static tasks::Task<std::vector<std::string>> GetLocalVersionLogsFileList(std::string packageName);
    tasks::Task<> CheckResHotUpdate();
    tasks::Task<> StartUpdate();
    tasks::Task<> StartRepair();
    static std::string GetSizeStr(int64_t size);

    void OnClickUpdateBtn();
    void OnClickCancelBtn();
    void OnClickGoStoreBtn();
    void OnClickCancelAppUpdateBtn();
    void OnClickRepairBtn();
    void OnClickRepairSuccessConfirmBtn();
    // The failure notice's button: runs the failed check, download or repair again.
    void OnClickRetryBtn();

    void OnUpdaterStateChanged(EUpdaterState state);
    void OnCopySteaming2PersistentProgress(float progress);
    void OnCheckResProgress(float progress);
    void OnDownLoadResProgress(float progress);
    void OnRepairFinish();
    void RegisterEvent();
    void UnRegisterEvent();

    // Resource update and repair.
    using Record = std::shared_ptr<UpdateBundleDataInfo>;
    using DownloadList = Dictionary<std::string, BundleDownloadInfo>;

    tasks::Task<Record> CheckAllBundlePackageUpdate(std::vector<std::string> bundlePacketNames, bool isCheckFileCRC);
    tasks::Task<> CalcNeedUpdateBundle(Record updateBundleDataInfo, std::string bundlePackageName,
                                       std::string remoteVersionLog, std::string localVersionLog,
                                       int32_t curExecutePacketIndex, int32_t packetCount);
    tasks::Task<> CalcNeedUpdataBundleFileCRC(Record updateBundleDataInfo, std::string bundlePacketName,
                                              std::string remoteVersionLog, std::string localVersionLog,
                                              int32_t curExecutePacketIndex, int32_t packetCount);
    tasks::Task<> CheckFileCRC(std::string remoteVersionDataLine, std::string bundlePacketName,
                               std::shared_ptr<DownloadList> needUpdateBundleDic, tasks::CompletionSource<> finishTcs);
    static tasks::Task<std::optional<std::string>> GetRemoteBundlePackageVersionLog(std::string bundlePackageName);
    // True when every listed file is in place and every catalogue replaced.
    tasks::Task<bool> UpdatePacket(Record package);
    static void GetPacketVersion(const std::string& bundlePacketName, const UpdateBundleDataInfo& packetInfo,
                                 int32_t& localVersion, int32_t& remoteVersion);
    tasks::Task<bool> DownLoadUpdate(Record updateBundleDataInfo);
    // Creates or replaces the file with the text (nothing counts as "") and one line
    // feed, UTF-8 without byte-order mark.
    static bool CreateUpdatLogFile(const std::string& filePath, const std::optional<std::string>& fileData);
    static bool CreateUpdateLogFile(const std::string& filePath, const std::optional<std::string>& fileData);

    const Record& PackageUpdateInfo() const { return m_PackageUpdateInfo; }
    int32_t CheckCount() const { return _checkCount; }

private:
    void ShowProgress(std::string_view format, float progress);
    void SetPanelText(std::string text);
    void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    void ShowUpdateFailed(bool duringRepair);
    bool AllPackagesCompared(const UpdateBundleDataInfo& record) const;
    static void StoreDownloadList(UpdateBundleDataInfo& record, const std::string& package, DownloadList list);
    static void CompareVersionLine(UpdateBundleDataInfo& record, const std::string& package,
                                   const std::string& remoteVersionLog, const std::string& localVersionLog);
    tasks::Task<bool> RefreshCatalogues(Record record);

    Record m_PackageUpdateInfo;
    int32_t _checkCount = 0;
    bool m_RetryRepair = false;
    std::string m_LastPanelText;
};

}  // namespace game
