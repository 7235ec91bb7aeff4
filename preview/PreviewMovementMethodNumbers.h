/*
 * Gives the hookable methods of the movement and direction classes fixed integers, one scoped enum
 * per class, for use as hook keys. The first enumerator of each enum carries a written value and
 * the ones after it count up by one, so a method's position in its list decides its number.
 * Inserting or reordering an entry would shift those behind it, and a patch keyed to an old number
 * would then reach another method.
 */
#pragma once

// Method numbers of the patch hooks of the preview's bullet movements, direction rules
// and their shared pieces (docs/hotfix.md): a block of 100 per class from 1610000,
// appended, never reused. The holder, XNoMoveMovement and XBulletDirNone keep theirs in
// PreviewMethodNumbers.h.

#include <cstdint>

namespace game::methods {

enum class XMovementMath : std::int32_t {
    MuzzlePoint = 1610001,
    BarrelPos,
    DrawMoveSpeed,
    FacingByMovement,
    GrownFraction,
    PublishBeam,
    // Counting up from 1610001 makes this seventh entry 1610007.
    PublishBeamPoints,
};

enum class XBulletDirAlwaysFaceTarget : std::int32_t {
    Init = 1610101,
    GetDir,
    Clear,
};

enum class XBulletDirFaceMoveDir : std::int32_t {
    Init = 1610201,
    GetDir,
    Clear,
};

enum class XLineNoLockTargetMovement : std::int32_t {
    Init = 1610301,
    GetPos,
    Clear,
};

enum class XHuoJianMovement : std::int32_t {
    Init = 1610401,
    GetPos,
    Clear,
};

enum class XFollowCasterMovement : std::int32_t {
    Init = 1610501,
    GetPos,
    Clear,
};

enum class XRoundMovement : std::int32_t {
    Init = 1610601,
    GetPos,
    Clear,
    // Stands after Clear, at 1610604, so that Init, GetPos and Clear keep 1610601 to 1610603.
    CasterCentre,
};

enum class XChuanTouJiGuangMovement : std::int32_t {
    Init = 1610701,
    GetPos,
    Clear,
};

enum class XLianJieJiGuangMovement : std::int32_t {
    Init = 1610801,
    GetPos,
    ResetMove,
    UpdateMove,
    Clear,
};

enum class XFanSheJiGuangMovement : std::int32_t {
    Init = 1610901,
    GetPos,
    Clear,
};

enum class XHuoJianBezierMovement : std::int32_t {
    Init = 1611001,
    InitDir,
    GetPos,
    GetDir,
    ChangeState,
    GetBezierPositions,
    BezierFacing,
    CurveParam,
    Clear,
    InitCurve,
};

// Equal names do not share an offset between enums: ChangeState is 1611102 here, 1611005 in
// XHuoJianBezierMovement and 1611303 in XLineDiffusionMovement.
enum class XChildHuoJianBezierMovement : std::int32_t {
    Init = 1611101,
    ChangeState,
    BezierFacing,
};

enum class XSineApproach : std::int32_t {
    Enter = 1611201,
    Step,
    Clear,
};

enum class XLineDiffusionMovement : std::int32_t {
    Init = 1611301,
    InitDir,
    ChangeState,
    GetPos,
    GetDir,
    Clear,
};

enum class XCurveDiffusionMovement : std::int32_t {
    Init = 1611401,
    InitDir,
    ChangeState,
    GetPos,
    GetDir,
    Clear,
};

enum class XLineDiffusionTraceMovement : std::int32_t {
    Init = 1611501,
    InitDir,
    ChangeState,
    GetPos,
    GetDir,
    Clear,
};

enum class XLineDiffusionBezierMovement : std::int32_t {
    Init = 1611601,
    InitDir,
    ChangeState,
    GetPos,
    GetDir,
    Clear,
};

// The caster snapshot's operations added for the movements.
enum class XSkillCasterAirShip : std::int32_t {
    GetAirShipDir = 1611701,
};

enum class XDrawnSineApproach : std::int32_t {
    Read = 1611801,
    Straight,
    Enter,
    Step,
    Clear,
};

}  // namespace game::methods
