/*
 * Numbers the methods that pass through HOTFIX_HOOK, grouped in scoped enums. A class's source
 * file aliases its enum as Method and hands one of the values to the hook at the top of a method,
 * as UITopPanel.cpp does. Most values count up from the first one in their enum, so inserting,
 * removing or sorting names shifts those after them, and a patch made for one method would then
 * meet another. New names therefore go last.
 */
#pragma once

// Method numbers of the patch hooks of the battle screens (docs/hotfix.md): block
// 1300000-1319999, 100 per class, appended, never reused.

#include <cstdint>

namespace game::methods {

// Only Init is written out and the rest follow by one, so ShowMecha is 1300010 and the next method
// added takes 1300011.
enum class UICICItem : std::int32_t {
    Init = 1300001,
    SetActive,
    Active,
    Refresh,
    Dispose,
    Show,
    ShowCrewPortrait,
    PlaceModel,
    ShowSlot,
    ShowMecha,
};

enum class UICICPart : std::int32_t {
    Init = 1300101,
    Dispose,
    SetActive,
    Register,
    Unregister,
    UpdateBattleDurTime,
    PlaneSortie,
    OnPlaneDead,
    OnAirShipDeadCic,
    CheckShowCIC,
    Enqueue,
};

// The pure virtual Init, Dispose and UpdateBattleDurTime have no number here; the derived panels
// number their own overrides, for example UpdateBattleDurTime as 1300309 and 1300402.
enum class UITopBasePanel : std::int32_t {
    BindCommon = 1300201,
    InitRoundShow,
    RegisterCommon,
    UnRegisterCommon,
    RoundChanged,
    BattleSPChange,
    BattleCoinChange,
    ShowDurTime,
    DisposeCommon,
    InitTopHudCom,
    ShowCurrentSpAndCoins,
    ShowRoundText,
};

// The order is that of numbering, not of calls or definitions: Register is 1300314 although Init
// calls it, and OnTestFreeze closes the list at 1300318.
enum class UITopPanel : std::int32_t {
    Init = 1300301,
    InitCom,
    TimScaleChange,
    SpeedBtnClickHandler,
    ShowSkipBtn,
    OnSkipDelayEnd,
    ShowStopBtn,
    InitShow,
    UpdateBattleDurTime,
    OnDungeonTimeChange,
    StopBtnClickHandler,
    SkipBtnClickHandler,
    StopBtnClickTest,
    Register,
    UnRegister,
    Dispose,
    OnTestTick,
    OnTestFreeze,
};

// Shares its three names with UITopPanel, but the enum scope and the values keep them apart: Init
// is 1300401 here and 1300301 there.
enum class UITopDamageTestPanel : std::int32_t {
    Init = 1300401,
    UpdateBattleDurTime,
    Dispose,
};

enum class UITargetHudPart : std::int32_t {
    Init = 1300501,
    Dispose,
    ShowTargetInfo,
    HpChanged,
    ShieldChanged,
    ShowEnemyMainShip,
    InitCom,
    BindBars,
    ShowBars,
};

// Starts at InitShow and has no Init or Dispose; those names are numbered in UITargetHudPart, as
// 1300501 and 1300502.
enum class UIPVETopHudPart : std::int32_t {
    InitShow = 1300601,
    RefreshTargetInfo,
    BossBron,
    Register,
    Unregister,
};

enum class UIFreedomTopHudPart : std::int32_t {
    InitShow = 1300701,
    RefreshTargetInfo,
    BuffShieldChanged,
    InitCom,
    ShowBuffShield,
    Register,
    Unregister,
};

enum class UIDamageTestTopHudPart : std::int32_t {
    InitShow = 1300801,
    RefreshTargetInfo,
    OnDungeonTimeChange,
    InitCom,
    Register,
    Unregister,
};

enum class UIAirShipView : std::int32_t {
    OnInit = 1300901,
    OnShow,
    OnClose,
    OnDispose,
    SetPlayMaskActive,
    PlayMaskBtnClick,
    OnUpdate,
};

// The eleventh group of the block, so the hundreds roll over from 13009xx to 13010xx.
enum class UIPausePop : std::int32_t {
    OnShow = 1301001,
    OnClose,
    ContinueClickHandler,
    BackBtnClickHandler,
    GetMaxRoundConfig,
    RewardText,
    InitRewardItem,
};

enum class UIRewardItem : std::int32_t {
    SetData = 1301101,
    OnItemClickHandler,
    Awake,
    OnDestroy,
};

// Block 1320000-1339999.
enum class UIJoystickPanel : std::int32_t {
    // Starts the second block. The first one ends its used numbers at 1301104, which leaves
    // 1301201 as the next free group there.
    Init = 1320001,
    SetActive,
    Dispose,
    OnMoveStartHandler,
    OnMoveHandler,
    OnMoveEndHandler,
};

enum class UIShipFightDataItem : std::int32_t {
    Bind = 1320101,
    Init,
    Update,
    ShowShield,
    ShowHp,
    ShowDamage,
    OnClick,
    Dispose,
    Settled,
};

enum class UICannonFightDataItem : std::int32_t {
    Bind = 1320201,
    Init,
    Update,
    ShowDamage,
    ShowReload,
    SetSelect,
    OnClick,
    Dispose,
};

enum class UIFightDataPanel : std::int32_t {
    Init = 1320301,
    Update,
    SortShips,
    SortCannons,
    RefreshShipItems,
    RefreshCannonItems,
    SelectShipItem,
    OnClickItem,
    OnDamageStatistics,
    OnSelectedAirshipSrl,
    OnAirShipDead,
    OnClickBack,
    Dispose,
};

enum class UICameraSizePart : std::int32_t {
    Init = 1320401,
    InitShow,
    Refresh,
    Register,
    UnRegister,
    FollowCameraSizeChanged,
    OnAddBtnClick,
    OnRedBtnClick,
    CameraSizeChange,
    StartAddRepeat,
    StartRedRepeat,
    CancelRepeat,
    DisableDrag,
    EnableDrag,
    Dispose,
    // Written out because it leaves this class's hundred: counting on from Dispose would give
    // 1320416. KillStep follows it as 1357002, and a name added after that takes 1357003.
    Update = 1357001,
    KillStep,
};

enum class UICardItem : std::int32_t {
    Init = 1320501,
    RefreshCardData,
    Selected,
    Dispose,
};

enum class UISelectCardPanel : std::int32_t {
    Init = 1320601,
    ShowSelectCards,
    SyncCardItems,
    SelectedCard,
    AdBtnClick,
    Dispose,
};

enum class UIRightPanel : std::int32_t {
    Init = 1320701,
    Dispose,
};

enum class UICosmicTreasurePart : std::int32_t {
    Init = 1320801,
    FillSuperWeapons,
    InitCom,
    InitCosmicTreasureItems,
    Register,
    AutoBtnClickHandler,
    RefreshPartByState,
    OnSuperWeaponDead,
    OnGetItemByIndex,
    Dispose,
};

// UICosmicTreasureItem in UiBattleMethodNumbers4.h repeats many of these names at other values, so
// a number cannot be carried over by name: UseSkill is 1320907 here and 1358604 there.
enum class SkillItemListItem : std::int32_t {
    Awake = 1320901,
    Init,
    OnDestroy,
    SetItemData,
    Refresh,
    ItemClickHandler,
    UseSkill,
    UpdateBattleDurTime,
    RefreshSkillInfo,
    RefreshState,
    StateChanged,
    Detach,
};

enum class ListViewItemParticleMask : std::int32_t {
    OnEnable = 1321001,
    AddMask,
    AddMaskOfType,
    Update,
    GetMaskInParent,
    CalMaskArea,
    ApplyArea,
};

// A single hooked method still takes a whole hundred, so the next group begins at 1321201 and this
// one can grow without moving it.
enum class MouseDownHandle : std::int32_t {
    Update = 1321101,
};

enum class ScreenOffSlider : std::int32_t {
    SetPointerUp = 1321201,
    OnPointerUp,
    GetBatteryLevel,
};

enum class UIAidInfoPart : std::int32_t {
    Init = 1321301,
    InitLines,
    RefreshShow,
    SetActive,
    AirShipBirth,
    AirShipDead,
    Dispose,
};

enum class UIAidShipItem : std::int32_t {
    FormatNumber = 1321401,
    Init,
    RefreshData,
    AidBtnClick,
    Dispose,
};

enum class UIMechaProgressPart : std::int32_t {
    Init = 1321501,
    RefreshPlaneData,
    RefreshPrepareData,
    SetPrepareActive,
    ShowAttrBar,
    HpChanged,
    ShieldChanged,
    Dispose,
};

enum class UIMechaIconItem : std::int32_t {
    Init = 1321601,
    RefreshState,
    RefreshByInCache,
    Dispose,
    RefillProgress,
    RefillText,
};

enum class UIInfoPanel : std::int32_t {
    Init = 1321701,
    Update,
    ShowAidPart,
    SetActive,
    Dispose,
};

enum class UIBottomPanel : std::int32_t {
    Init = 1321801,
    InitCom,
    InitShow,
    Register,
    UnRegister,
    Update,
    Dispose,
    AirShipDead,
    FollowBtnClick,
    DefaultBtnClick,
    SwitchBtnClick,
    ShowAidBtnClick,
};

enum class UIAirShipInfo : std::int32_t {
    Init = 1321901,
    IsActive,
    SetActive,
    SetHpNum,
    SetHpMax,
    Dispose,
};

enum class UIPropertySlider : std::int32_t {
    Init = 1322001,
    SetInternalPropertyValue,
    SetExternalPropertyValue,
    SetPropertyMaxValue,
    Dispose,
};

// Ends at 1322108, so a group added after this one starts at 1322201.
enum class UIAidShipPart : std::int32_t {
    Init = 1322101,
    InitShipData,
    SortInfo,
    InitAidItems,
    RefreshAidItems,
    SetActive,
    CloseBtnClick,
    Dispose,
};

}  // namespace game::methods
