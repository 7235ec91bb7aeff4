/*
 * Makes the layer creatable by name and, when it awakes, stretches its rectangle over the parent.
 */
#include "ui/framework/DLayer.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/RectTransform.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

const bool kRegistered = [] {
    engine::ComponentFactory::Register<DLayer>("DLayer");
    return true;
}();

}  // namespace

void DLayer::Awake() {
    HOTFIX_HOOK(game::methods::DLayer::Awake, void, this);
    // Setting the flag after Awake has run does not stretch the layer.
    if (!isSetRect) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (rect == nullptr) return;
    // Anchors on the parent's corners plus a zero size delta give the parent's own size: under an
    // 800 by 600 parent the layer is 800 by 600, and it follows later resizes.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void DLayer::ReadFields(const engine::FieldReader& fields) {
    Graphic::ReadFields(fields);
    fields.Read("ShowMask", ShowMask);
    fields.Read("isSetRect", isSetRect);
}

}  // namespace UI

LUA_BINDING(DLayer) {
    lua::Class<UI::DLayer, engine::Graphic>(state, "UI.DLayer")
        .Field("ShowMask", &UI::DLayer::ShowMask)
        .Field("isSetRect", &UI::DLayer::isSetRect);
}
