/*
 * Moves a UI element with a scene object or point. Awake supplies the default camera and the
 * element's rectangle, callers set a target or a point, and LateUpdate turns whichever applies
 * into a UI position each frame.
 */
#include "ui/framework/FollowTargetUI.h"

#include "core/util/CameraExtensions.h"
#include "core/util/RectTransformExtensions.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/WidgetsMethodNumbers.h"

namespace game {
namespace {

using Method = methods::FollowTargetUI;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<FollowTargetUI>("FollowTargetUI");
    return true;
}();

constexpr float kNoPoint = -999.0f;

}  // namespace

void FollowTargetUI::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    curCamera = engine::Camera::main();
    rect = dynamic_cast<engine::RectTransform*>(transform());
}

void FollowTargetUI::SetCamera(engine::Camera* camera) {
    HOTFIX_HOOK(Method::SetCamera, void, this, camera);
    curCamera = camera;
}

void FollowTargetUI::LateUpdate() {
    HOTFIX_HOOK(Method::LateUpdate, void, this);
    // Also covers SetCamera(nullptr) and an element whose transform is no RectTransform: the
    // element then stays where it is.
    if (!curCamera || !rect) return;
    engine::Vector3 point = followPos;
    // Chosen afresh each frame. When the target is unset or gone, followPos takes over; while its
    // z is still -999 the element keeps its last position instead of jumping.
    if (followTarget) {
        point = followTarget->position();
    } else if (followPos.z == kNoPoint) {
        return;
    }
    std::tie(x, y, z) = CameraExtensions::WorldToScreenPointScale(curCamera.get(), point);
    RectTransformExtensions::SetPosition(rect.get(), x, y);
}

}  // namespace game

LUA_BINDING(FollowTargetUI) {
    using game::FollowTargetUI;
    lua::Class<FollowTargetUI, engine::Behaviour>(state, "FollowTargetUI")
        .Field("followPos", &FollowTargetUI::followPos)
        .Field("offset", &FollowTargetUI::offset)
        .Property(
            "followTarget", [](const FollowTargetUI& follower) { return follower.followTarget.get(); },
            [](FollowTargetUI& follower, engine::Transform* target) { follower.followTarget = target; })
        .Method<&FollowTargetUI::SetCamera>("SetCamera");
}
