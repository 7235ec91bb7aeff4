/*
 * Numbers the hooked methods class by class, and the hook at the top of a method passes its
 * enumerator as the first argument. Only the first value of an enum is explicit, so the order of
 * the names is part of the data: a new name goes last, and an existing one keeps its place even if
 * its method is no longer needed.
 */
#pragma once

// Method numbers of the patch hooks of the galaxy information pop, its rows and markers,
// the universe panel and its information widget (docs/hotfix.md): block 1440000-1449999,
// 100 per class, appended, never reused.

#include <cstdint>

namespace game::methods {

// Several names differ by a letter or two, so check them closely: SetProtalData is 1440002 and
// SetProtData is 1440003.
enum class UIGalaxyProtalItem : std::int32_t {
    InitCom = 1440001,
    SetProtalData,
    SetProtData,
    SetGensProtData,
    SetSunData,
    SetPlanetData,
    SetMineData,
    SetPlayerPortData,
    RefreshShow,
    OnClickSelect,
    OnRefreshSelectShow,
    RefreshTime,
    ResetRefreshTime,
    Update,
};

enum class UIGalaxyUIMapItem : std::int32_t {
    InitCom = 1440101,
    SetPlanetData,
    SetFixedStarData,
    SetRockBeltData,
    SetSunData,
    SetGalaxyPortalData,
    SetGalaxyPortData,
    SetSaticData,
    SetMinesData,
    SetGensGalaxyPortData,
    SetPlayerPortData,
    RefreshShow,
    CheckIsPlayEffect,
    SetGalaxyEventData,
};

enum class UIGalaxyGuildItem : std::int32_t {
    InitCom = 1440201,
    SetGuildData,
    RefreshShow,
};

enum class UIGalaxyBtnItem : std::int32_t {
    InitTrans = 1440301,
    SetSelectState,
    OnClickBtn,
};

// Counting from SetParam at 1440401, UpdateInfoByEvent is 1440413 and TogMark, the last, is
// 1440427.
enum class UIGalaxyBuildingResourceView : std::int32_t {
    SetParam = 1440401,
    OnInit,
    InitCom,
    RegisterEvent,
    UnRegisterEvent,
    OnShow,
    OnClose,
    RefreshSelectTypeShow,
    RefreshResidentShow,
    RefreshMinePos,
    CreateStatic,
    UpdateInfoByRoom,
    UpdateInfoByEvent,
    OnRefreshSelectShow,
    OnClickGalaxy,
    OnClickBattle,
    OnClickRisk,
    OnClickRiskClose,
    OnClickGoTo,
    OnClickClose,
    UniversalClick,
    OnClickGMQuickTrans,
    OnPointerDownSafeState,
    OnPointerUpSafeState,
    OnPointerDownGalaxyBuffTip,
    OnPointerUpGalaxyBuffTip,
    TogMark,
};

// Shares its name with the panel class in namespace UI, which is why the panel's source refers to
// it through the alias Method.
enum class UIUniverseView : std::int32_t {
    OnInit = 1440501,
    InitCom,
    InitDropdown,
    InitUIUniversalOnekeyLocate,
    OnShow,
    OnUpdate,
    OnClose,
    OnDispose,
    Register,
    UnRegister,
    TogUnion,
    TogConstellation,
    TogGalaxy,
    ShowmShowLegengManageGroup,
    DropdownValueChanged,
    SetColorText,
    FollowCameraSizeChanged,
    OnClickExit,
    SetOnekeyLocateTarget,
    OnClickOpenGalaxyEventItem,
    OnClickResource,
    // Stands last, at 1440522, although the header declares it before InitCom. Moving it up to
    // match would renumber the methods after it.
    ReadFields,
};

enum class UIGalaxyFuncButtonsItem : std::int32_t {
    InitButtonGroup = 1440601,
    OnSelectFuncClick,
    setFuncSelected,
};

enum class UIUniverseToggleInfoWidget : std::int32_t {
    Register = 1440701,
    UnRegister,
    OnShow,
    OnClose,
    OnDispose,
    UnfoldClick,
    TogClick,
    HideInfo,
    ShowInfo,
    OnS2CGetGensGalaxyPorts,
    OnS2CGetSelfPlayerStarPort,
};

enum class UIUniverseToggle : std::int32_t {
    ToggleOn = 1440801,
    SetTog,
};

// The base class has a hundred of its own, so its Show at 1440901 is distinct from the OnShow
// entries of the information classes below.
enum class UIUniverseInfoBase : std::int32_t {
    Show = 1440901,
    Hide,
};

enum class UIUniverseConstellationInfo : std::int32_t {
    OnInit = 1441001,
    OnShow,
    TypeClick,
};

enum class UIUniverseStarportInfo : std::int32_t {
    SetData = 1441101,
    OnShow,
};

enum class UIUniverseGalaxyMarkInfo : std::int32_t {
    OnShow = 1441201,
    Register,
    UnRegister,
    RefreshInfoBox,
};

enum class UIUniverseInfoBox : std::int32_t {
    SetData = 1441301,
    Hide,
    SetActive,
    Click,
};

enum class UIPressRelay : std::int32_t {
    OnPointerDown = 1441401,
    OnPointerUp,
};

// Belongs to the small locator object in the panel's source, which has its own number block and
// does not share the panel's.
enum class UniverseRoomLocator : std::int32_t {
    UniversalLocate = 1441501,
};

}  // namespace game::methods
