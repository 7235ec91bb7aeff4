/*
 * Lets a test decide when the load of one panel finishes. Calls go on to the scene member, while a
 * task-returning load of PANEL is answered with the task of a new completion source. That source
 * is kept in held, and the awaiting code stays suspended until the test completes it.
 */
#pragma once

// The scene world's loads, except that the universe panel's template waits for the test.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/IAssetLoader.h"
#include "platform/tasks/CompletionSource.h"
#include "tests/battle/view/CameraSceneFixture.h"

namespace game::testing {

class HeldPanelAssets final : public IAssetLoader {
public:
    static constexpr const char* PANEL = "UI/Prefabs/galaxy/universe_panel.prefab";

    tasks::Task<> Init() override;
    void LoadAssetAsync(const std::string& path, AssetType type, AssetAction action) override;
    tasks::Task<engine::Ref<engine::Object>> LoadAsset(std::string path, AssetType type) override;
    tasks::Task<> LoadFmodBank(std::string path) override;
    std::optional<std::vector<uint8_t>> GetLuaBytes(const std::string& path) override;
    std::optional<std::vector<uint8_t>> GetCompiledHotFixPatch(const std::string& name) override;
    void UnloadAssetByPath(const std::string& path) override;
    bool TryGetBundleCache(const std::string& name, ABInfo*& bundle) override;
    bool TryGetAssetRefInfo(const std::string& bundle, const std::string& asset, AssetRefInfo*& info) override;
    void Update() override;
    void UnloadUnusedAssetAndGC() override;

    SceneAssets scene;
    // In request order: held[0] answers the first LoadAsset of PANEL. Nothing here removes an
    // entry, so completed sources stay in the list too.
    std::vector<tasks::CompletionSource<engine::Ref<engine::Object>>> held;
};

}  // namespace game::testing
