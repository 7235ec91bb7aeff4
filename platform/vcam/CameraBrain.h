#pragma once

#include "platform/engine/Component.h"

namespace vcam {

// On the scene camera's object: after every Update of the frame the virtual cameras
// that follow a target move, then the live virtual camera's pose (position and
// rotation) and lens become the camera's. While no virtual camera is live the camera
// keeps what it has, so whatever else moves it (a shake, a script) can.
class CameraBrain : public engine::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace vcam
