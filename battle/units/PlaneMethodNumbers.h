/*
 * Gives methods of the plane classes the fixed numbers they pass to HOTFIX_HOOK, usually through
 * an alias such as Method = methods::PlaneLogic. Each enum writes out only its first number and
 * the language counts up from there, so an entry's place in the list decides its number. Nothing
 * here runs or holds state.
 */
#pragma once

// Method numbers of the patch hooks of the planes, their hangars and their forms in
// battle/units (docs/hotfix.md): a block of 100 per class, appended, never reused. Plain
// reads of a field carry none.

#include <cstdint>

namespace game::methods {

// Init is 640001, SetHp 640002, and so on to HasDesignRows at 640014, so the next new entry gets
// 640015. Inserting or removing a line in the middle would shift all later numbers, and a patch
// bound to one of them would reach another method.
enum class MechaAttrData : std::int32_t {
    Init = 640001,
    SetHp,
    SetShield,
    CalMaxShield,
    CalMaxHp,
    CalAttack,
    CalFillingTime,
    CalLastTime,
    InitSkillLevel,
    GetSkillLevel,
    ResetAttrWhenTransferNewShip,
    ResetHp,
    Clear,
    HasDesignRows,
};

enum class ComparePlaneAttrData : std::int32_t {
    Init = 640101,
};

enum class MechaBattleAttrData : std::int32_t {
    Init = 640201,
    ChangeAntiDamageDeepen,
    ChangeDamageDeepen,
};

enum class PlaneData : std::int32_t {
    Init = 640301,
    ResetOwnerSrl,
    Clear,
};

enum class PlaneTimeData : std::int32_t {
    Init = 640401,
    GetFillingTime,
    InCd,
    CanUse,
    Use,
    SetBackTime,
    ReduceFillingTime,
    ChangeFillingTime,
    GetRemainFillingTime,
    Clear,
};

enum class HangarLogic : std::int32_t {
    Init = 640501,
    OnAirShipPosDirChanged,
    CheckEnemyInView,
    Clear,
    // Stands after Clear because the order here is that of the numbers, not of the calls.
    CalPoints,
};

enum class HangarCdData : std::int32_t {
    Init = 640601,
    InCd,
    CanUse,
    Use,
    Clear,
    SetHangarLogic,
};

enum class HangarController : std::int32_t {
    Init = 640701,
    TryGetCanUseHangar,
    GetRandomHanger,
    OnAirShipPosDirChanged,
    Clear,
};

enum class PlaneController : std::int32_t {
    Init = 640801,
    AddPlane,
    AddNewPlane,
    TryGetCanUsePlane,
    GetPlaneFlyCdDataBySrl,
    TransferPlanes2NewAirShip,
    OnAirShipPosDirChanged,
    Clear,
};

// Private steps have numbers too: TryMakePlaneSortie is 640906, next to the public Update at
// 640902 that calls it.
enum class PlaneManager : std::int32_t {
    Init = 640901,
    Update,
    OnAirShipPosDirChanged,
    GetPlaneTimeData,
    Clear,
    TryMakePlaneSortie,
    CreateHangarController,
    CreatePlaneController,
};

// Runs from 641001 to CopyShipDeepen at 641026. MechaId and SetFillingTime are missing here
// because PlaneLogic hooks them with the numbers of PlaneGuideMecha.
enum class PlaneLogic : std::int32_t {
    Init = 641001,
    Sortie,
    Update,
    OnDamage,
    TransShapeCba2Mecha,
    TransShapeMecha2Cba,
    Recycle,
    ResetHanger,
    OnAirShipPosDirChanged,
    SetPos,
    SetDir,
    SetHP,
    SetShield,
    AddHpByPct,
    AddHpByValue,
    ReduceMoveSpeedByPct,
    RecoverMoveSpeed,
    GetFightersInView,
    GetSkillCmp,
    GetBarrelPos,
    Clear,
    MoveByBackAffact,
    CannonDir,
    ConfigID,
    Shape,
    CopyShipDeepen,
};

// Names may repeat between classes, since each enum class has its own scope: SetPos is 641108 here
// and 641010 for PlaneLogic.
enum class PlaneBase : std::int32_t {
    Init = 641101,
    InitSpeed,
    InitShape,
    InitMovePathAndDir,
    InitAiParam,
    InitSkillCom,
    SetHanger,
    SetPos,
    SetDir,
    Update,
    UpdateLastingCd,
    SetPlaneState,
    GetAttackTarget,
    CheckTargetSrlIsExist,
    CheckIsCanMove,
    GetFightersInView,
    ReduceMoveSpeedByPct,
    RecoverMoveSpeed,
    Enter,
    Exit,
    Clear,
    CannonDir,
    GetBarrelPos,
};

enum class PlaneMove : std::int32_t {
    Init = 641201,
    SetTargetPos,
    GetPos,
    Clear,
};

enum class PlaneDirChange : std::int32_t {
    Init = 641301,
    GetDir,
    Clear,
};

enum class PatrolRegion : std::int32_t {
    Init = 641401,
    OnAirShipPosDirChanged,
    RandomPosInRegion,
    CheckPosOutRadius,
    CheckPosInRect,
    CheckPosInWhichQuadrant,
    GetSpecialPosOutRadius,
    GetNextPatrolPos,
    Clear,
    RegionToMap,
};

// Has no Init of its own; that entry is with PlaneBase, the base class of both forms.
enum class CbaLogic : std::int32_t {
    InitConfig = 641501,
    InitPosDir,
    InitFsm,
    Enter,
    Exit,
    Change2SortieState,
    TransShape,
    Update,
    OnDamage,
    OnKillTarget,
    OnHitOutTimeChanged,
    CannonDir,
    GetBarrelPos,
    Clear,
};

enum class MechaLogic : std::int32_t {
    InitConfig = 641601,
    InitPosDir,
    InitFsm,
    Change2SortieState,
    TransShape,
    Update,
    OnDamage,
    CannonDir,
    GetBarrelPos,
    Clear,
};

}  // namespace game::methods

namespace game::methods {

// A single entry still takes a whole block, which leaves room up to the next enum's 641801.
enum class CbaAiFsm : std::int32_t {
    RegisterStates = 641701,
};

enum class MechaAiFsm : std::int32_t {
    RegisterStates = 641801,
};

enum class MechaRotateAIMgr : std::int32_t {
    RegisterStates = 641901,
};

}  // namespace game::methods

namespace game::methods {

// The planes' case of the units' fighter classes (UnitFighterClasses).
enum class PlaneFighterClasses : std::int32_t {
    SpawnPlaneLogic = 642001,
};

}  // namespace game::methods

namespace game::methods {

// What the battle tutorial's mecha buttons ask of a plane (IGuideMecha): block 656500-656999.
enum class PlaneGuideMecha : std::int32_t {
    // PlaneLogic names this enum in full in its two hooks, because its Method alias stands for
    // another block. SetFillingTime follows as 656502.
    MechaId = 656501,
    SetFillingTime,
};

}  // namespace game::methods
