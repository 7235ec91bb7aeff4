#pragma once

// Method numbers of the patch hooks in battle/core (docs/hotfix.md). Each
// class has a block of 100 in 500000-519999, in the order below; numbers are
// appended, never reused.

#include <cstdint>

namespace game::methods {

enum class AIFSMBase : std::int32_t {
    Init = 500001,
    Clear,
};

enum class AIFSMMgrBase : std::int32_t {
    Init = 500101,
    AddState,
    GetState,
    ChangeState,
    Update,
    Stop,
    SetRunningState,
    Clear,
};

enum class AirShipBattleMgr : std::int32_t {
    Update = 500201,
    Clear,
    InitPVEBattle,
    InitPVPBattle,
    InitGalaxyEnemyBattle,
    InitGalaxyFreeFast,
    InitReplayBattle,
    InitFreedomBattle,
    InitMultiPersonBattle,
    SkipBattle,
    SetAllEntityBarActive,
    ChangeBulletIsThumbnail,
    ChangeTimeScale,
    PauseBattle,
    ResumeBattle,
    UpdateTimeScale,
    GetRealTimeScale,
    SetVirtualWave,
    PassVirtualWave,
    EventCompletion,
    GetPlayerFightInfo,
    SetSurplusPickNum,
    SelfAirShipInfo,
    AirshipInfos,
    AidshipInfos,
    VirtualPlayerInfo,
    GetMultiPlayerInfo,
    DungeonID,
    EnemyPlayerId,
    MileAge,
    SurplusPickNum,
    MyMaxAirShipCnt,
    MyPVPRank,
    PVPFightType,
    EnemyRoboId,
    BossId,
    EnemyPlayerName,
    IsResultUnasked,
};

enum class AirShipFightData : std::int32_t {
    curPrepare = 500301,
    AddWeapon,
    SetEntityName,
};

enum class BaseBattleField : std::int32_t {
    OwnPlayerId = 500401,
    InitBattle,
    BuildAfterSceneLoad,
    Update,
    UpdateBattleLogic,
    SkipBattle,
    SetSkipping,
    StartFastRoutine,
    DisposeBattle,
    DisposeRender,
    DisposeLogic,
    DisposeFihgtCollection,
    DisposeModeAndRegistry,
    LogOut,
    SetTimeScale,
    SetOnlyLogicFight,
    DisableBridge,
    GetBridge,
    SendAllShipDurability,
    CheckShowShipView,
    CancelFollow,
    InitBattleCamera,
    Prepare,
    MakePveRegistry,
    MakePvpRegistry,
    MakeModeCtrl,
    MakeEnemyAid,
    PrepareFreedom,
    PrepareDuel,
    BuildFreedom,
    BuildFastFight,
};

enum class BattleAttrDataBase : std::int32_t {
    InitDefault = 500501,
    GetAntiDamageDeepen,
    GetDamageDeepen,
    Clone,
    Clear,
};

enum class BattleDataCheckManager : std::int32_t {
    InitBattleCheck = 500601,
    Send,
    Clear,
};

enum class BattleFieldHooks : std::int32_t {
    OnPVEBattleStateChange = 500701,
    HideCurLuaScreen,
    SendShipDurability,
    IsBattleGuideOn,
};

enum class BattleFieldPresenter : std::int32_t {
    Init = 500801,
    SetEnable,
    Clear,
    EntityCtrlCenter,
    InitBridge,
    CreateBullet,
    CreateMonster,
};

enum class BattlePlayerPrefs : std::int32_t {
    InitPlayerPrefsKey = 500901,
    Install,
};

enum class BattleUtils : std::int32_t {
    CheckAABB = 501001,
    CheckCircleInCircle,
    CheckCircleInRect,
    CheckRectInRect,
    IsPointInPolygon,
    CheckPointInSector,
    CalRayCircleContactor,
    CalRayRectContactor,
    World2LocalPos,
    Local2WorldPos,
    Max,
    Min,
    MillisecondsToMinutesSeconds,
};

enum class BridgeFighterPresenter : std::int32_t {
    CreatAirShip = 501101,
    AirShipDead,
    CreateCannon,
    BulletDestroy,
    CreateMonster,
    MonsterDead,
    SummonsDestroy,
    ModifyTowardType,
    CreateCba,
    CbaSyncPos,
    CbaSyncDir,
    CbaSyncScale,
    CbaDestroy,
};

enum class CardSelectCtrl : std::int32_t {
    Init = 501401,
    InitTowerModDict,
    InitCards,
    Dispose,
    UseCardForce,
};

enum class CircleShape : std::int32_t {
    Init = 501501,
    Clear,
};

enum class CoinCtrl : std::int32_t {
    Init = 501601,
    Dispose,
    UnRegisterEvents,
    OnMonsterDead,
    OnRoundStart,
    RoundAmount,
    AddCoin,
};

enum class CompareBattleSkill : std::int32_t {
    Spawn = 501701,
    Init,
    ToProto,
    Clear,
};

enum class CompareData : std::int32_t {
    AddShip = 501801,
    ToProto,
    Clear,
};

enum class ComparePlane : std::int32_t {
    Init = 501901,
    ToProto,
    Clear,
    GetHashCode,
};

enum class CompareShipAttr : std::int32_t {
    Init = 502001,
    AddAttrs,
    AddPlanes,
    AddFortSkills,
    AddSuperWeaponSkills,
    ToProto,
    Clear,
};

enum class FighterGridMgr_Grid : std::int32_t {
    Add = 502201,
    Remove,
    Clear,
    MoveLast = 1104100,
};

enum class FighterGridMgr : std::int32_t {
    RegisterFighter2Grid = 502301,
    UnRegisterFighterFromGrid,
    RemoveFromOccupiedGrids,
    GetFightersInRange,
    TryGetFighterAABB,
    CalGridIndex,
    FormatGridIndex,
    Dispose,
    GetFightersOfKindsInRange = 1104000,
};

enum class FighterLogicColletion : std::int32_t {
    InitPve = 502401,
    InitPvp,
    InitShips,
    SpawnAirShip,
    SpawnMonster,
    SpawnGravitySummons,
    SpawnSuperWeapon,
    Register2Pool,
    UnRegisterFromPool,
    DeSpawnFighter,
    Update,
    Dispose,
    TryGetFighter,
    OnFighterMoveOrRotate,
    GetFightersByTypes,
    GetFightersByTypes2,
    GetMonsters,
    GetAirShipByFaction,
    GetAirShipByFaction2,
    GetMontherAirShipByFaction,
    IsSelfPlayer,
    GetSelfAirShip,
    CheckAirshipIsSelf,
    CheckPlayerDeath,
    GetSelfMainAirShip,
    GetEnemyMainAirShip,
    GetAirShipBySrl,
    TryGetAirShipByPosIndex,
    GetMinDisAirShip,
    IsExistAirShipInViewRange,
    GetRandomAirShip,
    GetPlaneLogicByFaction,
    GetPlaneLogicBySrl,
    GetSuperWeapon,
    CheckRoundMonsterExist,
    GetNomalAttack,
    Save,
    Load,
    LoadPlaneView,
    CollectGridCandidates,
    IsStealthed,
    GetFightersInRangeByType,
    GetFightersInSectorByTypes,
    IsHasFighterInSectorByType,
    GetBulletColliderTarget,
    GetAirShipColliderTarget,
    GetShipDurability,
    SpawnPlane,
    SpawnBullet,
    SpawnCannon,
};

enum class FreedomBattleFiled : std::int32_t {
    BeforeInitBattle = 502601,
    AfterInitBattle,
};

enum class GalaxyFastFreedomBattleField : std::int32_t {
    BeforeInitBattle = 502701,
    AfterInitBattle,
};

enum class GalaxyFastFreeReplayBattle : std::int32_t {
    AfterInitBattle = 502801,
};

enum class GalaxyFastBattleField : std::int32_t {
    BeforeInitBattle = 502901,
    AfterInitBattle,
};

enum class GalaxyReplayBattleField : std::int32_t {
    BeforeInitBattle = 503001,
    AfterInitBattle,
};

enum class GenCodeFuncs : std::int32_t {
    RunCardModFunc = 503101,
    RunSkillAttrModFunc,
    RunBulletAttrModFunc,
    RunBuffFirstAddCmd,
    RunBuffIntervalTimeCmd,
    RunBuffMultiAddCmd,
    RunBuffRemoveCmd,
};

enum class MainLevelBattleField : std::int32_t {
    DisposeBattle = 503201,
    DisposeFihgtCollection,
    BeforeInitBattle,
    DropKeptLogic,
    AfterInitBattle,
    InitBattleCamera,
    ResetBattle,
    LogOut,
    ApplyMainLoopTimeScale,
};

enum class MeshGenerater : std::int32_t {
    GenLine2DMesh = 503301,
    GenAnnulusMesh,
};

enum class ModifyCard : std::int32_t {
    Use = 503401,
    AttrModify,
    SkillModify,
    ModifyCannonSkillAttr,
};

enum class MultiPersonBattleFiled : std::int32_t {
    BeforeInitBattle = 503501,
    AfterInitBattle,
    CheckShowShipView,
};

enum class OutsideAttrData : std::int32_t {
    Init = 503601,
    InitServerAttr,
    InitClientAttr,
    AddAttr,
    GetAttrValue,
    GetSpecialAttrValue,
    GetAttrTotalValue,
};

enum class PVEBattleField : std::int32_t {
    BeforeInitBattle = 503701,
    AfterInitBattle,
};

enum class PVPBattleField : std::int32_t {
    BeforeInitBattle = 503801,
    AfterInitBattle,
};

enum class PlayerFightDataCtrl : std::int32_t {
    ForEachEvent = 503901,
    Init,
    GetPlayer,
    GetPlayer2,
    GetDefenseFightDatas,
    DefensePlayers,
    GetDefenseDamageValue,
    RefreshReloadTime,
    Dispose,
    OnAirShipHpChanged,
    OnAirShipShieldChanged,
    OnAirShipMaxHpChanged,
    OnAirShipMaxShieldChanged,
    OnMechaHpChanged,
};

enum class PlayerFightInfo : std::int32_t {
    Keep = 504001,
    SetAirShip,
    AddWeapon,
    SetConnonLogic,
    SetSuperWeaponLogic,
    SetPlaneLogic,
    AddAirShipDamage,
    AddPlaneDamage,
    AddAirShipHurt,
    AddPlaneHurt,
    UpdateAirShipHp,
    UpdateAirShipShield,
    UpdateAirShipMaxHp,
    UpdateAirShipMaxShield,
    UpdatePlaneHp,
    UpdatePlaneShield,
    UpdatePlaneMaxHp,
    UpdatePlaneMaxShield,
    RefreshReloadTime,
    SetDamageDps,
    Clear,
};

enum class PresenterBridge : std::int32_t {
    Clear = 504101,
    Add,
    LogSignatureMismatch,
    FreeLeftLists,
};

enum class ProtoData2ClientData : std::int32_t {
    ProtoPVEBattleData2BattleData = 504201,
    ProtoPVPBattleData2BattleData,
    ProtoPVPBattleData2BattleData2,
    ProtoPVPBattleData2BattleData3,
    ProtoPVPBattleData2BattleData4,
    ProtoFriendBattleData2BattleData,
    ProtoFreedomBattleData2BattleData,
    ProtoFreedomBattleData2BattleData2,
    ProtoFreedomBattleData2BattleData3,
    ProtoFreedomBattleData2BattleData4,
    ProtoFreedomBattleData2BattleData5,
    ProtoFreedomBattleData2BattleData6,
    ProtoFreedomBattleData2BattleData7,
    ProtoFreedomBattleData2BattleData8,
    ProtoChallengeGensBossData,
    ProtoMultiPersonData2BattleData,
};

enum class RandomUtils : std::int32_t {
    Init = 504301,
    Step,
    RandomRange,
    Random01,
    RandomRange2,
};

enum class RectListShape : std::int32_t {
    Init = 504401,
    Clear,
    GetGraphic,
    Rebuild,
};

enum class RectListShape_FanSheJiGuang : std::int32_t {
    Init = 504501,
    Change,
    Clear,
    GetGraphic,
};

enum class RectShape : std::int32_t {
    Init = 504601,
    SetHeight,
    Clear,
};

enum class Rectangle : std::int32_t {
    SetCorners = 504701,
    GetAABB,
};

enum class RelationManager : std::int32_t {
    CalFaction = 504801,
};

enum class SceneLogicCtrl : std::int32_t {
    Init = 504901,
    InitMapRange,
    InitBattleGrid,
    DefenseBattleGridPos,
    AttackBattleGridPos,
    GetTeamPlayerBattleGridPos,
    GridPos,
    Dispose,
};

enum class SceneLogicCtrl_BattleGridInfo : std::int32_t {
    Build = 505001,
    GetPosByIndex,
};

enum class ShapeBase : std::int32_t {
    Create = 505201,
    Clear,
    SetPos,
    SetDir,
    RayCast,
    CheckCollider,
};

enum class SnapshotCtrl : std::int32_t {
    Keep = 505301,
    Save,
    Drop,
};

enum class SrlGenerator : std::int32_t {
    GenAirShipSrl = 505401,
    GenSubAirShipSrl,
    GenConnonSrl,
    GenCbaSrl,
    GenMonsterSrl,
    GenEffectSrl,
    GenBulletSrl,
    GenBuffEffectSrl,
    GenSummonsSrl,
    ResetSrl,
};

enum class SuperWeaponInfo : std::int32_t {
    FollowShipClientSrl = 505501,
};

enum class UnlockCard : std::int32_t {
    Use = 505601,
    FillInitData,
};

enum class BattleGuideMgr : std::int32_t {
    PrepareGuideBattle = 520001,
    StartGuide,
    Clear,
    IsCanSelectedMecha,
    GetPrefsByKey,
    SetPrefsData,
    RefreshGuideData,
    TriggerGuide,
    CurrentGuideComplete,
    LevelProgressChanged,
    BattleGuideEnableMecha,
};

enum class LogicBattleHandlers : std::int32_t {
    StartChapter = 520101,
    StartArena,
    StartFreeBattle,
    StartGensBoss,
    StartFriendBattle,
    StartMultiPerson,
    BattleResult,
    PickFlotsam,
    SetLeftMonsterDropCnt,
    Install,
    SetDropDisplay = 1103600,
};

enum class EAttrTypeName : std::int32_t {
    EAttrTypeName = 520201,
};

enum class FightDataNames : std::int32_t {
    ShipName = 505701,
    TurretName,
    PlaneName,
    SuperWeaponName,
    ReloadPartName,
};

enum class MapRangeText : std::int32_t {
    ParseMapRange = 505801,
};

}  // namespace game::methods
