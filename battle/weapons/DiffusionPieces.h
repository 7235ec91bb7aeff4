#pragma once

// The pieces that the diffusion trajectories share: the timing and the speed ramps and
// pause of their fan-out, the launch direction of the cannon, and the sine approach toward
// a target. Each ramp step answers false when its time was already used up at the start
// of the step: the caller then enters its next state and the bullet stays put for that step.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "battle/weapons/MovementMath.h"
#include "platform/engine/math/Mathf.h"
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

// The plain forms of AccelerateStep and PauseStep, which those hooked steps run and the
// preview's kinds (with hooks of their own) call. The preview brakes in another float
// order (speed x (1 - f) against speed + (0 - speed) x f), so braking has no shared form.
inline bool SpeedUpStep(float& curTime, float accelerateTime, float moveSpeed, engine::Vector2 pos, engine::Vector2 dir,
                        int32_t deltaTime, engine::Vector2& next) {
    if (curTime >= accelerateTime) return false;
    curTime += static_cast<float>(deltaTime);
    const float f = engine::Mathf::Clamp(curTime / accelerateTime, 0.0f, 1.0f);
    next = Advance(pos, dir, f * moveSpeed, deltaTime);
    return true;
}
inline bool HoldStep(float& curTime, float staticTime, int32_t deltaTime) {
    if (curTime >= staticTime) return false;
    curTime += static_cast<float>(deltaTime);
    return true;
}

// Whether the line from pos to the target lies within maxAngle degrees of the cannon's
// launch direction: such targets are approached straight, the others on a sine wave.
bool NearLineOfFire(engine::Vector2 pos, engine::Vector2 targetPos, engine::Vector2 cannonDir, float maxAngle);
// The same test as a plain function, for the battle's and the preview's hooked callers.
inline bool WithinLineOfFire(engine::Vector2 pos, engine::Vector2 targetPos, engine::Vector2 cannonDir,
                             float maxAngle) {
    return UnsignedAngle((targetPos - pos).normalized(), cannonDir) <= maxAngle;
}

// The curve kind's position curTime ms into its curve: the start direction scaled by
// lineSpeed x curTime, turned by curTime x angleSpeed degrees, from the start point.
inline engine::Vector2 CurveLegPoint(engine::Vector2 initPos, engine::Vector2 initDir, float lineSpeed,
                                     float angleSpeed, float curTime) {
    return initPos + Rotate((initDir * lineSpeed) * curTime, curTime * angleSpeed);
}

// The fan-out of the battle's line kinds (LineDiffusionMovement,
// LineDiffusionTraceMovement), a template over the kind, which names it as its friend:
// speeding up and braking along dir, then the pause, each state entered through the
// kind's hooked ChangeState. Nothing for a state past the fan-out.
struct FanOutSteps {
    // The position after deltaTime ms from pos (deltaTime > 0); afterPause() is the state
    // the pause ends in.
    template <class Kind, class AfterPause>
    static std::optional<engine::Vector2> Step(Kind& kind, engine::Vector2 pos, engine::Vector2 dir, int32_t deltaTime,
                                               AfterPause afterPause) {
        using EState = typename Kind::EState;
        const FanOutTimes& times = kind.m_FanOut;
        engine::Vector2 next = pos;
        switch (kind.m_State) {
            case EState::FixedDirAccelerate:
                if (!AccelerateStep(kind.m_CurTime, times.m_AccelerateTime, kind.m_MoveSpeed, pos, dir, deltaTime,
                                    next)) {
                    kind.ChangeState(EState::FixedDirRetard);
                }
                return next;
            case EState::FixedDirRetard:
                if (!RetardStep(kind.m_CurTime, times.m_RetardTime, times.m_AccelerateTime, kind.m_MoveSpeed, pos, dir,
                                deltaTime, next)) {
                    kind.ChangeState(EState::Static);
                }
                return next;
            case EState::Static:
                if (!PauseStep(kind.m_CurTime, times.m_StaticTime, deltaTime)) kind.ChangeState(afterPause());
                return pos;
            default: return std::nullopt;
        }
    }
};

// The launch direction of the bullet's cannon; the bullet's facing without a caster.
engine::Vector2 CannonDir(IMovingBullet& bullet);

// A wave along the line from where it starts toward a point, at the bullet's speed,
// swinging to one side drawn at the start. The clock runs in seconds. The battle's and
// the preview's approaches (SineApproach, NerroBattle::XSineApproach) are this state with
// their own hooked methods, which draw from their own random streams and call the plain
// functions below.
struct SineWave {
    engine::Vector2 m_SinInitDir;
    engine::Vector2 m_SinInitPos;
    engine::Vector2 m_SinOffsetDir;
    // Radians, as the previous step left it.
    float m_SinAngleTotal = 0.0f;
};

// From pos toward p: the move direction is set; side is the draw of 0-100 (0-50 turns
// the swing clockwise, 51-100 counter-clockwise).
void EnterSineWave(SineWave& wave, engine::Vector2 pos, engine::Vector2 p, engine::Vector2& moveDir, int32_t side);
// The position after deltaTime ms; the sine takes the phase stored by the previous step.
engine::Vector2 StepSineWave(SineWave& wave, int32_t deltaTime, float& curTime, engine::Vector2 moveDir,
                             float moveSpeed, float amplitude, float frequency);

struct SineApproach : SineWave {
    // EnterSineWave with one draw of the battle's stream.
    void Enter(engine::Vector2 pos, engine::Vector2 p, engine::Vector2& moveDir);
    engine::Vector2 Step(int32_t deltaTime, float& curTime, engine::Vector2 moveDir, float moveSpeed, float amplitude,
                         float frequency);
    void Clear();
};

// The sine leg of a diffusion flight whose wave is drawn per bullet: amplitude and
// frequency come from ranges in five SpecialTrajectoryParam entries (amplitude min and
// max, frequency min and max, then the line-of-fire angle in degrees within which the
// target is approached straight instead). Sine is the battle's or the preview's approach.
template <class Sine>
struct DrawnSineWave {
    float m_SinAmplitudeMin = 0.0f;
    float m_SinAmplitudeMax = 0.0f;
    float m_SinFrequencyMin = 0.0f;
    float m_SinFrequencyMax = 0.0f;
    float m_LineOrCurveAngle = 0.0f;
    Sine m_Sine;
    float m_CurSinAmplitude = 0.0f;
    float m_CurSinFrequency = 0.0f;
};

// The five entries from `firstIndex` on (SpecialParam: missing ones are logged and read 0).
template <class Sine>
void ReadDrawnSineWave(DrawnSineWave<Sine>& wave, const BulletMovementData& moveData, std::size_t firstIndex,
                       const char* kind) {
    wave.m_SinAmplitudeMin = SpecialParam(moveData, firstIndex, kind);
    wave.m_SinAmplitudeMax = SpecialParam(moveData, firstIndex + 1, kind);
    wave.m_SinFrequencyMin = SpecialParam(moveData, firstIndex + 2, kind);
    wave.m_SinFrequencyMax = SpecialParam(moveData, firstIndex + 3, kind);
    wave.m_LineOrCurveAngle = SpecialParam(moveData, firstIndex + 4, kind);
}

// The amplitude, then the frequency, each min + r (max - min) for one draw r of random01.
template <class Sine, class Random01>
void DrawSineWave(DrawnSineWave<Sine>& wave, Random01 random01) {
    wave.m_CurSinAmplitude = wave.m_SinAmplitudeMin + random01() * (wave.m_SinAmplitudeMax - wave.m_SinAmplitudeMin);
    wave.m_CurSinFrequency = wave.m_SinFrequencyMin + random01() * (wave.m_SinFrequencyMax - wave.m_SinFrequencyMin);
}

// Everything back to 0, the approach through its own Clear.
template <class Sine>
void ClearDrawnSineWave(DrawnSineWave<Sine>& wave) {
    wave.m_SinAmplitudeMin = 0.0f;
    wave.m_SinAmplitudeMax = 0.0f;
    wave.m_SinFrequencyMin = 0.0f;
    wave.m_SinFrequencyMax = 0.0f;
    wave.m_LineOrCurveAngle = 0.0f;
    wave.m_Sine.Clear();
    wave.m_CurSinAmplitude = 0.0f;
    wave.m_CurSinFrequency = 0.0f;
}

struct DrawnSineApproach : DrawnSineWave<SineApproach> {
    // The five entries from `firstIndex` on.
    void Read(const BulletMovementData& moveData, std::size_t firstIndex, const char* kind);
    // Whether a target at targetPos is approached straight rather than on the wave.
    bool Straight(engine::Vector2 pos, engine::Vector2 targetPos, engine::Vector2 cannonDir);
    // Starts the wave from pos toward p (SineApproach::Enter), then draws its amplitude and
    // frequency from the battle's stream, in that order.
    void Enter(engine::Vector2 pos, engine::Vector2 p, engine::Vector2& moveDir);
    engine::Vector2 Step(int32_t deltaTime, float& curTime, engine::Vector2 moveDir, float moveSpeed);
    void Clear();
};

}  // namespace game::movement
