/*
 * Hangs a title object under a port's scene object, finds its text component and destroys it
 * again. The functions keep no state: the transform PlacePortTitle returns is what PortTitleText
 * can search, and DestroyPortTitle empties the reference its caller holds.
 */
#include "galaxy/objects/PortTitles.h"

#include "galaxy/objects/GalaxyObjectsMethodNumbers.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/ui/Text.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

engine::Transform* PlacePortTitle(engine::GameObject& title, engine::GameObject& port, float scale, float height) {
    HOTFIX_HOOK(methods::PortTitles::PlacePortTitle, engine::Transform*, &title, &port, scale, height);
    engine::Transform* transform = title.transform();
    transform->SetParent(port.transform(), true);
    // Set after SetParent, which recomputes the local values to keep the world pose and would
    // overwrite them.
    transform->SetLocalScale(engine::Vector3(scale, scale, scale));
    transform->SetLocalRotation(engine::Quaternion::identity());
    transform->SetLocalPosition(engine::Vector3(0.0f, height, 0.0f));
    return transform;
}

engine::Text* PortTitleText(engine::Transform& title) {
    HOTFIX_HOOK(methods::PortTitles::PortTitleText, engine::Text*, &title);
    engine::Transform* label = title.Find("Text");
    return label != nullptr ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void DestroyPortTitle(engine::Ref<engine::GameObject>& title) {
    HOTFIX_HOOK(methods::PortTitles::DestroyPortTitle, void, title.get());
    if (engine::GameObject* own = title.get()) engine::Object::Destroy(own);
    // Cleared even when the object was already gone, so a repeated call finds nothing to destroy.
    title = nullptr;
}

}  // namespace game
