/*
 * Builds the UI tree from the top down: a canvas the size of the screen, a camera under it, and a
 * stretched root that holds the mask and the layers. The UIRoot component is added last, because
 * its Awake looks for the canvas on the parent and for the child named "Camera".
 */
#include "ui/framework/UIHierarchy.h"

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Canvas.h"

namespace game {
namespace {

engine::RectTransform* Stretched(const char* name, engine::Transform* parent) {
    engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name);
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    rect->SetParent(parent, false);
    // Anchors on the parent's corners with a zero size delta keep the rectangle equal to the
    // parent's, whatever its size.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
}

}  // namespace

UIRoot* CreateUIHierarchy(float scaleFactor) {
    engine::GameObject* canvasObject = engine::GameObject::Create<engine::RectTransform>("UICanvas");
    canvasObject->SetLayer(5);
    auto* canvasRect = static_cast<engine::RectTransform*>(canvasObject->transform());
    // Pixels divided by the scale give UI units: 1920 pixels at a factor of 1.5 make 1280.
    canvasRect->SetSizeDelta({static_cast<float>(engine::Screen::width()) / scaleFactor,
                              static_cast<float>(engine::Screen::height()) / scaleFactor});
    canvasObject->AddComponent<engine::Canvas>()->SetScaleFactor(scaleFactor);
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
    cameraObject->transform()->SetParent(canvasRect, false);
    cameraObject->AddComponent<engine::Camera>();

    engine::RectTransform* rootRect = Stretched("UIRoot", canvasRect);
    Stretched("blackMask", rootRect)->gameObject()->SetActive(false);
    // The order of creation is the drawing order, so a new layer's place in this list decides what
    // it covers.
    for (const char* layer :
         {"NormalLayer", "ResidentLayer", "BattleTipsLayer", "TipsLayer", "PopupLayer", "GuideLayer"}) {
        Stretched(layer, rootRect);
    }
    return rootRect->gameObject()->AddComponent<UIRoot>();
}

}  // namespace game
