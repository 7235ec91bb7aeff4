#include "platform/engine/ParticleSystem.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/Lifecycle.h"

namespace engine {
namespace {

const bool kRegistered = [] {
    ComponentFactory::Register<ParticleSystem>("ParticleSystem");
    return true;
}();

// The systems of an object and of its descendants, inactive ones included. The
// actions only set fields, so the walk needs no list of what it found first. It reads
// each object's own list, and passes over the object's transform by its address: a
// failing type test compares the type names, and every object has a transform.
template <class Action>
void ForEachInHierarchy(GameObject& object, Action& action) {
    const Transform* transform = object.transform();
    for (const std::unique_ptr<Component>& component : GameObjectAccess::Components(object)) {
        if (component.get() == transform) {
            continue;
        }
        if (auto* system = FastCast<ParticleSystem>(component.get())) {
            action(*system);
        }
    }
    for (const Transform* child : transform->children()) {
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
