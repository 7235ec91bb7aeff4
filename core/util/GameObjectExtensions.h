#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "core/util/EngineObjectExtention.h"
#include "core/util/TransformExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace game {

// Helpers on scene objects for compiled code and the scripts; each acts on the
// object's transform where it moves or turns it (conventions as TransformExtensions).
// Components are named by their type name where a type is passed at run time. A
// missing object raises MissingReferenceException.
class GameObjectExtensions {
public:
    using XYZ = TransformExtensions::XYZ;
    using XZ = TransformExtensions::XZ;
    using XYZW = TransformExtensions::XYZW;

    // The object, then its children in child order, depth first.
    static void SetLayerRecursively(engine::GameObject* go, int32_t layer);
    // The engine's layer number of the name (-1, refused by the layer setter, for an
    // unknown name).
    static void SetLayerRecursively(engine::GameObject* go, const std::string& layerName);
    // Asks the engine to destroy every direct child, each addressed by its index; they
    // stay in place until the end of the frame.
    static void RemoveAllChildren(engine::GameObject* go);
    static void DestroyAllChildren(engine::GameObject* go);
    static void SetParent(engine::GameObject* go, engine::GameObject* parent, bool worldPositionStays);
    static void SetParent(engine::GameObject* go, engine::GameObject* parent);
    // Keeps the local values.
    static void SetParent(engine::GameObject* go, engine::Transform* parent);
    static void SetParentTransform(engine::GameObject* go, engine::Transform* parent, bool worldPositionStays);
    // Only when the transform exists: keeps the world placement.
    static void SetParentTransform(engine::GameObject* go, engine::Transform* parent);
    // Under the transform's object, keeping the local values.
    static void ResetToParentTransform(engine::GameObject* go, engine::Transform* parent);
    static void SetSiblingIndex(engine::GameObject* go, int32_t index);
    // A child name or a path of names below the object; none when nothing matches.
    static engine::GameObject* Find(engine::GameObject* go, std::string_view name);
    // The component of that type name, added (ComponentFactory) when there is none.
    static engine::Component* GetOrAddComponent(engine::GameObject* go, std::string_view typeName);
    template <class T>
    static T* GetOrAddComponent(engine::GameObject* go) {
        auto& object = EngineObjectExtention::Checked(go, "scene object");
        if (T* found = object.GetComponent<T>(); !EngineObjectExtention::IsNull(found)) return found;
        return object.AddComponent<T>();
    }
    // The first T on the object or, failing that, on its parent, grandparent and so on.
    template <class T>
    static T* GetCompentInParent(engine::GameObject* go) {
        for (engine::GameObject* current = &EngineObjectExtention::Checked(go, "scene object"); current != nullptr;) {
            if (T* found = current->GetComponent<T>()) return found;
            engine::Transform* parent = current->transform()->parent();
            current = parent != nullptr ? parent->gameObject() : nullptr;
        }
        return nullptr;
    }
    static engine::Component* GetCompentInParent(engine::GameObject* go, std::string_view typeName);
    static bool IsNull(engine::GameObject* go) { return EngineObjectExtention::IsNull(go); }
    // The first component of the object whose type has that name, or none.
    static engine::Component* ComponentNamed(const engine::GameObject& object, std::string_view typeName);
    // "_Color" of a new property block on the object's mesh renderer; the shared
    // material is untouched.
    static void SetMaterialColor(engine::GameObject* go, float r, float g, float b, float a);
    // A 2D ray from (position.x, position.z) along (direction.x, direction.z): the
    // distance of the first hit, or `distance` when nothing is hit.
    static float RaycastDistance(engine::GameObject* go, engine::Vector3 direction, float distance, int32_t layerMask);
    static float RaycastDistance(engine::GameObject* go, engine::Vector3 direction, float distance, int32_t layerMask,
                                 float radius);

    static void SetPosition(engine::GameObject* go, engine::Vector3 position);
    static void SetPosition(engine::GameObject* go, float x, float y, float z);
    static XYZ GetPosition(engine::GameObject* go);
    static void SetPositionXZ(engine::GameObject* go, float x, float z);
    static void SetPositionY(engine::GameObject* go, float y);
    static float GetPositionY(engine::GameObject* go);
    static XZ GetPositionXZ(engine::GameObject* go);
    // Turns to look along the move (world up as up) unless the target is where the
    // object already is, then moves there.
    static void SetPositionAndRotation(engine::GameObject* go, float x, float y, float z);
    static void SetRotation(engine::GameObject* go, float x, float y, float z, float w);
    static void SetRotation(engine::GameObject* go, engine::Quaternion rotation);
    static void SetRotation(engine::GameObject* go, float x, float y, float z);
    static XYZW GetRotation(engine::GameObject* go);
    static void SetEulerAngles(engine::GameObject* go, float x, float y, float z);
    static XYZ GetEulerAngles(engine::GameObject* go);
    static void SetEulerAnglesY(engine::GameObject* go, float y);
    static float GetEulerAnglesY(engine::GameObject* go);
    static void SetLocalPosition(engine::GameObject* go, float x, float y, float z);
    static void SetLocalPosition(engine::GameObject* go, engine::Vector3 position);
    static void SetLocalPositionX(engine::GameObject* go, float x);
    static void SetLocalPositionY(engine::GameObject* go, float y);
    static void SetLocalPositionZ(engine::GameObject* go, float z);
    static XYZ GetLocalPosition(engine::GameObject* go);
    static float GetLocalPositionX(engine::GameObject* go);
    static float GetLocalPositionZ(engine::GameObject* go);
    static void SetLocalRotation(engine::GameObject* go, engine::Quaternion rotation);
    static void SetLocalRotation(engine::GameObject* go, float x, float y, float z, float w);
    static void SetLocalRotation(engine::GameObject* go, float x, float y, float z);
    static XYZW GetLocalRotation(engine::GameObject* go);
    static void SetLocalEulerAngles(engine::GameObject* go, float x, float y, float z);
    static XYZ GetLocalEulerAngles(engine::GameObject* go);
    static float GetLocalEulerAnglesY(engine::GameObject* go);
    static void SetLocalScale(engine::GameObject* go, float x, float y, float z);
    static void SetLocalScale(engine::GameObject* go, engine::Vector3 scale);
    // Along and about the object's own axes.
    static void Translate(engine::GameObject* go, float x, float y, float z);
    static void Rotate(engine::GameObject* go, float x, float y, float z);
};

}  // namespace game
