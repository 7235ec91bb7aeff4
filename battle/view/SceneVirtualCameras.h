#pragma once

// What the scene cameras (the battle camera and the galaxy cameras) share: the three
// virtual cameras of the shared scene root, found by name, and what a camera state shows
// with them; the camera rows of the map; the drag and follow controllers made on them.

#include <cstdint>
#include <memory>

#include "battle/view/CameraFollowCtrl.h"
#include "battle/view/CameraFreeCtrl.h"
#include "battle/view/SceneCameraState.h"
#include "config/tables/CSVCameraAnimConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "platform/engine/Camera.h"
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

// A camera row; a missing one is logged (naming the owner and its use) and null.
CSV::CSVCameraAnimConfig::Ptr CameraAnimRow(int32_t id, const char* use, const char* owner);

// A map's row with its default (`iCameraID`) and follow (`iCameraFollowID`) camera rows;
// what is missing is logged (naming `owner`) and null.
struct MapCameraRows {
    CSV::CSVMapConfig::Ptr map;
    CSV::CSVCameraAnimConfig::Ptr defaultRow;
    CSV::CSVCameraAnimConfig::Ptr followRow;

    static MapCameraRows Read(int32_t mapId, const char* owner);
};

// The free-drag and follow controllers of the scene camera, made and initialised on the map.
void MakeCameraControllers(engine::Camera* camera, const SceneVirtualCameras& cameras, const MapCameraRows& rows,
                           std::unique_ptr<CameraFreeCtrl>& free, std::unique_ptr<CameraFollowCtrl>& follow);

// Activates or deactivates a virtual camera's object; nothing for none.
void SetVirtualCameraActive(vcam::VirtualCamera* camera, bool active);

// The pointer input that turns a scene camera free: the mouse's primary button held, the
// wheel turned forward (a positive axis), or exactly one finger down.
bool PlayerActsOnFreeCamera();

}  // namespace game
