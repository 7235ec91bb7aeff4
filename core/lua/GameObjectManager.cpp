/*
 * Keeps a registry of scene objects by instance id, so that scripts can work on them through plain
 * numbers. AddGameObject stores the object and returns the id that the other methods take. The
 * transform setters share one path: TransformOf looks the id up, and a null result ends the call
 * without effect. An entry goes away through RemoveGameObject, DestroyGameObject or Clear, of
 * which only DestroyGameObject also destroys the object. The binding at the end publishes the
 * singleton and these methods to Lua.
 */
#include "core/lua/GameObjectManager.h"

#include "core/lua/DictionaryTraits.h"
#include "core/lua/LuaMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::GameObjectManager;

// Sets the node first and then descends into each child, so the recursion goes as deep as the
// hierarchy below the object.
void SetLayerRecursively(engine::Transform& transform, std::int32_t layer) {
    transform.gameObject()->SetLayer(layer);
    for (engine::Transform* child : transform.children()) SetLayerRecursively(*child, layer);
}

void ResetLocal(engine::Transform& transform) {
    transform.SetLocalPosition(engine::Vector3::zero());
    transform.SetLocalScale(engine::Vector3::one());
    transform.SetLocalRotation(engine::Quaternion::identity());
}

}  // namespace

// Find yields a pointer to the stored reference, hence the double dereference. Null stands for an
// id without an entry and says nothing about whether a registered object still exists.
engine::Transform* GameObjectManager::TransformOf(std::int32_t id) {
    const auto* entry = gameObjectDict.Find(id);
    return entry ? (*entry)->transform() : nullptr;
}

// The key is the object's own instance id, so adding the same object again overwrites its entry
// and returns the same id.
std::int32_t GameObjectManager::AddGameObject(engine::GameObject* go) {
    HOTFIX_HOOK(Method::AddGameObject, std::int32_t, this, go);
    const engine::Ref<engine::GameObject> object(go);
    const std::int32_t id = object->GetInstanceID();
    gameObjectDict[id] = object;
    return id;
}

void GameObjectManager::RemoveGameObject(std::int32_t instanceID) {
    HOTFIX_HOOK(Method::RemoveGameObject, void, this, instanceID);
    gameObjectDict.Remove(instanceID);
}

engine::GameObject* GameObjectManager::GetGameObject(std::int32_t instanceID) {
    HOTFIX_HOOK(Method::GetGameObject, engine::GameObject*, this, instanceID);
    const auto* entry = gameObjectDict.Find(instanceID);
    return entry ? entry->get() : nullptr;
}

void GameObjectManager::DestroyGameObject(std::int32_t id) {
    HOTFIX_HOOK(Method::DestroyGameObject, void, this, id);
    const auto* entry = gameObjectDict.Find(id);
    if (!entry) return;
    // Destroy comes before Remove because entry points at the reference inside the dictionary,
    // which must still be there when it is read. A second call with the same id finds no entry and
    // returns.
    engine::Object::Destroy(*entry);
    gameObjectDict.Remove(id);
}

void GameObjectManager::SetPosition(std::int32_t id, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetPosition, void, this, id, x, y, z);
    if (engine::Transform* t = TransformOf(id)) t->SetPosition({x, y, z});
}

void GameObjectManager::SetAngle(std::int32_t id, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetAngle, void, this, id, x, y, z);
    if (engine::Transform* t = TransformOf(id)) t->SetEulerAngles({x, y, z});
}

void GameObjectManager::SetPosAndDir(std::int32_t id, float x, float y, float z, float angle) {
    HOTFIX_HOOK(Method::SetPosAndDir, void, this, id, x, y, z, angle);
    if (engine::Transform* t = TransformOf(id)) {
        t->SetPosition({x, y, z});
        t->SetEulerAngles({0.0f, angle, 0.0f});
    }
}

void GameObjectManager::SetLocalPositon(std::int32_t id, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetLocalPositon, void, this, id, x, y, z);
    if (engine::Transform* t = TransformOf(id)) t->SetLocalPosition({x, y, z});
}

// Replaces all three angles, not only y: an object at (30, 0, 10) ends at (0, 90, 0) after a call
// with 90. SetPosAndDir treats its angle the same way.
void GameObjectManager::SetEulerAngleY(std::int32_t id, float angle) {
    HOTFIX_HOOK(Method::SetEulerAngleY, void, this, id, angle);
    if (engine::Transform* t = TransformOf(id)) t->SetEulerAngles({0.0f, angle, 0.0f});
}

void GameObjectManager::SetLocalScale(std::int32_t id, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetLocalScale, void, this, id, x, y, z);
    if (engine::Transform* t = TransformOf(id)) t->SetLocalScale({x, y, z});
}

void GameObjectManager::SetParent(std::int32_t id, engine::Transform* parent, bool isReset) {
    HOTFIX_HOOK(Method::SetParent, void, this, id, parent, isReset);
    engine::Transform* t = TransformOf(id);
    if (!t) return;
    t->SetParent(parent, true);
    // Has to follow SetParent, which changes the local values to keep the world placement and
    // would undo a reset made before it.
    if (isReset) ResetLocal(*t);
}

// Resets scale and rotation as well as position, through the same helper as SetParent.
void GameObjectManager::ResetLocalPosition(std::int32_t id) {
    HOTFIX_HOOK(Method::ResetLocalPosition, void, this, id);
    if (engine::Transform* t = TransformOf(id)) ResetLocal(*t);
}

// Drops the height: an object at (3, 5, -2) gives (3, -2). An object at x 0 and z 0 gives the same
// answer as an unknown id, so a caller that must tell them apart has to ask GetGameObject.
std::tuple<float, float> GameObjectManager::GetPositionXZ(std::int32_t id) {
    using Result = std::tuple<float, float>;
    HOTFIX_HOOK(Method::GetPositionXZ, Result, this, id);
    const engine::Transform* t = TransformOf(id);
    if (!t) return {0.0f, 0.0f};
    const engine::Vector3 position = t->position();
    return {position.x, position.z};
}

engine::Component* GameObjectManager::GetOrAddComponent(std::int32_t id, const std::string& type) {
    HOTFIX_HOOK(Method::GetOrAddComponent, engine::Component*, this, id, type);
    const auto* entry = gameObjectDict.Find(id);
    if (!entry) return nullptr;
    engine::GameObject& go = **entry;
    // Compares the exact type name in index order, so the first match wins when the object has
    // several components of that type.
    for (std::int32_t i = 0; i < go.componentCount(); ++i) {
        engine::Component* component = go.GetComponentAtIndex(i);
        if (component->TypeName() == type) return component;
    }
    return go.AddComponent(type);
}

void GameObjectManager::SetLayer(std::int32_t id, std::int32_t layer) {
    HOTFIX_HOOK(Method::SetLayer, void, this, id, layer);
    if (engine::Transform* t = TransformOf(id)) SetLayerRecursively(*t, layer);
}

void GameObjectManager::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    gameObjectDict.Clear();
}

}  // namespace game

LUA_BINDING(GameObjectManager) {
    using game::GameObjectManager;
    // The strings are the names scripts use, including the spelling SetLocalPositon, so changing
    // one breaks the scripts that call it.
    lua::Class<GameObjectManager>(state, "GameObjectManager")
        .StaticProperty("Instance", [] { return &GameObjectManager::Instance(); })
        .ReadOnlyField("gameObjectDict", &GameObjectManager::gameObjectDict)
        .Method<&GameObjectManager::AddGameObject>("AddGameObject")
        .Method<&GameObjectManager::RemoveGameObject>("RemoveGameObject")
        .Method<&GameObjectManager::GetGameObject>("GetGameObject")
        .Method<&GameObjectManager::DestroyGameObject>("DestroyGameObject")
        .Method<&GameObjectManager::SetPosition>("SetPosition")
        .Method<&GameObjectManager::SetAngle>("SetAngle")
        .Method<&GameObjectManager::SetPosAndDir>("SetPosAndDir")
        .Method<&GameObjectManager::SetLocalPositon>("SetLocalPositon")
        .Method<&GameObjectManager::SetEulerAngleY>("SetEulerAngleY")
        .Method<&GameObjectManager::SetLocalScale>("SetLocalScale")
        .Method<&GameObjectManager::SetParent>("SetParent")
        .Method<&GameObjectManager::ResetLocalPosition>("ResetLocalPosition")
        .Method<&GameObjectManager::GetPositionXZ>("GetPositionXZ")
        .Method<&GameObjectManager::GetOrAddComponent>("GetOrAddComponent")
        .Method<&GameObjectManager::SetLayer>("SetLayer")
        .Method<&GameObjectManager::Clear>("Clear");
}
