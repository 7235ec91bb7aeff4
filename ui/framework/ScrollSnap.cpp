/*
 * Lays the children of a content rectangle out in a row at a fixed step and shows one by shifting
 * the content sideways. The current panel is not stored but worked out from the content's x, so
 * paging, dragging and editing share that one state. Start lays the row out and jumps to
 * StartingPanel; a drag moves the content freely and its end snaps to the nearest panel. Add and
 * Remove lay the row out again and then correct the position.
 */
#include "ui/framework/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Bindings.h"
#include "ui/framework/WidgetsIIMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::ScrollSnap;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<ScrollSnap>("ScrollSnap");
    return true;
}();

}  // namespace

void ScrollSnap::ReadFields(const engine::FieldReader& fields) {
    if (fields.Has("Content")) {
        if (engine::GameObject* content = fields.ObjectField("Content"))
            Content = dynamic_cast<engine::RectTransform*>(content->transform());
    }
    fields.Read("StartingPanel", StartingPanel);
    fields.Read("spacing", spacing);
}

void ScrollSnap::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    // A content set through the fields wins; the child named "Content" is only the fallback.
    if (!Content) {
        engine::Transform* child = transform()->Find("Content");
        Content = child != nullptr ? dynamic_cast<engine::RectTransform*>(child) : nullptr;
    }
    if (!Content) game::Log::err("ScrollSnap on " + name() + ": no content to hold the panels");
}

void ScrollSnap::Start() {
    HOTFIX_HOOK(Method::Start, void, this);
    Layout();
    GoToPanel(StartingPanel);
}

float ScrollSnap::Step() const {
    // Without a positive spacing the step is this object's own width, so one panel fills the view.
    if (spacing > 0.0f) return spacing;
    const auto* own = dynamic_cast<const engine::RectTransform*>(transform());
    return own != nullptr ? own->rect().width : 0.0f;
}

int32_t ScrollSnap::NumberOfPanels() const { return Content ? Content->childCount() : 0; }

engine::GameObject* ScrollSnap::Panel(int32_t index) const {
    // NumberOfPanels is 0 without a content, so this test also guards the dereference below.
    if (index < 0 || index >= NumberOfPanels()) return nullptr;
    return Content->GetChild(index)->gameObject();
}

int32_t ScrollSnap::CurrentPanel() const {
    const float step = Step();
    // Also keeps the division below from a zero step and the clamp from an upper bound of -1.
    if (!Content || step <= 0.0f || NumberOfPanels() == 0) return 0;
    // The content moves left as the index grows, hence the minus sign: with a step of 300 and x at
    // -400, 1.33 rounds to panel 1. The clamp handles a drag beyond either end.
    const int32_t nearest = static_cast<int32_t>(std::lround(-Content->anchoredPosition().x / step));
    return std::clamp(nearest, 0, NumberOfPanels() - 1);
}

void ScrollSnap::Layout() {
    const float step = Step();
    for (int32_t i = 0; i < NumberOfPanels(); ++i) {
        engine::Transform* panel = Content->GetChild(i);
        engine::Vector3 at = panel->localPosition();
        at.x = static_cast<float>(i) * step;
        panel->SetLocalPosition(at);
    }
}

engine::GameObject* ScrollSnap::Add(const engine::GameObject& panel, int32_t index) {
    HOTFIX_HOOK(Method::Add, engine::GameObject*, this, &panel, index);
    // An index equal to the count is allowed and appends the panel.
    if (!Content || index < 0 || index > NumberOfPanels()) {
        game::Log::err(
            fmt::format("ScrollSnap on {0}: no place {1} among {2} panels", name(), index, NumberOfPanels()));
        return nullptr;
    }
    // The centred panel stays centred.
    const int32_t current = CurrentPanel();
    // Taken before the clone, which raises the count.
    const bool hadPanels = NumberOfPanels() > 0;
    engine::GameObject* copy = engine::ObjectTemplate::Clone(panel, Content.get());
    if (copy == nullptr) return nullptr;
    copy->transform()->SetSiblingIndex(index);
    copy->SetActive(true);
    Layout();
    // An insertion at or before the current panel pushes it one place on: viewing 2, inserting at
    // 1 means going to 3, while inserting at 3 stays at 2.
    GoToPanel(hadPanels && index <= current ? current + 1 : current);
    return copy;
}

void ScrollSnap::Remove(int32_t index) {
    HOTFIX_HOOK(Method::Remove, void, this, index);
    engine::GameObject* panel = Panel(index);
    if (panel == nullptr) {
        game::Log::err(fmt::format("ScrollSnap on {0}: no panel {1} to remove", name(), index));
        return;
    }
    const int32_t current = CurrentPanel();
    // The panel must be gone at once, because Layout and GoToPanel count the children straight
    // away.
    engine::Object::DestroyImmediate(panel);
    Layout();
    // Viewing 2 and removing 0 goes to 1. If the current panel is removed, its successor takes its
    // index, or GoToPanel clamps to the new last one.
    GoToPanel(index < current ? current - 1 : current);
}

void ScrollSnap::GoToPanel(int32_t index) {
    HOTFIX_HOOK(Method::GoToPanel, void, this, index);
    if (!Content) return;
    // The inner max keeps the range valid for an empty row.
    const int32_t target = std::clamp(index, 0, std::max(0, NumberOfPanels() - 1));
    Content->SetAnchoredPosition({-static_cast<float>(target) * Step(), Content->anchoredPosition().y});
}

void ScrollSnap::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnBeginDrag, void, this, &eventData);
    m_Dragging = static_cast<bool>(Content);
}

void ScrollSnap::OnDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnDrag, void, this, &eventData);
    if (!m_Dragging || !Content) return;
    Content->SetAnchoredPosition(Content->anchoredPosition() + engine::Vector2(eventData.delta().x, 0.0f));
}

void ScrollSnap::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(Method::OnEndDrag, void, this, &eventData);
    // Ignores the end of a drag that did not begin with a content.
    if (!m_Dragging) return;
    m_Dragging = false;
    GoToPanel(CurrentPanel());
}

}  // namespace UI

LUA_BINDING(ScrollSnap) {
    using UI::ScrollSnap;
    lua::Class<ScrollSnap, engine::Behaviour>(state, "ScrollSnap")
        .Field("StartingPanel", &ScrollSnap::StartingPanel)
        .Field("spacing", &ScrollSnap::spacing)
        .Property("NumberOfPanels", &ScrollSnap::NumberOfPanels)
        .Property("CurrentPanel", &ScrollSnap::CurrentPanel)
        .Method<&ScrollSnap::GoToPanel>("GoToPanel");
}
