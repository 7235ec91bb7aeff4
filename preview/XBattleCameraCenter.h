#pragma once

// The preview's camera: the scene camera tagged "ShowSkillCamera" (searched among all
// loaded objects, inactive ones included) and the render texture of the screen's size it
// draws into, which the Lua screen shows. Without such a camera the texture is still made
// (a screen can show it, empty) and the camera is searched again when the preview turns it
// on, so a camera that arrives with a later scene is found.
//
// Pooled; owned by BattleManager. It owns the render texture (destroyed by Clear); the
// camera belongs to its scene.

#include <cstdint>

#include "core/boot/IClear.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RenderTexture.h"

namespace game::NerroBattle {

class XBattleCameraCenter final : public IClear {
public:
    static constexpr const char* kCameraTag = "ShowSkillCamera";

    void Init();
    void SetCameraEnable(bool enable);
    void SetCameraSize(int32_t size);
    void Clear() override;

    engine::RenderTexture* RenderTexture() const { return m_RenderTexture.get(); }
    engine::Camera* Camera() const { return m_Camera.get(); }

private:
    // Takes the first tagged camera and points it at the texture; false without one.
    bool FindCamera();

    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::RenderTexture> m_RenderTexture;
};

}  // namespace game::NerroBattle
