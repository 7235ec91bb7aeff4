#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/assets/BundleAssetLoaderBase.h"

namespace game {

// The loader of the MiniGame mode: at start it fetches the shader bundle and the one
// bundle of every Lua script and the method patch by web request from the package
// file location, and reads scripts and the patch from that bundle. Every other asset
// is loaded as in the HotUpdate loader.
class MiniGameAssetLoader : public BundleAssetLoaderBase {
public:
    using BundleAssetLoaderBase::BundleAssetLoaderBase;

    // Nothing when the Lua bundle is missing or lacks the script.
    std::optional<std::vector<uint8_t>> GetLuaBytes(const std::string& luaPath) override;
    std::optional<std::vector<uint8_t>> GetCompiledHotFixPatch(const std::string& patchName) override;

    engine::AssetBundle* luaAssetBundle() const { return m_LuaAssetBundle.get(); }

private:
    // The shader bundle, then the Lua bundle; each fetch may fail (logged) without
    // stopping the other. "ShaderLogs.txt" with fewer than two fields fails the Init.
    tasks::Task<> OpenStartBundles() override;
    tasks::Task<> LoadPacketShaderOnInit();
    tasks::Task<> LoadLuaScript();
    tasks::Task<engine::Ref<engine::AssetBundle>> LoadAsssetBundleFromCDN(std::string packageName, std::string abName);
    std::optional<std::vector<uint8_t>> ReadFromLuaBundle(const std::string& assetPath) const;

    engine::Ref<engine::AssetBundle> m_LuaAssetBundle;
};

}  // namespace game
