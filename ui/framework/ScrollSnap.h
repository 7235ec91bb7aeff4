#pragma once

// A horizontal list of panels that snaps to one panel: the panels are the children of
// its content, one `spacing` apart from the content's origin; a drag moves the content
// with the pointer and its end snaps to the nearest panel (headless: at once, without
// easing). The list starts on `StartingPanel`; `CurrentPanel` is the panel nearest to
// the view's centre.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/EventSystems.h"

namespace UI {

class ScrollSnap : public engine::Behaviour,
                   public engine::ISerializedFields,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    engine::Ref<engine::RectTransform> Content;
    int32_t StartingPanel = 0;
    // The step from one panel to the next; the list's own width when 0.
    float spacing = 0.0f;

    // {"Content": {"object": path}, "StartingPanel": n, "spacing": f}; the content is the
    // child "Content" when unset.
    void ReadFields(const engine::FieldReader& fields) override;
    void Awake() override;
    void Start() override;

    int32_t NumberOfPanels() const;
    engine::GameObject* Panel(int32_t index) const;
    int32_t CurrentPanel() const;
    // A copy of `panel` (an object built from a template) inserted at `index` (0 up to
    // the number of panels); null, logged, for another index.
    engine::GameObject* Add(const engine::GameObject& panel, int32_t index);
    // Removes the panel at `index` at once; logged for an index without a panel.
    void Remove(int32_t index);
    // Centres the panel at `index` (clamped to the panels).
    void GoToPanel(int32_t index);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    float Step() const;
    void Layout();

    bool m_Dragging = false;
};

}  // namespace UI
