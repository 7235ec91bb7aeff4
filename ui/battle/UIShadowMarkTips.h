#pragma once

// A tip that puts its shadow mark on the screen over a point of the battle world, once,
// when it is initialised with the point (a world vector) and whether to lower the mark
// by its offset (a bool). It does not follow the camera afterwards.

#include "platform/engine/Camera.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "ui/framework/UIScreenBase.h"

namespace UI {

class UIShadowMarkTips final : public game::UITipsBase {
public:
    void Awake() override;
    void OnInit(const game::ScreenParams& data) override;

    engine::RectTransform* rect();

private:
    engine::Ref<engine::RectTransform> m_rect;
    engine::Vector3 targetPos;
    engine::Ref<engine::Camera> curCamera;
    bool needOffset = false;
    float offsetY = -31.12f;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

}  // namespace UI
