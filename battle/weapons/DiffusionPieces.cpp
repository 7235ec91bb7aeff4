/*
 * Moves a bullet by pieces: a fan-out that speeds up, brakes and pauses along one direction, then
 * a sine wave toward a point. Position, direction and clock belong to the caller, who passes the
 * clock by reference so that each step can advance it. The fan-out steps count it in milliseconds
 * and the wave in seconds, so a caller using one clock for both must set it back to 0 in between.
 * The drawn approach needs Read, then Enter, then Step, because each works on what the one before
 * stored.
 */
#include "battle/weapons/DiffusionPieces.h"

#include "battle/weapons/MovementMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include "battle/core/RandomUtils.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/MovementMath.h"
#include "battle/weapons/SkillCaster.h"
#include "platform/engine/math/Mathf.h"

namespace game::movement {

void FanOutTimes::Read(const BulletMovementData& moveData, const char* kind) {
    HOTFIX_HOOK(methods::FanOutTimes::Read, void, this, moveData, kind);
    m_AccelerateTime = SpecialParam(moveData, 0, kind);
    m_RetardTime = SpecialParam(moveData, 1, kind);
    m_StaticTime = SpecialParam(moveData, 2, kind);
}

void FanOutTimes::Clear() {
    HOTFIX_HOOK(methods::FanOutTimes::Clear, void, this);
    m_AccelerateTime = 0.0f;
    m_RetardTime = 0.0f;
    m_StaticTime = 0.0f;
}

// On false neither next nor curTime is written. A caller that uses next regardless has to fill it
// beforehand, as FanOutSteps does with the current position.
bool AccelerateStep(float& curTime, float accelerateTime, float moveSpeed, engine::Vector2 pos, engine::Vector2 dir,
                    int32_t deltaTime, engine::Vector2& next) {
    HOTFIX_HOOK(methods::DiffusionPieces::AccelerateStep, bool, curTime, accelerateTime, moveSpeed, pos, dir, deltaTime,
                next);
    return SpeedUpStep(curTime, accelerateTime, moveSpeed, pos, dir, deltaTime, next);
}

// The time test comes before the clock advances, so a step that begins inside retardTime runs in
// full even if it ends beyond it. With moveSpeed 10, accelerateTime 400, curTime 100 and deltaTime
// 100, f is 200 / 400 = 0.5 and this step moves at speed 5. A retardTime of 200 thus ends the
// braking at half speed, while one above 400 holds the bullet still for the rest, as the clamp
// keeps f at 1.
bool RetardStep(float& curTime, float retardTime, float accelerateTime, float moveSpeed, engine::Vector2 pos,
                engine::Vector2 dir, int32_t deltaTime, engine::Vector2& next) {
    HOTFIX_HOOK(methods::DiffusionPieces::RetardStep, bool, curTime, retardTime, accelerateTime, moveSpeed, pos, dir,
                deltaTime, next);
    if (curTime >= retardTime) return false;
    curTime += static_cast<float>(deltaTime);
    const float f = engine::Mathf::Clamp(curTime / accelerateTime, 0.0f, 1.0f);
    next = Advance(pos, dir, moveSpeed + (0.0f - moveSpeed) * f, deltaTime);
    return true;
}

bool PauseStep(float& curTime, float staticTime, int32_t deltaTime) {
    HOTFIX_HOOK(methods::DiffusionPieces::PauseStep, bool, curTime, staticTime, deltaTime);
    return HoldStep(curTime, staticTime, deltaTime);
}

bool NearLineOfFire(engine::Vector2 pos, engine::Vector2 targetPos, engine::Vector2 cannonDir, float maxAngle) {
    HOTFIX_HOOK(methods::DiffusionPieces::NearLineOfFire, bool, pos, targetPos, cannonDir, maxAngle);
    return WithinLineOfFire(pos, targetPos, cannonDir, maxAngle);
}

engine::Vector2 CannonDir(IMovingBullet& bullet) {
    HOTFIX_HOOK(methods::DiffusionPieces::CannonDir, engine::Vector2, &bullet);
    SkillCaster* caster = bullet.Caster();
    return caster != nullptr ? caster->GetCannonDir() : bullet.Dir();
}

// Leaves m_SinAngleTotal and the caller's clock untouched. Both must be 0 for the wave to begin at
// pos, so a reused wave has to be cleared first.
void EnterSineWave(SineWave& wave, engine::Vector2 pos, engine::Vector2 p, engine::Vector2& moveDir, int32_t side) {
    wave.m_SinInitPos = pos;
    wave.m_SinInitDir = (p - pos).normalized();
    moveDir = wave.m_SinInitDir;
    wave.m_SinOffsetDir = Rotate(wave.m_SinInitDir, side <= 50 ? -90.0f : 90.0f);
}

// Each point is worked out from the start position and the total time, not from the previous
// point, so moveDir must stay as Enter set it. With moveSpeed 10, amplitude 3 and frequency 2, a
// first step of 500 ms gives t = 0.5: 5 along the line, no swing, and a phase of 1 stored. A
// second such step gives t = 1: 10 along the line and a swing of 3 x sin(1), about 2.52.
engine::Vector2 StepSineWave(SineWave& wave, int32_t deltaTime, float& curTime, engine::Vector2 moveDir,
                             float moveSpeed, float amplitude, float frequency) {
    const float t = static_cast<float>(deltaTime) * 0.001f + curTime;
    curTime = t;
    // The two sums are the same to the bit in either order, as the preview writes it.
    const engine::Vector2 next = (wave.m_SinOffsetDir * amplitude) * engine::Mathf::Sin(wave.m_SinAngleTotal) +
                                 (wave.m_SinInitPos + (moveDir * moveSpeed) * t);
    // Stored after the point is taken; set any earlier, the swing would run one step ahead.
    wave.m_SinAngleTotal = t * frequency;
    return next;
}

void SineApproach::Enter(engine::Vector2 pos, engine::Vector2 p, engine::Vector2& moveDir) {
    HOTFIX_HOOK(methods::SineApproach::Enter, void, this, pos, p, moveDir);
    EnterSineWave(*this, pos, p, moveDir, RandomUtils::RandomRange(0, 100));
}

engine::Vector2 SineApproach::Step(int32_t deltaTime, float& curTime, engine::Vector2 moveDir, float moveSpeed,
                                   float amplitude, float frequency) {
    HOTFIX_HOOK(methods::SineApproach::Step, engine::Vector2, this, deltaTime, curTime, moveDir, moveSpeed, amplitude,
                frequency);
    return StepSineWave(*this, deltaTime, curTime, moveDir, moveSpeed, amplitude, frequency);
}

void SineApproach::Clear() {
    HOTFIX_HOOK(methods::SineApproach::Clear, void, this);
    // Assigning a fresh base also zeroes the phase, which Enter does not do.
    static_cast<SineWave&>(*this) = SineWave{};
}

void DrawnSineApproach::Read(const BulletMovementData& moveData, std::size_t firstIndex, const char* kind) {
    HOTFIX_HOOK(methods::DrawnSineApproach::Read, void, this, moveData, firstIndex, kind);
    ReadDrawnSineWave(*this, moveData, firstIndex, kind);
}

bool DrawnSineApproach::Straight(engine::Vector2 pos, engine::Vector2 targetPos, engine::Vector2 cannonDir) {
    HOTFIX_HOOK(methods::DrawnSineApproach::Straight, bool, this, pos, targetPos, cannonDir);
    return NearLineOfFire(pos, targetPos, cannonDir, m_LineOrCurveAngle);
}

void DrawnSineApproach::Enter(engine::Vector2 pos, engine::Vector2 p, engine::Vector2& moveDir) {
    HOTFIX_HOOK(methods::DrawnSineApproach::Enter, void, this, pos, p, moveDir);
    m_Sine.Enter(pos, p, moveDir);
    DrawSineWave(*this, [] { return RandomUtils::Random01(); });
}

engine::Vector2 DrawnSineApproach::Step(int32_t deltaTime, float& curTime, engine::Vector2 moveDir, float moveSpeed) {
    HOTFIX_HOOK(methods::DrawnSineApproach::Step, engine::Vector2, this, deltaTime, curTime, moveDir, moveSpeed);
    return m_Sine.Step(deltaTime, curTime, moveDir, moveSpeed, m_CurSinAmplitude, m_CurSinFrequency);
}

// The ranges are zeroed as well, so Read must run again before the next Enter; without it
// amplitude and frequency come out as 0 and the flight is a straight line.
void DrawnSineApproach::Clear() {
    HOTFIX_HOOK(methods::DrawnSineApproach::Clear, void, this);
    ClearDrawnSineWave(*this);
}

}  // namespace game::movement
