/*
 * Gives the states' patch hooks their numbers, which the HOTFIX_HOOK lines name as
 * methods::Class::Method. Only the first entry of each enum is written out and the rest count up
 * from it, so PlaneTakeOffState::Exit is 643203. Putting an entry in the middle would shift those
 * after it and point existing patches at other methods; new ones go at the end. The scoped enums
 * let names such as Enter and Update recur.
 */
#pragma once

// Method numbers of the patch hooks of the plane forms' states in battle/units
// (docs/hotfix.md): a block of 100 per class, appended, never reused.

#include <cstdint>

namespace game::methods {

enum class PlaneBaseState : std::int32_t {
    Enter = 643001,
    Clear,
    SetEntityPos,
    SetEntityDir,
    CheckReachTargetPos,
    CheckOutOutRange,
    MoveToward,
    FindAttackTarget,
};

enum class PlaneInitState : std::int32_t {
    Enter = 643101,
};

enum class PlaneTakeOffState : std::int32_t {
    Enter = 643201,
    Update,
    Exit,
};

enum class PlaneLandingState : std::int32_t {
    Enter = 643301,
    Update,
    Exit,
};

enum class PlaneRecycleState : std::int32_t {
    Enter = 643401,
    Exit,
};

enum class PlaneTransShapeState : std::int32_t {
    Enter = 643501,
    Update,
    Exit,
    Clear,
    // Passed by the robot's override in MechaTransShapeState, which has no block of its own; the
    // base version is empty and has no hook.
    FaceOnEnter,
};

enum class CbaPatrolState : std::int32_t {
    Enter = 643601,
    Update,
    FindEnemy,
    Clear,
};

enum class CbaPursueEnemyState : std::int32_t {
    Update = 643701,
};

enum class CbaOutPointAvoidState : std::int32_t {
    Enter = 643801,
    Update,
    Clear,
};

enum class BezierAvoidState : std::int32_t {
    Enter = 643901,
    Update,
};

}  // namespace game::methods

namespace game::methods {

enum class MechaPatrolState : std::int32_t {
    Enter = 644001,
    Update,
};

enum class MechaPursueEnemyState : std::int32_t {
    Enter = 644101,
    Update,
};

enum class MechaBaseState : std::int32_t {
    Enter = 644201,
    Exit,
    OnBulletTargetChanged,
    UseSkill,
    SetDirAndPlayAnim,
    GetDirTargetAngle,
    CheckAngle,
};

enum class MechaAttackState : std::int32_t {
    Enter = 644301,
    Update,
    OnValidSkill,
    Clear,
};

// Holds 644801 although it stands between the 644301 and 644401 blocks, so a free block has to be
// looked for by value and not by position.
enum class MechaNotAllowedState : std::int32_t {
    OnValidSkill = 644801,
};

enum class MechaAvoidState : std::int32_t {
    Enter = 644401,
    Update,
};

enum class MechaRotatePatrolState : std::int32_t {
    Enter = 644501,
    Update,
    RingSearch,
    Clear,
};

enum class MechaApproachTargetState : std::int32_t {
    Enter = 644601,
    Update,
};

enum class MechaRotateTargetState : std::int32_t {
    Enter = 644701,
    Update,
    CalBulletAlarm,
    NewRingPoint,
    Clear,
    AlarmOf,
};

}  // namespace game::methods
