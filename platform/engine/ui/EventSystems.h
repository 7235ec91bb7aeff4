#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

class EventSystem;

// What a UI event handler is told. The event system fills it for the pointers it
// tracks; tests and tools may also build one and call a handler directly.
struct BaseEventData {};

// One hit of the UI ray cast, front-most first in a list of hits.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition;
    // The sorting order of the graphic's outermost canvas.
    int32_t sortingOrder = 0;
    // The graphic's place in the drawing order (higher is drawn later, in front).
    int32_t depth = 0;
};

struct PointerEventData : BaseEventData {
    enum class InputButton : int32_t { Left = 0, Right = 1, Middle = 2 };
    InputButton button = InputButton::Left;

    // A touch's finger id (0 and up), or a mouse pointer (negative).
    int32_t pointerId() const { return m_PointerId; }
    // Screen pixels, origin bottom-left.
    Vector2 position() const { return m_Position; }
    // The move since the pointer's previous position.
    Vector2 delta() const { return m_Delta; }
    Vector2 pressPosition() const { return m_PressPosition; }
    // Whether a drag handler is being dragged by this pointer.
    bool dragging() const { return m_Dragging; }
    // Still a click if released over the pressed object: no drag beyond the threshold.
    bool eligibleForClick() const { return m_EligibleForClick; }

    // The object under the pointer whose enter handlers were last told.
    GameObject* pointerEnter() const { return m_PointerEnter.get(); }
    // The object that took the press: the nearest with a down handler, else the
    // nearest with a click handler, from the hit object up.
    GameObject* pointerPress() const { return m_PointerPress.get(); }
    // The nearest object with a click handler from the pressed hit up: it gets the
    // click when the pointer is released over it (or over a child it handles for).
    GameObject* pointerClick() const { return m_PointerClick.get(); }
    // The object hit by the press, whether it handles it or not.
    GameObject* rawPointerPress() const { return m_RawPointerPress.get(); }
    // The nearest object with a drag handler above the press.
    GameObject* pointerDrag() const { return m_PointerDrag.get(); }
    // The objects the pointer is inside: the entered object and its ancestors.
    const std::vector<Ref<GameObject>>& hovered() const { return m_Hovered; }

    const RaycastResult& pointerCurrentRaycast() const { return m_CurrentRaycast; }
    const RaycastResult& pointerPressRaycast() const { return m_PressRaycast; }

private:
    friend class EventSystem;

    int32_t m_PointerId = 0;
    bool m_Pressed = false;
    Vector2 m_Position;
    Vector2 m_Delta;
    Vector2 m_PressPosition;
    bool m_Dragging = false;
    bool m_EligibleForClick = false;
    Ref<GameObject> m_PointerEnter;
    Ref<GameObject> m_PointerPress;
    Ref<GameObject> m_PointerClick;
    Ref<GameObject> m_RawPointerPress;
    Ref<GameObject> m_PointerDrag;
    std::vector<Ref<GameObject>> m_Hovered;
    RaycastResult m_CurrentRaycast;
    RaycastResult m_PressRaycast;
};

// The pointer reaches the object or one of its children.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

// The pointer left the object and its children.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

// The release of a press this object took (wherever the pointer is then).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

// A press and release of a pointer over the same element.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

// Each move of a dragging pointer; an object is a drag target when it has one.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

// The submit action (the confirm key) on the selected element.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

}  // namespace engine
