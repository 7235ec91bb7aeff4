#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"

namespace vcam {

// One camera shake on its way: it starts at full `velocity` (world units of
// displacement) and dies out over `duration` seconds of scaled time.
struct Impulse {
    engine::Vector3 velocity;
    float duration = 0.0f;
    float startTime = 0.0f;
};

// Sends camera shakes to every impulse listener. The duration is the source's
// setting at the moment a shake is sent.
class ImpulseSource : public engine::Behaviour {
public:
    float ImpulseDuration() const { return m_ImpulseDuration; }
    void SetImpulseDuration(float seconds) { m_ImpulseDuration = seconds; }

    void GenerateImpulse(engine::Vector3 velocity);
    // Shakes this source has sent, and the last of them.
    int32_t ImpulseCount() const { return m_ImpulseCount; }
    const Impulse& LastImpulse() const { return m_LastImpulse; }

    // The shakes of every source that are not over at `now`, oldest first; over ones
    // are dropped.
    static const std::vector<Impulse>& Running(float now);
    static void ResetForTests();

private:
    float m_ImpulseDuration = 0.2f;
    int32_t m_ImpulseCount = 0;
    Impulse m_LastImpulse;
};

}  // namespace vcam
