/*
 * Gives each object its id and shared life record, and carries out the destroy calls. Destroy only
 * queues a request with a due time, while DestroyImmediate goes straight to DestroyNow, which
 * turns the object's Refs false before its memory is handed on. DontDestroyOnLoad moves a root
 * object between the root lists of two scenes.
 */
#include "platform/engine/Object.h"

#include <algorithm>

#include "platform/engine/ObjectDeaths.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/Clock.h"
#include "platform/engine/detail/KeptBlocks.h"
#include "platform/engine/detail/Lifecycle.h"
#include "platform/engine/detail/TypeName.h"

namespace engine {
namespace {

int32_t NextInstanceID() {
    // Ids start at 1, so 0 is never given out.
    static int32_t next = 0;
    return ++next;
}

uint64_t g_ObjectDeaths = 0;

}  // namespace

uint64_t ObjectDeathCount() { return g_ObjectDeaths; }

void detail::CountObjectDeath() { ++g_ObjectDeaths; }

Object::Object()
    : m_InstanceID(NextInstanceID()),
      m_Life(std::allocate_shared<detail::ObjectLife>(detail::KeptBlockAllocator<detail::ObjectLife>{})) {
    m_Life->object = this;
}

Object::~Object() {
    // An object marked destroyed earlier has a null record by now and is not counted again here.
    if (m_Life->object != nullptr) {
        detail::CountObjectDeath();
    }
    m_Life->object = nullptr;
}

std::string Object::TypeName() const { return detail::SimpleTypeName(typeid(*this)); }

void Object::DestroyNow() {
    ObjectAccess::MarkDestroyed(*this);
    // Disown gives null when there is no ownership to take over; then the object is only marked.
    if (std::unique_ptr<Object> object = detail::Disown(*this)) {
        detail::Bury(std::move(object));
    }
}

namespace {

bool RefuseTransform(const Object* object) {
    if (auto* transform = dynamic_cast<const Transform*>(object)) {
        Debug::LogErrorFormat(
            "Can't destroy Transform component of '{0}'. If you want to destroy the game object, please call "
            "'Destroy' on the game object instead. Destroying the transform component is not allowed.",
            transform->name());
        return true;
    }
    return false;
}

}  // namespace

void Object::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || !object->IsAlive() || RefuseTransform(object)) {
        return;
    }
    // At time 10 a delay of 2 is due at 12; a negative delay counts as 0. The clock is scaled time
    // held as a double.
    const double due = detail::GetClock().time + static_cast<double>(delaySeconds > 0.0f ? delaySeconds : 0.0f);
    // The queue holds a Ref, which reads false if the object is destroyed by other means before it
    // is due.
    detail::GetEngineState().pendingDestroy.push_back({Ref<Object>(object), due});
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive() || object->m_DestroyStarted || RefuseTransform(object)) {
        return;
    }
    // Set before DestroyNow, so a DestroyImmediate on the same object from one of its own
    // callbacks returns at once.
    object->m_DestroyStarted = true;
    object->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (gameObject == nullptr) {
        if (auto* component = dynamic_cast<Component*>(object)) {
            gameObject = component->gameObject();
        }
    }
    if (gameObject == nullptr) {
        return;  // other objects do not belong to a scene
    }
    if (gameObject->transform()->parent() != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    Scene* persistent = SceneManager::GetDontDestroyOnLoadScene();
    Scene* current = gameObject->scene();
    // Going on would take the object out and append it again, changing the order of the roots.
    if (current == persistent) {
        return;
    }
    auto& roots = SceneAccess::Roots(*current);
    roots.erase(std::find(roots.begin(), roots.end(), gameObject->transform()));
    SceneAccess::Roots(*persistent).push_back(gameObject->transform());
    // The descendants are not in the root list, so their scene has to be changed along with the
    // root's.
    GameObjectAccess::SetSceneOfHierarchy(*gameObject, persistent);
}

}  // namespace engine
