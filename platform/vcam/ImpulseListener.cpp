/*
 * Shakes the object it sits on by adding the sum of all running impulses to its position. The sum
 * is kept in m_Offset so that the next LateUpdate, or OnDisable, can subtract exactly what was
 * added.
 */
#include "platform/vcam/ImpulseListener.h"

#include <cmath>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/vcam/ImpulseSource.h"
#include "platform/vcam/VirtualCamera.h"

namespace vcam {
namespace {

const bool kRegistered = [] {
    engine::ComponentFactory::Register<ImpulseListener>("ImpulseListener");
    return true;
}();

constexpr double kShakeHz = 10.0;
constexpr double kTwoPi = 6.283185307179586;

engine::Vector3 Displacement(const Impulse& impulse, float now) {
    const float t = now - impulse.startTime;
    // Running has dropped every impulse with t at or past its duration, zero durations included,
    // so the division is sound. For duration 0.2 and t 0.05, fade is 0.75 and wave is -1, giving
    // -0.75 x velocity.
    const float fade = 1.0f - t / impulse.duration;
    const float wave = static_cast<float>(std::cos(kTwoPi * kShakeHz * static_cast<double>(t)));
    return impulse.velocity * (fade * wave);
}

}  // namespace

void ImpulseListener::LateUpdate() {
    // A live virtual camera sets the whole pose itself; there is nothing to take back.
    if (VirtualCamera::Live() != nullptr) {
        m_Offset = engine::Vector3::zero();
        return;
    }
    // Without this, each frame's displacement would pile onto the last.
    TakeBack();
    const float now = engine::Time::time();
    for (const Impulse& impulse : ImpulseSource::Running(now)) m_Offset += Displacement(impulse, now);
    transform()->SetPosition(transform()->position() + m_Offset);
}

void ImpulseListener::OnDisable() {
    if (VirtualCamera::Live() == nullptr) TakeBack();
    m_Offset = engine::Vector3::zero();
}

void ImpulseListener::TakeBack() {
    transform()->SetPosition(transform()->position() - m_Offset);
    m_Offset = engine::Vector3::zero();
}

}  // namespace vcam
