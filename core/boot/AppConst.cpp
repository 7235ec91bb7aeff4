#include "core/boot/AppConst.h"

#include <vector>

#include "platform/engine/Application.h"
#include "platform/lua/Lua.h"

namespace game {

std::string AppConst::ProjectPath() { return engine::Application::dataPath() + "/../"; }

std::map<std::string, std::string>& AppConst::TagDefine() {
    static std::map<std::string, std::string> tags = {
        {"Cell", "Cell"},         {"Monster", "Monster"}, {"Pendant", "Pendant"},
        {"Obstacle", "Obstacle"}, {"Antigen", "Antigen"},
    };
    return tags;
}

}  // namespace game

// The constants, for the scripts and development tools.
LUA_BINDING(AppConst) {
    using game::AppConst;
    lua::Class<AppConst>(state, "AppConst")
        .StaticProperty("ProjectPath", &AppConst::ProjectPath)
        .Constant("ReleaseResPath",
                  std::vector<std::string>(AppConst::ReleaseResPath.begin(), AppConst::ReleaseResPath.end()))
        .StaticProperty("LuaEditorFullPath", &AppConst::LuaEditorFullPath)
        .StaticProperty("AssetbundlesFullPath", &AppConst::AssetbundlesFullPath)
        .StaticProperty("TagDefine", &AppConst::TagDefine)
        .Constant("FightPath", std::string(AppConst::FightPath))
        .Constant("MiniGamePanelPath", std::string(AppConst::MiniGamePanelPath));
}
