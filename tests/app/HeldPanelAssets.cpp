// The held panel's loader: every load but the universe panel's passed to the scene world's.

#include "tests/app/HeldPanelAssets.h"

#include <utility>

namespace game::testing {

tasks::Task<> HeldPanelAssets::Init() { return scene.Init(); }

// The callback form is not held back: a request for PANEL made this way goes to the scene world
// like others, so a test can delay only callers that await the task from LoadAsset.
void HeldPanelAssets::LoadAssetAsync(const std::string& path, AssetType type, AssetAction action) {
    scene.LoadAssetAsync(path, type, std::move(action));
}

tasks::Task<engine::Ref<engine::Object>> HeldPanelAssets::LoadAsset(std::string path, AssetType type) {
    // PANEL must match the whole path, character for character; a variant spelling loads at once.
    // The type plays no part for the held panel.
    if (path != PANEL) return scene.LoadAsset(std::move(path), type);
    // A second request gets a source of its own, so two requests leave two pending tasks, and
    // completing the first does not finish the second.
    held.push_back(tasks::CompletionSource<engine::Ref<engine::Object>>::Rent());
    return held.back().Task();
}

tasks::Task<> HeldPanelAssets::LoadFmodBank(std::string path) { return scene.LoadFmodBank(std::move(path)); }

std::optional<std::vector<uint8_t>> HeldPanelAssets::GetLuaBytes(const std::string& path) {
    return scene.GetLuaBytes(path);
}

std::optional<std::vector<uint8_t>> HeldPanelAssets::GetCompiledHotFixPatch(const std::string& name) {
    return scene.GetCompiledHotFixPatch(name);
}

void HeldPanelAssets::UnloadAssetByPath(const std::string& path) { scene.UnloadAssetByPath(path); }

bool HeldPanelAssets::TryGetBundleCache(const std::string& name, ABInfo*& bundle) {
    return scene.TryGetBundleCache(name, bundle);
}

bool HeldPanelAssets::TryGetAssetRefInfo(const std::string& bundle, const std::string& asset, AssetRefInfo*& info) {
    return scene.TryGetAssetRefInfo(bundle, asset, info);
}

void HeldPanelAssets::Update() { scene.Update(); }

void HeldPanelAssets::UnloadUnusedAssetAndGC() { scene.UnloadUnusedAssetAndGC(); }

}  // namespace game::testing
