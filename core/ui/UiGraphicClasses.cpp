/*
 * Registers four engine UI classes with one Lua state, mostly as properties made of a getter and a
 * setter. Image and Text name Graphic as their base, so material and CrossFadeAlpha are registered
 * once, on Graphic.
 */
#include "core/ui/UiGraphicClasses.h"

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/Lua.h"

namespace game {

void BindUiGraphicClasses(lua::State& state) {
    using engine::Graphic;
    lua::Class<engine::Selectable, engine::Behaviour>(state, "Selectable")
        .Property("interactable", &engine::Selectable::interactable, &engine::Selectable::SetInteractable)
        .Method<&engine::Selectable::IsInteractable>("IsInteractable");
    // Registered ahead of Image and Text, which name it as their base.
    lua::Class<Graphic, engine::Behaviour>(state, "Graphic")
        .Property("material", &Graphic::material, &Graphic::SetMaterial)
        .Method<&Graphic::CrossFadeAlpha>("CrossFadeAlpha");
    lua::Class<engine::Image, Graphic>(state, "Image")
        .Property("sprite", &engine::Image::sprite, &engine::Image::SetSprite);
    lua::Class<engine::Text, Graphic>(state, "Text")
        .Property(
            "text", [](const engine::Text& text) { return text.text(); }, &engine::Text::SetText);
}

}  // namespace game
