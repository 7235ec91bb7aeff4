/*
 * Reads Lua scripts and the method patch out of asset bundles synchronously, and opens the shader
 * bundle at start. A read turns the game path into an in-bundle path, has LoadLuaPackageBundles
 * open the bundle and its dependencies, and then takes the text asset through GetAsset. The
 * inherited bundlesCache and resourceCache are shared with the asynchronous loads, so both steps
 * look for a cached record or a pending request before they touch a file. Bundles must be opened
 * before BundleHolds or GetAsset runs, as both look the bundle up in bundlesCache.
 */
#include "core/assets/HotUpdateAssetLoader.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/engine/bundle/TextAsset.h"

namespace game {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

tasks::Task<> HotUpdateAssetLoader::OpenStartBundles() {
    const std::string shader =
        "shader_" + Lower(ORIGIN_ASSET_BUILD_NAME) + std::string(engine::BundleFormat::FileExtension);
    m_ShaderBundle = engine::AssetBundle::LoadFromFile(BundleFile(ORIGIN_ASSET_BUILD_NAME, shader), BundleOffset());
    co_return;
}

std::string HotUpdateAssetLoader::LoadLuaPackageBundles(const std::string& filePath) {
    IAssetCatalogue::DependList depends;
    const std::string abName = m_Catalogue.GetABNameAndDepends(ORIGIN_LUA_BUILD_NAME, filePath, depends);
    if (!abName.empty()) {
        // A null list means the package has no catalogue and counts as no dependencies. Every call
        // adds references, also when the bundles are already open.
        LoadBundleSync(abName, depends ? *depends : std::vector<std::string>(), ORIGIN_LUA_BUILD_NAME);
    }
    return abName;
}

std::optional<std::vector<uint8_t>> HotUpdateAssetLoader::GetLuaBytes(const std::string& luaPath) {
    const std::string filePath = m_Catalogue.GetAssetPath(luaPath, EAssetType::Lua);
    const std::string abName = LoadLuaPackageBundles(filePath);
    if (abName.empty()) return std::nullopt;
    return BytesOf(GetAsset(abName, filePath, AssetType::Of<engine::TextAsset>()));
}

std::optional<std::vector<uint8_t>> HotUpdateAssetLoader::GetCompiledHotFixPatch(const std::string& patchName) {
    const std::string filePath = m_Catalogue.GetAssetPath(patchName, EAssetType::CompiledPatch);
    const std::string abName = LoadLuaPackageBundles(filePath);
    // The Lua folder's group names a bundle for any path below it: a build without a
    // patch is no error.
    if (abName.empty() || !BundleHolds(abName, filePath)) return std::nullopt;
    return BytesOf(GetAsset(abName, filePath, AssetType::Of<engine::TextAsset>()));
}

void HotUpdateAssetLoader::LoadBundleSync(const std::string& abName, const std::vector<std::string>& depends,
                                          const std::string& packetName) {
    LoadOneBundleSync(abName, packetName);
    // Dependencies are looked up in the same package as the bundle itself, and each gains a
    // reference per call just as the bundle does. All are open before the caller asks for an
    // asset.
    for (const std::string& dependency : depends) LoadOneBundleSync(dependency, packetName);
}

void HotUpdateAssetLoader::LoadOneBundleSync(const std::string& abName, const std::string& packetName) {
    if (auto record = bundlesCache.find(abName); record != bundlesCache.end()) {
        record->second.AddRef();
        return;
    }
    // A pending open is finished at once rather than opening the file a second time;
    // the pending request adds its own references when it completes.
    if (AssetBundleLoader* pending = FindBundleRequest(abName)) {
        AddToABInfo(abName, pending->FinishedImmediately());
        return;
    }
    AddToABInfo(abName, engine::AssetBundle::LoadFromFile(BundleFile(packetName, abName), BundleOffset()));
}

bool HotUpdateAssetLoader::BundleHolds(const std::string& abName, const std::string& assetName) const {
    // An asset already in resourceCache counts as held without asking the bundle; otherwise a
    // missing record or a null bundle gives false.
    if (auto assets = resourceCache.find(abName); assets != resourceCache.end() && assets->second.contains(assetName)) {
        return true;
    }
    auto record = bundlesCache.find(abName);
    return record != bundlesCache.end() && record->second.AssetBundle &&
           record->second.AssetBundle->Contains(assetName);
}

engine::Object* HotUpdateAssetLoader::GetAsset(const std::string& abName, const std::string& assetName,
                                               AssetType type) {
    AssetRefInfo* cached = nullptr;
    if (TryGetAssetRefInfo(abName, assetName, cached)) {
        cached->AddRef();
        return type.accepts(cached->asset.get()) ? cached->asset.get() : nullptr;
    }
    engine::Object* asset = nullptr;
    if (ResourceLoader* pending = FindResourceRequest(abName, assetName)) {
        // A pending request that yields null goes straight to the throw below; the bundle is not
        // asked a second time.
        asset = pending->FinishedImmediately();
    } else if (auto record = bundlesCache.find(abName); record != bundlesCache.end() && record->second.AssetBundle) {
        asset = record->second.AssetBundle->LoadAsset(assetName, *type.info);
    }
    // Reached when the bundle has no record, failed to open, or delivers nothing under this name.
    if (asset == nullptr) throw std::runtime_error("not found asset: " + abName + ", " + assetName);
    AssetRefInfo& record = AddToResCache(abName, assetName, asset);
    record.AddRef();
    return type.accepts(record.asset.get()) ? record.asset.get() : nullptr;
}

}  // namespace game
