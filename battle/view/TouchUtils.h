#pragma once

// Whether a screen point lies over the UI, and the two-finger pinch, for the camera
// controllers. The UI queries share one result list (made with room for 10), so a
// check allocates nothing after the first; a returned list is valid until the next call.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/EventSystems.h"

namespace game {

class TouchUtils {
public:
    static constexpr int32_t UI_LAYER_MASK = 32;

    // A UI element on the UI layer (5) lies under the point.
    static bool PointOverGui(engine::Vector2 screenPosition);
    static const std::vector<engine::RaycastResult>& RaycastGui(engine::Vector2 screenPosition);
    // The UI elements under the point whose objects are on a layer of the mask.
    static const std::vector<engine::RaycastResult>& RaycastGui(engine::Vector2 screenPosition, int32_t layerMask);

    // With exactly two touches: a pinch starts once touch 0, or else touch 1, moves more
    // than half a pixel in a frame; while it runs, the answer is how much the fingers'
    // distance shrank in this frame (previous distance - current). Other than two touches
    // end it. Nothing while no pinch runs.
    static std::optional<float> PinchDistanceChange(bool& isPinchStarted);

    // The UI event system the ray casts go through: the engine's one router, which
    // always exists.
    static engine::EventSystem& GetEventSystem();

private:
    static std::vector<engine::RaycastResult>& tempRaycastResults();
};

}  // namespace game
