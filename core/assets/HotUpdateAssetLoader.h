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

    // Nothing for a script the catalogue places in no bundle; a listed script that its
    // bundle does not hold raises "not found asset: ...".
    std::optional<std::vector<uint8_t>> GetLuaBytes(const std::string& luaPath) override;
    // Nothing when the catalogue places the patch in no bundle or its bundle lacks it.
    std::optional<std::vector<uint8_t>> GetCompiledHotFixPatch(const std::string& patchName) override;

private:
    // The shader bundle, opened at once.
    tasks::Task<> OpenStartBundles() override;
    // The bundle of a path of the Lua package, opened with its dependencies; "" (and
    // nothing opened) when the catalogue names none.
    std::string LoadLuaPackageBundles(const std::string& filePath);
    void LoadBundleSync(const std::string& abName, const std::vector<std::string>& depends,
                        const std::string& packetName);
    void LoadOneBundleSync(const std::string& abName, const std::string& packetName);
    // The asset with one reference more; raises when no live asset results.
    engine::Object* GetAsset(const std::string& abName, const std::string& assetName, AssetType type);
    bool BundleHolds(const std::string& abName, const std::string& assetName) const;
};

}  // namespace game
