/*
 * Gives hooked methods of the UI classes fixed integers, which a class's source passes as the
 * first argument of HOTFIX_HOOK, for example through the alias Method =
 * game::methods::UITouchPanel. Each enum sets its first value and lets the others count up in
 * order of declaration; Extend alone sets a second start on the way. A name inserted, removed or
 * moved in the middle would therefore shift the numbers after it and point existing patches at
 * other methods. The enums are scoped, so classes can share names such as Awake without a clash.
 */
#pragma once

// Method numbers of the patch hooks of the UI framework (docs/hotfix.md): block
// 1200000-1219999, 100 per class, appended, never reused. The window manager's opens
// are coroutines and carry no hook.

#include <cstdint>

namespace game::methods {

// The two similar names at the end are separate hooks, IsOverGameObjectUINew being 1200008 and
// IsOverGameObjectUI 1200009.
enum class UIRoot : std::int32_t {
    Awake = 1200001,
    GetUIRootRectTransform,
    SetMask,
    SetShowBusy,
    SetHideBusy,
    InitSceneCamera,
    GetScaleFactor,
    IsOverGameObjectUINew,
    IsOverGameObjectUI,
};

// RetainBusy and ReleaseBusy also occur in DBusy under other numbers: RetainBusy is 1200103 here
// and 1203304 there.
enum class UIDMask : std::int32_t {
    Awake = 1200101,
    OnDestroy,
    RetainBusy,
    ReleaseBusy,
    Update,
};

// One of the two longest runs, with GuideManager: eighteen names, ending with TipsLayer at
// 1200218, well inside the class's hundred.
enum class UIBatteManager : std::int32_t {
    OpenGalaxyResident = 1200201,
    DisposeGalaxyResident,
    CloseAll,
    DisposeAllPanels,
    DisposeAllResidents,
    DisposeAllPops,
    DisposeAll,
    Clear,
    GetIsCanShow,
    SetStarModelLuaTable,
    CheckPopupExist,
    CheckCSPopupExist,
    CheckAnyCSPopupExist,
    PanelLayer,
    BattleTipsLayer,
    ResidentLayer,
    PopupLayer,
    TipsLayer,
};

enum class UIScreenBase : std::int32_t {
    Init = 1200301,
    Show,
    Close,
    Dispose,
    Update,
    FixedUpdate,
    SetGameActive,
    GetComponentByName,
    AdaptDisplay,
};

enum class UITipsBase : std::int32_t {
    Init = 1200401,
    Update,
    FixedUpdate,
};

enum class UIBase : std::int32_t {
    Awake = 1200501,
    SetBehaviour,
    InitAnimations,
    SetLayer,
    Show,
    Hide,
    Remove,
    PlayAnimation,
    PlayReversalAnimation,
};

enum class UIAssetsRecorder : std::int32_t {
    RecordSpriteChange = 1200601,
    Remove,
};

enum class UnloadAssetsRecordor : std::int32_t {
    Add2NeedUnloadAssets = 1200701,
};

enum class DLayer : std::int32_t {
    Awake = 1200801,
};

enum class WorldTipManager : std::int32_t {
    ShowWorldTip = 1200901,
    CreateWoldTip,
    Hide,
    ChangeAllActive,
    Remove,
    Clear,
};

// OnInt stands here and in the three tip enums below with a number in each: 1201008, 1201101,
// 1201201 and 1201301. A patch must use the number of the class whose body it is meant for.
enum class WorldTipBase : std::int32_t {
    LoadedCall = 1201001,
    SetPos,
    RefreshPos,
    Show,
    Hide,
    ChangeActive,
    Remove,
    OnInt,
};

enum class GainWorldTips : std::int32_t {
    OnInt = 1201101,
    OnShow,
    OnHide,
};

enum class TextWorldTips : std::int32_t {
    OnInt = 1201201,
    OnShow,
    OnHide,
};

enum class MineInfoResidentTips : std::int32_t {
    OnInt = 1201301,
    OnShow,
    OnHide,
    SetTip,
};

enum class DBaseButton : std::int32_t {
    Awake = 1201401,
    OnDestroy,
    PlayClickSound,
};

enum class DButton : std::int32_t {
    OnPointerDown = 1201501,
    OnPointerUp,
    OnPointerEnter,
    OnPointerExit,
    Update,
    executeLongClickHandler,
    executeLongDragClickHandler,
    releaseLongClick,
    OnDestroy,
};

enum class DBlockButtonEvent : std::int32_t {
    OnPointerClick = 1201601,
};

enum class DPointDownUp : std::int32_t {
    OnPointerDown = 1201701,
    OnPointerUp,
    OnPointerExit,
};

enum class DPressDownUp : std::int32_t {
    OnPointerDown = 1201801,
    OnPointerUp,
    OnPointerClick,
    OnPointerExit,
    Update,
    OnDestroy,
};

enum class DToggle : std::int32_t {
    Awake = 1201901,
    Start,
    OnPointerClick,
    OnChangeIsOn,
};

enum class LongPressEventListener : std::int32_t {
    Get = 1202001,
    SetPointerDownHandler,
    SetPointerUpHandler,
    OnPointerDown,
    OnPointerUp,
    Update,
};

enum class UISound : std::int32_t {
    PlayClickSound = 1202101,
};

enum class UIScreenTable : std::int32_t {
    OpenScreen = 1202201,
    CloseScreen,
    DisposeScreen,
    OpenFromLua,
};

enum class UICommonPop : std::int32_t {
    SetPopInfo = 1202301,
    OnShow,
    OnClose,
    OnClickCancel,
    OnClickConfirm,
};

enum class GuideMaskBase : std::int32_t {
    SetTarget = 1202401,
    WorldToCanvasPos,
};

// Start stands last, as 1202516, because position here fixes the number and says nothing about the
// sequence of calls.
enum class GuidePanel : std::int32_t {
    Awake = 1202501,
    SetGuideData,
    Show,
    Hide,
    ShowGuideUI,
    ShowGuide,
    ClearGuide,
    NextGuide,
    FinishCurGuide,
    ClickAreaBtn,
    ClickMask,
    GetPop,
    GetPanel,
    GetEdgeOffset,
    UnLoadRole,
    Start,
};

// UITouchPanel.cpp uses these six, from Awake at 1202601 to GetCamera at 1202606. Its helpers
// DragEffect and HandEffect have no entry because they carry no hook; a number for either would
// have to go after GetCamera.
enum class UITouchPanel : std::int32_t {
    Awake = 1202601,
    Update,
    SetHandEffectShow,
    SetDragEffectPos,
    PlayEffect,
    GetCamera,
};

enum class GuideManager : std::int32_t {
    SetLuaTable = 1202701,
    InitGuidePanel,
    InitTouchPanel,
    SetContinue,
    AddGuideId,
    SetGuideInfo,
    SetGuideId,
    ShowGuideUI,
    HideGuide,
    ClearGuide,
    IsGuiding,
    TouchPanelShowGuide,
    GetComponentInfo,
    LuaClickArea,
    LuaSetGuideId,
    SendFinish,
    FinishGuide,
    Clear,
};

enum class UIGaussianBlur : std::int32_t {
    Awake = 1202801,
    Update,
    InitImage,
    Capture,
    Release,
    GetGaussianBlurRT,
};

enum class DPopup : std::int32_t {
    InitBackGoundBlurBg = 1202901,
    CaptureBlurBg,
    PostCaptureBlurBg,
    SetLayer,
    Show,
    Hide,
    SetLayerOpen,
};

enum class DTips : std::int32_t {
    Awake = 1203001,
    ShowPosInRect,
};

enum class D3To2Tips : std::int32_t {
    Awake = 1203101,
    LateUpdate,
    Remove,
    Show,
    Hide,
    SetFollowInstanceID,
    SetFollowSkeleton,
};

enum class DToast : std::int32_t {
    Hide = 1203201,
};

enum class DBusy : std::int32_t {
    Awake = 1203301,
    OnDestroy,
    Update,
    RetainBusy,
    ReleaseBusy,
    SetReConnectionNet,
    UpdateBusy,
};

enum class AutoScaleMode : std::int32_t {
    Awake = 1203401,
};

enum class RectGuidamceController : std::int32_t {
    RefreshMask = 1203501,
    Update,
};

enum class CircleGuideceController : std::int32_t {
    RefreshMask = 1203601,
    Update,
};

enum class ParticleClipMask : std::int32_t {
    Awake = 1203701,
    CalMaskArea,
    InitParticleMaskArea,
    Update,
};

enum class ImageRotator : std::int32_t {
    Init = 1203801,
    RotateToAngle,
    RotateByAngle,
    OnDestroy,
};

enum class UIResearch : std::int32_t {
    Awake = 1203901,
    Start,
    Update,
};

enum class BezierDynamicTest : std::int32_t {
    Start = 1204001,
    Update,
};

enum class ChgSkeletonMaterial : std::int32_t {
    SkeletonRendererDelegate = 1204101,
    Print,
};

enum class LuaCallCSHotUpdateBridge : std::int32_t {
    CommonAction = 1204201,
    CommonFunction,
};

enum class SkeletonAimTargetTest : std::int32_t {
    Start = 1204301,
    Update,
    Print,
};

enum class VertIndexAsUV1 : std::int32_t {
    ModifyMesh = 1204401,
};

// The highest hundred this header uses in the first block. The enums that follow start in other
// blocks, so their values do not continue from ToString at 1204503.
enum class VInt2 : std::int32_t {
    Equals = 1204501,
    GetHashCode,
    ToString,
};

// Block 1220000-1229999.
enum class FloatingJoystick : std::int32_t {
    Awake = 1220001,
    OnEnable,
    OnDisable,
    Update,
    OnPointerDown,
    OnDrag,
    OnPointerUp,
    OnDown,
    OnUp,
    OnDragDelta,
    SetJoystickType,
    GetPercent,
    ScreenPointToAnchoredPosition,
};

// Starts a hundred after FloatingJoystick, whose thirteen names end at 1220013, so that enum can
// grow without running into this one.
enum class LoopListView : std::int32_t {
    Awake = 1220101,
    InitListView,
    SetListItemCount,
    NewListViewItem,
    RecycleAll,
};

// The numbers come in two runs: SetButtonInteractable to SetColor are 1220201 to 1220205, and
// SetOutLineColor to SetFontStyle are 1235301 to 1235304, in the block that DDrag opens below. A
// name added at the end becomes 1235305. One added right after SetColor becomes 1220206 and shifts
// nothing, since SetOutLineColor has its own value.
enum class Extend : std::int32_t {
    SetButtonInteractable = 1220201,
    SetClickListener,
    RemoveAllListeners,
    SetProgressValue,
    SetColor,
    SetOutLineColor = 1235301,
    SetFadeColor,
    SetFontWidth,
    SetFontStyle,
};

// Block 1235000-1236999.
enum class DDrag : std::int32_t {
    AddDragLister = 1235001,
};

enum class ScrollDrag : std::int32_t {
    Start = 1235101,
    OnBeginDrag,
    OnDrag,
    OnEndDrag,
};

// The hundred after this one, from 1235301, is already taken by the second run of Extend, so a
// further class in this block has to start higher.
enum class IrregularButton : std::int32_t {
    Awake = 1235201,
};

}  // namespace game::methods
