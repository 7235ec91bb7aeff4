/*
 * Ties every hooked method to a fixed number. Only the first entry of an enum is written out; the
 * others count up from it by one, so a method's number follows from its place in the list. A hook
 * site passes the enumerator, the result type, then the receiver, if there is one, and the
 * arguments. New entries belong at the end of an enum: an insertion or a swap renumbers all that
 * follow and points existing patches at other methods.
 */
#pragma once

// The patch-hook numbers of the galaxy's map objects, their managers, the proximity
// trigger, the ports and the player's galaxy state (block 1010000-1029999, 100 per class).
// The generic manager and trigger are templates: every kind shares their numbers, and
// a patch tells the kinds apart by the object it receives.

#include <cstdint>

namespace game::methods {

// Coord is 1010001, so SetLoadedScale, the sixteenth entry, is 1010016. An enum holds at most 100
// entries before it would run into the next block at 1010101.
enum class GalaxyObject : std::int32_t {
    Coord = 1010001,
    SetCoord,
    Coord3D,
    SetCoord3D,
    radius,
    SetRadius,
    gameObject,
    SetGameObject,
    Priority,
    SetParent,
    SetLayer,
    SetActive,
    Clear,
    OnLoadComplete,
    ShowNotice,
    SetLoadedScale,
};
enum class GalaxyBaseManager : std::int32_t {
    Get = 1010101,
    SetActive,
    Update,
    Clear,
    Pause,
    Resume,
};
enum class GalaxyObjectTrigger : std::int32_t {
    Update = 1010201,
    Tick,
    Check,
    OnTrigger,
    OnTriggerOut,
    CheckOverlappingObject,
    Clear,
    CheckAllOutOfProtectDistance,
    IsPointInCircle,
};
enum class GalaxyPort : std::int32_t {
    Priority = 1010301,
    Init,
    SetData,
    SetConf,
    SetParent,
    OnLoadComplete,
    ShowNotice,
};
enum class GalaxyPortManager : std::int32_t {
    Init = 1010401,
    Refresh,
};
enum class PlayerStarPort : std::int32_t {
    Priority = 1010501,
    Init,
    LoadTitle,
    LoadTitleFinish,
    SetData,
    SysncData,
    OnLoadComplete,
    GetPortPos,
    Clear,
    ShowNotice,
};
enum class PlayerStarPortManager : std::int32_t {
    Init = 1010601,
    SetPlayerStar,
    Refresh,
    CreatePort,
    OnPlayerStarPortChange,
};
enum class GensGalaxyPort : std::int32_t {
    Priority = 1010701,
    Init,
    Build,
    LoadTitle,
    SetData,
    UpdateGensPort,
    SetParent,
    GetPortPos,
    OnLoadComplete,
    Clear,
    ShowNotice,
};
enum class GensGalaxyPortManager : std::int32_t {
    Init = 1010801,
    Refresh,
    CreateNewGensPort,
    DestroyGensPort,
    UpdateGensPort,
};
// SetStarPortInfos (1010905) and SetStartPortInfos (1010909) differ by one letter but fill two
// separate lists. The attack methods of the same class take their numbers from GalaxyPlayerAttack
// instead.
enum class GalaxyPlayerManager : std::int32_t {
    EnterRoom = 1010901,
    SetMineFightInfo,
    SetBuyShopInfo,
    SetMoneyList,
    SetStarPortInfos,
    SetOreInfos,
    OnSetDisposeOre,
    SetOtherFightInfos,
    SetStartPortInfos,
    SetGensGalaxyPortInfos,
    SetIsHaveFinishEvent,
    RefreshPlanetLootCount,
    ParseGalaxySunGens,
    SunInfoChange,
    PlayerId,
    GetPriceByID,
    GetMoneyInfoByKey,
    GetMyGalaxyCntValue,
    GetBagItemCount,
    GetShipResidueLoad,
    ShowGalaxyNotice,
    ShowGalaxyStellar,
    ShowSunMonster,
    ShowPlayerPort,
    ShowGalaxyPlant,
    ShowNpcBattle,
    ShowPlayerBattle,
    ShowGalaxyBattle,
    ShowOre,
    ShowGensGalaxyBattle,
    ShowOverlappingObject,
    ShowRingTaskExplor,
    DrawLine,
    OpenGalaxyView,
    Clear,
    trigger,
    SetTrigger,
};
enum class GalaxyTriggerManager : std::int32_t {
    Update = 1011101,
    Clear,
    ClearMark,
    CheckAllOutOfProtectDistance,
};
// Placed after block 1011101 though its numbers are lower, which is harmless because each enum
// sets its own start.
enum class GalaxyObjectsServices : std::int32_t {
    InstallWorld = 1011001,
    World,
};
enum class PortTitles : std::int32_t {
    PlacePortTitle = 1011201,
    PortTitleText,
    DestroyPortTitle,
};

}  // namespace game::methods
