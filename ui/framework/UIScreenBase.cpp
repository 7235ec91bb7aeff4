/*
 * Drives the life of a screen: Init, Show, the frame steps, Close and Dispose each guard the state
 * and then call the hook the screen fills. The kinds of screen differ in AdaptDisplay, which Init
 * runs after OnInit. A separate part keeps a list of screens whose fixed step is empty and tells
 * the engine to skip or call it, following the hot patches. Tips stand apart and only forward
 * their calls to their hooks.
 */
#include "ui/framework/UIScreenBase.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/ui/GameTools.h"
#include "platform/engine/FixedUpdatePass.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/hotfix/PatchChanges.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/LuaScreenParams.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace game {
namespace {

using Method = methods::UIScreenBase;
using Tools = GameTools::GameTools;

// Bounds the climb in GetComponentByName, so an element nested deeper gets a position without the
// outermost parents.
constexpr int kMaxAncestors = 10;

// The screens whose empty fixed step is passed over while FixedUpdate is unpatched.
std::vector<UIScreenBase*>& PassingScreens() {
    static std::vector<UIScreenBase*> screens;
    return screens;
}

bool FixedUpdatePatched() { return HOTFIX_PATCH_OF(Method::FixedUpdate) != nullptr; }

// After each change of the patches: a patch of FixedUpdate is reached at every fixed step.
void FollowPatches() {
    const bool patched = FixedUpdatePatched();
    for (UIScreenBase* screen : PassingScreens()) engine::PassFixedUpdate(*screen, !patched);
}

}  // namespace

void FollowFixedUpdatePatches(UIScreenBase& screen) {
    // The static's initialiser runs once, so the listener is added with the first screen and not
    // again for later ones.
    static const bool listening = (hotfix::AddChangeListener(&FollowPatches), true);
    (void)listening;
    std::vector<UIScreenBase*>& screens = PassingScreens();
    // A screen that enrols twice is listed once.
    if (std::find(screens.begin(), screens.end(), &screen) == screens.end()) screens.push_back(&screen);
    // The listener hears only later changes, so the state of the patches at this moment has to be
    // applied here.
    engine::PassFixedUpdate(screen, !FixedUpdatePatched());
}

// The list holds raw pointers; without this, the next patch change would reach a destroyed screen.
// For a screen that never enrolled it does nothing.
UIScreenBase::~UIScreenBase() { std::erase(PassingScreens(), this); }

void UIScreenBase::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    OnInit();
    AdaptDisplay();
}

void UIScreenBase::Show() {
    HOTFIX_HOOK(Method::Show, void, this);
    if (m_Active) return;
    // The flag is set before the hook, so a Show called from inside OnShow returns at once. Close
    // keeps the same order.
    m_Active = true;
    gameObject()->SetActive(true);
    OnShow();
}

void UIScreenBase::Close() {
    HOTFIX_HOOK(Method::Close, void, this);
    if (!m_Active) return;
    m_Active = false;
    gameObject()->SetActive(false);
    OnClose();
}

void UIScreenBase::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    // A shown screen gets OnClose before OnDispose; a hidden one gets OnDispose alone.
    if (m_Active) Close();
    OnDispose();
    engine::Object::Destroy(gameObject());
}

void UIScreenBase::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    OnUpdate();
}

void UIScreenBase::FixedUpdate() {
    HOTFIX_HOOK(Method::FixedUpdate, void, this);
    OnFixedUpdate();
}

bool UIScreenBase::GetComponentByName(const std::string& componentName, engine::Vector3& position,
                                      engine::Vector2& size) {
    HOTFIX_HOOK(Method::GetComponentByName, bool, this, componentName);
    engine::Transform* root = transform();
    engine::Transform* found = root->Find(componentName);
    // On failure position and size are left as the caller passed them.
    if (found == nullptr) return false;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(found);
    // A plain transform has no rectangle, so its size is zero.
    size = rect != nullptr ? rect->rect().size() : engine::Vector2::zero();
    position = found->localPosition();
    engine::Transform* at = found->parent();
    // The root's own local position is added before the loop stops: an element at x 10 in a panel
    // at 5 under a root at 100 gives 115.
    for (int i = 0; i < kMaxAncestors && at != nullptr; ++i) {
        position = position + at->localPosition();
        if (at == root) break;
        at = at->parent();
    }
    return true;
}

void UIBattleBase::SetGameActive(bool isActive) {
    HOTFIX_HOOK(Method::SetGameActive, void, this, isActive);
    // Show and Close test this same flag, so a Show after marking the panel active does nothing,
    // nor does a Close after marking it inactive.
    SetActive(isActive);
}

void UIBattleBase::AdaptDisplay() {
    HOTFIX_HOOK(Method::AdaptDisplay, void, this);
    const bool fullScreen = IsAdaptiveFullScreen();
    if (!fullScreen) Tools::SetPanelSizeDelta(dynamic_cast<engine::RectTransform*>(transform()));
    // With no check installed the device counts as not being a tablet in the galaxy.
    const bool tabletInGalaxy = s_DeviceLandscape && s_DeviceLandscape();
    // The side mask is on only for a panel that is not full screen and not on such a tablet.
    Tools::SetBlackMaskEnable(!tabletInGalaxy && !fullScreen);
    Tools::AdaptivePanel(transform(), fullScreen);
}

void UIPopupBase::AdaptDisplay() { Tools::AdaptivePanel(transform(), true); }

void UIResidentBase::AdaptDisplay() { Tools::AdaptivePanel(transform(), true); }

void UITipsBase::Init(const ScreenParams& data) {
    HOTFIX_HOOK(methods::UITipsBase::Init, void, this);
    OnInit(data);
}

void UITipsBase::Update() {
    HOTFIX_HOOK(methods::UITipsBase::Update, void, this);
    OnUpdate();
}

void UITipsBase::FixedUpdate() {
    HOTFIX_HOOK(methods::UITipsBase::FixedUpdate, void, this);
    OnFixedUpdate();
}

}  // namespace game

LUA_BINDING(UIScreenBases) {
    using game::UIScreenBase;
    lua::Class<UIScreenBase, engine::Behaviour>(state, "UIScreenBase")
        .Property("Active", &UIScreenBase::Active, &UIScreenBase::SetActive)
        .Method<&UIScreenBase::Show>("Show")
        .Method<&UIScreenBase::Close>("Close")
        .Method<&UIScreenBase::Dispose>("Dispose")
        .Method<[](UIScreenBase& screen, const std::string& name) {
            engine::Vector3 position;
            engine::Vector2 size;
            screen.GetComponentByName(name, position, size);
            // Both out parameters go back to the script in one tuple; whether the name was found
            // is not passed on.
            return std::make_tuple(position, size);
        }>("GetComponentByName");
    lua::Class<game::UIBattleBase, UIScreenBase>(state, "UIBattleBase")
        .Property("IsAdaptiveFullScreen", &game::UIBattleBase::IsAdaptiveFullScreen)
        .Method<&game::UIBattleBase::SetGameActive>("SetGameActive");
    lua::Class<game::UIPopupBase, UIScreenBase>(state, "UIPopupBase");
    lua::Class<game::UIResidentBase, UIScreenBase>(state, "UIResidentBase");
    lua::Class<game::UITipsBase, engine::Behaviour>(state, "UITipsBase")
        .Method<[](game::UITipsBase& tips, const std::optional<lua::Table>& params) {
            tips.Init(game::ReadLuaScreenParams(params, "UITipsBase.Init"));
        }>("Init");
}
