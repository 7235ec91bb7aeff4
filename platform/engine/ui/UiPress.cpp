#include "platform/engine/ui/UiPress.h"

#include <fmt/format.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/UiRaycast.h"

namespace engine {
namespace {

bool IsWithin(const Transform* object, const Transform* ancestor) {
    for (; object != nullptr; object = object->parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

}  // namespace

bool UiPress::PressChild(GameObject* root, std::string_view path, std::string& why) {
    if (root == nullptr) {
        why = fmt::format("no object to press \"{0}\" in", path);
        return false;
    }
    Transform* child = path.empty() ? root->transform() : root->transform()->Find(path);
    if (child == nullptr) {
        why = fmt::format("{0} has no child \"{1}\"", root->name(), path);
        return false;
    }
    if (!child->gameObject()->activeInHierarchy()) {
        why = fmt::format("{0}/{1} is not shown", root->name(), path);
        return false;
    }
    if (!child->isRectTransform()) {
        why = fmt::format("{0}/{1} is no UI rectangle", root->name(), path);
        return false;
    }
    const auto corners = static_cast<RectTransform*>(child)->GetWorldCorners();
    const Vector2 middle{(corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f};
    std::vector<RaycastResult> hits;
    UiRaycast::RaycastAll(middle, hits);
    const GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
    if (top == nullptr) {
        why = fmt::format("{0}/{1} takes no tap at ({2}, {3})", root->name(), path, middle.x, middle.y);
        return false;
    }
    if (!IsWithin(top->transform(), child)) {
        why =
            fmt::format("{0}/{1} is covered at ({2}, {3}) by {4}", root->name(), path, middle.x, middle.y, top->name());
        return false;
    }
    Input::Tap(middle);
    return true;
}

}  // namespace engine
