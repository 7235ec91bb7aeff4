/*
 * Fits template-built UI to its content at run time: sizes a label background and a scroll view,
 * re-sorts canvases, masks particles, tilts a node and forwards carousel calls. Template values
 * arrive through ReadFields. For the label and the scroll view, Awake then measures the untouched
 * template and Refresh works from those measurements, so Refresh has no effect until Awake has
 * found the rectangles. The rest hold no measured baseline and act when a script, Start or Update
 * calls them.
 */
#include "ui/framework/LayoutComponents.h"

#include <algorithm>
#include <cmath>

#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/WidgetsMethodNumbers.h"

namespace game {
namespace {

namespace m = methods;
using Axis = engine::RectTransform::Axis;

// The constant exists for its initialiser: the registrations run during static initialisation,
// with no explicit call from elsewhere.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<FixLabelImage>("FixLabelImage");
    engine::ComponentFactory::Register<UIChangeScrollViewWidth>("UIChangeScrollViewWidth");
    engine::ComponentFactory::Register<UIDropdownLayerOrder>("UIDropdownLayerOrder");
    engine::ComponentFactory::Register<SceneParticleMask>("SceneParticleMask");
    engine::ComponentFactory::Register<UIBgAround>("UIBgAround");
    engine::ComponentFactory::Register<ShipScroll>("ShipScroll");
    engine::ComponentFactory::Register<UIBindingSign>("UIBindingSign");
    return true;
}();

// Gives null both for a null component and for a transform that is not a RectTransform, so callers
// need one test.
engine::RectTransform* RectOf(engine::Component* component) {
    return component != nullptr ? dynamic_cast<engine::RectTransform*>(component->transform()) : nullptr;
}

}  // namespace

void FixLabelImage::ReadFields(const engine::FieldReader& fields) {
    if (fields.Has("LabContext")) LabContext = fields.ComponentField<engine::Text>("LabContext");
}

void FixLabelImage::Awake() {
    HOTFIX_HOOK(m::FixLabelImage::Awake, void, this);
    mBG = RectOf(this);
    if (!LabContext) {
        if (engine::Transform* child = transform()->Find("LabContext"))
            LabContext = child->gameObject()->GetComponent<engine::Text>();
    }
    mLabel = RectOf(LabContext.get());
    if (!mBG || !mLabel) return;
    // The margins are taken once, from the template sizes: a 200x60 background around a 160x40
    // label gives 40 and 20. Refresh resizes the background, so measuring again after it would
    // take the text's growth for margin.
    mDiffHeight = mBG->sizeDelta().y - mLabel->sizeDelta().y;
    mDiffWidth = mBG->sizeDelta().x - mLabel->sizeDelta().x;
}

void FixLabelImage::Start() {
    HOTFIX_HOOK(m::FixLabelImage::Start, void, this);
    // An empty label keeps the background at its template size until a script calls Refresh.
    if (LabContext && !LabContext->text().empty()) Refresh();
}

void FixLabelImage::Refresh() {
    HOTFIX_HOOK(m::FixLabelImage::Refresh, void, this);
    if (!mBG || !LabContext) return;
    // With a margin of 40, a preferred width of 300 gives 340, and a text without width gives 40.
    // The background may therefore end up smaller than it was in the template.
    mBG->SetSizeDelta({std::max(mDiffWidth, LabContext->preferredWidth() + mDiffWidth),
                       std::max(mDiffHeight, LabContext->preferredHeight() + mDiffHeight)});
}

void UIChangeScrollViewWidth::ReadFields(const engine::FieldReader& fields) {
    // An object with a plain transform leaves Content null, and Refresh then does nothing.
    if (engine::GameObject* content = fields.Has("Content") ? fields.ObjectField("Content") : nullptr)
        Content = dynamic_cast<engine::RectTransform*>(content->transform());
}

void UIChangeScrollViewWidth::Awake() {
    HOTFIX_HOOK(m::UIChangeScrollViewWidth::Awake, void, this);
    mRect = RectOf(this);
    // This is the upper limit for Refresh. It has to be read before the first Refresh, which
    // changes the same rectangle; reading it later would let the view shrink but never grow back.
    if (mRect) mWidth = mRect->rect().width;
}

void UIChangeScrollViewWidth::Refresh() {
    HOTFIX_HOOK(m::UIChangeScrollViewWidth::Refresh, void, this);
    // The engine has no layout groups: the content's width is what its rectangle says.
    if (!Content || !mRect) return;
    // For a view made 600 wide, content of 450 gives 450 and content of 900 gives 600.
    mRect->SetSizeWithCurrentAnchors(Axis::Horizontal, std::min(Content->rect().width, mWidth));
}

void UIDropdownLayerOrder::ReadFields(const engine::FieldReader& fields) { fields.Read("sortingOrder", sortingOrder); }

void UIDropdownLayerOrder::Start() {
    HOTFIX_HOOK(m::UIDropdownLayerOrder::Start, void, this);
    auto* canvas = GetComponent<engine::Canvas>();
    // An order of exactly 10000 or less ends here, with siblings and blocker untouched as well.
    if (canvas == nullptr || canvas->sortingOrder() <= 10000) return;
    if (engine::Transform* parent = transform()->parent()) {
        for (int32_t i = 0; i < parent->childCount(); ++i) {
            engine::Transform* sibling = parent->GetChild(i);
            // The scan goes through all children of the parent, so several objects of this name
            // are handled, including this one if it bears the name.
            if (sibling->name() != "Template") continue;
            if (auto* other = sibling->gameObject()->GetComponent<engine::Canvas>())
                other->SetSortingOrder(sortingOrder);
        }
    }
    canvas->SetSortingOrder(sortingOrder);
    // With the default 402 the blocker gets 401, which keeps it behind the list but in front of
    // canvases sorted lower.
    if (engine::Transform* blocker = transform()->root()->Find("Blocker")) {
        if (auto* other = blocker->gameObject()->GetComponent<engine::Canvas>())
            other->SetSortingOrder(sortingOrder - 1);
    }
}

void SceneParticleMask::SetArea(engine::Vector2 leftBottom, engine::Vector2 rightTop) {
    HOTFIX_HOOK(m::SceneParticleMask::SetArea, void, this, leftBottom, rightTop);
    LeftBottom = leftBottom;
    RightTop = rightTop;
    // Packed as left, bottom, right, top: corners (-2, -1) and (3, 4) become (-2, -1, 3, 4). The
    // corners are not reordered, and this must be set before the call below, which reads only
    // m_Area.
    m_Area = {leftBottom.x, leftBottom.y, rightTop.x, rightTop.y};
    InitParticleMaskArea();
}

// Can be called again on its own after effects were added below this object; it applies the last
// area set.
void SceneParticleMask::InitParticleMaskArea() {
    HOTFIX_HOOK(m::SceneParticleMask::InitParticleMaskArea, void, this);
    m_Renders.clear();
    for (engine::ParticleSystem* particles : GetComponentsInChildren<engine::ParticleSystem>()) {
        for (engine::Renderer* renderer : particles->GetComponents<engine::Renderer>())
            m_Renders.emplace_back(renderer);
    }
    for (const auto& renderer : m_Renders) {
        engine::Material* material = renderer->sharedMaterial();
        if (material == nullptr) continue;
        engine::Ref<engine::Material>& own = m_OwnMaterials[renderer->GetInstanceID()];
        // The first visit finds an empty reference and copies. A later visit finds the renderer
        // still using its copy and only updates the vector; if the renderer was given another
        // material since, that one is copied in turn.
        if (own.get() != material) {
            own = material->Copy();
            renderer->SetSharedMaterial(own.get());
        }
        own->SetVector("_MaskArea", m_Area);
    }
}

void UIBgAround::ReadFields(const engine::FieldReader& fields) {
    if (engine::GameObject* followed = fields.Has("follow") ? fields.ObjectField("follow") : nullptr)
        follow = followed->transform();
    fields.Read("factor", factor);
    fields.Read("tilt", tilt);
    fields.Read("pan", pan);
}

// Only the rotation is written and only the position is read, so one frame's result does not feed
// into the next.
void UIBgAround::Update() {
    HOTFIX_HOOK(m::UIBgAround::Update, void, this);
    if (!follow) return;
    const engine::Vector3 p = follow->localPosition();
    // Only a negative y adds to the angle: y -20 with factor.y 0.5 and tilt 5 gives 10 - 5 = 5,
    // while y 20 gives -5. The sign of tilt makes no difference.
    const float x = (p.y < 0.0f ? -p.y * factor.y : 0.0f) - std::fabs(tilt);
    follow->SetEulerAngles({x, pan + p.x * factor.x, 0.0f});
}

void ShipScroll::ReadFields(const engine::FieldReader& fields) {
    if (fields.Has("scrollSnap")) scrollSnap = fields.ComponentField<UI::ScrollSnap>("scrollSnap");
    if (fields.Has("item")) item = fields.ObjectField("item");
}

engine::GameObject* ShipScroll::Add(int32_t index) {
    HOTFIX_HOOK(m::ShipScroll::Add, engine::GameObject*, this, index);
    if (!scrollSnap || !item) {
        Log::err("ShipScroll on " + name() + ": no scroll-snap list or no panel template");
        return nullptr;
    }
    return scrollSnap->Add(*item, index);
}

void ShipScroll::Remove(int32_t index) {
    HOTFIX_HOOK(m::ShipScroll::Remove, void, this, index);
    // Unlike Add, a missing list is passed over without a log entry.
    if (scrollSnap) scrollSnap->Remove(index);
}

// Only stores the index; nothing scrolls here, so it counts when the list next reads
// StartingPanel.
void ShipScroll::SetStart(int32_t index) {
    HOTFIX_HOOK(m::ShipScroll::SetStart, void, this, index);
    if (scrollSnap) scrollSnap->StartingPanel = index;
}

int32_t ShipScroll::GetIndex() {
    HOTFIX_HOOK(m::ShipScroll::GetIndex, int32_t, this);
    // 0 is also a valid index, so a caller cannot tell a missing list from the first panel.
    return scrollSnap ? scrollSnap->CurrentPanel() : 0;
}

}  // namespace game

LUA_BINDING(LayoutComponents) {
    using namespace game;
    lua::Class<FixLabelImage, engine::Behaviour>(state, "FixLabelImage").Method<&FixLabelImage::Refresh>("Refresh");
    lua::Class<UIChangeScrollViewWidth, engine::Behaviour>(state, "UIChangeScrollViewWidth")
        .Method<&UIChangeScrollViewWidth::Refresh>("Refresh");
    // The order is applied in Start only, so a script's later write does not re-sort anything by
    // itself.
    lua::Class<UIDropdownLayerOrder, engine::Behaviour>(state, "UIDropdownLayerOrder")
        .Field("sortingOrder", &UIDropdownLayerOrder::sortingOrder);
    lua::Class<SceneParticleMask, engine::Behaviour>(state, "SceneParticleMask")
        .Method<&SceneParticleMask::SetArea>("SetArea")
        .Method<&SceneParticleMask::InitParticleMaskArea>("InitParticleMaskArea");
    // Update reads these three each frame, so a script's change shows at the next one.
    lua::Class<UIBgAround, engine::Behaviour>(state, "UIBgAround")
        .Field("factor", &UIBgAround::factor)
        .Field("tilt", &UIBgAround::tilt)
        .Field("pan", &UIBgAround::pan);
    lua::Class<ShipScroll, engine::Behaviour>(state, "ShipScroll")
        .Field("scrollSnap", &ShipScroll::scrollSnap)
        .Field("item", &ShipScroll::item)
        .Method<&ShipScroll::Add>("Add")
        .Method<&ShipScroll::Remove>("Remove")
        .Method<&ShipScroll::SetStart>("SetStart")
        .Method<&ShipScroll::GetIndex>("GetIndex");
}
