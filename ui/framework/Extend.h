#pragma once

// Control utilities for the Lua screens and some widgets: buttons' interactable flag and
// click listeners, fill amounts, colours from 0-255 components, sprites loaded by game
// path, and the rich text labels' outline, underlay and gradient. Outline colours and
// font styles go through font materials cached for the whole process, so labels of one
// colour or style share one material. `Empty4Raycast` is a UI graphic that draws nothing and still takes pointer
// hits, for invisible touch areas.

#include <cstdint>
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

    // The outline colour from 0-255 components, through the material shared by every
    // label given that colour.
    static void SetOutLineColor(engine::Text* label, float r, float g, float b, float a);
    // A gradient from `start` on the left to `end` on the right (components 0-1).
    static void SetFadeColor(engine::Text* label, engine::Color start, engine::Color end);
    // The style's cached material when there is one (the width is then not applied);
    // otherwise the label's own material with the outline width.
    static void SetFontWidth(engine::Text* label, int32_t fontStyleID, float fontWidth);
    // Outline colour and width and underlay from the font-style table, through a material
    // cached per style. An id the table lacks, or a colour that is no r#g#b#a of whole
    // numbers, is logged and leaves the label as it was.
    static void SetFontStyle(engine::Text* label, int32_t fontStyleID);
};

}  // namespace UI
