#pragma once

// Lets a large panel (a map, a picture) be dragged inside its parent, clamped so that it
// keeps covering the display: the reach on each axis is half of what the panel exceeds
// the display by, with the width set against the display's height and the height against
// its width (the panels are laid out for a landscape display).

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystems.h"

namespace UI {

class UIDragable : public engine::Behaviour,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    void Awake() override;
    void OnEnable() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::Vector2 MaxOffset() const { return maxOffset; }

private:
    // The pointer's point in the parent's rectangle; false when it has none.
    bool PointerInParent(const engine::PointerEventData& eventData, engine::Vector2& point) const;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> parentRect;
    engine::Vector2 maxOffset;
    engine::Vector2 offset;
};

}  // namespace UI
