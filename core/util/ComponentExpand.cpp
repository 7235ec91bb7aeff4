/*
 * Gives components shortcuts to their object and transform. Each helper passes its raw arguments
 * to a patch hook, then checks the component, then acts on what it belongs to. Lookups by type
 * name are handed to GameObjectExtensions, so both helper classes resolve names the same way.
 */
#include "core/util/ComponentExpand.h"

#include "core/log/Log.h"
#include "core/util/GameObjectExtensions.h"
#include "core/util/HelperMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::ComponentExpand;

engine::Component& Live(engine::Component* component) { return EngineObjectExtention::Checked(component, "component"); }

}  // namespace

void ComponentExpand::SetActive(engine::Component* component, bool active) {
    HOTFIX_HOOK(Method::SetActive, void, component, active);
    Live(component).gameObject()->SetActive(active);
}

void ComponentExpand::SetActiveByScale(engine::Component* component, bool active) {
    HOTFIX_HOOK(Method::SetActiveByScale, void, component, active);
    // The object stays active and only its scale changes. Showing writes (1, 1, 1), so any other
    // scale it had before hiding is not restored.
    Live(component).transform()->SetLocalScale(active ? engine::Vector3::one() : engine::Vector3::zero());
}

engine::Component* ComponentExpand::GetComponent(engine::Component* component, std::string_view typeName) {
    // The hook receives an owned string in place of the view.
    HOTFIX_HOOK(Method::GetComponent, engine::Component*, component, std::string(typeName));
    engine::GameObject* object = Live(component).gameObject();
    if (engine::Component* found = GameObjectExtensions::ComponentNamed(*object, typeName)) return found;
    // The text says that a component which is not attached was asked for, with the object's name
    // and the type.
    Log::err("对象名: " + object->name() + " ，尝试获取没有挂载的Component  ComponentType  " + std::string(typeName));
    return nullptr;
}

engine::Component* ComponentExpand::GetOrAddComponent(engine::Component* component, std::string_view typeName) {
    HOTFIX_HOOK(Method::GetOrAddComponent, engine::Component*, component, std::string(typeName));
    return GameObjectExtensions::GetOrAddComponent(Live(component).gameObject(), typeName);
}

void ComponentExpand::SetLocalScale(engine::Component* component, float x, float y, float z) {
    HOTFIX_HOOK(Method::SetLocalScale, void, component, x, y, z);
    Live(component).transform()->SetLocalScale(engine::Vector3(x, y, z));
}

void ComponentExpand::SetAnchiredPosition(engine::RectTransform* rect, float x, float y) {
    HOTFIX_HOOK(Method::SetAnchiredPosition, void, rect, x, y);
    EngineObjectExtention::Checked(rect, "rectangle").SetAnchoredPosition(engine::Vector2(x, y));
}

}  // namespace game
