/*
 * Gives each hooked method a fixed number by which a patch can name it. Each enum sets only its
 * first value and lets the rest count up, so position in the list decides the number. Inserting,
 * removing or sorting entries would shift those behind them and point existing patches at other
 * methods. The enums are scoped, so names such as Clear or Update can recur, and they live in
 * `methods`, so they can share a class's name.
 */
#pragma once

// Method numbers of the patch hooks in battle/units (docs/hotfix.md): a block of 100 per
// class, appended, never reused. Plain reads of a field carry none.

#include <cstdint>

namespace game::methods {

// The list runs from 600001 to InitFromShipRow at 600011, so the next method added gets 600012 at
// the end, wherever it stands in the class.
enum class AirShipData : std::int32_t {
    InitMotherShip = 600001,
    InitSubShip,
    GetAttrTotalValue,
    Clear,
    SetIncreasedMaxHp,
    SetMaxHp,
    SetHp,
    SetIncreasedMaxShield,
    SetMaxShield,
    SetShield,
    InitFromShipRow,
};

enum class AirShipCompareData : std::int32_t {
    SetMaxHp = 600101,
    SetHp,
    SetMaxShield,
    SetShield,
};

enum class ShipBattleAttrData : std::int32_t {
    Init = 600201,
    Clear,
};

// The longest list, ending at 600334, so the block of 100 still has room before AirShipLogic
// starts at 600401.
enum class AirShipBase : std::int32_t {
    SetSrl = 600301,
    SetPos,
    SetPosAndDir,
    StartAI,
    SpawnCannon,
    GetCannonByID,
    GetCannonSkillsByCannonID,
    OnDamage,
    AddShieldShape,
    RemoveShieldShape,
    AddHpByPct,
    AddHpByValue,
    ReduceMoveSpeedByPct,
    RecoverMoveSpeed,
    InitBattleAttrData,
    RegisterEvent,
    UnRegisterEvent,
    Update,
    SnapSave,
    SnapLoad,
    Clear,
    OnAirShipMaxHpChanged,
    OnAirShipMaxShieldChanged,
    SetTactics,
    GetBuffShieldValue,
    CheckIsCanMove,
    IsSupplyShipType,
    SetHP,
    SetShield,
    MoveByBackAffact,
    InitShapes,
    OnUpdate,
    OnPosAndDirChanged,
    SetJoystickAIStateIsOn,
};

// An override has a number of its own beside the base method's: OnUpdate is 600412 here and 600332
// in AirShipBase, so the two can be told apart.
enum class AirShipLogic : std::int32_t {
    Init = 600401,
    InitPosAndDir,
    InitAidPosByIndex,
    CalPosAndDir,
    InitTacticsInfo,
    InitAI,
    StartAI,
    SetSubShipSrls,
    SetSubShipsTargetSrl,
    CheckBuildupReady,
    RegisterSuperWeapon,
    OnUpdate,
    OnPosAndDirChanged,
    Clear,
};

enum class SubAirShipLogic : std::int32_t {
    Init = 600501,
    InitPosAndDir,
    InitAI,
    StartAI,
    SetTarget,
    // Has to keep its place: without it CheckMotherShipExist would slide from 600507 to 600506 and
    // take over a number already given out.
    TryGetMotherShip,
    CheckMotherShipExist,
    OnUpdate,
    Clear,
};

// Holds only part of the spawners: those for monsters and planes pass numbers from
// MonsterFighterClasses and PlaneFighterClasses to their hooks.
enum class UnitFighterClasses : std::int32_t {
    SpawnAirShipLogic = 600601,
    SpawnSubAirShipLogic,
    HasStealthFlag,
    SpawnCannonLogic,
    SpawnSuperWeaponLogic,
    SpawnBulletLogic,
    SpawnGravitySummonsLogic,
};

enum class AirShipAIContext : std::int32_t {
    Clear = 600701,
};

enum class AirShipAIState : std::int32_t {
    InitAirShipData = 600801,
    ReduceMoveSpeedByPct,
    RecoverMoveSpeed,
    GetDir,
    CheckCollideOtherShip,
    CheckJoystickReady,
    Clear,
};

enum class AirShipSeparationState : std::int32_t {
    Enter = 600901,
    Update,
};

enum class AirShipSelectTargetState : std::int32_t {
    Enter = 601001,
    Update,
    GetTacticsAndNearestTarget,
    Clear,
};

enum class AirShipApproachTargetState : std::int32_t {
    Enter = 601101,
    Update,
    GetPos,
};

enum class AirShipRotateTargetState : std::int32_t {
    OnInit = 601201,
    Enter,
    Update,
    Exit,
    GetRotateDir,
    GetDestPos,
    GetPos,
    Clear,
};

enum class AirShipCollideAIState : std::int32_t {
    Enter = 601301,
    Update,
};

enum class AirShipBuildupState : std::int32_t {
    Enter = 601401,
    Update,
};

enum class AirShipJoystickAIState : std::int32_t {
    Enter = 601501,
    Update,
    Clear,
};

enum class AirShipFollowStateBase : std::int32_t {
    OnInit = 601601,
    Exit,
    Clear,
};

enum class AirShipFollowTeammateState : std::int32_t {
    Enter = 601701,
    Update,
    GetNewPos,
    CheckIsInFollowRange,
};

enum class AirShipFollowTeammateFreeState : std::int32_t {
    Enter = 601801,
    Update,
    GetTargetPos,
};

enum class SubShipFollowMainShipState : std::int32_t {
    Enter = 601901,
    Update,
    Exit,
};

// Separate from AirShipSeparationState, which has its own block at 600901, so a patch for one
// leaves the other alone.
enum class SubShipSeparationState : std::int32_t {
    Enter = 602001,
    Update,
};

enum class SubShipBuildupState : std::int32_t {
    Enter = 602101,
    Update,
};

enum class ShipAIMgrBase : std::int32_t {
    SetExtraDatas = 602201,
    Clear,
    InitStopped,
};

enum class AirShipAIMgr : std::int32_t {
    RegisterStates = 602301,
    ReduceMoveSpeedByPct,
    RecoverMoveSpeed,
};

enum class SubShipAIMgr : std::int32_t {
    RegisterStates = 602401,
};

enum class ShieldLayer : std::int32_t {
    // An enumerator may bear its enum's name because the enum is scoped; it is written
    // ShieldLayer::ShieldLayer.
    ShieldLayer = 602501,
};

enum class ShieldCollider : std::int32_t {
    Show = 602601,
    MoveTo,
    Hide,
    SnapSave,
    SnapLoad,
    Clear,
};

// The shield's stand-in hit shape of the air ships and monsters (1103450-1103499).
enum class ShieldShapes : std::int32_t {
    // This block lies apart from the 600000 run and is half the usual size. 1103451 and 1103452
    // are taken, so the next entry is 1103453 and the last possible one 1103499.
    PutShieldCircle = 1103451,
    RestoreBodyShape,
};

}  // namespace game::methods
