#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace game::bundler {

// A folder of Lua scripts and the module prefix its files get ("tables" makes
// tables/x.lua the module "tables.x").
struct LuaRoot {
    std::filesystem::path folder;
    std::string modulePrefix;
};

struct BuildOptions {
    std::filesystem::path assets;    // becomes the package "OrginAsset"
    std::vector<LuaRoot> lua;        // becomes the package "OrginLua"
    std::filesystem::path settings;  // the channel settings file; optional
    std::filesystem::path output;    // the data root written
    int32_t version = 1;             // of both packages
    std::string bundleTime;          // first field of "VersionLogs.txt"
};

// Builds the two packages under <output>/StreamingAssets (bundles, "VersionLogs.txt",
// "FileLogs.txt", "GroupLogs.txt", "DependLogs.txt", "ShaderLogs.txt") and copies the
// settings file to <output>/Resources/GameSetting/ChannelSetting.json. Every bundle
// carries a prefix of the settings' abEncryptOffset bytes. Returns the problems
// found; nothing is left half-written when there are any.
std::vector<std::string> BuildContent(const BuildOptions& options);

// The bundle that holds the files of a folder of the package: the package name and
// the folder's in-bundle path, lower case, "/" turned into "@", and ".ab".
std::string BundleNameOf(const std::string& packageName, const std::string& folderAssetPath);

}  // namespace game::bundler
