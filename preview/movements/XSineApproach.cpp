/*
 * Binds the sine wave maths shared with the battle to the preview's own random generator. Enter
 * fixes the move direction and draws the wave, and Step then advances along it. XDrawnSineApproach
 * wraps XSineApproach and adds the parameters, so its order of use is Read, then Straight to
 * choose the path, then Enter and Step if the wave is chosen.
 */
#include "preview/movements/XSineApproach.h"

#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/MovementMath.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/PreviewRandom.h"

namespace game::NerroBattle {

using Method = methods::XSineApproach;

void XSineApproach::Enter(engine::Vector2 pos, engine::Vector2 target, engine::Vector2& moveDir) {
    HOTFIX_HOOK(Method::Enter, void, this, pos, target, moveDir);
    movement::EnterSineWave(*this, pos, target, moveDir, PreviewRandom::RandomRange(0, 100));
}

// The caller owns the clock and passes it by reference. One that used the same variable for
// milliseconds must zero it before the first step on the wave.
engine::Vector2 XSineApproach::Step(int32_t deltaTime, float& curTime, engine::Vector2 moveDir, float moveSpeed,
                                    float amplitude, float frequency) {
    HOTFIX_HOOK(Method::Step, engine::Vector2, this, deltaTime, curTime, moveDir, moveSpeed, amplitude, frequency);
    return movement::StepSineWave(*this, deltaTime, curTime, moveDir, moveSpeed, amplitude, frequency);
}

void XSineApproach::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // Assigning a fresh base object resets all of the wave's fields at once.
    static_cast<movement::SineWave&>(*this) = movement::SineWave{};
}

}  // namespace game::NerroBattle

namespace game::NerroBattle {

using DrawnMethod = methods::XDrawnSineApproach;

void XDrawnSineApproach::Read(const BulletMovementData& moveData, std::size_t firstIndex, const char* kind) {
    HOTFIX_HOOK(DrawnMethod::Read, void, this, const_cast<BulletMovementData*>(&moveData),
                static_cast<int32_t>(firstIndex), kind);
    movement::ReadDrawnSineWave(*this, moveData, firstIndex, kind);
}

// Needs the angle from Read. With cannonDir (0, 1) and a limit of 10 degrees, a target offset of
// (1, 10) is about 5.7 degrees off and goes straight; (10, 10) is 45 degrees off and takes the
// wave.
bool XDrawnSineApproach::Straight(engine::Vector2 pos, engine::Vector2 target, engine::Vector2 cannonDir) {
    HOTFIX_HOOK(DrawnMethod::Straight, bool, this, pos, target, cannonDir);
    return movement::WithinLineOfFire(pos, target, cannonDir, m_LineOrCurveAngle);
}

void XDrawnSineApproach::Enter(engine::Vector2 pos, engine::Vector2 target, engine::Vector2& moveDir) {
    HOTFIX_HOOK(DrawnMethod::Enter, void, this, pos, target, moveDir);
    // The side is drawn before amplitude and frequency; swapping these calls would give the same
    // random sequence a different wave.
    m_Sine.Enter(pos, target, moveDir);
    movement::DrawSineWave(*this, [] { return PreviewRandom::Random01(); });
}

engine::Vector2 XDrawnSineApproach::Step(int32_t deltaTime, float& curTime, engine::Vector2 moveDir, float moveSpeed) {
    HOTFIX_HOOK(DrawnMethod::Step, engine::Vector2, this, deltaTime, curTime, moveDir, moveSpeed);
    return m_Sine.Step(deltaTime, curTime, moveDir, moveSpeed, m_CurSinAmplitude, m_CurSinFrequency);
}

void XDrawnSineApproach::Clear() {
    HOTFIX_HOOK(DrawnMethod::Clear, void, this);
    movement::ClearDrawnSineWave(*this);
}

}  // namespace game::NerroBattle
