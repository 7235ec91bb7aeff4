/*
 * Gives the hooked methods the numbers that their HOTFIX_HOOK calls pass as the first argument,
 * one enum per class. Only the first member of an enum has a written value and the rest count up
 * from it, so a member's place in its list decides its number. Inserting, removing or reordering
 * members would shift the later ones, and whatever refers to a method by number would then reach a
 * different one.
 */
#pragma once

// Method numbers of the patch hooks of the monsters, their paths and their AI in
// battle/units (docs/hotfix.md): a block of 100 per class, appended, never reused. Plain
// reads of a field carry none.

#include <cstdint>

namespace game::methods {

// Init is 630002 by counting, and MoveByBackAffact, the twenty-ninth member, is 630029; a new
// member goes after it.
enum class MonsterLogic : std::int32_t {
    HasDesignRows = 630001,
    Init,
    InitAttrs,
    InitFsm,
    AddTypeBuff,
    OnDamage,
    GetFightersInView,
    Update,
    Clear,
    BronRoundId,
    SnapSave,
    SnapLoad,
    AddHpByPct,
    AddHpByValue,
    ReduceMoveSpeedByPct,
    RecoverMoveSpeed,
    AddShieldShape,
    RemoveShieldShape,
    SetPos,
    SetDir,
    SetCannonDir,
    SetPath,
    SetDefaultPath,
    SetOutBattleField,
    SetMoveSpeedZero,
    OnLoot,
    ViewRange,
    ReleaseShapes,
    MoveByBackAffact,
};

enum class MonsterBattleAttrData : std::int32_t {
    Init = 630101,
};

enum class MonsterMovementBase : std::int32_t {
    Init = 630201,
    UpdateMove,
    CheckIsCanMove,
    Clear,
};

// The straight step the paths share (1103500-1103549).
enum class MonsterMovementSteps : std::int32_t {
    // StepAlong is a method of MonsterMovementBase but is numbered apart from that class's own
    // enum, so its hook names this enum in full.
    StepAlong = 1103501,
};

enum class Line : std::int32_t {
    Move = 630301,
};

enum class Polyline : std::int32_t {
    Move = 630401,
};

enum class Curve : std::int32_t {
    Move = 630501,
};

enum class SinX : std::int32_t {
    Move = 630601,
};

enum class Direct2Target : std::int32_t {
    InitMoveType = 630701,
    AimAtNearestAirShip,
    Move,
};

enum class MonsterTowardType1Fsm : std::int32_t {
    RegisterStates = 630801,
};

enum class MonsterTowardType2Fsm : std::int32_t {
    RegisterStates = 630901,
};

enum class MonsterAiBase : std::int32_t {
    Enter = 631001,
    Exit,
    CheckOutsideRemove,
    CheckShipInViewRange,
    AttackTarget,
    TryGetSkill,
    AdvancePath,
};

enum class MonsterDestroyState : std::int32_t {
    Enter = 631101,
};

enum class TowardType1_Init : std::int32_t {
    Enter = 631201,
    Update,
};

enum class TowardType1_Move2Target : std::int32_t {
    Enter = 631301,
    Update,
};

enum class TowardType1_StopAttack : std::int32_t {
    Enter = 631401,
    Update,
};

enum class TowardType2_Init : std::int32_t {
    Enter = 631501,
    Exit,
    Update,
    Clear,
    IsSelfBoom,
};

enum class MonsterMovementParams : std::int32_t {
    Parse = 631601,
};

enum class MonsterListEntry : std::int32_t {
    CheckListLength = 631701,
};

enum class MonsterFighterClasses : std::int32_t {
    SpawnMonsterLogic = 634901,
};

}  // namespace game::methods
