/*
 * Holds the parts of the window manager that do not depend on a screen class: loading a template
 * into a layer, bulk closing and disposal, popup queries and the lookup of layer objects. The
 * opening templates in the header await Instantiate with one of the layers found here and then
 * register the new screen. The bulk calls and queries work on those same three registries. Lua
 * reaches the manager through the binding at the end, which leaves out the class-typed calls.
 */
#include "ui/framework/UIBatteManager.h"

#include "core/lua/CSCalLuaEventCenter.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/ScreenServiceMethodNumbers.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace game {
namespace {

using Method = methods::UIBatteManager;

}  // namespace

// Path and layer are taken by value because the coroutine goes on using them after the await, when
// the caller's own variables may be gone.
tasks::Task<engine::Ref<engine::GameObject>> UIBatteManager::Instantiate(std::string path,
                                                                         engine::Ref<engine::Transform> layer) {
    engine::Ref<engine::ObjectTemplate> screenTemplate =
        co_await AssetsManager::Instance().LoadAsset<engine::ObjectTemplate>(path, layer.get(), 0);
    if (!screenTemplate) {
        Log::err("UIBatteManager: the screen template " + path + " could not be loaded");
        co_return nullptr;
    }
    // Tested after the await because the layer can be destroyed while the template loads. A layer
    // that was null from the start also ends here.
    if (!layer) {
        Log::err("UIBatteManager: the layer of " + path + " is gone");
        co_return nullptr;
    }
    co_return screenTemplate->Instantiate(layer.get());
}

void UIBatteManager::OpenGalaxyResident() {
    HOTFIX_HOOK(Method::OpenGalaxyResident, void, this);
    UIScreenTable::Open("galaxy/galaxyCtrlResident");
    UIScreenTable::Open("galaxy/galaxyEffectResident");
    Gameplay::CSCalLuaEventCenter::Instance().CallResetOreNotice(true);
}

void UIBatteManager::DisposeGalaxyResident() {
    HOTFIX_HOOK(Method::DisposeGalaxyResident, void, this);
    UIScreenTable::Dispose("galaxy/galaxyCtrlResident");
    Gameplay::CSCalLuaEventCenter::Instance().CallResetOreNotice(false);
}

void UIBatteManager::CloseAll() {
    HOTFIX_HOOK(Method::CloseAll, void, this);
    // Works on a copy because a Close may change panelDict, which would upset a loop running over
    // it. The copied Refs also reveal a panel destroyed by an earlier Close in the same round, and
    // it is skipped.
    std::vector<engine::Ref<UIBattleBase>> panels;
    for (const auto& [type, entry] : panelDict) panels.push_back(entry.screen);
    for (const engine::Ref<UIBattleBase>& panel : panels) {
        if (panel) panel->Close();
    }
}

void UIBatteManager::DisposeAllPanels() {
    HOTFIX_HOOK(Method::DisposeAllPanels, void, this);
    // DisposeEvery copies the screens first, for the same reason as CloseAll, and empties the
    // registry after the last Dispose, so lookups made during disposal can still find the entries.
    DisposeEvery(panelDict);
}

void UIBatteManager::DisposeAllResidents() {
    HOTFIX_HOOK(Method::DisposeAllResidents, void, this);
    DisposeEvery(residentDict);
}

void UIBatteManager::DisposeAllPops() {
    HOTFIX_HOOK(Method::DisposeAllPops, void, this);
    DisposeEvery(popupDict);
}

void UIBatteManager::DisposeAll() {
    HOTFIX_HOOK(Method::DisposeAll, void, this);
    DisposeAllPops();
    DisposeAllResidents();
    DisposeAllPanels();
}

void UIBatteManager::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    DisposeAll();
}

bool UIBatteManager::GetIsCanShow() {
    HOTFIX_HOOK(Method::GetIsCanShow, bool, this);
    for (const auto& [type, entry] : panelDict) {
        // The names are compared in dotted form, since FullName turns UI::UIGalaxyBag into
        // "UI.UIGalaxyBag"; an entry in classList written with colons would not match.
        const bool blocking = std::find(classList.begin(), classList.end(), entry.fullName) != classList.end();
        // Being registered is not enough to block: a listed panel whose object was deactivated,
        // for instance because another panel opened, lets the answer stay true.
        if (blocking && entry.screen && entry.screen->gameObject()->activeSelf()) return false;
    }
    return true;
}

void UIBatteManager::SetStarModelLuaTable(const lua::Table& table) {
    HOTFIX_HOOK(Method::SetStarModelLuaTable, void, this, table);
    mStarModelLuaTable = table;
}

bool UIBatteManager::CheckPopupExist(const std::string& luaPopName, const std::type_info* csPopType) {
    // The hook receives only the Lua name, so a patch does not see which compiled class was asked
    // for.
    HOTFIX_HOOK(Method::CheckPopupExist, bool, this, luaPopName);
    if (LuaPopupExist(luaPopName)) return true;
    return csPopType == nullptr ? CheckAnyCSPopupExist() : CheckCSPopupExist(*csPopType);
}

bool UIBatteManager::LuaPopupExist(const std::string& luaPopName) {
    // The function is fetched on first need, because the table arrives later through
    // SetStarModelLuaTable. Until there is a table, or while it has no such function, the answer
    // is false and the next call tries again.
    if (!mGetCheckLuaPopupExist && mStarModelLuaTable) {
        mGetCheckLuaPopupExist = mStarModelLuaTable.Get<lua::Function>("CheckPopupExist");
    }
    // The table goes in as the first argument, the self of a Lua method called with a colon.
    return mGetCheckLuaPopupExist && mGetCheckLuaPopupExist.Call<int32_t>(mStarModelLuaTable, luaPopName) == 1;
}

bool UIBatteManager::CheckPopupExistByName(const std::string& luaPopName, const std::string& csPopFullName) {
    HOTFIX_HOOK(methods::UIBatteManagerByName::CheckPopupExistByName, bool, this, luaPopName, csPopFullName);
    if (LuaPopupExist(luaPopName)) return true;
    // The registry is keyed by type, so a name needs a scan over the entries. A popup counts as
    // long as it is registered, whether or not its object is active.
    for (const auto& [type, entry] : popupDict) {
        if (entry.fullName == csPopFullName) return true;
    }
    return false;
}

bool UIBatteManager::CheckCSPopupExist(const std::type_info& popType) const {
    return popupDict.ContainsKey(std::type_index(popType));
}

bool UIBatteManager::CheckAnyCSPopupExist() const { return popupDict.Count() > 0; }

engine::Transform* UIBatteManager::Layer(engine::Ref<engine::Transform>& cache, const char* name) {
    // A Ref to a destroyed object tests false, so a layer that went away is searched for again. A
    // failed search leaves the cache empty: the caller gets null and the next call repeats the
    // search.
    if (!cache) {
        engine::GameObject* found = engine::GameObject::Find(name);
        cache = found != nullptr ? found->transform() : nullptr;
    }
    return cache.get();
}

engine::Transform* UIBatteManager::PanelLayer() {
    HOTFIX_HOOK(Method::PanelLayer, engine::Transform*, this);
    return Layer(mPanelLayer, "NormalLayer");
}

engine::Transform* UIBatteManager::BattleTipsLayer() {
    HOTFIX_HOOK(Method::BattleTipsLayer, engine::Transform*, this);
    return Layer(mBattleTipsLayer, "BattleTipsLayer");
}

engine::Transform* UIBatteManager::ResidentLayer() {
    HOTFIX_HOOK(Method::ResidentLayer, engine::Transform*, this);
    return Layer(mResidentLayer, "ResidentLayer");
}

engine::Transform* UIBatteManager::PopupLayer() {
    HOTFIX_HOOK(Method::PopupLayer, engine::Transform*, this);
    if (!mPopupLayer) {
        // Unlike the other layers, this one is found relative to the panel layer, under the same
        // parent, and not by a global name search. Without a panel layer or its parent the result
        // is null, and the next call tries again.
        engine::Transform* panels = PanelLayer();
        engine::Transform* parent = panels != nullptr ? panels->parent() : nullptr;
        mPopupLayer = parent != nullptr ? parent->Find("PopupLayer") : nullptr;
    }
    return mPopupLayer.get();
}

engine::Transform* UIBatteManager::TipsLayer() {
    HOTFIX_HOOK(Method::TipsLayer, engine::Transform*, this);
    return Layer(mTipsLayer, "TipsLayer");
}

}  // namespace game

LUA_BINDING(UIBatteManager) {
    using game::UIBatteManager;
    lua::Class<UIBatteManager>(state, "UIBatteManager")
        .StaticProperty("Instance", [] { return &UIBatteManager::Instance(); })
        .Field("classList", &UIBatteManager::classList)
        .Method<&UIBatteManager::OpenGalaxyResident>("OpenGalaxyResident")
        .Method<&UIBatteManager::DisposeGalaxyResident>("DisposeGalaxyResident")
        .Method<&UIBatteManager::CloseAll>("CloseAll")
        .Method<&UIBatteManager::DisposeAllPanels>("DisposeAllPanels")
        .Method<&UIBatteManager::DisposeAllResidents>("DisposeAllResidents")
        .Method<&UIBatteManager::DisposeAllPops>("DisposeAllPops")
        .Method<&UIBatteManager::DisposeAll>("DisposeAll")
        .Method<&UIBatteManager::GetIsCanShow>("GetIsCanShow")
        .Method<&UIBatteManager::SetStarModelLuaTable>("SetStarModelLuaTable")
        .Method<[](UIBatteManager& manager, const std::string& luaPopName) {
            // Lua has no type_info to pass, so null is given: after the Lua check, any registered
            // compiled popup makes the answer true.
            return manager.CheckPopupExist(luaPopName, nullptr);
        }>("CheckPopupExist")
        .Method<&UIBatteManager::CheckAnyCSPopupExist>("CheckAnyCSPopupExist")
        .Property("PanelLayer", &UIBatteManager::PanelLayer)
        .Property("BattleTipsLayer", &UIBatteManager::BattleTipsLayer)
        .Property("ResidentLayer", &UIBatteManager::ResidentLayer)
        .Property("PopupLayer", &UIBatteManager::PopupLayer)
        .Property("TipsLayer", &UIBatteManager::TipsLayer);
}
