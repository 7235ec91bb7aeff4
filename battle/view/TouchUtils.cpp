/*
 * Answers the camera controllers' touch questions. The UI checks all narrow down to the masked
 * RaycastGui, which refills one shared list, while the pinch keeps its state in a flag owned by
 * the caller.
 */
#include "battle/view/TouchUtils.h"

#include "battle/view/BattleCameraMethodNumbers.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::TouchUtils;
using engine::EventSystem;

}  // namespace

// Built on first use; clear() in RaycastGui keeps the capacity for later calls.
std::vector<engine::RaycastResult>& TouchUtils::tempRaycastResults() {
    static std::vector<engine::RaycastResult> results = [] {
        std::vector<engine::RaycastResult> made;
        made.reserve(10);
        return made;
    }();
    return results;
}

engine::EventSystem& TouchUtils::GetEventSystem() {
    static EventSystem router;
    return router;
}

bool TouchUtils::PointOverGui(engine::Vector2 screenPosition) {
    HOTFIX_HOOK(Method::PointOverGui, bool, screenPosition);
    return !RaycastGui(screenPosition).empty();
}

const std::vector<engine::RaycastResult>& TouchUtils::RaycastGui(engine::Vector2 screenPosition) {
    HOTFIX_HOOK_REF(Method::RaycastGui, const std::vector<engine::RaycastResult>, screenPosition);
    return RaycastGui(screenPosition, UI_LAYER_MASK);
}

const std::vector<engine::RaycastResult>& TouchUtils::RaycastGui(engine::Vector2 screenPosition, int32_t layerMask) {
    HOTFIX_HOOK_REF(Method::RaycastGuiMask, const std::vector<engine::RaycastResult>, screenPosition, layerMask);
    std::vector<engine::RaycastResult>& results = tempRaycastResults();
    results.clear();
    GetEventSystem().RaycastAll(screenPosition, results);
    // A hit whose object is gone is dropped too. With mask 32, layer 5 gives 1 << 5 = 32 and
    // stays, while layer 0 gives 1 and goes. The & 31 keeps the shift within the 32 bits.
    std::erase_if(results, [layerMask](const engine::RaycastResult& result) {
        const engine::GameObject* go = result.gameObject.get();
        return go == nullptr || (layerMask & (1 << (go->layer() & 31))) == 0;
    });
    return results;
}

std::optional<float> TouchUtils::PinchDistanceChange(bool& isPinchStarted) {
    if (EventSystem::touchCount() != 2) {
        isPinchStarted = false;
        return std::nullopt;
    }
    const EventSystem::Touch touch0 = EventSystem::GetTouch(0);
    const EventSystem::Touch touch1 = EventSystem::GetTouch(1);
    auto moves = [](const EventSystem::Touch& touch) {
        return touch.phase == EventSystem::TouchPhase::Moved && touch.deltaPosition.magnitude() > 0.5f;
    };
    // Once set, the flag holds while two touches remain, so a frame with still fingers answers 0,
    // not nothing.
    if (!isPinchStarted) isPinchStarted = moves(touch0) || moves(touch1);
    if (!isPinchStarted) return std::nullopt;
    // Taking off each delta gives last frame's places. Fingers going from 100 to 90 apart answer
    // 10; spreading from 90 to 100 answers -10.
    const float previous =
        ((touch0.position - touch0.deltaPosition) - (touch1.position - touch1.deltaPosition)).magnitude();
    const float current = (touch0.position - touch1.position).magnitude();
    return previous - current;
}

}  // namespace game
