#pragma once

// The pieces that the diffusion trajectories share: the timing and the speed ramps and
// pause of their fan-out, the launch direction of the cannon, and the sine approach toward
// a target. Each ramp step answers false when its time was already used up at the start
// of the step: the caller then enters its next state and the bullet stays put for that step.

#include <cstddef>
#include <cstdint>

#include "platform/engine/math/Vector2.h"

namespace game {
class IMovingBullet;
class BulletMovementData;
}  // namespace game

namespace game::movement {

// The fan-out's timing in ms, the first three SpecialTrajectoryParam entries: speeding
// up, braking, the pause.
struct FanOutTimes {
    float m_AccelerateTime = 0.0f;
    float m_RetardTime = 0.0f;
    float m_StaticTime = 0.0f;

    void Read(const BulletMovementData& moveData, const char* kind);
    void Clear();
};

// Speeding up along dir over accelerateTime ms.
bool AccelerateStep(float& curTime, float accelerateTime, float moveSpeed, engine::Vector2 pos, engine::Vector2 dir,
                    int32_t deltaTime, engine::Vector2& next);
// Braking along dir over retardTime ms; the speed falls by the fraction of the
// accelerate time passed, so it reaches 0 after accelerateTime ms.
bool RetardStep(float& curTime, float retardTime, float accelerateTime, float moveSpeed, engine::Vector2 pos,
                engine::Vector2 dir, int32_t deltaTime, engine::Vector2& next);
// Standing still for staticTime ms.
bool PauseStep(float& curTime, float staticTime, int32_t deltaTime);

// Whether the line from pos to the target lies within maxAngle degrees of the cannon's
// launch direction: such targets are approached straight, the others on a sine wave.
bool NearLineOfFire(engine::Vector2 pos, engine::Vector2 targetPos, engine::Vector2 cannonDir, float maxAngle);

// The launch direction of the bullet's cannon; the bullet's facing without a caster.
engine::Vector2 CannonDir(IMovingBullet& bullet);

// A wave along the line from where it starts toward a point, at the bullet's speed,
// swinging to one side drawn at the start. The clock runs in seconds.
struct SineApproach {
    engine::Vector2 m_SinInitDir;
    engine::Vector2 m_SinInitPos;
    engine::Vector2 m_SinOffsetDir;
    // Radians.
    float m_SinAngleTotal = 0.0f;

    // From pos toward p: the move direction is set, one side draw (0-50 turns the swing
    // clockwise, 51-100 counter-clockwise).
    void Enter(engine::Vector2 pos, engine::Vector2 p, engine::Vector2& moveDir);
    // The position after deltaTime ms; the sine takes the phase stored by the previous step.
    engine::Vector2 Step(int32_t deltaTime, float& curTime, engine::Vector2 moveDir, float moveSpeed, float amplitude,
                         float frequency);
    void Clear();
};

// The sine leg of a diffusion flight whose wave is drawn per bullet: amplitude and
// frequency come from ranges in five SpecialTrajectoryParam entries (amplitude min and
// max, frequency min and max, then the line-of-fire angle in degrees within which the
// target is approached straight instead).
struct DrawnSineApproach {
    float m_SinAmplitudeMin = 0.0f;
    float m_SinAmplitudeMax = 0.0f;
    float m_SinFrequencyMin = 0.0f;
    float m_SinFrequencyMax = 0.0f;
    float m_LineOrCurveAngle = 0.0f;
    SineApproach m_Sine;
    float m_CurSinAmplitude = 0.0f;
    float m_CurSinFrequency = 0.0f;

    // The five entries from `firstIndex` on.
    void Read(const BulletMovementData& moveData, std::size_t firstIndex, const char* kind);
    // Whether a target at targetPos is approached straight rather than on the wave.
    bool Straight(engine::Vector2 pos, engine::Vector2 targetPos, engine::Vector2 cannonDir);
    // Starts the wave from pos toward p (SineApproach::Enter), then draws its amplitude and
    // frequency, in that order.
    void Enter(engine::Vector2 pos, engine::Vector2 p, engine::Vector2& moveDir);
    engine::Vector2 Step(int32_t deltaTime, float& curTime, engine::Vector2 moveDir, float moveSpeed);
    void Clear();
};

}  // namespace game::movement
