#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"

namespace engine {

// A scrolling list: a content rectangle moved inside the list's own rectangle (or a
// viewport). Headless there is no dragging or inertia; scrolling is setting the
// content's anchored position, which callers do.
class ScrollRect : public Behaviour, public ISerializedFields {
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

private:
    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
};

}  // namespace engine
