#pragma once

#include <array>
#include <map>
#include <string>

namespace game {

// Constants shared by screens, scripts and development tools.
class AppConst {
public:
    // Root of the working copy (development layouts): the data path followed by "/../".
    static std::string ProjectPath();
    static constexpr std::array<const char*, 2> ReleaseResPath = {"Lua/", "Assetbundles/"};
    static std::string LuaEditorFullPath() { return ProjectPath() + "Lua/"; }
    static std::string AssetbundlesFullPath() { return ProjectPath() + "Assetbundles/"; }
    // Names of scene-object tags, each mapped to itself; the scripts see this map itself.
    static std::map<std::string, std::string>& TagDefine();
    // Game path of a compiled screen's object template; {0} is its path below the folder.
    static constexpr const char* FightPath = "UI/Prefabs/{0}.prefab";
    static constexpr const char* MiniGamePanelPath = "UI/Prefabs/minigame/BubbleShooterPanel.prefab";
    // The method patch file among the Lua package's assets ("Assets/LuaTemp/" + this).
    static constexpr const char* HotFixPatchName = "HotFixPatch.bytes";
};

}  // namespace game
