#include "platform/engine/ParticleSystem.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine {
namespace {

const bool kRegistered = [] {
    ComponentFactory::Register<ParticleSystem>("ParticleSystem");
    return true;
}();

// The systems of an object and of its descendants, inactive ones included. The
// actions only set fields, so the walk needs no list of what it found first.
template <class Action>
void ForEachInHierarchy(const GameObject& object, Action& action) {
    for (int32_t i = 0; i < object.componentCount(); ++i) {
        if (auto* system = FastCast<ParticleSystem>(object.GetComponentAtIndex(i))) {
            action(*system);
        }
    }
    for (const Transform* child : object.transform()->children()) {
        ForEachInHierarchy(*child->gameObject(), action);
    }
}

}  // namespace

template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action&& action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    ForEachInHierarchy(*gameObject(), action);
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
