/*
 * Moves a content rectangle by left-button drags and converts its horizontal place to and from a
 * normalized position. OnBeginDrag stores where the pointer and the content were, OnDrag places
 * the content from those two values, and OnEndDrag clears the flag without which OnDrag does
 * nothing. HorizontalReach takes the measurements that both the getter and the setter of the
 * normalized position use.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <array>

#include "platform/engine/ComponentFactory.h"

namespace engine {
namespace {

const bool kRegistered = [] {
    ComponentFactory::Register<ScrollRect>("ScrollRect");
    return true;
}();

}  // namespace

void ScrollRect::ReadFields(const FieldReader& fields) {
    if (fields.Has("content")) m_Content = fields.ComponentField<RectTransform>("content");
    if (fields.Has("viewport")) m_Viewport = fields.ComponentField<RectTransform>("viewport");
    fields.Read("horizontal", m_Horizontal);
    fields.Read("vertical", m_Vertical);
}

bool ScrollRect::PointerInView(const PointerEventData& eventData, Vector2& local) const {
    // Without a viewport, the object's own rectangle serves as the view.
    const auto* view = m_Viewport ? m_Viewport.get() : dynamic_cast<const RectTransform*>(transform());
    return view != nullptr &&
           RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position(), nullptr, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !m_Content) return;
    if (!PointerInView(eventData, m_PointerStartLocal)) return;
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_Dragging || eventData.button != PointerEventData::InputButton::Left || !m_Content) return;
    Vector2 local;
    if (!PointerInView(eventData, local)) return;
    // Computed from the start of the drag, not summed move by move, so no error builds up: content
    // starting at x 10 with the pointer going from 100 to 130 lands at 40.
    const Vector2 moved = m_ContentStartPosition + (local - m_PointerStartLocal);
    const Vector2 now = m_Content->anchoredPosition();
    // A disabled axis keeps the content's current coordinate, not the one from the start of the
    // drag.
    m_Content->SetAnchoredPosition(Vector2(m_Horizontal ? moved.x : now.x, m_Vertical ? moved.y : now.y));
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) m_Dragging = false;
}

bool ScrollRect::HorizontalReach(float& contentLeft, float& viewLeft, float& hidden) const {
    const auto* view = m_Viewport ? m_Viewport.get() : dynamic_cast<const RectTransform*>(transform());
    if (view == nullptr || !m_Content) return false;
    const std::array<Vector3, 4> corners = m_Content->GetWorldCorners();
    // The corners are brought into the view's local space, where they can be compared with its
    // rectangle.
    const float left = view->InverseTransformPoint(corners[0]).x;
    const float right = view->InverseTransformPoint(corners[2]).x;
    const Rect own = view->rect();
    contentLeft = left;
    viewLeft = own.x;
    // Zero or less when the content is no wider than the view; the getter then answers 0 and the
    // setter moves nothing.
    hidden = (right - left) - own.width;
    return true;
}

float ScrollRect::horizontalNormalizedPosition() const {
    float contentLeft = 0.0f, viewLeft = 0.0f, hidden = 0.0f;
    if (!HorizontalReach(contentLeft, viewLeft, hidden) || hidden <= 0.0f) return 0.0f;
    // Content left at -150, view left at -50 and 200 hidden give 0.5. At 0 the left edges meet, at
    // 1 the right edges; the result is not clamped, so content dragged past an edge falls outside
    // [0, 1].
    return (viewLeft - contentLeft) / hidden;
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    float contentLeft = 0.0f, viewLeft = 0.0f, hidden = 0.0f;
    if (!HorizontalReach(contentLeft, viewLeft, hidden) || hidden <= 0.0f) return;
    // With the same numbers, a value of 1 wants the content's left edge at -250, a shift of -100.
    const float shift = (viewLeft - hidden * value) - contentLeft;
    const Vector2 now = m_Content->anchoredPosition();
    m_Content->SetAnchoredPosition(Vector2(now.x + shift, now.y));
}

}  // namespace engine
