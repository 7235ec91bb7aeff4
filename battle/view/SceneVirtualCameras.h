#pragma once

// The three virtual cameras of the shared scene root, found by name, and what a camera
// state shows with them. Shared by the battle camera and the galaxy cameras, whose state
// switches differ only in what each keeps besides.

#include "battle/view/SceneCameraState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/vcam/ImpulseListener.h"
#include "platform/vcam/VirtualCamera.h"

namespace game {

struct SceneVirtualCameras {
    engine::Ref<vcam::VirtualCamera> defaultCamera;
    engine::Ref<vcam::VirtualCamera> followCamera;
    engine::Ref<vcam::VirtualCamera> dragCamera;

    // "defaultVirtualCamera", "followVirtualCamera" and "dragMoveCamera" under the root; a
    // missing one is logged (naming `owner`) and stays null.
    static SceneVirtualCameras Find(engine::GameObject* sceneGo, const char* owner);

    // Free: no follow target, default and follow off, the listener on; FollowTarget: default
    // off, follow on, the listener off; Default: no follow target, default on, follow off,
    // the listener off; other states change nothing. The drag camera is not touched.
    void Show(EBattleCameraState state, vcam::ImpulseListener* listener) const;
};

// Activates or deactivates a virtual camera's object; nothing for none.
void SetVirtualCameraActive(vcam::VirtualCamera* camera, bool active);

// The pointer input that turns a scene camera free: the mouse's primary button held, the
// wheel turned forward (a positive axis), or exactly one finger down.
bool PlayerActsOnFreeCamera();

}  // namespace game
