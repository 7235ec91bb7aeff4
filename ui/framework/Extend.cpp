#include "ui/framework/Extend.h"

#include <algorithm>

#include "core/assets/AssetsManager.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::Extend;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<Empty4Raycast>("Empty4Raycast");
    return true;
}();

}  // namespace

void Extend::SetButtonInteractable(engine::Button* button, bool enable) {
    HOTFIX_HOOK(Method::SetButtonInteractable, void, button, enable);
    if (button != nullptr) button->SetInteractable(enable);
}

void Extend::SetClickListener(engine::Button* button, std::function<void()> action) {
    HOTFIX_HOOK(Method::SetClickListener, void, button);
    if (button != nullptr && action) button->onClick().AddListener(engine::Delegate<void()>(std::move(action)));
}

void Extend::RemoveAllListeners(engine::Button* button) {
    HOTFIX_HOOK(Method::RemoveAllListeners, void, button);
    if (button != nullptr) button->onClick().RemoveAllListeners();
}

void Extend::SetProgressValue(engine::Image* image, float value) {
    HOTFIX_HOOK(Method::SetProgressValue, void, image, value);
    if (image != nullptr) image->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

void Extend::SetColor(engine::Graphic* graphic, float r, float g, float b, float a) {
    HOTFIX_HOOK(Method::SetColor, void, graphic, r, g, b, a);
    if (graphic != nullptr) graphic->SetColor(engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f));
}

tasks::Task<> Extend::SetSprite(engine::Ref<engine::Image> image, std::string path) {
    engine::Ref<engine::Sprite> sprite = co_await game::AssetsManager::Instance().GetSpriteNative(std::move(path));
    if (image && sprite) image->SetSprite(sprite.get());
}

}  // namespace UI

LUA_BINDING(Extend) {
    using UI::Extend;
    lua::Class<Extend>(state, "Extend")
        .StaticFunction("SetButtonInteractable", &Extend::SetButtonInteractable)
        .StaticFunction("SetClickListener", &Extend::SetClickListener)
        .StaticFunction("RemoveAllListeners", &Extend::RemoveAllListeners)
        .StaticFunction("SetProgressValue", &Extend::SetProgressValue)
        .StaticFunction("SetColor", &Extend::SetColor)
        .StaticFunction("SetSprite", [](engine::Image* image, std::string path) {
            tasks::Forget(Extend::SetSprite(engine::Ref<engine::Image>(image), std::move(path)));
        });
}
