#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/EventSystems.h"

namespace engine {

// A scrolling list: a content rectangle moved inside the list's own rectangle (or a
// viewport). A drag of the left button moves the content with the pointer along the
// enabled axes, in the viewport's units; headless there is no inertia and no elastic
// edge. Callers may also scroll by setting the content's anchored position.
class ScrollRect : public Behaviour,
                   public ISerializedFields,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    RectTransform* content() const { return m_Content.get(); }
    void SetContent(RectTransform* value) { m_Content = value; }
    // The rectangle the content is seen through; the list's own when unset.
    RectTransform* viewport() const { return m_Viewport.get(); }
    void SetViewport(RectTransform* value) { m_Viewport = value; }
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value) { m_Horizontal = value; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool value) { m_Vertical = value; }

    // {"content": {"object": path}, "viewport": {"object": path}, "horizontal": bool,
    //  "vertical": bool}.
    void ReadFields(const FieldReader& fields) override;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    bool dragging() const { return m_Dragging; }

    // Where the content stands across its horizontal reach: 0 with its left edge on
    // the view's, 1 with its right edge on the view's. A content no wider than the
    // view reads 0 and does not move.
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);

private:
    // The pointer in the viewport's local space; false when it misses its plane.
    bool PointerInView(const PointerEventData& eventData, Vector2& local) const;
    // The content's left edge in the view's local units and how far it can move.
    bool HorizontalReach(float& contentLeft, float& viewLeft, float& hidden) const;

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    bool m_Dragging = false;
    Vector2 m_PointerStartLocal;
    Vector2 m_ContentStartPosition;
};

}  // namespace engine
