#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/assets/AssetLoaderBase.h"
#include "core/lua/LooseLuaScriptLoader.h"

namespace game {

// The loader of the Delelop mode: the content's files as they lie in the working
// copy, with no bundles and no catalogue. "Assets/CellResources/<path>" is
// <root>/assets/<path>, a script "a.b" is <root>/lua/a/b.lua (the tables' modules
// "tables.x" <root>/tables/x.lua), the patch <root>/lua/<name>. A file becomes the
// asset its extension makes in a bundle; each is made once and handed out again.
// Template fields that name other assets find only assets of open bundles.
class LooseFileAssetLoader : public AssetLoaderBase {
public:
    LooseFileAssetLoader(AssetsManager& manager, IAssetCatalogue& catalogue, std::filesystem::path root);

    // Checks that the root exists (an error in the log otherwise).
    tasks::Task<> Init() override;
    void LoadAssetAsync(const std::string& path, AssetType type, AssetAction action) override;
    std::optional<std::vector<uint8_t>> GetLuaBytes(const std::string& luaPath) override;
    std::optional<std::vector<uint8_t>> GetCompiledHotFixPatch(const std::string& patchName) override;
    // Loose assets stay made for the process: nothing to release.
    void UnloadAssetByPath(const std::string& path) override;
    bool TryGetBundleCache(const std::string& bundleName, ABInfo*& bundle) override;
    bool TryGetAssetRefInfo(const std::string& assetBundleName, const std::string& assetName,
                            AssetRefInfo*& assetRefInfo) override;
    void Update() override {}
    void UnloadUnusedAssetAndGC() override {}

    // The file of an in-bundle path ("Assets/..."), or nothing for a path that would
    // leave the root (absolute, a drive, a backslash, an empty or ".." part).
    std::optional<std::filesystem::path> FileOf(const std::string& assetPath) const;

private:
    // The asset of the file made as `type` (the first kind of its extension for
    // engine::Object); null when the file is missing, unreadable or of another kind.
    engine::Object* LoadLoose(const std::string& assetPath, AssetType type);

    std::filesystem::path m_Root;
    LooseLuaScriptLoader m_Scripts;
    std::map<std::pair<std::string, std::string>, engine::Ref<engine::Object>> m_Made;  // (path, class) -> asset
};

}  // namespace game
