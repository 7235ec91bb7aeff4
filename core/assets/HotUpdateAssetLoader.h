#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/assets/BundleAssetLoaderBase.h"

namespace game {

// The loader of the NewLocal and Build modes: bundles of the packaged content or of
// its downloaded copy. Lua scripts and the method patch are read synchronously; the
// references that takes are kept for the process.
class HotUpdateAssetLoader : public BundleAssetLoaderBase {
public:
    using BundleAssetLoaderBase::BundleAssetLoaderBase;

    // The catalogues of both packages, then the shader bundle, open for the process.
    tasks::Task<> Init() override;
    // Nothing for a script the catalogue places in no bundle; a listed script that its
    // bundle does not hold raises "not found asset: ...".
    std::optional<std::vector<uint8_t>> GetLuaBytes(const std::string& luaPath) override;
    // Nothing when the catalogue places the patch in no bundle or its bundle lacks it.
    std::optional<std::vector<uint8_t>> GetCompiledHotFixPatch(const std::string& patchName) override;

    engine::AssetBundle* ShaderBundle() const { return m_ShaderBundle.get(); }

private:
    void LoadBundleSync(const std::string& abName, const std::vector<std::string>& depends,
                        const std::string& packetName);
    void LoadOneBundleSync(const std::string& abName, const std::string& packetName);
    // The asset with one reference more; raises when no live asset results.
    engine::Object* GetAsset(const std::string& abName, const std::string& assetName, AssetType type);
    bool BundleHolds(const std::string& abName, const std::string& assetName) const;

    engine::Ref<engine::AssetBundle> m_ShaderBundle;
};

}  // namespace game
