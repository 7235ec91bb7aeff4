#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/EventSystems.h"
#include "platform/engine/ui/PointerInput.h"

namespace engine {

// Routes pointer input (PointerInput) to the UI event handlers of the objects under
// the pointers. The frame loop runs Process once per frame, before Update.
//
// For each pointer, on every action and once per frame for the pointers that stay:
//  - the UI ray cast gives the front-most object under it; when that changes, exit
//    goes to the objects it left and enter to those it reached (the hit object and
//    its ancestors, each told once);
//  - down: the nearest object from the hit one up that handles down takes the press
//    (else the nearest click handler, without a down event); the nearest click
//    handler and the nearest drag handler are noted;
//  - a move of a pressed pointer beyond pixelDragThreshold from the press position
//    ends its chance of a click and begins a drag of the drag handler, if any (an
//    up first releases the press when another object took it); each move of a
//    dragging pointer is a drag;
//  - up: the press gets its up; the noted click handler gets a click when it is
//    also the nearest click handler under the pointer now and the pointer has not
//    gone beyond the threshold; a drag ends. A finger then leaves (exits) and is
//    forgotten; a mouse stays where it is.
class EventSystem {
public:
    // Applies the queued input. Run by the frame loop.
    static void Process();

    static void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results);

    // The data of a pointer the system tracks; null for one it does not know.
    static const PointerEventData* PointerData(int32_t pointerId);

    // The pointer input of the current frame as a device's input reads it. Fingers are
    // the pointers of id 0 and up, in id order; a lifted finger is gone.
    // (Input's touches add the fingers lifted in the frame, phase Ended.)
    using TouchPhase = engine::TouchPhase;
    using Touch = engine::Touch;
    // The primary button went down, or was released, in this frame: a mouse's left
    // button or a finger (a touch works the primary button, as on a device).
    static bool GetMouseButtonDown();
    static bool GetMouseButtonUp();
    // The primary button is held.
    static bool GetMouseButton();
    static int32_t touchCount();
    // An index outside the fingers is logged and answers an empty touch.
    static Touch GetTouch(int32_t index);
    // The fingers lifted in the current frame, in the order they lifted, phase Ended.
    static const std::vector<Touch>& EndedTouches();
    // Where the latest pointer action happened.
    static Vector2 pointerPosition();

    // In pixels, 10 at start.
    static int32_t pixelDragThreshold();
    static void SetPixelDragThreshold(int32_t pixels);

    // Forgets every pointer and the queued input, without telling any handler.
    static void ResetForTests();

private:
    static void Apply(const PointerInput::Action& action);
    static void MoveTo(PointerEventData& data, Vector2 position);
    static void UpdateHover(PointerEventData& data, GameObject* target);
    static void Press(PointerEventData& data, PointerEventData::InputButton button);
    static void Drag(PointerEventData& data);
    static void Release(PointerEventData& data);
};

}  // namespace engine
