#pragma once

// Lets a draggable item inside a scroll view still scroll it: the item's drags go on to
// the first scroll view above it. While the drag lasts, the item's own invisible touch
// area lets the pointer through to what lies below.

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/EventSystems.h"
#include "platform/engine/ui/ScrollRect.h"
#include "ui/framework/Extend.h"

namespace UI {

class ScrollDrag : public engine::Behaviour,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<Empty4Raycast> m_raycast;

    // Finds the scroll view among the ancestors; an item without one is logged and its
    // drags go nowhere.
    void Start() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

}  // namespace UI
