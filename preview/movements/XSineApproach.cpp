#include "preview/movements/XSineApproach.h"

#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/MovementMath.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMovementMethodNumbers.h"
#include "preview/PreviewRandom.h"

namespace game::NerroBattle {

using Method = methods::XSineApproach;

void XSineApproach::Enter(engine::Vector2 pos, engine::Vector2 target, engine::Vector2& moveDir) {
    HOTFIX_HOOK(Method::Enter, void, this, pos, target, moveDir);
    m_SinInitPos = pos;
    m_SinInitDir = (target - pos).normalized();
    moveDir = m_SinInitDir;
    const int32_t side = PreviewRandom::RandomRange(0, 100);
    m_SinOffsetDir = movement::Rotate(m_SinInitDir, side <= 50 ? -90.0f : 90.0f);
}

engine::Vector2 XSineApproach::Step(int32_t deltaTime, float& curTime, engine::Vector2 moveDir, float moveSpeed,
                                    float amplitude, float frequency) {
    HOTFIX_HOOK(Method::Step, engine::Vector2, this, deltaTime, curTime, moveDir, moveSpeed, amplitude, frequency);
    curTime = curTime + static_cast<float>(deltaTime) * 0.001f;
    const float s = engine::Mathf::Sin(m_SinAngleTotal);
    m_SinAngleTotal = curTime * frequency;
    return m_SinInitPos + (moveDir * moveSpeed) * curTime + (m_SinOffsetDir * amplitude) * s;
}

void XSineApproach::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_SinInitDir = engine::Vector2::zero();
    m_SinInitPos = engine::Vector2::zero();
    m_SinOffsetDir = engine::Vector2::zero();
    m_SinAngleTotal = 0.0f;
}

}  // namespace game::NerroBattle

namespace game::NerroBattle {

using DrawnMethod = methods::XDrawnSineApproach;

void XDrawnSineApproach::Read(const BulletMovementData& moveData, std::size_t firstIndex, const char* kind) {
    HOTFIX_HOOK(DrawnMethod::Read, void, this, const_cast<BulletMovementData*>(&moveData),
                static_cast<int32_t>(firstIndex), kind);
    m_SinAmplitudeMin = movement::SpecialParam(moveData, firstIndex, kind);
    m_SinAmplitudeMax = movement::SpecialParam(moveData, firstIndex + 1, kind);
    m_SinFrequencyMin = movement::SpecialParam(moveData, firstIndex + 2, kind);
    m_SinFrequencyMax = movement::SpecialParam(moveData, firstIndex + 3, kind);
    m_LineOrCurveAngle = movement::SpecialParam(moveData, firstIndex + 4, kind);
}

bool XDrawnSineApproach::Straight(engine::Vector2 pos, engine::Vector2 target, engine::Vector2 cannonDir) {
    HOTFIX_HOOK(DrawnMethod::Straight, bool, this, pos, target, cannonDir);
    return movement::UnsignedAngle((target - pos).normalized(), cannonDir) <= m_LineOrCurveAngle;
}

void XDrawnSineApproach::Enter(engine::Vector2 pos, engine::Vector2 target, engine::Vector2& moveDir) {
    HOTFIX_HOOK(DrawnMethod::Enter, void, this, pos, target, moveDir);
    m_Sine.Enter(pos, target, moveDir);
    m_CurSinAmplitude = m_SinAmplitudeMin + PreviewRandom::Random01() * (m_SinAmplitudeMax - m_SinAmplitudeMin);
    m_CurSinFrequency = m_SinFrequencyMin + PreviewRandom::Random01() * (m_SinFrequencyMax - m_SinFrequencyMin);
}

engine::Vector2 XDrawnSineApproach::Step(int32_t deltaTime, float& curTime, engine::Vector2 moveDir, float moveSpeed) {
    HOTFIX_HOOK(DrawnMethod::Step, engine::Vector2, this, deltaTime, curTime, moveDir, moveSpeed);
    return m_Sine.Step(deltaTime, curTime, moveDir, moveSpeed, m_CurSinAmplitude, m_CurSinFrequency);
}

void XDrawnSineApproach::Clear() {
    HOTFIX_HOOK(DrawnMethod::Clear, void, this);
    m_SinAmplitudeMin = 0.0f;
    m_SinAmplitudeMax = 0.0f;
    m_SinFrequencyMin = 0.0f;
    m_SinFrequencyMax = 0.0f;
    m_LineOrCurveAngle = 0.0f;
    m_Sine.Clear();
    m_CurSinAmplitude = 0.0f;
    m_CurSinFrequency = 0.0f;
}

}  // namespace game::NerroBattle
