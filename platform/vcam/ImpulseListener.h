#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"

namespace vcam {

// On a scene camera: while enabled and while no virtual camera drives the camera, it
// displaces the camera by the running shakes, late in each frame, and takes the
// displacement back the next frame, so the camera comes to rest where it was. A
// shake of velocity v and duration d displaces by v x (1 - t/d) x cos(2 pi x 10 Hz x t).
class ImpulseListener : public engine::Behaviour {
public:
    void LateUpdate() override;
    void OnDisable() override;

    // The displacement applied now.
    engine::Vector3 Offset() const { return m_Offset; }

private:
    void TakeBack();

    engine::Vector3 m_Offset;
};

}  // namespace vcam
