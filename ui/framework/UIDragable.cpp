/*
 * Moves a panel with the pointer and limits how far it can go. Awake() measures the reach once,
 * OnEnable() finds the parent whose coordinates the pointer is converted to, OnBeginDrag() stores
 * the distance from pointer to panel, and OnDrag() adds it back for each new position.
 */
#include "ui/framework/UIDragable.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Screen.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/HeadWidgetsMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::UIDragable;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIDragable>("UIDragable");
    return true;
}();

}  // namespace

void UIDragable::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    canvas = engine::Ref<engine::Canvas>(GetComponentInParent<engine::Canvas>(true));
    rectTransform = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(transform()));
    if (!rectTransform) return;
    const engine::Resolution display = engine::Screen::currentResolution();
    const engine::Rect own = rectTransform->rect();
    // A 3000 by 2000 panel on a display reported as 1080 wide and 1920 high gets a reach of (540,
    // 460). The floor is applied before the halving, so a reach can end in .5.
    maxOffset = engine::Vector2(std::floor(own.width - static_cast<float>(display.height)) * 0.5f,
                                std::floor(own.height - static_cast<float>(display.width)) * 0.5f);
}

// Looked up on each enable, so a parent changed while the panel was disabled is picked up. With no
// parent, or one that is not a RectTransform, the reference is empty.
void UIDragable::OnEnable() {
    HOTFIX_HOOK(Method::OnEnable, void, this);
    engine::Transform* parent = transform()->parent();
    parentRect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(parent));
}

bool UIDragable::PointerInParent(const engine::PointerEventData& eventData, engine::Vector2& point) const {
    // The root canvas is a screen-space overlay: its points need no camera.
    return parentRect && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                             *parentRect, eventData.position(), nullptr, point);
}

void UIDragable::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnBeginDrag, void, this, &eventData);
    engine::Vector2 point;
    PointerInParent(eventData, point);
    // Keeps the grabbed spot under the pointer: a panel at x = 100 grabbed at 130 stores -30, so a
    // pointer at 180 puts the panel at 150.
    if (rectTransform) offset = rectTransform->anchoredPosition() - point;
}

void UIDragable::OnDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnDrag, void, this, &eventData);
    if (!rectTransform) return;
    engine::Vector2 point;
    PointerInParent(eventData, point);
    engine::Vector2 position = point + offset;
    // The upper bound first, then the lower one.
    position.x = std::max(std::min(position.x, maxOffset.x), -maxOffset.x);
    // The order of the bounds shows when the panel is smaller than the display: with a reach of
    // -100 the lower bound, applied last, gives 100 wherever the pointer is.
    position.y = std::max(std::min(position.y, maxOffset.y), -maxOffset.y);
    rectTransform->SetAnchoredPosition(position);
}

void UIDragable::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnEndDrag, void, this, &eventData);
    offset = engine::Vector2(0.0f, 0.0f);
}

}  // namespace UI
