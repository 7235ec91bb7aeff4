#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/tasks/Task.h"
#include "ui/framework/LuaScreenParams.h"
#include "ui/framework/ScreenParams.h"
#include "ui/framework/UIBatteManager.h"

namespace game {

// The compiled screens by template name ("airship/airShip"), for those that cannot
// name a screen's class: the battle fields, the galaxy overlay's opener and the Lua
// scripts. Each screen class registers itself with its template name; an
// open or close of a name nobody registered is logged and does nothing.
class UIScreenTable {
public:
    // The kind (panel, popup, resident) is the screen class's base. `luaParams` reads the
    // scripts' parameters place by place where a plain value is not what the screen
    // reads (a message given as a table).
    template <class T>
    static void Register(const std::string& templateName, std::vector<LuaParamReader> luaParams = {});

    // Starts the open (not awaited); false when the name is unknown.
    static bool Open(const std::string& templateName, ScreenParams data = {});
    // The scripts' open: `params`, a sequence, read as the screen registered them.
    static bool OpenFromLua(const std::string& templateName, const std::optional<lua::Table>& params);
    static bool Close(const std::string& templateName);
    static bool Dispose(const std::string& templateName);
    static bool Contains(const std::string& templateName) { return Screens().contains(templateName); }

private:
    struct Screen {
        std::function<void(ScreenParams)> open;
        std::function<void()> close;
        std::function<void()> dispose;
        std::vector<LuaParamReader> luaParams;
    };
    static std::map<std::string, Screen>& Screens();
};

template <class T>
void UIScreenTable::Register(const std::string& templateName, std::vector<LuaParamReader> luaParams) {
    const std::string path = UIBatteManager::FightPath(templateName);
    Screen screen;
    screen.luaParams = std::move(luaParams);
    if constexpr (std::is_base_of_v<UIBattleBase, T>) {
        screen.open = [path](ScreenParams data) {
            tasks::Forget(UIBatteManager::Instance().Open<T>(path, std::move(data)));
        };
        screen.close = [] { UIBatteManager::Instance().Close<T>(); };
        screen.dispose = [] { UIBatteManager::Instance().Dispose<T>(); };
    } else if constexpr (std::is_base_of_v<UIPopupBase, T>) {
        screen.open = [path](ScreenParams data) {
            tasks::Forget(UIBatteManager::Instance().OpenPop<T>(path, std::move(data)));
        };
        screen.close = [] { UIBatteManager::Instance().ClosePop<T>(); };
        screen.dispose = [] { UIBatteManager::Instance().DisposePop<T>(); };
    } else {
        static_assert(std::is_base_of_v<UIResidentBase, T>, "a compiled screen is a panel, a popup or a resident");
        screen.open = [path](ScreenParams data) {
            tasks::Forget(UIBatteManager::Instance().OpenResident<T>(path, std::move(data)));
        };
        screen.close = [] { UIBatteManager::Instance().CloseResident<T>(); };
        screen.dispose = [] { UIBatteManager::Instance().DisposeResident<T>(); };
    }
    Screens()[templateName] = std::move(screen);
}

}  // namespace game
