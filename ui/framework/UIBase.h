#pragma once

#include <vector>

#include "core/lua/LuaBehaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/lua/Lua.h"
#include "platform/tween/UIAnimation.h"

namespace UI {
class DLayer;
}

namespace game {

class UIAssetsRecorder;

// The compiled half of every Lua screen: a canvas group for fading and blocking the
// pointer, the notch adaptation, the opening and closing animations of the screen's
// animation components, the optional backdrop layer and the asset recorder that
// collects the sprites the screen stopped showing. The Lua scripts create, show, hide
// and remove the screens; a LuaBehaviour forwards the frame hooks to their tables.
//
// Show and Hide race safely: the deactivation a Hide schedules does nothing when the
// screen was shown again meanwhile.
class UIBase : public LuaBehaviour {
public:
    engine::Ref<UI::DLayer> layer;
    std::vector<engine::Ref<engine::Component>> animations;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool isShow = false;
    engine::Ref<UIAssetsRecorder> m_AssetsRecorder;

    void SetBehaviour(const lua::Table& table) override;
    void Awake() override;
    void InitAnimations();
    virtual void SetLayer(UI::DLayer* value);
    virtual void Remove();
    // Answers the longest opening animation (delay included).
    virtual float Show();
    // Answers the time the closing animations take; 0 when not shown.
    virtual float Hide();
    float PlayAnimation();
    float PlayReversalAnimation();

protected:
    // The creation steps of UIBase, for subclasses that replace the creation hook.
    void AwakeBase();

private:
    void DeactivateUnlessShown();
};

}  // namespace game
