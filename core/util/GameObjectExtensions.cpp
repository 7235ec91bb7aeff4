/*
 * Reads and changes the placement, parent, layer, components and colour of scene objects passed as
 * raw pointers, keeping no state between calls. Every method defined here except ComponentNamed
 * starts with HOTFIX_HOOK, and the null check on the object comes after it. The checked object
 * then yields its transform, and the work goes either to TransformExtensions, which uses the same
 * tuple types, or straight to the engine's transform. Component lookup by name goes through
 * ComponentNamed, both for get-or-add and for the climb through the parents.
 */
#include "core/util/GameObjectExtensions.h"

#include "core/util/HelperMethodNumbers.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/Renderer.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::GameObjectExtensions;
using engine::Quaternion;
using engine::Vector3;

// The common gate for the object argument: it turns the pointer into a reference, so code after it
// needs no null test. The text is the label handed to Checked.
engine::GameObject& Live(engine::GameObject* go) { return EngineObjectExtention::Checked(go, "scene object"); }
engine::Transform* TransformOf(engine::GameObject* go) { return Live(go).transform(); }

// Works on references already checked, so the recursion neither repeats the check nor passes the
// hook again for each descendant. An object gets its layer before its children do, and the call
// depth equals the depth of the hierarchy.
void SetLayerTree(engine::GameObject& object, int32_t layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform()->children()) SetLayerTree(*child->gameObject(), layer);
}

}  // namespace

// Compares the full, case-sensitive name in index order, so with two components of the same type
// the one with the lower index is returned. It has no hook and takes a reference, which leaves the
// null check to its callers.
engine::Component* GameObjectExtensions::ComponentNamed(const engine::GameObject& object, std::string_view typeName) {
    for (int32_t i = 0; i < object.componentCount(); ++i) {
        engine::Component* component = object.GetComponentAtIndex(i);
        if (component->TypeName() == typeName) return component;
    }
    return nullptr;
}

void GameObjectExtensions::SetLayerRecursively(engine::GameObject* go, int32_t layer) {
    // The hook gets this overload's own number, the return type and the arguments as passed in. It
    // stands before Live, so the pointer it sees may still be null. Overloads don't share numbers:
    // the one taking a layer name has a different entry.
    HOTFIX_HOOK(Method::SetLayerRecursivelyNumber, void, go, layer);
    SetLayerTree(Live(go), layer);
}

void GameObjectExtensions::SetLayerRecursively(engine::GameObject* go, const std::string& layerName) {
    HOTFIX_HOOK(Method::SetLayerRecursivelyName, void, go, layerName);
    // The name is looked up once, before the walk, so the whole tree gets the same number.
    SetLayerTree(Live(go), engine::LayerMask::NameToLayer(layerName));
}

void GameObjectExtensions::RemoveAllChildren(engine::GameObject* go) {
    HOTFIX_HOOK(Method::RemoveAllChildren, void, go);
    engine::Transform* t = TransformOf(go);
    // Counting upwards works because destroyed children keep their index until the frame ends:
    // with three children the count stays 3 and indices 0, 1 and 2 are all reached. If children
    // left the list at once, destroying index 0 would shift the rest down, index 1 would then be
    // the third child, and the second would survive.
    for (int32_t i = 0; i < t->childCount(); ++i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}

void GameObjectExtensions::DestroyAllChildren(engine::GameObject* go) {
    HOTFIX_HOOK(Method::DestroyAllChildren, void, go);
    TransformExtensions::DestroyAllChildren(TransformOf(go));
}

void GameObjectExtensions::SetParent(engine::GameObject* go, engine::GameObject* parent, bool worldPositionStays) {
    HOTFIX_HOOK(Method::SetParentObjectStays, void, go, parent, worldPositionStays);
    // The parent is checked as well, so a null parent raises here and this overload can't be used
    // to detach an object.
    TransformOf(go)->SetParent(EngineObjectExtention::Checked(parent, "parent").transform(), worldPositionStays);
}

void GameObjectExtensions::SetParent(engine::GameObject* go, engine::GameObject* parent) {
    HOTFIX_HOOK(Method::SetParentObject, void, go, parent);
    // Runs through the three-argument overload, so the call passes that overload's hook too.
    SetParent(go, parent, true);
}

// The type of the parent decides what is preserved. Take a root object at (5, 0, 0) and an
// unrotated, unscaled parent at (2, 0, 0): given the parent's GameObject, the object stays at
// world x 5 with local x 3; given its Transform, it keeps local x 5 and lands at world x 7. A bare
// nullptr as second argument is ambiguous between the two and doesn't compile.
void GameObjectExtensions::SetParent(engine::GameObject* go, engine::Transform* parent) {
    HOTFIX_HOOK(Method::SetParentTransform, void, go, parent);
    TransformOf(go)->SetParent(parent, false);
}

void GameObjectExtensions::SetParentTransform(engine::GameObject* go, engine::Transform* parent,
                                              bool worldPositionStays) {
    HOTFIX_HOOK(Method::SetParentTransformStays, void, go, parent, worldPositionStays);
    TransformOf(go)->SetParent(parent, worldPositionStays);
}

void GameObjectExtensions::SetParentTransform(engine::GameObject* go, engine::Transform* parent) {
    HOTFIX_HOOK(Method::SetParentTransformIfAny, void, go, parent);
    // The null test must come first, since the second test dereferences the parent. On this early
    // return the object itself isn't checked, so a missing object raises only when there is a
    // parent to attach it to.
    if (EngineObjectExtention::IsNull(parent) || parent->gameObject() == nullptr) return;
    TransformOf(go)->SetParent(parent, true);
}

void GameObjectExtensions::ResetToParentTransform(engine::GameObject* go, engine::Transform* parent) {
    HOTFIX_HOOK(Method::ResetToParentTransform, void, go, parent);
    // Nothing is zeroed: a local position of (1, 2, 3) is still (1, 2, 3) under the new parent, so
    // the object may move in the world. Unlike SetParentTransform without a flag, a missing parent
    // raises instead of being skipped.
    TransformOf(go)->SetParent(EngineObjectExtention::Checked(parent, "parent").gameObject()->transform(), false);
}

void GameObjectExtensions::SetSiblingIndex(engine::GameObject* go, int32_t index) {
    HOTFIX_HOOK(Method::SetSiblingIndex, void, go, index);
    TransformOf(go)->SetSiblingIndex(index);
}

engine::GameObject* GameObjectExtensions::Find(engine::GameObject* go, std::string_view name) {
    // The hook receives an owned string made from the view; the search below uses the view itself.
    HOTFIX_HOOK(Method::Find, engine::GameObject*, go, std::string(name));
    engine::Transform* found = TransformOf(go)->Find(name);
    return found != nullptr ? found->gameObject() : nullptr;
}

engine::Component* GameObjectExtensions::GetOrAddComponent(engine::GameObject* go, std::string_view typeName) {
    HOTFIX_HOOK(Method::GetOrAddComponent, engine::Component*, go, std::string(typeName));
    engine::GameObject& object = Live(go);
    // Looking first keeps a call from adding a second component when one of that name is already
    // present. What the factory returns is passed on unchanged.
    if (engine::Component* found = ComponentNamed(object, typeName)) return found;
    return engine::ComponentFactory::Create(object, typeName);
}

engine::Component* GameObjectExtensions::GetCompentInParent(engine::GameObject* go, std::string_view typeName) {
    HOTFIX_HOOK(Method::GetCompentInParent, engine::Component*, go, std::string(typeName));
    // Starts at the object itself, so its own component wins over one on an ancestor, and the
    // nearest ancestor wins over those further up. The climb ends at the root, whose transform has
    // no parent.
    for (engine::GameObject* current = &Live(go); current != nullptr;) {
        if (engine::Component* found = ComponentNamed(*current, typeName)) return found;
        engine::Transform* parent = current->transform()->parent();
        current = parent != nullptr ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

void GameObjectExtensions::SetMaterialColor(engine::GameObject* go, float r, float g, float b, float a) {
    HOTFIX_HOOK(Method::SetMaterialColor, void, go, r, g, b, a);
    // Only a MeshRenderer on this very object will do; children aren't searched, and a missing one
    // raises.
    auto& renderer = EngineObjectExtention::Checked(Live(go).GetComponent<engine::MeshRenderer>(), "mesh renderer");
    // The block starts empty and isn't filled from the renderer first, so it carries nothing but
    // the colour; overrides set earlier through another block aren't merged in.
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", engine::Color(r, g, b, a));
    renderer.SetPropertyBlock(block);
}

float GameObjectExtensions::RaycastDistance(engine::GameObject* go, Vector3 direction, float distance,
                                            int32_t layerMask) {
    HOTFIX_HOOK(Method::RaycastDistance, float, go, direction, distance, layerMask);
    const Vector3 position = TransformOf(go)->position();
    // Height is dropped and world z becomes the second 2D coordinate. From position (3, 7, 4) with
    // direction (0, 5, 1), the ray starts at (3, 4) and runs along (0, 1).
    const engine::RaycastHit2D hit = engine::Physics2D::Raycast(
        engine::Vector2(position.x, position.z), engine::Vector2(direction.x, direction.z), distance, layerMask);
    // The result can be read as free distance ahead, but it doesn't tell a miss from a hit exactly
    // at the limit.
    return hit ? hit.distance : distance;
}

float GameObjectExtensions::RaycastDistance(engine::GameObject* go, Vector3 direction, float distance,
                                            int32_t layerMask, float radius) {
    HOTFIX_HOOK(Method::RaycastDistanceRadius, float, go, direction, distance, layerMask, radius);
    return RaycastDistance(go, direction, distance, layerMask);
}

void GameObjectExtensions::SetPosition(engine::GameObject* go, Vector3 position) {
    HOTFIX_HOOK(Method::SetPositionVector, void, go, position);
    TransformOf(go)->SetPosition(position);
}

void GameObjectExtensions::SetPosition(engine::GameObject* go, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetPosition, void, go, x, y, z);
    TransformExtensions::SetPosition(TransformOf(go), x, y, z);
}

GameObjectExtensions::XYZ GameObjectExtensions::GetPosition(engine::GameObject* go) {
    HOTFIX_HOOK(Method::GetPosition, XYZ, go);
    return TransformExtensions::GetPosition(TransformOf(go));
}

void GameObjectExtensions::SetPositionXZ(engine::GameObject* go, float x, float z) {
    HOTFIX_HOOK(Method::SetPositionXZ, void, go, x, z);
    TransformExtensions::SetPositionXZ(TransformOf(go), x, z);
}

void GameObjectExtensions::SetPositionY(engine::GameObject* go, float y) {
    HOTFIX_HOOK(Method::SetPositionY, void, go, y);
    TransformExtensions::SetPositionY(TransformOf(go), y);
}

float GameObjectExtensions::GetPositionY(engine::GameObject* go) {
    HOTFIX_HOOK(Method::GetPositionY, float, go);
    return TransformExtensions::GetPositionY(TransformOf(go));
}

GameObjectExtensions::XZ GameObjectExtensions::GetPositionXZ(engine::GameObject* go) {
    HOTFIX_HOOK(Method::GetPositionXZ, XZ, go);
    return TransformExtensions::GetPositionXZ(TransformOf(go));
}

void GameObjectExtensions::SetPositionAndRotation(engine::GameObject* go, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetPositionAndRotation, void, go, x, y, z);
    // The vector's own "is zero" threshold: 1e-5 squared, as a float 9.9999994e-11.
    constexpr float kStillSquared = 1e-5f * 1e-5f;
    engine::Transform* t = TransformOf(go);
    const Vector3 target(x, y, z);
    // Must be taken before the position is set below; afterwards the difference would be zero and
    // the object would never turn. It keeps its y part, so a higher target also tilts the object
    // upwards.
    const Vector3 move = target - t->position();
    // Compares squared lengths, which spares a square root. A step of 0.000005 gives 2.5e-11,
    // below the threshold, so the old rotation stays, though the position is still written. A step
    // of 2 along z gives 4 and turns the object to face along z. Because the comparison is
    // negated, a NaN length takes the turning branch.
    if (!(move.sqrMagnitude() < kStillSquared)) t->SetRotation(Quaternion::LookRotation(move, Vector3::up()));
    t->SetPosition(target);
}

void GameObjectExtensions::SetRotation(engine::GameObject* go, float x, float y, float z, float w) {
    HOTFIX_HOOK(Method::SetRotationQuaternionXYZW, void, go, x, y, z, w);
    TransformExtensions::SetRotation(TransformOf(go), x, y, z, w);
}

void GameObjectExtensions::SetRotation(engine::GameObject* go, Quaternion rotation) {
    HOTFIX_HOOK(Method::SetRotationQuaternion, void, go, rotation);
    TransformOf(go)->SetRotation(rotation);
}

// The number of floats alone selects the meaning: three are Euler angles, four are the x, y, z and
// w of a quaternion. Dropping or adding an argument still compiles but is read differently.
void GameObjectExtensions::SetRotation(engine::GameObject* go, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetRotationEuler, void, go, x, y, z);
    TransformOf(go)->SetRotation(Quaternion::Euler(x, y, z));
}

GameObjectExtensions::XYZW GameObjectExtensions::GetRotation(engine::GameObject* go) {
    HOTFIX_HOOK(Method::GetRotation, XYZW, go);
    return TransformExtensions::GetRotation(TransformOf(go));
}

void GameObjectExtensions::SetEulerAngles(engine::GameObject* go, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetEulerAngles, void, go, x, y, z);
    TransformExtensions::SetEulerAngles(TransformOf(go), x, y, z);
}

GameObjectExtensions::XYZ GameObjectExtensions::GetEulerAngles(engine::GameObject* go) {
    HOTFIX_HOOK(Method::GetEulerAngles, XYZ, go);
    return TransformExtensions::GetEulerAngles(TransformOf(go));
}

void GameObjectExtensions::SetEulerAnglesY(engine::GameObject* go, float y) {
    HOTFIX_HOOK(Method::SetEulerAnglesY, void, go, y);
    TransformExtensions::SetEulerAnglesY(TransformOf(go), y);
}

float GameObjectExtensions::GetEulerAnglesY(engine::GameObject* go) {
    HOTFIX_HOOK(Method::GetEulerAnglesY, float, go);
    return TransformExtensions::GetEulerAnglesY(TransformOf(go));
}

void GameObjectExtensions::SetLocalPosition(engine::GameObject* go, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetLocalPosition, void, go, x, y, z);
    TransformExtensions::SetLocalPosition(TransformOf(go), x, y, z);
}

void GameObjectExtensions::SetLocalPosition(engine::GameObject* go, Vector3 position) {
    HOTFIX_HOOK(Method::SetLocalPositionVector, void, go, position);
    TransformExtensions::SetLocalPosition(TransformOf(go), position);
}

// Reads all three values, replaces one and writes them back: local (1, 2, 3) with x 9 becomes (9,
// 2, 3).
void GameObjectExtensions::SetLocalPositionX(engine::GameObject* go, float x) {
    HOTFIX_HOOK(Method::SetLocalPositionX, void, go, x);
    engine::Transform* t = TransformOf(go);
    Vector3 position = t->localPosition();
    position.x = x;
    t->SetLocalPosition(position);
}

void GameObjectExtensions::SetLocalPositionY(engine::GameObject* go, float y) {
    HOTFIX_HOOK(Method::SetLocalPositionY, void, go, y);
    engine::Transform* t = TransformOf(go);
    Vector3 position = t->localPosition();
    position.y = y;
    // The vector is a local copy, so the new y has no effect until this write.
    t->SetLocalPosition(position);
}

void GameObjectExtensions::SetLocalPositionZ(engine::GameObject* go, float z) {
    HOTFIX_HOOK(Method::SetLocalPositionZ, void, go, z);
    engine::Transform* t = TransformOf(go);
    Vector3 position = t->localPosition();
    position.z = z;
    t->SetLocalPosition(position);
}

GameObjectExtensions::XYZ GameObjectExtensions::GetLocalPosition(engine::GameObject* go) {
    HOTFIX_HOOK(Method::GetLocalPosition, XYZ, go);
    return TransformExtensions::GetLocalPosition(TransformOf(go));
}

float GameObjectExtensions::GetLocalPositionX(engine::GameObject* go) {
    HOTFIX_HOOK(Method::GetLocalPositionX, float, go);
    return TransformOf(go)->localPosition().x;
}

float GameObjectExtensions::GetLocalPositionZ(engine::GameObject* go) {
    HOTFIX_HOOK(Method::GetLocalPositionZ, float, go);
    return TransformOf(go)->localPosition().z;
}

void GameObjectExtensions::SetLocalRotation(engine::GameObject* go, Quaternion rotation) {
    HOTFIX_HOOK(Method::SetLocalRotationQuaternion, void, go, rotation);
    TransformOf(go)->SetLocalRotation(rotation);
}

void GameObjectExtensions::SetLocalRotation(engine::GameObject* go, float x, float y, float z, float w) {
    HOTFIX_HOOK(Method::SetLocalRotationQuaternionXYZW, void, go, x, y, z, w);
    TransformExtensions::SetLocalRotation(TransformOf(go), x, y, z, w);
}

void GameObjectExtensions::SetLocalRotation(engine::GameObject* go, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetLocalRotationEuler, void, go, x, y, z);
    // Relative to the parent, unlike SetRotation with three angles, which turns the object in
    // world space.
    TransformOf(go)->SetLocalRotation(Quaternion::Euler(x, y, z));
}

GameObjectExtensions::XYZW GameObjectExtensions::GetLocalRotation(engine::GameObject* go) {
    HOTFIX_HOOK(Method::GetLocalRotation, XYZW, go);
    return TransformExtensions::GetLocalRotation(TransformOf(go));
}

void GameObjectExtensions::SetLocalEulerAngles(engine::GameObject* go, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetLocalEulerAngles, void, go, x, y, z);
    TransformExtensions::SetLocalEulerAngles(TransformOf(go), x, y, z);
}

GameObjectExtensions::XYZ GameObjectExtensions::GetLocalEulerAngles(engine::GameObject* go) {
    HOTFIX_HOOK(Method::GetLocalEulerAngles, XYZ, go);
    return TransformExtensions::GetLocalEulerAngles(TransformOf(go));
}

float GameObjectExtensions::GetLocalEulerAnglesY(engine::GameObject* go) {
    HOTFIX_HOOK(Method::GetLocalEulerAnglesY, float, go);
    return TransformExtensions::GetLocalEulerAnglesY(TransformOf(go));
}

void GameObjectExtensions::SetLocalScale(engine::GameObject* go, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetLocalScale, void, go, x, y, z);
    TransformExtensions::SetLocalScale(TransformOf(go), x, y, z);
}

void GameObjectExtensions::SetLocalScale(engine::GameObject* go, Vector3 scale) {
    HOTFIX_HOOK(Method::SetLocalScaleVector, void, go, scale);
    TransformOf(go)->SetLocalScale(scale);
}

void GameObjectExtensions::Translate(engine::GameObject* go, float x, float y, float z) {
    HOTFIX_HOOK(Method::Translate, void, go, x, y, z);
    // Adds to the current position, so two calls with (0, 0, 1) move two units. The direction
    // follows the object's rotation: if its forward axis points along world x, that is where it
    // goes.
    TransformOf(go)->Translate(x, y, z, engine::Space::Self);
}

void GameObjectExtensions::Rotate(engine::GameObject* go, float x, float y, float z) {
    HOTFIX_HOOK(Method::Rotate, void, go, x, y, z);
    // Adds to the current rotation, whereas SetRotation and SetLocalRotation replace it. Order
    // matters when combined with Translate: turning first changes the direction of the later move.
    TransformOf(go)->Rotate(x, y, z, engine::Space::Self);
}

}  // namespace game
