#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/template/SerializedFields.h"

namespace engine {

enum class ParticleSystemStopBehavior : int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };

// A particle effect. Headless, it keeps whether it plays, its playback time, its
// simulation speed and a count of live particles; nothing is emitted or advanced.
// "With children" reaches the particle systems of the object's descendants too.
class ParticleSystem final : public Component, public ISerializedFields {
public:
    bool isPlaying() const { return m_Playing; }
    float time() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }
    // The main module's simulation speed.
    float simulationSpeed() const { return m_SimulationSpeed; }
    void SetSimulationSpeed(float value) { m_SimulationSpeed = value; }
    int32_t particleCount() const { return m_ParticleCount; }
    void SetParticleCount(int32_t count) { m_ParticleCount = count; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);

    // {"simulationSpeed": f, "playing": bool}.
    void ReadFields(const FieldReader& fields) override;

private:
    template <class Action>
    void ForEach(bool withChildren, Action&& action);

    bool m_Playing = true;
    float m_Time = 0.0f;
    float m_SimulationSpeed = 1.0f;
    int32_t m_ParticleCount = 0;
};

}  // namespace engine
