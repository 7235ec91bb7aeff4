#pragma once

// Control utilities for the Lua screens and some widgets: buttons' interactable flag and
// click listeners, fill amounts, colours from 0-255 components, and sprites loaded by
// game path. `Empty4Raycast` is a UI graphic that draws nothing and still takes pointer
// hits, for invisible touch areas.

#include <functional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Task.h"

namespace UI {

class Empty4Raycast : public engine::Graphic {};

class Extend {
public:
    static constexpr double RBGA_COEFFICIENT = 0.003921568859368563;

    static void SetButtonInteractable(engine::Button* button, bool enable);
    static void SetClickListener(engine::Button* button, std::function<void()> action);
    static void RemoveAllListeners(engine::Button* button);
    // The fill amount, clamped to [0, 1].
    static void SetProgressValue(engine::Image* image, float value);
    // 0-255 components, each divided by 255.
    static void SetColor(engine::Graphic* graphic, float r, float g, float b, float a);
    // Sets the sprite of the game path once loaded, if the image still exists (an empty
    // path loads the asset manager's error sprite).
    static tasks::Task<> SetSprite(engine::Ref<engine::Image> image, std::string path);
};

}  // namespace UI
