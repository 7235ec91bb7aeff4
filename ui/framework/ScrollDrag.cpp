/*
 * Start looks up the scroll view and the touch area once, and the drag handlers then pass each
 * event on to that scroll view. If none is found both references stay unset, and the handlers do
 * nothing.
 */
#include "ui/framework/ScrollDrag.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::ScrollDrag;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<ScrollDrag>("ScrollDrag");
    return true;
}();

}  // namespace

void ScrollDrag::Start() {
    HOTFIX_HOOK(Method::Start, void, this);
    // The search starts at the parent, so a scroll view on the item itself is not considered, and
    // the nearest one above wins.
    for (engine::Transform* at = transform()->parent(); at != nullptr; at = at->parent()) {
        if (auto* scroll = at->gameObject()->GetComponent<engine::ScrollRect>()) {
            m_scrollRect = scroll;
            m_raycast = gameObject()->GetComponent<Empty4Raycast>();
            return;
        }
    }
    engine::Debug::LogErrorFormat("ScrollDrag on {0}: no scroll view above it", name());
}

void ScrollDrag::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnBeginDrag, void, this);
    if (m_scrollRect) m_scrollRect->OnBeginDrag(eventData);
    if (m_raycast) m_raycast->SetRaycastTarget(false);
}

void ScrollDrag::OnDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnDrag, void, this);
    if (m_scrollRect) m_scrollRect->OnDrag(eventData);
}

void ScrollDrag::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnEndDrag, void, this);
    if (m_scrollRect) m_scrollRect->OnEndDrag(eventData);
    // Undoes the switch made in OnBeginDrag; otherwise the area would stay closed to touches after
    // the first drag.
    if (m_raycast) m_raycast->SetRaycastTarget(true);
}

}  // namespace UI
