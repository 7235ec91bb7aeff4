/*
 * Opens, closes and disposes screens by template name, for callers that cannot name the class.
 * Each call looks the name up in one shared map and runs the function that Register stored there
 * for the screen's kind. The scripts' open first turns the Lua table into parameters with the
 * readers of that screen, then takes the same path as the compiled one.
 */
#include "ui/framework/UIScreenTable.h"

#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace game {

std::map<std::string, UIScreenTable::Screen>& UIScreenTable::Screens() {
    // Built at first use, so screens may register during static initialisation in whatever order
    // their files run.
    static std::map<std::string, Screen> screens;
    return screens;
}

bool UIScreenTable::Open(const std::string& templateName, ScreenParams data) {
    HOTFIX_HOOK(methods::UIScreenTable::OpenScreen, bool, templateName);
    auto found = Screens().find(templateName);
    if (found == Screens().end()) {
        Log::w("UIScreenTable: no compiled screen is registered for " + templateName);
        return false;
    }
    found->second.open(std::move(data));
    return true;
}

bool UIScreenTable::OpenFromLua(const std::string& templateName, const std::optional<lua::Table>& params) {
    HOTFIX_HOOK(methods::UIScreenTable::OpenFromLua, bool, templateName);
    auto found = Screens().find(templateName);
    // An unknown name has no readers to apply; Open is still called so that the warning is logged
    // in one place.
    if (found == Screens().end()) return Open(templateName);
    return Open(templateName,
                ReadLuaScreenParams(params, "UIScreenTable.Open(" + templateName + ")", found->second.luaParams));
}

bool UIScreenTable::Close(const std::string& templateName) {
    HOTFIX_HOOK(methods::UIScreenTable::CloseScreen, bool, templateName);
    auto found = Screens().find(templateName);
    // Unlike Open, this returns false without a log line, as Dispose does.
    if (found == Screens().end()) return false;
    found->second.close();
    return true;
}

bool UIScreenTable::Dispose(const std::string& templateName) {
    HOTFIX_HOOK(methods::UIScreenTable::DisposeScreen, bool, templateName);
    auto found = Screens().find(templateName);
    if (found == Screens().end()) return false;
    found->second.dispose();
    return true;
}

}  // namespace game

LUA_BINDING(UIScreenTable) {
    lua::Class<game::UIScreenTable>(state, "UIScreenTable")
        .StaticFunction<&game::UIScreenTable::OpenFromLua>("Open")
        .StaticFunction<&game::UIScreenTable::Close>("Close")
        .StaticFunction<&game::UIScreenTable::Dispose>("Dispose")
        .StaticFunction<&game::UIScreenTable::Contains>("Contains");
}
