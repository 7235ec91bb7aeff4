/*
 * Keeps a shared list of the enabled virtual cameras and picks the live one from it. OnEnable and
 * OnDisable maintain the list, whose order settles ties, and Live searches it afresh on each call,
 * so a changed priority counts at once.
 */
#include "platform/vcam/VirtualCamera.h"

#include <algorithm>

#include "platform/engine/ComponentFactory.h"

namespace vcam {
namespace {

const bool kRegistered = [] {
    engine::ComponentFactory::Register<VirtualCamera>("VirtualCamera");
    return true;
}();

}  // namespace

std::vector<VirtualCamera*>& VirtualCamera::EnabledCameras() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

void VirtualCamera::OnEnable() { EnabledCameras().push_back(this); }

void VirtualCamera::OnDisable() { std::erase(EnabledCameras(), this); }

VirtualCamera* VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : EnabledCameras()) {
        // The >= lets a later entry win a tie: with priorities 10, 20, 20 the third camera is
        // live.
        if (live == nullptr || camera->m_Priority >= live->m_Priority) live = camera;
    }
    return live;
}

void VirtualCamera::UpdateFollow() {
    engine::Transform* target = m_Follow.get();
    if (target == nullptr) return;
    const engine::Vector3 goal = target->position();
    const engine::Vector3 own = transform()->position();
    transform()->SetPosition(engine::Vector3(goal.x + m_FollowOffset.x, goal.y + m_FollowOffset.y, own.z));
}

void VirtualCamera::ReadFields(const engine::FieldReader& fields) {
    fields.Read("priority", m_Priority);
    if (fields.Has("follow")) {
        // An absent or null field leaves the current target in place.
        if (engine::GameObject* target = fields.ObjectField("follow")) m_Follow = target->transform();
    }
    fields.Read("followOffset", m_FollowOffset);
    fields.Read("orthographicSize", m_Lens.orthographicSize);
    fields.Read("orthographic", m_Lens.orthographic);
    fields.Read("nearClipPlane", m_Lens.nearClipPlane);
    fields.Read("farClipPlane", m_Lens.farClipPlane);
    fields.Read("fieldOfView", m_Lens.fieldOfView);
}

}  // namespace vcam
