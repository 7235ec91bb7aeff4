/*
 * Gives the hooked methods of each class their fixed 32-bit numbers. Only the first name of an
 * enum has its value written out; each later one is its predecessor plus one, so the order of the
 * names is part of the numbering. Inserting, removing or moving a name in the middle renumbers
 * those after it, and whatever holds the old numbers would then mean another method. The enums are
 * scoped, so classes can share a name such as Clear under different numbers.
 */
#pragma once

// Method numbers of the patch hooks in the device services (docs/hotfix.md,
// docs/device.md). Each class has a block of 100; numbers are appended, never reused.

#include <cstdint>

namespace game::methods {

// Runs from 150001 to CallRequestResult at 150022; a new name goes after that one and gets 150023.
enum class SdkManager : std::int32_t {
    Initialize = 150001,
    SetLuaTable,
    Login,
    Exit,
    LogOut,
    LoadAdvisor,
    LogExit,
    ShowSuspenWindow,
    RewardAdvisor,
    UpLoadRole,
    NotifyZone,
    Pay,
    ShareAppMessage,
    RequestPermission,
    ContactServer,
    Clear,
    OpenUrl,
    SetClipboardContent,
    SetOpenid,
    OnSdkCallBack,
    AnalysisSdkMsg,
    CallRequestResult,
};

// Shares many names with SdkManager but not their order or numbers: Login is 150102 here and
// 150003 there.
enum class AndroidSdk : std::int32_t {
    Initialize = 150101,
    Login,
    Exit,
    Pay,
    NotifyZone,
    LogOut,
    UpLoadRole,
    AnalysisSdkMsg,
    RequestLocation,
    RequestAlbum,
    ShowSuspenWindow,
    LogExit,
    LoadAdvisor,
    RewardAdvisor,
    ShareAppMessage,
    CallSdkApi,
};

// Ends with Clear at 150215, so the block has room up to 150300, just before VoiceSet begins.
enum class SetManager : std::int32_t {
    Init = 150201,
    SwitchScreenQuality,
    ChangeFrameRate,
    GetQualityValue,
    GetTargetFrameLevel,
    GetVoiceVolume,
    SetSoundSwitch,
    SetSoundVolume,
    GetPushValue,
    SetPushSwitch,
    GetPermissionValue,
    SetPermissionSwitch,
    SetPermissionPrefs,
    InitPermission,
    Clear,
};

// Even a class with one or two methods takes a whole block, so it can grow without running into
// the next.
enum class VoiceSet : std::int32_t { ExcuteSet = 150301, SetVoiceVolume };
enum class QualitySet : std::int32_t { ExcuteSet = 150401 };
enum class PushSet : std::int32_t { ExcuteSet = 150501 };
enum class PeimissionSet : std::int32_t { ExcuteSet = 150601 };
enum class PlayerPrefUtils : std::int32_t { GetStringByKey = 150701, GetIntByKey, SetStringByKey, SetIntByKey };

// The longest list here: 36 names, from 151001 to ReuseIdleInstance at 151036.
enum class FmodManager : std::int32_t {
    Initialize = 151001,
    PlayBGMById,
    PlayGlaxyBGM,
    PlayLoginBgm,
    PlayBGMByPath,
    StopBGM,
    PlayVocal,
    StopVocal,
    IsPlayingVocal,
    PlaySoundById,
    PlaySoundByPath,
    PlayLoopSound,
    StopSoundBySrl,
    SetSoundEffectLimit,
    SetBGMVolume,
    SetSoundVolume,
    GetBgmVolume,
    GetSoundVolume,
    SetBGMEnabled,
    SetSoundEnabled,
    SetBGMPaused,
    SetBusBulletEnable,
    Clear,
    Update,
    OnDestroy,
    InitBuses,
    GeneratorSrl,
    AddPlayDict,
    AddRecycleDict,
    CheckPlayingEffectLimit,
    GetSoundCfg,
    CleanCurBgmByPath,
    CleanCurBgmByMatchId,
    CleanCurVocal,
    ClearAllInst,
    ReuseIdleInstance,
};

enum class SoundInstace : std::int32_t {
    OnUpdate = 151101,
    PlaySound,
    StopSound,
    VolumeChange,
    Stop,
    Ready,
    Recycle,
    Set3DAttr,
    SetEndCall,
    Destroy,
    SwitchState,
    UpdatePlayState,
};

enum class SoundPath_Fix : std::int32_t { GetSoundPath = 151201, Clear, InitDict };
enum class ClickSound : std::int32_t { OnPointerClick = 151301, PlayUiSound };

// The blocks do not stand in numeric order: this one, 150801 to 150813, comes after 151301. Look
// through the whole file before choosing a new block.
enum class LoginManager : std::int32_t {
    Awake = 150801,
    SetServerURL,
    LoadInfo,
    GetQQLinkUrl,
    GetInviteLinkUrl,
    Clear,
    GetURLByLoadType,
    ExecuteCallback,
    ExecuteLoadServerListCallBack,
    ExecuteLoadLoginNotice,
    ExecuteLoadMaintenanceNotice,
    ExecuteLoadChatServerListCallBack,
    ExecuteLoadServerURLCallBack,
};

// Ends with RecycleSpineItem at 152030.
enum class SpineManager : std::int32_t {
    CreatSpineInst = 152001,
    CreatSpineAnim,
    GetSpineItem,
    GetSpineInstanceItem,
    SetAnimation,
    SetEmptyAnimation,
    StopAnimation,
    SetAutoPlayDefaultAnim,
    SetEndCall,
    SetInteractCall,
    SetParent,
    SetAnchoredPos,
    SetItemPostion,
    SetScaleRate,
    SetAnimGroupTrigger,
    PlayMoveAnim,
    RecycleItem,
    Clear,
    PlayUnlockRoleSound,
    PlayIdleSound,
    PlayPVEStartSound,
    LifeCheckPlaySound,
    PlayBattleEndSound,
    PlayChangeCharacterSound,
    PlayConfirmCharacterSound,
    PlayLoginSound,
    PlayBecomeKanBan,
    PlayPVEStartSoundByModelId,
    GetSerializeId,
    RecycleSpineItem,
};

enum class SpineItemBase : std::int32_t {
    InitPartClickCom = 152101,
    SetPartClickTrigger,
    Recycle,
    DestorySelf,
    PlayDefaultAnim,
    SetParent,
    SetAnimation,
    SetEmptyAnimation,
    ResetSpine,
    SetEndCall,
    SetInteractCall,
    SetTweenTime,
    SetAutoPlayDefaultAnim,
    PlayMoveAnim,
    PlayAnimByGroup,
};

enum class Animation_SpineItem : std::int32_t { InitSpineSkeletonCom = 152201, OnShow, OnRecycle, Recycle };

// Repeats names from SpineItemBase with numbers of its own: SetPartClickTrigger is 152305 here and
// 152102 there.
enum class Graphic_SpineItem : std::int32_t {
    InitSpineSkeletonCom = 152301,
    OnShow,
    OnRecycle,
    InitPartClickCom,
    SetPartClickTrigger,
    Recycle,
    SetAnchoredPos,
};

enum class SpinePartClick : std::int32_t { OnPointerClick = 152401 };

}  // namespace game::methods
