#pragma once

// Method numbers of the patch hooks in battle/units (docs/hotfix.md): a block of 100 per
// class, appended, never reused. Plain reads of a field carry none.

#include <cstdint>

namespace game::methods {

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
    TryGetMotherShip,
    CheckMotherShipExist,
    OnUpdate,
    Clear,
};

enum class UnitFighterClasses : std::int32_t {
    SpawnAirShipLogic = 600601,
    SpawnSubAirShipLogic,
    HasStealthFlag,
};

}  // namespace game::methods
