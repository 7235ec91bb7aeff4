#include "platform/engine/ParticleSystem.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"

namespace engine {
namespace {

const bool kRegistered = [] {
    ComponentFactory::Register<ParticleSystem>("ParticleSystem");
    return true;
}();

}  // namespace

template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) {
        action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.m_Playing = true; });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& system) {
        system.m_Playing = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system.m_ParticleCount = 0;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.m_ParticleCount = 0; });
}

void ParticleSystem::ReadFields(const FieldReader& fields) {
    fields.Read("simulationSpeed", m_SimulationSpeed);
    fields.Read("playing", m_Playing);
}

}  // namespace engine
