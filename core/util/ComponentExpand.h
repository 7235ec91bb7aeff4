#pragma once

#include <string_view>

#include "core/util/EngineObjectExtention.h"
#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"

namespace game {

// Helpers on components for compiled code and the scripts; components are named by
// their type name where a type is passed at run time. A missing component raises
// MissingReferenceException.
class ComponentExpand {
public:
    // Activates or deactivates the component's object.
    static void SetActive(engine::Component* component, bool active);
    // Shows by scale: local scale 1 when true, 0 when false.
    static void SetActiveByScale(engine::Component* component, bool active);
    // The component of that type name on the same object; none, after an error line
    // naming the object and the type, when it has none.
    static engine::Component* GetComponent(engine::Component* component, std::string_view typeName);
    static engine::Component* GetOrAddComponent(engine::Component* component, std::string_view typeName);
    template <class T>
    static T* GetOrAddComponent(engine::Component* component) {
        engine::GameObject* object = EngineObjectExtention::Checked(component, "component").gameObject();
        if (T* found = object->GetComponent<T>(); !EngineObjectExtention::IsNull(found)) return found;
        return object->AddComponent<T>();
    }
    static void SetLocalScale(engine::Component* component, float x, float y, float z);
    static void SetAnchiredPosition(engine::RectTransform* rect, float x, float y);
};

}  // namespace game
