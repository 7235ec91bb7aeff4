#pragma once

// Finding the widgets of a plain-object screen part below its node, by relative path: a
// missing node or component gives an empty reference, which the parts test before use.

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/tasks/Task.h"

namespace UI {

inline engine::Transform* NodeAt(engine::Transform* node, const char* path) {
    return node != nullptr ? node->Find(path) : nullptr;
}

template <class T>
engine::Ref<T> ComponentAt(engine::Transform* node, const char* path) {
    engine::Transform* child = NodeAt(node, path);
    return child != nullptr ? engine::Ref<T>(child->GetComponent<T>()) : engine::Ref<T>();
}

inline engine::Ref<engine::GameObject> ObjectAt(engine::Transform* node, const char* path) {
    engine::Transform* child = NodeAt(node, path);
    return child != nullptr ? engine::Ref<engine::GameObject>(child->gameObject()) : engine::Ref<engine::GameObject>();
}

template <class T>
void SetShown(const engine::Ref<T>& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A copy of a template child under `parent`, at unit scale and zero local position, active.
engine::GameObject* CloneRow(engine::GameObject* rowTemplate, engine::Transform* parent);

// Loads the sprite at a game path, tied to the image, and sets it; false when the image
// was destroyed meanwhile (the load then sets nothing).
tasks::Task<bool> LoadSpriteInto(engine::Ref<engine::Image> image, std::string path);

}  // namespace UI
