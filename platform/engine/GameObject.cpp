/*
 * Builds game objects, finds them by name or tag, and carries activation and destruction through
 * their hierarchies. A new object is linked to its scene or parent before its transform is
 * attached, and behaviours added later are registered and then activated. Activation and
 * destruction both run hooks that may change the tree, so flags are written over the whole subtree
 * before the first hook, and behaviours are held through Ref handles that read null once their
 * target is gone. Destroyed objects are buried rather than freed on the spot, and Engine::Frame
 * releases them at its end.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/BorrowedList.h"
#include "platform/engine/detail/Lifecycle.h"

namespace engine {

// Leaves the object without a transform or scene. CreateWithTransform must fill in both before
// other methods run, since ParentObject and the child lookups dereference m_Transform unchecked.
GameObject::GameObject(std::string name) : m_Components(detail::TakeComponentList()) {
    Object::SetName(std::move(name));
}

GameObject* GameObject::CreateWithTransform(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    if (parent != nullptr && parent->gameObject()->IsDestroying()) {
        // The inner call passes no parent, so it takes the root path and cannot come back here.
        // The caller still receives a usable object.
        GameObject* root = CreateWithTransform(std::move(name), std::move(transform));
        root->m_Transform->SetParent(parent, false);  // refused, with its error
        return root;
    }
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    detail::AdoptObject(std::move(owned));
    // The raw pointer is taken now because the unique_ptr is moved into the component list below.
    // From then on the list owns the transform and m_Transform only points at it.
    Transform* placed = transform.get();
    object->m_Transform = placed;
    if (parent == nullptr) {
        object->m_Scene = SceneManager::GetActiveScene();
        SceneAccess::Roots(*object->m_Scene).push_back(placed);
    } else {
        // A new object has no behaviours yet, so taking the parent's flag wakes nothing.
        object->m_Scene = parent->gameObject()->scene();
        object->m_ActiveInHierarchy = parent->gameObject()->activeInHierarchy();
        placed->m_Parent = parent;
        parent->m_Children.push_back(placed);
    }
    object->AttachComponent(std::move(transform), 0);
    // Both sides are told only after the links, scene and component list are complete, so a
    // handler sees the finished object.
    if (parent != nullptr) {
        parent->OnTransformChildrenChanged();
        placed->OnTransformParentChanged();
    }
    return object;
}

// Takes ownership before checking that the object is alive, so the pointer AddComponent returns
// stays valid even on the error path. Registration comes before activation, because activation can
// run Awake and OnEnable at once.
void GameObject::AttachComponent(std::unique_ptr<Component> component, uint8_t frameHooks) {
    Component* raw = component.get();
    ComponentAccess::Attach(*raw, this);
    m_Components.push_back(std::move(component));
    if (!IsAlive()) {
        // Goes when the dead object's memory goes, without ever running.
        Debug::LogErrorFormat("AddComponent: the game object '{0}' has been destroyed", name());
        ObjectAccess::MarkDestroyed(*raw);
        return;
    }
    if (auto* behaviour = raw->AsBehaviour()) {
        BehaviourAccess::Register(*behaviour, frameHooks);
        BehaviourAccess::Activate(*behaviour);
    }
}

Component* GameObject::AddComponent(std::string_view typeName) { return ComponentFactory::Create(*this, typeName); }

Component* GameObject::GetComponentAtIndex(int32_t index) const {
    if (index < 0 || index >= componentCount()) {
        return nullptr;
    }
    return m_Components[static_cast<std::size_t>(index)].get();
}

// Under an inactive parent only the object's own flag changes; RefreshActive then finds the
// derived flag unchanged and runs no hooks.
void GameObject::SetActive(bool value) {
    if (m_ActiveSelf == value) {
        return;
    }
    m_ActiveSelf = value;
    GameObjectAccess::RefreshActive(*this);
}

void GameObject::SetLayer(int32_t layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogErrorFormat(
            "A game object can only be in one layer. The layer needs to be in the range [0...31], got {0}", layer);
        return;
    }
    m_Layer = layer;
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = m_Transform->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

int32_t GameObject::childCount() const { return m_Transform->childCount(); }

// The index is not checked here: callers keep it between 0 and childCount() - 1.
GameObject* GameObject::ChildObject(int32_t index) const {
    return m_Transform->children()[static_cast<std::size_t>(index)]->gameObject();
}

// Takes the whole hierarchy below the object with it.
void GameObject::DestroyNow() { GameObjectAccess::DestroyHierarchy(*this); }

// ---- finding ----

namespace {

// The persistent scene goes last, so with duplicate names or tags an object in an ordinary scene
// is found first.
std::vector<Scene*> ScenesToSearch() {
    std::vector<Scene*> scenes;
    for (int32_t i = 0; i < SceneManager::sceneCount(); ++i) {
        scenes.push_back(SceneManager::GetSceneAt(i));
    }
    scenes.push_back(SceneManager::GetDontDestroyOnLoadScene());
    return scenes;
}

// Parents come before their children. An inactive object ends the walk of its branch, since
// nothing under it can be active in the hierarchy.
void CollectHierarchy(Transform* transform, bool includeInactive, std::vector<GameObject*>& out) {
    GameObject* object = transform->gameObject();
    if (!includeInactive && !object->activeInHierarchy()) {
        return;
    }
    out.push_back(object);
    for (Transform* child : transform->children()) {
        CollectHierarchy(child, includeInactive, out);
    }
}

}  // namespace

std::vector<GameObject*> GameObject::AllObjects(bool includeInactive) {
    std::vector<GameObject*> objects;
    for (Scene* scene : ScenesToSearch()) {
        for (Transform* root : SceneAccess::Roots(*scene)) {
            CollectHierarchy(root, includeInactive, objects);
        }
    }
    return objects;
}

// A plain name is compared with each active object at any depth; a path is anchored at a root.
// "/Root/A/B" loses its leading slash and splits into the root name "Root" and the rest "A/B". If
// several roots share the name, one whose path is missing or inactive does not end the search.
GameObject* GameObject::Find(std::string_view name) {
    if (name.find('/') == std::string_view::npos) {
        for (GameObject* object : AllObjects(false)) {
            if (object->name() == name) {
                return object;
            }
        }
        return nullptr;
    }
    if (name.front() == '/') {
        name.remove_prefix(1);
    }
    const std::size_t slash = name.find('/');
    const std::string_view rootName = name.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : name.substr(slash + 1);
    for (Scene* scene : ScenesToSearch()) {
        for (Transform* root : SceneAccess::Roots(*scene)) {
            if (root->name() != rootName || !root->gameObject()->activeInHierarchy()) {
                continue;
            }
            Transform* found = root->Find(rest);
            if (found != nullptr && found->gameObject()->activeInHierarchy()) {
                return found->gameObject();
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* object : AllObjects(false)) {
        if (object->CompareTag(tag)) {
            return object;
        }
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (GameObject* object : AllObjects(false)) {
        if (object->CompareTag(tag)) {
            found.push_back(object);
        }
    }
    return found;
}

// ---- activation and destruction ----

namespace {

// Writes the derived flags and records each object that changed, parents first, without running a
// hook. When a parent is switched off, a child whose own flag was already off does not change, so
// its branch is skipped.
void MarkActiveChanges(GameObject& object, bool parentActive, std::vector<Ref<GameObject>>& changed) {
    const bool active = object.activeSelf() && parentActive;
    if (active == object.activeInHierarchy()) {
        return;  // nothing below changes either
    }
    GameObjectAccess::SetActiveInHierarchy(object, active);
    changed.emplace_back(&object);
    for (Transform* child : object.transform()->children()) {
        MarkActiveChanges(*child->gameObject(), active, changed);
    }
}

// Appends handles to the object's behaviours, in order.
void AppendBehaviours(GameObject& object, std::vector<Ref<Behaviour>>& behaviours) {
    for (const auto& component : GameObjectAccess::Components(object)) {
        if (auto* behaviour = component->AsBehaviour()) {
            behaviours.emplace_back(behaviour);
        }
    }
}

// Replaces `behaviours` with handles to the object's behaviours, in order.
void BehavioursOf(GameObject& object, std::vector<Ref<Behaviour>>& behaviours) {
    behaviours.clear();
    AppendBehaviours(object, behaviours);
}

// Parents are listed before their descendants; DestroyHierarchy relies on this when it walks the
// list backwards to retire children first.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform()->children()) {
        CollectSubtree(*child->gameObject(), out);
    }
}

}  // namespace

// Works in two passes: first the flags of the whole subtree, then the hooks, so the first hook
// already sees consistent flags everywhere. For example, an object switched on under an inactive
// parent gives true && false, which equals its old derived flag, and the call ends early.
void GameObjectAccess::RefreshActive(GameObject& object) {
    GameObject* parent = object.ParentObject();
    const bool parentActive = parent == nullptr || parent->activeInHierarchy();
    if ((object.activeSelf() && parentActive) == object.activeInHierarchy()) {
        return;  // most re-parentings: nothing below changes either
    }
    detail::BorrowedList<Ref<GameObject>> changed;
    MarkActiveChanges(object, parentActive, changed.items());
    // Hooks may change the hierarchy meanwhile: each object is brought in line
    // with the flags it has when its turn comes.
    detail::BorrowedList<Ref<Behaviour>> behaviours;
    for (const Ref<GameObject>& changedObject : changed.items()) {
        GameObject* current = changedObject.get();
        if (current == nullptr) {
            continue;
        }
        // Collected at the object's turn rather than up front, so behaviours that earlier hooks
        // added or removed are taken into account.
        BehavioursOf(*current, behaviours.items());
        for (const Ref<Behaviour>& behaviour : behaviours.items()) {
            if (Behaviour* live = behaviour.get()) {
                BehaviourAccess::Activate(*live);
            }
        }
    }
}

// Runs in rounds over the subtree: flag the members, disable their behaviours, run OnDestroy,
// unlink the top transform, then retire the members. The OnDisable round finishes for the whole
// subtree before the first OnDestroy.
void GameObjectAccess::DestroyHierarchy(GameObject& object) {
    detail::BorrowedList<GameObject*> borrowedSubtree;
    std::vector<GameObject*>& subtree = borrowedSubtree.items();
    CollectSubtree(object, subtree);
    // Flagged before any hook runs, so a hook that creates a child under a member is refused by
    // CreateWithTransform.
    for (GameObject* member : subtree) {
        member->m_Destroying = true;
        ObjectAccess::DestroyStarted(*member) = true;
    }
    // Each member's behaviours are collected at its turn of the OnDisable round and kept
    // for the OnDestroy round. No behaviour leaves a member being destroyed meanwhile (one
    // destroyed by a nested walk reads null), and one added meanwhile is never awoken, so
    // OnDestroy would have nothing for it.
    detail::BorrowedList<Ref<Behaviour>> borrowedBehaviours;
    std::vector<Ref<Behaviour>>& behaviours = borrowedBehaviours.items();
    for (GameObject* member : subtree) {
        // Marks where this member's handles begin in the shared list. If earlier members added two
        // and this one adds three, the loop covers indices 2 to 4.
        const std::size_t first = behaviours.size();
        AppendBehaviours(*member, behaviours);
        for (std::size_t i = first; i < behaviours.size(); ++i) {
            if (Behaviour* live = behaviours[i].get()) {
                BehaviourAccess::SyncEnabled(*live);
            }
        }
    }
    for (const Ref<Behaviour>& behaviour : behaviours) {
        if (Behaviour* live = behaviour.get()) {
            BehaviourAccess::RunOnDestroy(*live);
        }
    }
    // Only the top transform is unlinked; links inside the subtree die with it. This waits until
    // the hooks are done, so they can still reach the parent. The transform must be in its sibling
    // list, as the result of find is erased unchecked.
    Transform* transform = object.transform();
    auto& siblings = TransformAccess::Siblings(*transform);
    siblings.erase(std::find(siblings.begin(), siblings.end(), transform));
    if (Transform* parent = transform->parent()) {
        TransformAccess::ChildrenChanged(*parent);
    }
    // Backwards, so children are retired before their parents. Behaviours leave the update lists
    // before they are marked destroyed.
    for (auto member = subtree.rbegin(); member != subtree.rend(); ++member) {
        for (const auto& component : (*member)->m_Components) {
            if (auto* behaviour = component->AsBehaviour()) {
                BehaviourAccess::Unregister(*behaviour);
            }
            ObjectAccess::MarkDestroyed(*component);
        }
        ObjectAccess::MarkDestroyed(**member);
        // Burying keeps the memory readable until FreeGraveyard, so raw pointers still held by
        // running code do not dangle at once.
        if (std::unique_ptr<Object> dead = detail::Disown(**member)) {
            detail::Bury(std::move(dead));
        }
    }
}

// Changes only the scene pointers, keeping one scene for the whole hierarchy. The scenes' root
// lists are left to the caller.
void GameObjectAccess::SetSceneOfHierarchy(GameObject& object, Scene* scene) {
    object.m_Scene = scene;
    for (Transform* child : object.transform()->children()) {
        SetSceneOfHierarchy(*child->gameObject(), scene);
    }
}

}  // namespace engine
