/*
 * Gives each hooked movement method the number its body passes to HOTFIX_HOOK. Only the first
 * entry of an enum is written out and the rest count up from it, so inserting or reordering
 * entries would renumber those after them. The separate namespace lets an enum carry the same name
 * as its movement class, which the class's source file then shortens to Method.
 */
#pragma once

// Method numbers of the patch hooks of the bullet movements (docs/hotfix.md): a block
// of 100 per class from 785000, appended, never reused.

#include <cstdint>

namespace game::methods {

// Counts from 785001 for Init to 785006 for CreateDirChangement.
enum class BulletMovement : std::int32_t {
    Init = 785001,
    GetPos,
    GetDir,
    Clear,
    CreateMovement,
    CreateDirChangement,
};

enum class NoMoveMovement : std::int32_t {
    Init = 785101,
    GetPos,
    Clear,
};

enum class LineNoLockTargetMovement : std::int32_t {
    Init = 785201,
    GetPos,
    Clear,
};

enum class HuoJianMovement : std::int32_t {
    Init = 785301,
    GetPos,
    Clear,
};

enum class RoundMovement : std::int32_t {
    Init = 785401,
    GetPos,
    Clear,
};

enum class FollowCasterMovement : std::int32_t {
    Init = 785501,
    GetPos,
    Clear,
};

enum class ChuanTouJiGuangMovement : std::int32_t {
    Init = 785601,
    GetPos,
    Clear,
};

// The entries after Clear continue the count, so TryFindNewTarget is 785708.
enum class LianJieJiGuangMovement : std::int32_t {
    Init = 785701,
    GetPos,
    Clear,
    ResetMove,
    UpdateMove,
    CheckChangeTarget,
    TryGetSkillTarget,
    TryFindNewTarget,
};

enum class FanSheJiGuangMovement : std::int32_t {
    Init = 785801,
    GetPos,
    Clear,
};

enum class HuoJianBezierMovement : std::int32_t {
    Init = 785901,
    GetPos,
    Clear,
    InitDir,
    GetDir,
    ChangeState,
    GetBezierPositions,
    LockCurve,
    FixDirection,
    CurveParam,
    BulgeFrame,
};

// ChangeState is 786002 here and 785906 in HuoJianBezierMovement, so methods of the same name stay
// distinct.
enum class ChildHuoJianBezierMovement : std::int32_t {
    Init = 786001,
    ChangeState,
};

enum class LineDiffusionMovement : std::int32_t {
    Init = 786101,
    GetPos,
    Clear,
    // Stands for the Init overload that takes only the bullet, since two enumerators cannot share
    // a name.
    InitDir,
    GetDir,
    ChangeState,
};

enum class CurveDiffusionMovement : std::int32_t {
    Init = 786201,
    GetPos,
    Clear,
    InitDir,
    GetDir,
    ChangeState,
};

enum class LineDiffusionTraceMovement : std::int32_t {
    Init = 786301,
    GetPos,
    Clear,
    InitDir,
    GetDir,
    ChangeState,
};

enum class LineDiffusionBezierMovement : std::int32_t {
    Init = 786401,
    GetPos,
    Clear,
    InitDir,
    GetDir,
    ChangeState,
};

// Numbers for free functions. Those without a hook, such as CurveTime or SpecialParams, have no
// entry.
enum class MovementMath : std::int32_t {
    TurnToward = 786501,
    BarrelPoint,
    FindFighter,
    IsSameFighter,
    IsLiveTarget,
    DirectionOfTravel,
    SpecialParam,
    FirstBulletOffset,
    RefreshGrid,
};

enum class DiffusionPieces : std::int32_t {
    AccelerateStep = 786601,
    RetardStep,
    PauseStep,
    NearLineOfFire,
    CannonDir,
};

enum class SineApproach : std::int32_t {
    Enter = 786701,
    Step,
    Clear,
};

enum class FanOutTimes : std::int32_t {
    Read = 786801,
    Clear,
};

// Has its own block apart from SineApproach, so Enter is 786903 here and 786701 there.
enum class DrawnSineApproach : std::int32_t {
    Read = 786901,
    Straight,
    Enter,
    Step,
    Clear,
};

// An enumerator may repeat the enum's name because the enum is scoped.
enum class ReflectedBeam : std::int32_t {
    ReflectingLaserShape = 787001,
    ReflectedBeam,
};

}  // namespace game::methods
