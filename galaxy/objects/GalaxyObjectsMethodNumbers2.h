/*
 * Continues the hook numbering in a second range, so its values can't meet those of the first
 * header while both are included together. Each enum starts at its own written value and counts up
 * by one, which makes the order of entries part of the contract with the patches. The enums are
 * scoped, so equal entry names such as Init or Clear can repeat; a source file picks its enum with
 * a `using Method` alias or names it in full at the hook.
 */
#pragma once

// The patch-hook numbers of the galaxy's mines, gates, planets, scenery, suns and sun
// monsters, skill buffs, attack rules and economy requests (block 1030000-1049999, 100
// per class).

#include <cstdint>

namespace game::methods {

enum class GalaxyMine : std::int32_t {
    Priority = 1030001,
    Init,
    SetData,
    SetConfData,
    GetTip,
    GetPortPos,
    OnLoadComplete,
    TickMove,
    Clear,
    ShowNotice,
};
// TickMove appears both here and in GalaxyMine with different numbers: 1030108 here, 1030008
// there. A patch for one does not reach the other.
enum class GalaxyMineManager : std::int32_t {
    Init = 1030101,
    CreateMine,
    Update,
    Tick,
    Check,
    Refresh,
    Remove,
    TickMove,
    ClearMark,
    Clear,
    Pause,
    GetCurMineId,
    DeductMineLeftCnt,
    ResetTickMineLeftCnt,
    ResetDayData,
    RefreshDayData,
};
enum class GalaxyPortal : std::int32_t {
    Priority = 1030201,
    Init,
    SetData,
    ShowNotice,
};
enum class GalaxyPortalManager : std::int32_t {
    Init = 1030301,
    Update,
    Tick,
    Check,
    CheckAllOutOfProtectDistance,
    ClearMark,
    Clear,
    Pause,
};

enum class GalaxyPlanet : std::int32_t {
    Priority = 1030401,
    Init,
    SetConfData,
    GetPortPos,
    OnLoadComplete,
    ShowNotice,
};
// ResetPlanetData is 1030502, reached when a fresh record replaces that of a planet already on the
// map.
enum class GalaxyPlanetManager : std::int32_t {
    Init = 1030501,
    ResetPlanetData,
    Update,
    Tick,
    Check,
    CheckAllOutOfProtectDistance,
    ClearMark,
    Clear,
};

enum class GalaxyStatic : std::int32_t {
    Init = 1030601,
    SetConf,
    SetParent,
};
enum class GalaxyNebula : std::int32_t {
    Init = 1030701,
    OnLoadComplete,
};
enum class GalaxyRockbelt : std::int32_t {
    Init = 1030801,
    OnLoadComplete,
};
// One block serves several kinds of scenery, so the entries carry the kind as a prefix; three
// plain Init entries would clash within one enum.
enum class GalaxySceneryManager : std::int32_t {
    StaticInit = 1030901,
    StaticUpdate,
    NebulaInit,
    RockbeltInit,
};
enum class GalaxySun : std::int32_t {
    Priority = 1031001,
    Init,
    SetData,
    OnLoadComplete,
    ShowNotice,
};
enum class GalaxySunManager : std::int32_t {
    Init = 1031101,
    Refresh,
    Update,
};
enum class SunMonster : std::int32_t {
    Priority = 1031201,
    Init,
    SysncData,
    OnLoadComplete,
    ShowNotice,
};
enum class SunMonsterManager : std::int32_t {
    Init = 1031301,
    SetBossMonster,
    Refresh,
    OnMonsterChange,
    Update,
};

// These are methods of GalaxyPlayerManager, numbered apart from its main enum. AttackRefusal
// (1031404) has a number of its own although SendGalaxyPlayerAttack calls it, so the rule and the
// sending can be hooked separately.
enum class GalaxyPlayerAttack : std::int32_t {
    SendGalaxyPlayerAttack = 1031401,
    SendChallengeBattleSunMonster,
    StopDeclareBattleSun,
    AttackRefusal,
    SendC2SFinishEntrust,
};
// Used by GalaxyObjectsServices for its battle proxy pair, which therefore does not continue that
// class's own block at 1011001.
enum class GalaxyRequests : std::int32_t {
    InstallBattleProxy = 1031501,
    BattleProxy,
};
enum class BuffData : std::int32_t {
    AddValue = 1031601,
    RemoveValue,
};
enum class SkillBuffData : std::int32_t {
    GetKey = 1031701,
    AddBuffValue,
    RemoveBuffValue,
    GetBuffValue,
    GetSpecialConditionBuffValue,
    CheckSkillBuffExist,
};
enum class GalaxySkillBuffProvider : std::int32_t {
    GetGalaxySkillBuffValue = 1031801,
    SetOwnFleetBuffs,
};

// The longest list here: 26 entries, ending with ReduceTempRecycle at 1032026.
enum class GalaxyEconomyRequests : std::int32_t {
    SendC2SBuyStarPortItem = 1032001,
    SendC2SGetStarPortShopItemInfo,
    SendC2SGetPlanetShopItemInfo,
    SendC2SGetGalaxyEntrustInfo,
    SendC2SGetStarPortEntrustInfo,
    SendC2SAcceptEntrus,
    SendC2SForgiveEntrust,
    SendC2SChooseGalaxyRoom,
    SendPlanetAllInfo,
    SendPlanetChallenge,
    SendPlanetDefendHistory,
    SendPlanetSetting,
    SendPlanetItemLeveUp,
    SendPlanetItemBuy,
    SendPlanetChangeName,
    SendGalaxyUnionPort,
    SendRecycleOne,
    SendRecycleAll,
    SendGalaxyMine,
    RequestGalaxySunGens,
    SendC2SRefreshGalaxyEntrust,
    SendC2SGiveUpEntrust,
    SendGalaxyPort,
    OnRefreshOre,
    FindTempRecycleID,
    ReduceTempRecycle,
};
enum class GalaxyEconomyReplies : std::int32_t {
    RefreshBuyStarPort = 1032101,
    RefreshOreInfo,
    ReceivePlanetAllInfo,
    ReceivePlanetChallengeResult,
    ReceivePlanetDefendHistory,
    ReceivePlanetItemLeveUp,
    ReceivePlanetItemBuy,
    ReceiveRecycle,
};
// The logic proxy pair of GalaxyObjectsServices, again in a block of its own.
enum class GalaxyLogicRequests : std::int32_t {
    InstallLogicProxy = 1032201,
    LogicProxy,
};

}  // namespace game::methods
