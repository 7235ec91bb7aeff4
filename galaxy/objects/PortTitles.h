#pragma once

// The floating title of the ports a player or a union placed (GensGalaxyPort,
// PlayerStarPort): loaded under the port's scene object, kept level above it, and torn
// down with the port. Plain functions of the ports' hooked title methods.

#include <string>
#include <utility>

#include "core/assets/AssetsManager.h"
#include "galaxy/objects/GalaxyObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/Ref.h"

namespace engine {
class Text;
}

namespace game {

// Loads the title template at path for the port; finish(titleTemplate, parent) runs when
// it arrives, unless the port has no scene object by then or another one (the scene
// object it had was rebuilt). Nothing while the port has no scene object.
template <class Finish>
void LoadPortTitle(GalaxyObject& port, const std::string& path, Finish finish) {
    engine::GameObject* own = port.gameObject();
    if (own == nullptr) return;
    const engine::Ref<engine::GameObject> owner(own);
    AssetsManager::Instance().LoadAssetAsync<engine::ObjectTemplate>(
        path,
        [&port, owner, finish = std::move(finish)](engine::ObjectTemplate* titleTemplate) {
            if (!owner || owner.get() != port.gameObject()) return;
            finish(titleTemplate, owner->transform());
        },
        own->transform(), 0);
}

// The title moved under the port's scene object (world position kept), at a uniform
// local scale, level, `height` above the port; its transform.
engine::Transform* PlacePortTitle(engine::GameObject& title, engine::GameObject& port, float scale, float height);

// The title's "Text" child's text component, or null.
engine::Text* PortTitleText(engine::Transform& title);

// The title destroyed, if it is still there, and forgotten.
void DestroyPortTitle(engine::Ref<engine::GameObject>& title);

}  // namespace game
