/*
 * Gives the hooked methods of the battle mode code the numbers they pass to HOTFIX_HOOK, by which
 * a patch finds its method. An enum writes out its first number and the rest count up by one, so
 * ReadKeys, tenth in VirtualPlayerLogic, is 652510. The order of the names is therefore part of
 * the numbering: a name inserted or removed in the middle shifts those after it, and existing
 * patches would land on other methods. Scoped enums keep repeated names such as Init and Update
 * apart.
 */
#pragma once

// Method numbers of the patch hooks of the battle modes in battle/units (docs/hotfix.md):
// mode and result controllers, reinforcements, the virtual wave and player, the damage
// test. A block of 100 per class, appended, never reused.

#include <cstdint>

namespace game::methods {

// Shares its name with the class it numbers, so code in namespace game has to reach it through
// methods::, as the Method alias in ModeCtrlBase.cpp does.
enum class ModeCtrlBase : std::int32_t {
    InitCardSelectCtrls = 650001,
    InitCardSelectCtrl,
    GetCardCtrlBySrl,
    GetMainShipCardCtrl,
    DisposeCardSelectCtrls,
};

enum class PVEModeCtrl : std::int32_t {
    Init = 650101,
    Update,
    Dispose,
    Save,
    Load,
    GetPVEBattleResultCtrl,
    RoundId,
    ResultReported,
};

enum class PVPModeCtrl : std::int32_t {
    Init = 650201,
    Update,
    Dispose,
    GetPVPBattleType,
    NewResultCtrl,
    ResultReported,
};

// A single entry still takes a whole block: the next enum starts at 650401, which leaves 650302 to
// 650400 for additions.
enum class FastFightPVPModelCtrl : std::int32_t {
    NewResultCtrl = 650301,
};

enum class ReplayPVPModelCtrl : std::int32_t {
    NewResultCtrl = 650401,
};

enum class FreedomBattleModeCtrl : std::int32_t {
    Init = 650501,
    Update,
    Dispose,
    NewResultCtrl,
    ResultReported,
};

enum class FastFightFreedomModelCtrl : std::int32_t {
    NewResultCtrl = 650601,
};

enum class ReplayFreeModelCtrl : std::int32_t {
    NewResultCtrl = 650701,
};

enum class PVEBattleResultCtrl : std::int32_t {
    Init = 650801,
    Update,
    BattleResult,
    BossDead,
    EventCompletion,
    PassVirtualWave,
    Dispose,
    CheckDefeat,
    CheckVictory,
    // This is 650810, so a further method goes below it as 650811. Placed before Dispose instead,
    // it would take 650807 and push Dispose to 650808.
    SendRewardPos,
};

enum class PVPBattleResultCtrl : std::int32_t {
    Init = 650901,
    Update,
    BattleResult,
    Dispose,
    ReportByType,
    TakeResult,
};

enum class FastFightPVPResultCtrl : std::int32_t {
    BattleResult = 651001,
};

enum class ReplayPVPResultCtrl : std::int32_t {
    BattleResult = 651101,
};

enum class FreedomBattleResultCtrl : std::int32_t {
    Init = 651201,
    Update,
    BattleResult,
    Dispose,
    CheckShowTime,
    CheckDungeonTime,
    CountDps,
    Report,
    TakeResult,
};

enum class FastFightFreedomResultCtrl : std::int32_t {
    BattleResult = 651301,
};

enum class ReplayFreeResultCtrl : std::int32_t {
    BattleResult = 651401,
};

// The numbering goes on in BattleConditionSteps, in a distant range, so look there too before
// adding a method.
enum class BattleConditions : std::int32_t {
    IsDefeat = 651501,
    IsShipVictory,
    HasAirShipOf,
};

// Later methods of BattleConditions (1103550-1103599).
enum class BattleConditionSteps : std::int32_t {
    ShipBattleOutcome = 1103551,
};

// The result controllers' report-once latch (1103700-1103799).
enum class ResultLatch : std::int32_t {
    Take = 1103701,
    Reset,
};

enum class ResultServers : std::int32_t {
    Logic = 651601,
    Battle,
    SetProxies,
    LogDropped,
};

enum class ResultReports : std::int32_t {
    SendArena = 651701,
    SendFriend,
    SendGalaxyBattle,
    SendNormal,
    SendUnionBoss,
    SendStarPort,
    SendEntrust,
    SendMultiPlayer,
    SendGensGalaxyPort,
    SendGalaxyNPC,
    SendPlanet,
    SendGalaxyMine,
    SendGalaxySunMonster,
    BossValues,
    // Fifteenth in its enum, hence 651715.
    DamagePercent,
};

enum class EnemyAidCtrl : std::int32_t {
    Init = 651801,
    Update,
    Dispose,
};

enum class EnemyAidCMD : std::int32_t {
    Init = 651901,
    Update,
    Reinforce,
};

enum class ConditionBase : std::int32_t {
    Create = 652001,
    Init,
    Compare,
};

enum class AirShipHpCondition : std::int32_t {
    Init = 652101,
    Check,
};

enum class BattleTimeCondition : std::int32_t {
    Init = 652201,
    Check,
};

enum class FriendAidCtrl : std::int32_t {
    Init = 652301,
    FriendAid,
    IsCanAidShip,
    SetAidNum,
    Dispose,
};

enum class VirtureMonsterWaveCtrl : std::int32_t {
    Init = 652401,
    Update,
    GetCurRoundStartMile,
    CheckStartRound,
    InitLength,
    InitRoundLogics,
    InitRealLength,
};

enum class VirtualPlayerLogic : std::int32_t {
    Update = 652501,
    Init,
    SetAutoUseSkill,
    UseSkillByID,
    GetFightersInView,
    SetFollow,
    Clear,
    ConfigID,
    OnDamage,
    ReadKeys,
};

enum class DamageTestManager : std::int32_t {
    SetAttackType = 652601,
    CheckDamageTest,
    SetNomalAttack,
    DisposeBattle,
    Clear,
};

enum class UnitModeCtrls : std::int32_t {
    CreatePVEModeCtrl = 652701,
    CreateModeCtrl,
    CreateEnemyAidCtrl,
};

enum class ResultScreens : std::int32_t {
    CloseShipView = 652801,
    OpenFastFightResult,
    CloseFastFightMain,
    OpenReplayResult,
};

// The seams the battle screens read (656000-656499).
enum class FreedomBattleModeCtrlSeams : std::int32_t {
    // Numbered in this separate range rather than appended to FreedomBattleModeCtrl, whose own
    // entries end at 650505.
    FriendAid = 656001,
};

}  // namespace game::methods
