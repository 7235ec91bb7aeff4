#pragma once

// The sine approach of the diffusion movements: from where it starts, along the line to
// a point and on past it, at the bullet's speed, swinging to one side drawn at the start
// (a draw of 0 to 50 swings clockwise of the line, 51 to 100 counter-clockwise). Its
// clock counts seconds.

#include <cstddef>
#include <cstdint>

#include "battle/weapons/DiffusionPieces.h"
#include "platform/engine/math/Vector2.h"

namespace game::NerroBattle {

struct XSineApproach : movement::SineWave {
    // From pos towards target: sets the move direction and draws the side.
    void Enter(engine::Vector2 pos, engine::Vector2 target, engine::Vector2& moveDir);
    // The position after deltaTime ms: the sine of the phase the previous step left (0 on
    // the first step).
    engine::Vector2 Step(int32_t deltaTime, float& curTime, engine::Vector2 moveDir, float moveSpeed, float amplitude,
                         float frequency);
    void Clear();
};

// The sine approach of the line and curve diffusion movements, whose wave is drawn per
// bullet from five SpecialTrajectoryParam entries: amplitude min and max, frequency min
// and max (radians per second), then the angle in degrees between the line of fire and
// the line to the target within which the target is approached straight instead.
struct XDrawnSineApproach : movement::DrawnSineWave<XSineApproach> {
    // The five entries from `firstIndex` on; missing ones are logged with `kind` and read 0.
    void Read(const BulletMovementData& moveData, std::size_t firstIndex, const char* kind);
    // Whether the line from pos to target lies within m_LineOrCurveAngle of cannonDir.
    bool Straight(engine::Vector2 pos, engine::Vector2 target, engine::Vector2 cannonDir);
    // XSineApproach::Enter, then the amplitude and the frequency drawn, in that order.
    void Enter(engine::Vector2 pos, engine::Vector2 target, engine::Vector2& moveDir);
    engine::Vector2 Step(int32_t deltaTime, float& curTime, engine::Vector2 moveDir, float moveSpeed);
    void Clear();
};

}  // namespace game::NerroBattle
