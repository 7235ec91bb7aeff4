#pragma once

namespace vcam {

// What a virtual camera hands its scene camera besides the pose. The defaults are
// those of a new engine camera, so a fresh virtual camera leaves a fresh camera as
// it is.
struct LensSettings {
    // Half the view height in world units.
    float orthographicSize = 5.0f;
    bool orthographic = false;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Vertical, in degrees.
    float fieldOfView = 60.0f;
};

}  // namespace vcam
