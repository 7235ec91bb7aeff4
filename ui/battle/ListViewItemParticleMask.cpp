/*
 * Holds three small UI components and registers them with the component factory. The particle clip
 * runs one chain: find the filtering parent, turn its rectangle into world-space corners, and
 * write those to the particle materials. Enabling runs the chain in full, and Update repeats the
 * last two steps once the mask has moved. The press reporter and the slider don't depend on it:
 * one passes presses on to the Lua event center, the other runs a stored callback on release and
 * reads the battery percentage, and only the slider is bound to Lua.
 */
#include "ui/battle/ListViewItemParticleMask.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>

#include "core/log/Log.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/bundle/Material.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/battle/UiBattleMethodNumbers.h"
#include "ui/framework/UIRoot.h"

namespace UI {
namespace {

// Runs during static initialisation. The lambda exists only so that the three Register calls have
// an initialiser to run in, and the bool itself carries no information.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<ListViewItemParticleMask>("ListViewItemParticleMask");
    engine::ComponentFactory::Register<MouseDownHandle>("MouseDownHandle");
    engine::ComponentFactory::Register<ScreenOffSlider>("ScreenOffSlider");
    return true;
}();

// A function-local static is built on first use, so the path is valid whatever the initialisation
// order. It is returned by reference so that SetBatteryFileForTests can replace it.
std::string& BatteryFile() {
    static std::string path = ScreenOffSlider::kBatteryFile;
    return path;
}

// The first component of the object that filters UI ray casts: an image or a mask.
engine::Behaviour* RaycastFilterOf(const engine::GameObject& object) {
    // Component order decides: if an object carries several filters, the first one stands for the
    // whole object and later ones are not considered.
    for (int32_t i = 0; i < object.componentCount(); ++i) {
        engine::Component* component = object.GetComponentAtIndex(i);
        if (dynamic_cast<engine::Image*>(component) || dynamic_cast<engine::Mask*>(component) ||
            dynamic_cast<engine::RectMask2D*>(component)) {
            return static_cast<engine::Behaviour*>(component);
        }
    }
    return nullptr;
}

}  // namespace

void ListViewItemParticleMask::OnEnable() {
    HOTFIX_HOOK(game::methods::ListViewItemParticleMask::OnEnable, void, this);
    AddMask();
}

// Keeps a mask that is already known and searches only when there is none, so enabling again costs
// no new walk up the parents. The overload with a type always searches again, because the cached
// mask may be of another kind.
void ListViewItemParticleMask::AddMask() {
    HOTFIX_HOOK(game::methods::ListViewItemParticleMask::AddMask, void, this);
    if (!m_Mask) m_Mask = GetMaskInParent();
    CalMaskArea();
    ApplyArea();
}

void ListViewItemParticleMask::AddMask(MaskType type) {
    HOTFIX_HOOK(game::methods::ListViewItemParticleMask::AddMaskOfType, void, this, static_cast<int32_t>(type));
    maskType = type;
    m_Mask = GetMaskInParent();
    CalMaskArea();
    ApplyArea();
}

void ListViewItemParticleMask::Update() {
    HOTFIX_HOOK(game::methods::ListViewItemParticleMask::Update, void, this);
    // Without a mask there is nothing to follow. The area written by AddMask stays in the
    // materials.
    if (!m_Mask) return;
    const engine::Vector3 position = m_Mask->transform()->position();
    // The limit is on the squared distance, so moves shorter than about 0.00001 units count as
    // standing still and cost no material writes.
    if ((position - m_MaskLastPos).sqrMagnitude() < 1e-10f) return;
    m_MaskLastPos = position;
    CalMaskArea();
    ApplyArea();
}

engine::Behaviour* ListViewItemParticleMask::GetMaskInParent() const {
    HOTFIX_HOOK(game::methods::ListViewItemParticleMask::GetMaskInParent, engine::Behaviour*,
                const_cast<ListViewItemParticleMask*>(this));
    // The walk starts at the parent, so a filter on this object itself is never chosen.
    for (engine::Transform* level = transform()->parent(); level != nullptr; level = level->parent()) {
        engine::Behaviour* candidate = RaycastFilterOf(*level->gameObject());
        if (candidate == nullptr) continue;
        if (maskType == MaskType::All) return candidate;
        // A filter of the wrong kind does not end the search; the walk goes on to the next
        // ancestor. With maskType RectMask2D, for example, an Image on the direct parent is passed
        // over and a RectMask2D on the grandparent is returned.
        const bool rejected = (dynamic_cast<engine::Mask*>(candidate) && maskType != MaskType::Mask) ||
                              (dynamic_cast<engine::RectMask2D*>(candidate) && maskType != MaskType::RectMask2D) ||
                              (dynamic_cast<engine::Image*>(candidate) && maskType != MaskType::ImageMask);
        if (!rejected) return candidate;
    }
    return nullptr;
}

void ListViewItemParticleMask::CalMaskArea() {
    HOTFIX_HOOK(game::methods::ListViewItemParticleMask::CalMaskArea, void, this);
    const auto* rect = m_Mask ? dynamic_cast<const engine::RectTransform*>(m_Mask->transform()) : nullptr;
    // No mask, or a mask whose transform is not a RectTransform, gives an all-zero area, which
    // ApplyArea still writes to the materials.
    if (rect == nullptr) {
        m_MaskArea = engine::Vector4(0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    game::UIRoot* root = game::UIRoot::GetInstance();
    const engine::Canvas* canvas = root != nullptr ? root->GetRootCanvas() : nullptr;
    // The rectangle's size is in canvas units, and the root canvas scale converts it to world
    // units. The x scale serves both axes, and 1 is used when there is no root canvas.
    const float s = canvas != nullptr ? canvas->transform()->localScale().x : 1.0f;
    const engine::Vector2 size = rect->rect().size();
    const engine::Vector2 pivot = rect->pivot();
    const engine::Vector3 p = rect->position();
    // The order is min x, min y, max x, max y; the pivot splits the size around the position. With
    // s = 0.01, size 400 x 600, pivot (0.5, 1) and position (1, 2) this gives (-1, -4, 3, 2).
    m_MaskArea = engine::Vector4(p.x - s * size.x * pivot.x, p.y - s * size.y * pivot.y,
                                 p.x + s * size.x * (1 - pivot.x), p.y + s * size.y * (1 - pivot.y));
}

void ListViewItemParticleMask::ApplyArea() {
    HOTFIX_HOOK(game::methods::ListViewItemParticleMask::ApplyArea, void, this);
    // The hierarchy is searched on the first call only, and the flag is set even if nothing is
    // found, so the later calls made while the list scrolls go straight to the material writes.
    if (!m_RendersFound) {
        m_RendersFound = true;
        // Depth-first walk with an explicit stack, starting with this object itself. Only objects
        // with a ParticleSystem contribute their renderers, so ordinary images of the cell are
        // left alone.
        std::vector<engine::Transform*> stack{transform()};
        while (!stack.empty()) {
            engine::Transform* node = stack.back();
            stack.pop_back();
            if (node->gameObject()->GetComponent<engine::ParticleSystem>() != nullptr) {
                for (engine::Renderer* renderer : node->gameObject()->GetComponents<engine::Renderer>()) {
                    m_Renders.emplace_back(renderer);
                }
            }
            for (int32_t i = 0; i < node->childCount(); ++i) stack.push_back(node->GetChild(i));
        }
    }
    // Each reference is tested again because a renderer may have been destroyed since the search.
    // Materials without the "_MaskArea" property are skipped.
    for (const auto& renderer : m_Renders) {
        engine::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
        if (material != nullptr && material->HasProperty("_MaskArea")) material->SetVector("_MaskArea", m_MaskArea);
    }
}

void MouseDownHandle::Update() {
    HOTFIX_HOOK(game::methods::MouseDownHandle::Update, void, this);
    // The mouseDown flag is a latch: it blocks further reports until the release below clears it.
    // The release is tested second, so a press and release seen in the same Update are reported
    // once and leave the latch open.
    if (engine::EventSystem::GetMouseButtonDown() && !mouseDown) {
        game::Gameplay::CSCalLuaEventCenter::Instance().ClickScreenOffHandle();
        mouseDown = true;
    }
    if (engine::EventSystem::GetMouseButtonUp()) mouseDown = false;
}

void ScreenOffSlider::SetPointerUp(std::function<void()> callback) {
    HOTFIX_HOOK(game::methods::ScreenOffSlider::SetPointerUp, void, this);
    pointerUp = std::move(callback);
}

void ScreenOffSlider::OnPointerUp(engine::PointerEventData& /*eventData*/) {
    HOTFIX_HOOK(game::methods::ScreenOffSlider::OnPointerUp, void, this);
    game::Log::d("手指松开了");
    // Calling an empty std::function throws, so a slider with no callback set just logs the
    // release.
    if (pointerUp) pointerUp();
}

int32_t ScreenOffSlider::GetBatteryLevel() const {
    HOTFIX_HOOK(game::methods::ScreenOffSlider::GetBatteryLevel, int32_t, const_cast<ScreenOffSlider*>(this));
    std::ifstream file(BatteryFile());
    std::stringstream text;
    text << file.rdbuf();
    std::string level = text.str();
    while (!level.empty() && (level.back() == '\n' || level.back() == '\r' || level.back() == ' ')) level.pop_back();
    // from_chars skips no white space and must consume the whole text, which is why trailing line
    // ends and blanks are stripped first: "87\n" becomes "87" and returns 87, while "87%" stops
    // before the end and counts as a failure.
    int32_t percent = 0;
    const auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), percent);
    // Covers a file that cannot be opened, an empty one, a number too large for int32_t and
    // trailing characters; each one logs a warning and returns 100.
    if (!file || level.empty() || error != std::errc() || end != level.data() + level.size()) {
        game::Log::w(std::string("Failed to read battery power:") +
                     (file ? " not an integer: " + level : " cannot open " + BatteryFile()));
        return 100;
    }
    return percent;
}

void ScreenOffSlider::SetBatteryFileForTests(std::string path) { BatteryFile() = std::move(path); }

}  // namespace UI

LUA_BINDING(ListViewItemParticleMask) {
    using namespace UI;
    lua::Class<ScreenOffSlider, engine::Behaviour>(state, "ScreenOffSlider")
        .Method<&ScreenOffSlider::SetPointerUp>("SetPointerUp")
        .Method<&ScreenOffSlider::GetBatteryLevel>("GetBatteryLevel");
}
