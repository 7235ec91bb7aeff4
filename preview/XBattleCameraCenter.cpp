/*
 * Finds the preview's tagged camera and makes it draw into a render texture created here. Init
 * makes the texture before it searches, because FindCamera hands that texture to the camera. Clear
 * undoes both, and Init begins with it, so a second Init does not leave the earlier texture
 * behind.
 */
#include "preview/XBattleCameraCenter.h"

#include "core/log/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMethodNumbers.h"

namespace game::NerroBattle {

using Method = methods::XBattleCameraCenter;

void XBattleCameraCenter::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    Clear();
    m_RenderTexture = engine::NewObject<engine::RenderTexture>(engine::Screen::width(), engine::Screen::height(), 16,
                                                               engine::RenderTextureFormat::ARGB32);
    if (!FindCamera()) {
        Log::w("ShowSkillBattle: no camera is tagged ShowSkillCamera yet; the preview texture stays empty");
    }
}

bool XBattleCameraCenter::FindCamera() {
    HOTFIX_HOOK(Method::FindCamera, bool, this);
    for (engine::GameObject* object : engine::GameObject::AllObjects(true)) {
        if (!object->CompareTag(kCameraTag)) continue;
        // A tagged object without a camera component is passed over and the search goes on.
        if (engine::Camera* camera = object->GetComponent<engine::Camera>()) {
            m_Camera = camera;
            camera->SetTargetTexture(m_RenderTexture.get());
            return true;
        }
    }
    return false;
}

void XBattleCameraCenter::SetCameraEnable(bool enable) {
    HOTFIX_HOOK(Method::SetCameraEnable, void, this, enable);
    if (!m_Camera && enable) FindCamera();
    // Switches the camera's whole game object, not just the component; with no camera found, the
    // call does nothing.
    if (engine::Camera* camera = m_Camera.get()) camera->gameObject()->SetActive(enable);
}

void XBattleCameraCenter::SetCameraSize(int32_t size) {
    HOTFIX_HOOK(Method::SetCameraSize, void, this, size);
    if (engine::Camera* camera = m_Camera.get()) camera->SetOrthographicSize(static_cast<float>(size));
}

void XBattleCameraCenter::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    if (engine::Camera* camera = m_Camera.get()) {
        // Detaches the texture before it is destroyed below, but leaves a different target, set
        // since then, in place.
        if (camera->targetTexture() == m_RenderTexture.get()) camera->SetTargetTexture(nullptr);
    }
    m_Camera = nullptr;
    if (engine::RenderTexture* texture = m_RenderTexture.get()) engine::Object::Destroy(texture);
    m_RenderTexture = nullptr;
}

}  // namespace game::NerroBattle
