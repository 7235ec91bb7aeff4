#pragma once

#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/EventSystems.h"

namespace engine {

// The UI ray cast: which graphics lie under a screen point.
//
// A graphic is hit when it is active and enabled, is a raycast target, sits on a
// RectTransform whose rectangle contains the point (where the graphic takes the hit:
// Graphic::IsRaycastLocationValid), and lies below a canvas with no
// disabled canvas between and no enabled canvas group that lets rays through.
// Canvases are screen-space overlays: a rectangle's world x and y are screen pixels.
//
// Front-most first: a higher sorting order of the graphic's outermost canvas is in
// front; within the same order, what comes later in the hierarchy (roots in scene
// order, each depth first, children after their parent and in sibling order) is
// drawn later and is in front. Nested canvases keep their outermost canvas's order.
struct UiRaycast {
    static void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results);
};

}  // namespace engine
