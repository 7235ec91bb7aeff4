/*
 * Assigns the hook ids for a second group of UI classes, one scoped enum per class, with the first
 * value written out and the others counted up by the compiler. Since position decides the number,
 * reordering or sorting the names changes ids even though every use still compiles.
 */
#pragma once

// Method numbers of the patch hooks of the tween facades, the circle menu, the list view,
// the typewriter, the follower, the prize draw, the radar chart, the scene switch and the
// layout components (docs/hotfix.md): block 1237000-1239999 (1235000-1236999 was
// taken by the drag and control utilities), 100 per class, appended,
// never reused.

#include <cstdint>

namespace game::methods {

// Runs from 1237001 to 1237023 for FillAmountTo, so the next name appended here becomes 1237024.
enum class TweenEx : std::int32_t {
    Clear = 1237001,
    To,
    ToInt,
    ToFloat,
    ScaleTo,
    LoopScaleTo,
    LoopDoLocalMoveY,
    LoopDoLocalMoveX,
    LoopDoRotate,
    DoLocalMoveY,
    DoLocalMove,
    DoMoveToTarget,
    TweenRotate,
    TweenRotateZ,
    LoopDoFade,
    FadeTo,
    ScaleToV3,
    AnchorPosXTo,
    AnchorPosYTo,
    AnchorPosYToEase,
    DoLocalMoveX,
    DoWidthBySizeDelta,
    FillAmountTo,
};

enum class TweenUtils : std::int32_t {
    DoSizeDelta = 1237101,
    AnchorPos3DTo,
};

// ItemCount (1237224) and basePos (1237225) stand after Update; moving them up beside related
// names would renumber the entries they pass.
enum class CircleButtonMenu : std::int32_t {
    SelectedIndex = 1237201,
    SetSelectedIndex,
    SelectedItem,
    Next,
    Prev,
    AddItem,
    RefreshShow,
    RefreshAllShownItemData,
    SetVisbale,
    GetAndle,
    DiffAngleDeg,
    Focus,
    RemoveItem,
    RemoveItemAt,
    OnSelect,
    OnInSelect,
    OnBeginDrag,
    OnDrag,
    OnEndDrag,
    InitPos,
    UpdatePos,
    Start,
    Update,
    ItemCount,
    basePos,
};

enum class ListViewNoLoop : std::int32_t {
    Init = 1237301,
    OnGroupItemClick,
    InitShowItems,
    InitItemsComp,
};

// Awake comes last as 1237407; its place in the list says nothing about when it runs.
enum class ListViewItemNoLoop : std::int32_t {
    Init = 1237401,
    Show,
    Hide,
    OnClick,
    OnGrounpItemClick,
    m_LuaHelper,
    Awake,
};

enum class TypewriterEffect : std::int32_t {
    Awake = 1237501,
    WordByWord,
    QuickShow,
    Finish,
    ParseSymbol,
    HexToDecimal,
    Update,
    ReplaceCharInTag,
    isActive,
};

enum class FollowTargetUI : std::int32_t {
    Awake = 1237601,
    SetCamera,
    LateUpdate,
};

// The enumerator PrizeDraw (1237708) is not the enum class PrizeDraw that follows. Scoping keeps
// the two apart, and likewise Update, which is 1237710 here, 1237806 in PrizeDraw and 1237903 in
// UIPrizeDraw.
enum class PrizeDrawMgr : std::int32_t {
    SetStartPrizeDraw = 1237701,
    SetIsAuto,
    StopPrizeDraw,
    Clear,
    CreatePrizeDraw,
    ClearAllPrizeDrawData,
    GetIsHaveIsPrizeDrawing,
    PrizeDraw,
    Auto,
    Update,
};

enum class PrizeDraw : std::int32_t {
    SetData = 1237801,
    SetTargetIndex,
    ClearData,
    GetIsFinish,
    CallIndex,
    Update,
};

enum class UIPrizeDraw : std::int32_t {
    SetIsStartRotate = 1237901,
    SetIsStartOnlyShow,
    Update,
};

enum class RadarImage : std::int32_t {
    Awake = 1238001,
    UpdateData,
    BuildMesh,
    OnDestroy,
};

enum class SwitchSceneControl : std::int32_t {
    Awake = 1238101,
    SetLuaTable,
    RePlayAnim,
    PlayAnim,
    StopAnim,
    OnStartHandler,
    OnHalfHandler,
    OnEndHandler,
};

enum class FixLabelImage : std::int32_t {
    Awake = 1238201,
    Start,
    Refresh,
};

enum class UIChangeScrollViewWidth : std::int32_t {
    Awake = 1238301,
    Refresh,
};

enum class UIDropdownLayerOrder : std::int32_t {
    Start = 1238401,
};

enum class SceneParticleMask : std::int32_t {
    SetArea = 1238501,
    InitParticleMaskArea,
};

enum class UIBgAround : std::int32_t {
    Update = 1238601,
};

// The highest hundred used in this block; ShipScroll ends at 1238704 with GetIndex.
enum class ShipScroll : std::int32_t {
    Add = 1238701,
    Remove,
    SetStart,
    GetIndex,
};

}  // namespace game::methods
