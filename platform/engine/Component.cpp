/*
 * Forwards a component's transform, name and tag to its GameObject, which must be set before any
 * of these calls, and passes changes of the enabled flag on to BehaviourAccess.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Transform.h"
#include "platform/engine/detail/Lifecycle.h"

namespace engine {

Transform* Component::transform() const { return m_GameObject->transform(); }
const std::string& Component::name() const { return m_GameObject->name(); }
void Component::SetName(std::string name) { m_GameObject->SetName(std::move(name)); }
const std::string& Component::tag() const { return m_GameObject->tag(); }
bool Component::CompareTag(std::string_view tag) const { return m_GameObject->CompareTag(tag); }

void Component::DestroyNow() { ComponentAccess::Destroy(*this); }

void Behaviour::SetEnabled(bool value) {
    if (m_Enabled == value) {
        return;
    }
    m_Enabled = value;
    // The new flag is stored first, since SyncEnabled is given only the behaviour.
    BehaviourAccess::SyncEnabled(*this);
}

bool Behaviour::isActiveAndEnabled() const { return m_Enabled && gameObject()->activeInHierarchy(); }

}  // namespace engine
