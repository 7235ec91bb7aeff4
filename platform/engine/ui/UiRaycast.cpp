#include "platform/engine/ui/UiRaycast.h"

#include <algorithm>

#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {
namespace {

// The outermost canvas above the object (itself included); null when there is none,
// a canvas on the way is disabled or a canvas group on the way lets rays through.
const Canvas* DrawingCanvas(const GameObject& object) {
    const Canvas* outermost = nullptr;
    for (const Transform* at = object.transform(); at != nullptr; at = at->parent()) {
        for (const CanvasGroup* group : at->gameObject()->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->blocksRaycasts()) return nullptr;
        }
        for (const Canvas* canvas : at->gameObject()->GetComponents<Canvas>()) {
            if (!canvas->enabled()) return nullptr;
            outermost = canvas;
        }
    }
    return outermost;
}

}  // namespace

void UiRaycast::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    results.clear();
    int32_t depth = 0;
    for (GameObject* object : GameObject::AllObjects(false)) {
        const auto* rect = dynamic_cast<const RectTransform*>(object->transform());
        if (rect == nullptr) continue;
        for (const Graphic* graphic : object->GetComponents<Graphic>()) {
            if (!graphic->enabled() || !graphic->raycastTarget()) continue;
            const Canvas* canvas = DrawingCanvas(*object);
            if (canvas == nullptr) continue;
            ++depth;
            if (!RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPosition, nullptr)) continue;
            if (!graphic->IsRaycastLocationValid(screenPosition)) continue;
            results.push_back({object, screenPosition, canvas->sortingOrder(), depth});
        }
    }
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
        return a.depth > b.depth;
    });
}

}  // namespace engine
