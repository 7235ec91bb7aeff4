/*
 * Gives each hooked method of these screens a number, grouped in one scoped enum per class, with
 * only the first enumerator of each written out. The rest count up from it, so inserting, removing
 * or reordering an entry shifts the numbers after it, and a new method belongs at the end of its
 * enum. Scoping lets many classes reuse names such as Show or OnInit without a clash.
 */
#pragma once

// The patch-hook numbers of the galaxy screens (block 1400000-1419999, 100 per class).

#include <cstdint>

namespace game::methods {

enum class GalaxyHudServices : std::int32_t { InstallWorld = 1400001 };
// The class's hundred starts at 1400100 and its first method takes 01, so OnInit is 1400101 and,
// counting down the list, ClearDeclares is 1400128.
enum class UIGalaxyCtrlResident : std::int32_t {
    OnInit = 1400101,
    InitCom,
    OnShow,
    OnUpdate,
    OnClose,
    OnDispose,
    Register,
    UnRegister,
    OnOpenGalaxyProtal,
    OnHideGalaxyProtal,
    FollowCameraSizeChanged,
    OnGalaxyEventShow,
    OnGalaxyEventHide,
    OnClickExit,
    OnStartDeclareBattle,
    OnStopDeclareBattle,
    OnSunMonsterRemove,
    OnRunFindPath,
    OnRunFindPathCompleted,
    OnFollowTip,
    OnFollowCancel,
    OnDisconnectEvent,
    OnBtnGalaxyClickHandler,
    OnClickOpenGalaxyEventItem,
    OnClickDisconnect,
    OnClickBranching,
    ReadFields,
    ClearDeclares,
};
// One-line enums count the same way: Refresh is 1400201 and PercentText 1400205.
enum class UIDeclare : std::int32_t { Refresh = 1400201, Update, UpdatePos, Destroy, PercentText };
enum class UIPlayerProtalItemView : std::int32_t { OnRefreshShow = 1400301, OnClickGoTo, ReadFields };
enum class GalaxyMiniMapBaseView : std::int32_t {
    Init = 1400401,
    Show,
    Hide,
    SyncPos,
    SetIcon,
    CreateMarker,
    MinMap,
    MinMap2
};
enum class GalaxyShipView : std::int32_t { Show = 1400501, Hide, AddShipPoint, DelShipPoint, SyncShipPos, ShipColor };
enum class GalaxyNpcView : std::int32_t { Show = 1400601, Hide, AddNpcPoint, DelNpcPoint, SyncPos, NpcColor };
enum class GalaxyPortView : std::int32_t { Show = 1400701 };
enum class GalaxyPortalView : std::int32_t { Show = 1400801 };
enum class GalaxyStaticView : std::int32_t { Show = 1400901 };
enum class GalaxyMineView : std::int32_t { Show = 1401001, Hide, DelMinePoint };
enum class GalaxySunView : std::int32_t { Show = 1401101 };
enum class GalaxyRockbeltView : std::int32_t { Show = 1401201 };
enum class GalaxyPlanetView : std::int32_t { Show = 1401301 };
// SyncPos is 1401405 here but 1401607 in BossMonsterView, so the number follows from the position
// in the enum and not from the method's name.
enum class SunMonsterView : std::int32_t { Show = 1401401, Hide, AddSunMonster, RemoveSunMonster, SyncPos };
enum class PlayerPortView : std::int32_t { Show = 1401501, Hide, AddPlayerPort, RemovePlayerPort };
enum class BossMonsterView : std::int32_t {
    Show = 1401601,
    Hide,
    Update,
    CreateBossIcon,
    TryFindIntersection,
    AddSunMonster,
    SyncPos,
    RemoveSunMonster,
    Place,
    ToLocal,
    ToScreen,
};
// The longest run after the overlay's: OnPlayerPortRemove ends it at 1401721, well inside the
// hundred.
enum class UIGalaxyMinMapView : std::int32_t {
    Init = 1401701,
    InitCom,
    SetGalaxyID,
    Show,
    Hide,
    Dispose,
    Update,
    SyncShipPos,
    Register,
    Unregister,
    OnBtnBGClickHandler,
    OnAddShip,
    OnDelShip,
    OnAddNpc,
    OnDelNpc,
    OnSunMonsterAdd,
    OnSunMonsterRemove,
    OnSunMonsterSync,
    OnMineDel,
    OnPlayerPortAdd,
    OnPlayerPortRemove,
};
enum class UIGalaxyEffectResident : std::int32_t {
    OnInit = 1401801,
    OnShow,
    OnClose,
    Register,
    UnRegister,
    OnPlayPortalMoveEffect,
    BreakEffect,
    ReadFields,
};
enum class UIGalaxyPortalEffectItemView : std::int32_t {
    Init = 1401901,
    SetPlayEffect,
    EffectBreak,
    OnClearEffect,
    Update,
    ReadFields,
};
enum class UIGalaxyOreView : std::int32_t {
    Init = 1402001,
    SetData,
    RefreshShow,
    OnClickStartOre,
    OnClearData,
    Update,
    OnDestroy,
    ResidueNum,
    ShowEffect,
    ReadFields,
    LoadEffect,
    // The lookup by serial has its own number, 1402012, apart from SetData at 1402002, although
    // Lua reaches both under the one name SetData. A patch for one leaves the other as it is.
    SetDataById,
};
enum class HudShipView : std::int32_t {
    UID = 1402101,
    Pos,
    Rotation,
    Data,
    NpcConf,
    CircleColor,
    IsOwnMainShip,
};
enum class HudFleetView : std::int32_t {
    Main = 1402201,
    TotalCircleSize,
};
enum class HudFleetViews : std::int32_t {
    Of = 1402301,
    Fleets,
    Npcs,
};
// The next class would start at 1402501, since each takes the following hundred.
enum class GalaxyNebulaView : std::int32_t { Show = 1402401 };

}  // namespace game::methods
