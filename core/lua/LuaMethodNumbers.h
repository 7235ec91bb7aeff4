/*
 * Gives each hooked method the number that the .cpp files pass to HOTFIX_HOOK. Each enum states
 * its first value and the rest count up from it by position, so inserting, removing or reordering
 * an entry renumbers those after it. The enums carry the names of the classes they serve and are
 * told apart by the methods namespace. Being scoped, they can repeat entries such as Clear and
 * Destroy.
 */
#pragma once

// Method numbers of the patch hooks in core/lua (docs/hotfix.md). Each class
// has a block of 100; numbers are appended, never reused.

#include <cstdint>

namespace game::methods {

// Runs from 110001 for Awake to 110045 for GetCrewDressID, so the next entry appended is 110046.
enum class LuaScriptManager : std::int32_t {
    Awake = 110001,
    OnApplicationQuit,
    OnApplicationPause,
    Clear,
    Init,
    StartGame,
    LoadScript,
    DoString,
    DoStringChunk,
    GetGlobal,
    Luaenv,
    CustomLoaderMethod,
    Destroy,
    GetDebugDllPath,
    Update,
    OnLevelLoaded,
    GetLangInt,
    GetLangString,
    GetLangFormat,
    LangToastString,
    LangToastInt,
    Toast,
    GameObjectAction,
    OnShowPVELoading,
    OnCloseAllView,
    OnReturnHomeView,
    OnHideCurUI,
    OpenShopView,
    OpenArenaSettlementView,
    OpenSelectFactionsView,
    CheckIsFriend,
    CtrlNetWorkTip,
    OnPVEBattleStateChange,
    OnSetPVEBattleRewardPos,
    OnOpenNewItemTipsPop,
    OnGetShipDataBySrl,
    EnterLoginPop,
    SetBattleServerData,
    CheckIsShowMainView,
    OnWebGLSockerClosed,
    OpenMultiPlayerBattleUI,
    SkipMainLevel,
    GMToLevelByType,
    SendCicConfigId2Lua,
    GetCrewDressID,
};

// Begin has no number here, as it carries no hook; a failure inside it is handled by Start.
enum class LuaLooper : std::int32_t {
    Start = 110101,
    Update,
    LateUpdate,
    FixedUpdate,
    OnDestroy,
    Destroy,
};

enum class LuaBeatEvent : std::int32_t {
    Dispose = 110201,
    Clear,
};

// The last three entries belong to the static functions of LuaArrAccessAPI, which has no block of
// its own. RegisterPinFunc is 110313.
enum class LuaArrAccess : std::int32_t {
    ToString = 110301,
    OnPin,
    OnGC,
    AutoDetectArch,
    IsValid,
    GetArrayCapacity,
    GetInt,
    SetInt,
    GetDouble,
    SetDouble,
    SetLong,
    GetLong,
    RegisterPinFunc,
    PinFunction,
    CreateLuaShareAccess,
};

// Has no AutoDetectArch, since the subclass does not override it, so the offsets differ from the
// base block: IsValid is 110404 here and 110305 there. An override's number cannot be worked out
// by adding 100.
enum class LuaArrAccess64 : std::int32_t {
    ToString = 110401,
    OnPin,
    OnGC,
    IsValid,
    GetArrayCapacity,
    GetInt,
    SetInt,
    GetDouble,
    SetDouble,
    SetLong,
    GetLong,
};

// The longest block, with 52 entries from 110501 to 110552. It has to end by 110600, because
// LuaBehaviour starts at 110601.
enum class CSCalLuaEventCenter : std::int32_t {
    RegisterEvent = 110501,
    UnRegisterEvent,
    Clear,
    CallUpdateTotalShipEnergy,
    CallSetAirShipType,
    CallOpenGalaxyMainPanel,
    CallCloseGalaxyMainPanel,
    CallHideGalaxyBattlePanel,
    CallCloseGalaxyWorldChatMiniPanel,
    CallShowItemTips,
    CallIsClear,
    CallOrePos,
    CallOpenGalaxyEventFinishPop,
    CallOpenGalaxyPop,
    CallOpenGalaxyEvent,
    CallCurImg,
    CallStartMove,
    CallSendRefreshDefend,
    CallSendDefendTwo,
    CallSendDefend,
    CallOpenPlayerBattleUI,
    CallOpenGalaxyBattleUI,
    CallOpenPortDetailPop,
    CallOpenMainLevelUI,
    CallOnClickUp,
    CallOnPlayPlot,
    CallOnPrizeDraw,
    CallDraw,
    CallOnMonsterDrop,
    CallOnLevelPercentageChanged,
    CallOpenGalaxyPlanetPopup,
    CallShowOverlappingObject,
    CallReceivePlanetInfo,
    CallReceivePlanetHistory,
    CallReceivePlanetItemLevelUp,
    CallReceiveBuyPlanetItem,
    CallReceivePlanetChallengeResult,
    CallReceiveRecycle,
    CallRefreshOre,
    CallRefreshMineDayData,
    CallRingTaskExplor,
    CallResetOreNotice,
    CallRefreshBagShow,
    CallShowUniverseResource,
    CallOpenMultiPlayerBattleUI,
    CallOpenReplayPvpResult,
    CallRefeshSunInfo,
    CallEndSunInfo,
    CloseGalaxyActiveSkill,
    OpenGalaxyTaskPanel,
    OpenCancelFollowTip,
    ClickScreenOffHandle,
};

enum class LuaBehaviour : std::int32_t {
    SetBehaviour = 110601,
    Update,
    LateUpdate,
    OnDestroy,
    Destroy,
    UnloadBehaviour,
};

// Includes the private InitCom and OnClose, which are hooked separately from the public methods
// that call them. SetAnimationStopper has no number.
enum class LuaGameObjectHelper : std::int32_t {
    LoadGameObjects = 110701,
    InitCom,
    UnloadGameObjects,
    OnDestroy,
    OnClose,
    OnEvent,
};

enum class GetDataFromLua : std::int32_t {
    PlayerID = 110801,
    SetMyID,
    DungeonRoomId,
    SetDungeonRoomId,
    GM,
};

enum class LuaTools : std::int32_t {
    VerifyActivityTime = 110901,
    LeftShift,
    RightShift,
};

// Ends at 111016 with Clear.
enum class GameObjectManager : std::int32_t {
    AddGameObject = 111001,
    RemoveGameObject,
    GetGameObject,
    DestroyGameObject,
    SetPosition,
    SetAngle,
    SetPosAndDir,
    SetLocalPositon,
    SetEulerAngleY,
    SetLocalScale,
    SetParent,
    ResetLocalPosition,
    GetPositionXZ,
    GetOrAddComponent,
    SetLayer,
    Clear,
};

// The class's PathOf has no number in this block.
enum class LooseLuaScriptLoader : std::int32_t {
    AddRoot = 111101,
    GetLuaByte,
};

}  // namespace game::methods
