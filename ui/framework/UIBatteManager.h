#pragma once

#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "core/assets/AssetsManager.h"
#include "core/boot/AppConst.h"
#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"
#include "core/log/Log.h"
#include "core/util/Dictionary.h"
#include "core/util/Exceptions.h"
#include "core/util/GameObjectExtensions.h"
#include "core/util/TypeName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/lua/Lua.h"
#include "platform/tasks/Task.h"
#include "ui/framework/ScreenParams.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UIScreenBase.h"

namespace game {

// The window manager of the compiled screens. Three registries, one per kind of
// screen and keyed by the screen's class: panels (mutually exclusive: opening one
// hides the others without their close hook), popups and residents (both stack). A
// screen's template is loaded the first time it is opened and instantiated under the
// layer object of its kind; the instance is reused until it is disposed. Everything
// that opens or closes a compiled screen goes through it. Main thread only.
//
// Between the start of an open and the end of its template load anything may run:
// popups and residents look their registry up again after the load (two opens of one
// popup in a frame make one instance); a panel does not, and a second registration of
// a panel class fails (the second instance is destroyed and the open ends with an
// ArgumentException). Popup and resident opens hold the busy mask while the template
// loads, and lower it whatever the load's outcome.
class UIBatteManager : public TSingleton<UIBatteManager>, public IClear {
public:
    static constexpr EResetOrderRole ResetOrderRole = EResetOrderRole::WindowManager;

    // Full class names ("UI.UIGalaxyBag") of panels that block GetIsCanShow while shown.
    std::vector<std::string> classList{"UI.UIGalaxyBag"};

    template <class T>
    tasks::Task<T*> Open(std::string path, ScreenParams data);
    template <class T>
    tasks::Task<T*> OpenPop(std::string path, ScreenParams data);
    template <class T>
    tasks::Task<T*> OpenResident(std::string path, ScreenParams data);
    // Both galaxy residents, not awaited, then the ore notice is reset.
    void OpenGalaxyResident();

    template <class T>
    void Show();
    template <class T>
    void Close() {
        CloseIn<T>(panelDict);
    }
    template <class T>
    void ClosePop() {
        CloseIn<T>(popupDict);
    }
    template <class T>
    void CloseResident() {
        CloseIn<T>(residentDict);
    }
    // Unregisters the panel, then disposes it.
    template <class T>
    void Dispose();
    // Dispose, then unregister.
    template <class T>
    void DisposePop() {
        DisposeIn<T>(popupDict);
    }
    template <class T>
    void DisposeResident() {
        DisposeIn<T>(residentDict);
    }
    // The control resident only (the galaxy exit disposes both), then the ore notice.
    void DisposeGalaxyResident();
    // Closes every panel; all stay registered.
    void CloseAll();
    void DisposeAllPanels();
    void DisposeAllResidents();
    void DisposeAllPops();
    // Popups, residents, then panels.
    void DisposeAll();
    void Clear() override;

    template <class T>
    T* GetPanel() const;
    template <class T>
    T* GetPop() const;
    template <class T>
    T* GetResident() const;
    bool GetIsCanShow();
    void SetStarModelLuaTable(const lua::Table& table);
    // The Lua answer first (1: a Lua popup is open); otherwise the compiled popups: any
    // when `csPopType` is null, else that class.
    bool CheckPopupExist(const std::string& luaPopName, const std::type_info* csPopType);
    // The same with the compiled popup named by its full class name ("UI.UIGalaxyBag"), for
    // a caller that cannot name the class.
    bool CheckPopupExistByName(const std::string& luaPopName, const std::string& csPopFullName);
    bool CheckCSPopupExist(const std::type_info& popType) const;
    bool CheckAnyCSPopupExist() const;

    // The layer objects, looked up by name when first used and again once destroyed.
    engine::Transform* PanelLayer();
    engine::Transform* BattleTipsLayer();
    engine::Transform* ResidentLayer();
    engine::Transform* PopupLayer();
    engine::Transform* TipsLayer();

    // The template at `path` instantiated under `layer` (its load tied to the layer); null
    // (logged) when it cannot be loaded or the layer is gone.
    static tasks::Task<engine::Ref<engine::GameObject>> Instantiate(std::string path,
                                                                    engine::Ref<engine::Transform> layer);

    // A screen's template path: AppConst::FightPath with the template name.
    static std::string FightPath(const std::string& templateName) {
        return fmt::format(fmt::runtime(AppConst::FightPath), templateName);
    }

private:
    template <class Base>
    struct Entry {
        std::string fullName;
        engine::Ref<Base> screen;
    };
    template <class Base>
    using Registry = Dictionary<std::type_index, Entry<Base>>;

    template <class T, class Base>
    static T* Find(const Registry<Base>& registry);
    template <class T, class Base>
    void CloseIn(Registry<Base>& registry);
    template <class T, class Base>
    void DisposeIn(Registry<Base>& registry);
    template <class Base>
    static void DisposeEvery(Registry<Base>& registry);
    // Marks every other panel hidden and makes sure T's object is active.
    template <class T>
    T* HideOtherPanels();
    template <class T>
    static std::string FullName();
    engine::Transform* Layer(engine::Ref<engine::Transform>& cache, const char* name);
    // Whether the Lua star-model table answers 1 for the name (its function fetched once).
    bool LuaPopupExist(const std::string& luaPopName);

    engine::Ref<engine::Transform> mPanelLayer;
    engine::Ref<engine::Transform> mBattleTipsLayer;
    engine::Ref<engine::Transform> mResidentLayer;
    engine::Ref<engine::Transform> mPopupLayer;
    engine::Ref<engine::Transform> mTipsLayer;
    Registry<UIBattleBase> panelDict;
    Registry<UIResidentBase> residentDict;
    Registry<UIPopupBase> popupDict;
    lua::Table mStarModelLuaTable;
    lua::Function mGetCheckLuaPopupExist;
};

template <class T>
std::string UIBatteManager::FullName() {
    std::string name = FullTypeName<T>();
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
    return name;
}

template <class T, class Base>
T* UIBatteManager::Find(const Registry<Base>& registry) {
    const Entry<Base>* entry = registry.Find(std::type_index(typeid(T)));
    return entry != nullptr ? dynamic_cast<T*>(entry->screen.get()) : nullptr;
}

template <class T>
T* UIBatteManager::GetPanel() const {
    return Find<T>(panelDict);
}

template <class T>
T* UIBatteManager::GetPop() const {
    return Find<T>(popupDict);
}

template <class T>
T* UIBatteManager::GetResident() const {
    return Find<T>(residentDict);
}

template <class T>
T* UIBatteManager::HideOtherPanels() {
    T* found = nullptr;
    for (auto& [type, entry] : panelDict) {
        UIBattleBase* panel = entry.screen.get();
        if (panel == nullptr) continue;
        if (type == std::type_index(typeid(T))) {
            if (!panel->gameObject()->activeSelf()) panel->gameObject()->SetActive(true);
            found = dynamic_cast<T*>(panel);
            continue;
        }
        if (panel->gameObject()->activeSelf()) panel->gameObject()->SetActive(false);
        panel->SetGameActive(false);
    }
    return found;
}

template <class T>
tasks::Task<T*> UIBatteManager::Open(std::string path, ScreenParams data) {
    static_assert(std::is_base_of_v<UIBattleBase, T>, "a panel derives from UIBattleBase");
    if (T* panel = HideOtherPanels<T>()) {
        panel->SetParam(data);
        panel->Show();
        panel->SetGameActive(true);
        co_return panel;
    }
    engine::Ref<engine::GameObject> instance = co_await Instantiate(path, PanelLayer());
    if (!instance) co_return nullptr;
    T* panel = instance->GetComponent<T>();
    if (panel == nullptr) {
        Log::err("UIBatteManager: the template " + path + " has no " + FullName<T>());
        engine::Object::Destroy(instance.get());
        co_return nullptr;
    }
    if (!panelDict.TryAdd(std::type_index(typeid(T)), {FullName<T>(), panel})) {
        engine::Object::Destroy(instance.get());
        throw ArgumentException("An item with the same key has already been added. Key: " + FullName<T>());
    }
    engine::Ref<T> alive(panel);
    panel->SetParam(data);
    if (alive) panel->Init();
    if (alive) panel->Show();
    co_return alive.get();
}

template <class T>
tasks::Task<T*> UIBatteManager::OpenPop(std::string path, ScreenParams data) {
    static_assert(std::is_base_of_v<UIPopupBase, T>, "a popup derives from UIPopupBase");
    if (T* pop = GetPop<T>()) {
        pop->SetParam(data);
        pop->Show();
        co_return pop;
    }
    UIRoot::SetShowBusy();
    engine::Ref<engine::GameObject> instance = co_await Instantiate(path, PopupLayer());
    if (T* pop = GetPop<T>()) {
        UIRoot::SetHideBusy();
        if (instance) engine::Object::Destroy(instance.get());
        pop->SetParam(data);
        pop->Show();
        co_return pop;
    }
    if (!instance) {
        UIRoot::SetHideBusy();
        co_return nullptr;
    }
    engine::Ref<T> pop = GameObjectExtensions::GetOrAddComponent<T>(instance.get());
    pop->SetParam(data);
    if (pop) pop->Init();
    if (pop) pop->Show();
    if (pop) popupDict.TryAdd(std::type_index(typeid(T)), {FullName<T>(), pop.get()});
    UIRoot::SetHideBusy();
    co_return pop.get();
}

template <class T>
tasks::Task<T*> UIBatteManager::OpenResident(std::string path, ScreenParams data) {
    static_assert(std::is_base_of_v<UIResidentBase, T>, "a resident derives from UIResidentBase");
    if (T* resident = GetResident<T>()) {
        resident->SetParam(data);
        resident->Show();
        co_return resident;
    }
    UIRoot::SetShowBusy();
    engine::Ref<engine::GameObject> instance = co_await Instantiate(path, ResidentLayer());
    if (T* resident = GetResident<T>()) {
        UIRoot::SetHideBusy();
        if (instance) engine::Object::Destroy(instance.get());
        co_return resident;
    }
    if (!instance) {
        UIRoot::SetHideBusy();
        co_return nullptr;
    }
    engine::Ref<T> resident = GameObjectExtensions::GetOrAddComponent<T>(instance.get());
    resident->SetParam(data);
    if (resident) resident->Init();
    if (resident) resident->Show();
    if (resident) residentDict.TryAdd(std::type_index(typeid(T)), {FullName<T>(), resident.get()});
    UIRoot::SetHideBusy();
    co_return resident.get();
}

template <class T>
void UIBatteManager::Show() {
    if (!panelDict.ContainsKey(std::type_index(typeid(T)))) return;
    if (T* panel = HideOtherPanels<T>()) {
        panel->Show();
        panel->SetGameActive(true);
    }
}

template <class T, class Base>
void UIBatteManager::CloseIn(Registry<Base>& registry) {
    if (T* screen = Find<T>(registry)) screen->Close();
}

template <class T>
void UIBatteManager::Dispose() {
    Entry<UIBattleBase> entry;
    if (!panelDict.Remove(std::type_index(typeid(T)), entry)) return;
    if (entry.screen) entry.screen->Dispose();
}

template <class T, class Base>
void UIBatteManager::DisposeIn(Registry<Base>& registry) {
    const std::type_index type(typeid(T));
    const Entry<Base>* entry = registry.Find(type);
    if (entry == nullptr) return;
    if (Base* screen = entry->screen.get()) screen->Dispose();
    registry.Remove(type);
}

template <class Base>
void UIBatteManager::DisposeEvery(Registry<Base>& registry) {
    std::vector<engine::Ref<Base>> screens;
    for (const auto& [type, entry] : registry) screens.push_back(entry.screen);
    for (const engine::Ref<Base>& screen : screens) {
        if (screen) screen->Dispose();
    }
    registry.Clear();
}

}  // namespace game
