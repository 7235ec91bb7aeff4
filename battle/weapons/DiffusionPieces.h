#pragma once

// The pieces that the diffusion trajectories share: the speed ramps and the pause of
// their fan-out, and the sine approach toward a target. Each ramp step answers false
// when its time was already used up at the start of the step: the caller then enters
// its next state and the bullet stays put for that step.

#include <cstdint>

#include "platform/engine/math/Vector2.h"

namespace game::movement {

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

}  // namespace game::movement
