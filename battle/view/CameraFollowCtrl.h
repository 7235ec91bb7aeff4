#pragma once

// Dragging and zooming while a ship is followed: one finger moves the drag camera (which
// then takes the view from the follow camera) so that the world point first touched
// stays under the finger, inside the map's hard range; lifting the finger gives the view
// back to the follow camera. The wheel and a pinch change the follow camera's size within
// the follow row's limits. No drag starts in the galaxy and stellar-warfare scenes.

#include <cstdint>

#include "config/tables/CSVCameraAnimConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/vcam/VirtualCamera.h"

namespace game {

class CameraFollowCtrl {
public:
    void Init(engine::Camera* battleCamera, vcam::VirtualCamera* followVirtualCamera,
              vcam::VirtualCamera* dragMoveCamera, const CSV::CSVCameraAnimConfig::Ptr& cameraAnimConfig,
              const CSV::CSVMapConfig::Ptr& mapConfig);
    void Update(int32_t deltaTime);
    void ConstrainCameraWithinHardBounds();
    void ConstrainCameraOrthographicSize();

private:
    engine::Ref<engine::Camera> m_BattleCamera;
    engine::Ref<vcam::VirtualCamera> m_FollowVirtualCamera;
    engine::Ref<vcam::VirtualCamera> m_DragMoveVirtualCamera;
    CSV::CSVCameraAnimConfig::Ptr m_FollowCameraAnimConfig;
    engine::Vector2 m_HardBoundsMin, m_HardBoundsMax;
    engine::Vector3 m_Origin, m_Difference, m_TouchPosition;
    float m_TempOrthographicSize = 0.0f;
    bool m_IsPinchStarted = false;
    bool m_Drag = false;
};

}  // namespace game
