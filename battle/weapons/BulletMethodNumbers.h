/*
 * Numbers the hookable methods so that HOTFIX_HOOK can name a method by a constant: a method body
 * passes its enumerator together with its return type and arguments. Just the first enumerator of
 * an enum has a written value and the later ones count up from it, so the order of the lines is
 * part of the data. A name inserted or removed in the middle shifts the numbers below it.
 */
#pragma once

// Method numbers of the patch hooks of bullets, their casters, events and direction
// rules, the damage checkers and the summons (docs/hotfix.md): a block of 100 per class,
// appended, never reused. Plain reads of a field carry none.

#include <cstdint>

namespace game::methods {

// Counts from 780001 without a gap, so ResetTarget is 780002 and CalDamageOn, the last, 780035.
enum class BulletLogic : std::int32_t {
    Init = 780001,
    ResetTarget,
    SetPos,
    SetDir,
    GetLocalOffset,
    SetDisappear,
    TryGetBulletEvents,
    OnHit,
    CalDamage,
    ConfigID,
    OnDamage,
    GetFightersInView,
    Update,
    Clear,
    AddEvents,
    SetStartPos,
    SetStartDir,
    CheckDelayTime,
    UpdateTime,
    ExecuteIntervalTimeEvent,
    ExecuteDelayTimeEvent,
    ExecuteDisappearEvent,
    ExecuteHitEvent,
    ExecuteEvents,
    StatisticsDamage,
    PostSkillTargetEvent,
    ApplyOnHitBuffs,
    CreateDamagerChecker,
    CalDamageAttacker2AirShip,
    CalDamageAttacker2Plane,
    CalDamageAttacker2Monster,
    CalDamageAttacker2Bullet,
    DamageTargetTypes,
    RunEvent,
    CalDamageOn,
};

// Later methods of BulletLogic (1103800-1103899).
enum class BulletLogicSteps : std::int32_t {
    RefileInGrid = 1103801,
};

enum class SkillCaster : std::int32_t {
    Init = 780101,
    IsExist,
    GetPos,
    GetDir,
    GetCannonDir,
    GetBarrelPos,
    GetAirShipPosAndDir,
    GetFightersInView,
    Clear,
};

enum class BulletEvent : std::int32_t {
    Param = 780201,
    Clear,
};

enum class BulletDirNone : std::int32_t {
    Init = 780301,
    GetDir,
    Clear,
};

enum class BulletDirAlwaysFaceTarget : std::int32_t {
    Init = 780401,
    GetDir,
    Clear,
};

enum class BulletDirFaceMoveDir : std::int32_t {
    Init = 780501,
    GetDir,
    Clear,
};

// GetTargets (780604) is the number DamageChecker::GetColliderTargets hooks under. The piercing
// and area checkers forward their own GetTargets there, so a patch on it reaches both.
enum class DamageChecker : std::int32_t {
    Init = 780601,
    CheckCollider,
    Clear,
    GetTargets,
};

// This kind looks up its target itself, hence a GetTargets number apart from the one in
// DamageChecker.
enum class Point2PointChecker : std::int32_t {
    GetTargets = 780701,
    CheckDamage,
};

enum class AcrossDamageChecker : std::int32_t {
    CheckDamage = 780801,
    Clear,
};

enum class AreaDamageChecker : std::int32_t {
    Init = 780901,
    CheckDamage,
    DoDamage,
    Clear,
};

enum class SummonsLogicBase : std::int32_t {
    InitInternal = 781001,
    ConfigID,
    BattleAttrData,
    GetBarrelPos,
    OnDamage,
    GetFightersInView,
    Update,
    Clear,
};

enum class GravitySummonsLogic : std::int32_t {
    Init = 781101,
    Update,
    Clear,
    UpdateLife,
    UpdateEffects,
    UpdateInterval,
    UpdateAttract,
    AddBuffs,
    RemoveBuffs,
};

}  // namespace game::methods
