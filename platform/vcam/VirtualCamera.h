#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/vcam/LensSettings.h"

namespace vcam {

// A pose (its own transform) and a lens that a CameraBrain hands to its scene camera
// while this is the live virtual camera: the one of highest priority among those
// enabled on active objects, the latest enabled winning a tie. Activating and
// deactivating its object is how a camera takes and gives up the view; the switch
// is a cut.
//
// With a follow target it moves, on each brain update, across its view plane to the
// target's x and y plus the follow offset, and keeps its own z: the depth belongs to
// the lens (a perspective stand-in for an orthographic view sits at z = -far).
//
// Template fields: "priority", "follow" (an object of the instance), "followOffset",
// and the lens's "orthographicSize", "orthographic", "nearClipPlane", "farClipPlane",
// "fieldOfView".
class VirtualCamera : public engine::Behaviour, public engine::ISerializedFields {
public:
    LensSettings& Lens() { return m_Lens; }
    const LensSettings& Lens() const { return m_Lens; }
    void SetLens(const LensSettings& lens) { m_Lens = lens; }

    int32_t Priority() const { return m_Priority; }
    void SetPriority(int32_t priority) { m_Priority = priority; }

    // Null for none, and once the target is destroyed.
    engine::Transform* Follow() const { return m_Follow.get(); }
    void SetFollow(engine::Transform* target) { m_Follow = target; }
    engine::Vector2 FollowOffset() const { return m_FollowOffset; }
    void SetFollowOffset(engine::Vector2 offset) { m_FollowOffset = offset; }

    // Moves to the follow target; nothing without a live one.
    void UpdateFollow();

    // The live virtual camera, or null when none is enabled on an active object.
    static VirtualCamera* Live();
    // Those enabled on active objects, in the order they became so.
    static const std::vector<VirtualCamera*>& Enabled() { return EnabledCameras(); }

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(const engine::FieldReader& fields) override;

private:
    static std::vector<VirtualCamera*>& EnabledCameras();

    LensSettings m_Lens;
    int32_t m_Priority = 0;
    engine::Ref<engine::Transform> m_Follow;
    engine::Vector2 m_FollowOffset;
};

}  // namespace vcam
