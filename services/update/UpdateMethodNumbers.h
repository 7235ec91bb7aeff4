#pragma once

// Method numbers of the patch hooks of the content update (docs/hotfix.md):
// its synchronous helpers and the updater's own synchronous operations (its
// coroutines carry no hook). Each class has a block of 100 in 152500-152999 and 153000-153999;
// numbers are appended, never reused. VerifyHelper (services/) is listed here
// as the update's checksum helper.

#include <cstdint>

namespace game::methods {

enum class HotUpdateAssetHelper : std::int32_t {
    AssetLoadMode = 152501,
    SetAssetLoadMode,
    SetRemoteAppVersion,
    Init,
    ParseAppVersion,
    GetAssetBundleOssSubDir,
    GetServerFileUrl,
    BundleFileSteamingPath,
    BundleFilePersistentPath,
    BundleFileExistPath,
    GetAssetPath,
    GetABNameAndDepends,
    PacketInfo,
    Clear,
};

enum class ChannelSetting : std::int32_t {
    FromJson = 152601,
    Instance,
};

enum class VerifyHelper : std::int32_t {
    Update = 152701,
    GetCRC32,
    GetCRC32Text,
};

enum class AssetBundlePacketInfo : std::int32_t {
    AnalysisInfos = 152801,
    GetABName,
    GetABNameAndDepends,
};

enum class Updater : std::int32_t {
    Awake = 152901,
    Update,
    OnDestroy,
    CheckAppNewVersion,
    CheckGameVersion,
    AllPackagesCompared,
    GetSizeStr,
    OnClickUpdateBtn,
    OnClickCancelBtn,
    OnClickGoStoreBtn,
    OnClickCancelAppUpdateBtn,
    OnClickRepairBtn,
    OnClickRepairSuccessConfirmBtn,
    OnClickRetryBtn,
    OnUpdaterStateChanged,
    OnCopySteaming2PersistentProgress,
    OnCheckResProgress,
    OnDownLoadResProgress,
    OnRepairFinish,
    RegisterEvent,
    UnRegisterEvent,
    ShowProgress,
    SetPanelText,
    SetActive,
    ShowUpdateFailed,
    GetPacketVersion,
    CreateUpdatLogFile,
    CreateUpdateLogFile,
    CompareVersionLine,
    StoreDownloadList,
};

enum class UpdateBundleDataInfo : std::int32_t {
    CancelUpdate = 153001,
    DestroySelf,
    AddCRCFileInfo,
};

enum class DownLoadTask : std::int32_t {
    DownLoad = 153101,
};

}  // namespace game::methods
