/*
 * Gives each hooked class its own scoped enum of consecutive 32-bit ids, so hook sites can name a
 * method instead of writing a literal. Only the first enumerator of each enum carries a written
 * value; the compiler counts the others up from it, so an enumerator's position in the list is
 * part of its id. Scoping lets names such as Awake and Update recur in many enums under different
 * numbers.
 */
#pragma once

// Method numbers of the patch hooks of the ship grid editor, the turret fire radius, the
// team formation drag, the crew card, the chapter and level widgets, the small screen
// widgets and the locate arrow (docs/hotfix.md): block 1240000-1249999, 100 per class,
// appended, never reused.

#include <cstdint>

namespace game::methods {

// The count runs from 1240001 to 1240025 for FindPosBySizeNew. Inserting a name before PlaceObject
// (1240014) would move it to 1240015 and shift all those after it, so patches keyed to the old
// numbers would reach the wrong methods.
enum class ShipGirdPlacement : std::int32_t {
    SetTeamType = 1240001,
    SetGridSize,
    CreateGrid,
    InitGridShowState,
    SetIsShowRedFlicker,
    GetGridIsCanUnlock,
    GetGridParentIndexByXY,
    GetGridIndexByXYPos,
    HighlightCells,
    ResetCells,
    CanPlaceObject,
    CanPlaceObjectNew,
    GetAllCanPlaceGrid,
    PlaceObject,
    SetGridUnLockStatus,
    RefreshGridStatus,
    ResetAll,
    SetShipToPos,
    PlaceToNewPlace,
    ItemClick,
    RefreshGrid,
    CulateOffsetPos,
    GetPositionFromIndex,
    FindPosBySize,
    FindPosBySizeNew,
};

// SetIsShowRedFlicker is 1240108 here and 1240005 in ShipGirdPlacement, so always qualify it with
// its enum.
enum class shipGridCell : std::int32_t {
    Awake = 1240101,
    OnDestroy,
    OnClick,
    SetLockStatus,
    RefreshStatus,
    SetSrl,
    SetMaskShow,
    SetIsShowRedFlicker,
    Update,
    DesTween,
};

enum class ShipGridItem : std::int32_t {
    Awake = 1240201,
    SetNotCanDrag,
    SetIsMainShip,
    SetSize,
    OnBeginDrag,
    OnDrag,
    OnEndDrag,
    OnPointerDown,
    OnPointerClick,
};

enum class shipDragItem : std::int32_t {
    Awake = 1240301,
    SetSize,
    OnBeginDrag,
    OnDrag,
    OnEndDrag,
};

enum class UIAirShipLoadFireRadius : std::int32_t {
    SenTurretAtkRange_Mesh = 1240401,
    GenAnnulus,
    GenEdgeLine,
};

enum class TurretData : std::int32_t {
    Init = 1240501,
    SetView,
    SetViewDelta,
    Clear,
};

// A single entry still takes a whole hundred; 1240602 to 1240699 remain for later additions to
// this class.
enum class UITeamGrid : std::int32_t {
    Awake = 1240601,
};

enum class UITeamManager : std::int32_t {
    SetGridUnLockStatus = 1240701,
    SetItemToGrid,
    ClearAll,
    GetNearestGrid,
    OnItemPoinDown,
    OnItemPointUp,
};

enum class UITeamShipItem : std::int32_t {
    Awake = 1240801,
    RecorderPos,
    OnBeginDrag,
    OnDrag,
    OnEndDrag,
};

// Lists the same six names in the same order as UITeamManager, each exactly 200 higher: ClearAll
// is 1240903 here and 1240703 there. A hook that uses the wrong enum still compiles, so check the
// enum name when copying code between the two.
enum class UIMechaTeamManager : std::int32_t {
    SetGridUnLockStatus = 1240901,
    SetItemToGrid,
    ClearAll,
    GetNearestGrid,
    OnItemPoinDown,
    OnItemPointUp,
};

enum class UIMechaTeamItem : std::int32_t {
    Awake = 1241001,
    RecorderPos,
    SetMechaUniqueId,
    SetDraggedPosition,
    OnBeginDrag,
    OnDrag,
    OnEndDrag,
};

// Deleting a name from the middle shifts the rest down. If GetDirection (1241108) went,
// GetCurrentSwipeDirection would slide from 1241109 into its number, unless it were given its old
// value explicitly.
enum class CrewCard : std::int32_t {
    Awake = 1241101,
    OnDisable,
    Unlock,
    Reset,
    SetAllowUp,
    GetAnchoredPositionDelta,
    GetDeltaNormal,
    GetDirection,
    GetCurrentSwipeDirection,
    OnBeginDrag,
    OnDrag,
    OnEndDrag,
    Update,
    SwipAnimation,
};

enum class UIChapterJump : std::int32_t {
    Awake = 1241201,
    AddRandomName,
    ClearNameList,
    GetNameByList,
    SetStartMove,
    FixedUpdate,
};

enum class UIDragCheck : std::int32_t {
    Start = 1241301,
    SetID,
    OnPointerDown,
    OnPointerUp,
    Update,
};

enum class UILevelDragCheck : std::int32_t {
    Awake = 1241401,
    SetIsCanDrag,
    SetIsTranslation,
    OnBeginDrag,
    OnDrag,
    OnEndDrag,
};

enum class UILevelStoryTmpShow : std::int32_t {
    Awake = 1241501,
    OnDestroy,
    Play,
    Recycle,
};

// Order here is numbering order, not call order, which is why OnDestroy can come first.
enum class UIStarPlayMove : std::int32_t {
    OnDestroy = 1241601,
    SetAddPoint,
    StarWayPointMove,
    StopWayPointMove,
};

enum class UIMatch : std::int32_t {
    Start = 1241701,
    Update,
    SetMove,
};

enum class UISliderShow : std::int32_t {
    SetSliderAndTime = 1241801,
    Update,
};

// Names that differ by one character are separate ids: SetChildrenLayer is 1241911 and
// SetChildrenLayer1 is 1241912. The last entry, SetChildSortingOrder, is 1241919.
enum class UILevelUtil : std::int32_t {
    TextFadeTo = 1241901,
    ImageFadeTo,
    SpriteRendererFadeTo,
    AllChildSpriteRendererFadeTo,
    AllChildAddCanvas,
    AddParticleSystemSorting,
    SetParticleSystemSorting,
    ConvertHexToNormalizedColor,
    SetLocalMovePosInSetEaseInOutQuint,
    SetDoLocalMovePosY,
    SetChildrenLayer,
    SetChildrenLayer1,
    PlayEffectInChildAll,
    StopEffectInChildAll,
    PlayEffectInChildAllRect,
    PlaySkeletonAnima,
    ThisPlaySkeletonAnima,
    AllChildSetSortingOrder,
    SetChildSortingOrder,
};

enum class BloodImage : std::int32_t {
    Awake = 1242001,
    OnRectTransformDimensionsChange,
};

enum class ScrollViewTool : std::int32_t {
    Awake = 1242101,
    OnDestroy,
    InitIndex,
    PageValue,
    OnBeginDrag,
    OnEndDrag,
};

enum class UIBallRotate : std::int32_t {
    Update = 1242201,
    OnDestroy,
    SetImgAlpha,
    SetImgShowOne,
    SetTxtAlpha,
    SetTxtAlphaOne,
    SetBreatheShow,
    SetRotating,
    SetRotateSpeeed,
};

enum class UICommonResMove : std::int32_t {
    OnDestroy = 1242301,
    SetInitPos,
    SetBtnShow,
    SetMove,
};

// SetLine (1242403) and Set_Line (1242404) are distinct entries, and neither can stand in for the
// other.
enum class UIMechaLine : std::int32_t {
    GetAngle = 1242401,
    GetDistance,
    SetLine,
    Set_Line,
};

enum class UIMechaEffectShow : std::int32_t {
    InitSetIndex = 1242501,
};

enum class UIMechaShowGet : std::int32_t {
    InitSetIndex = 1242601,
};

// GetNode is 1242703 and GetNode2 is 1242704; a new name goes after Click, as 1242708.
enum class UIUniversalOnekeyLocate : std::int32_t {
    SetGuidObject = 1242701,
    SetGuid,
    GetNode,
    GetNode2,
    AdjustPos,
    OnUpdate,
    Click,
};

// The scroll-snap list under the ship carousel of the layout components.
enum class ScrollSnap : std::int32_t {
    Awake = 1242801,
    Start,
    Add,
    Remove,
    GoToPanel,
    OnBeginDrag,
    OnDrag,
    OnEndDrag,
};

}  // namespace game::methods
