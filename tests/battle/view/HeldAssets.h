#pragma once

// An asset loader whose loads wait until the test completes them: templates are objects
// named by their path, materials plain materials.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/assets/IAssetLoader.h"
#include "platform/tasks/CompletionSource.h"

namespace game::testing {

class HeldAssets final : public IAssetLoader {
public:
    tasks::Task<> Init() override;
    void LoadAssetAsync(const std::string&, AssetType, AssetAction action) override;
    tasks::Task<engine::Ref<engine::Object>> LoadAsset(std::string path, AssetType) override;
    tasks::Task<> LoadFmodBank(std::string) override;
    std::optional<std::vector<uint8_t>> GetLuaBytes(const std::string&) override;
    std::optional<std::vector<uint8_t>> GetCompiledHotFixPatch(const std::string&) override;
    void UnloadAssetByPath(const std::string&) override {}
    bool TryGetBundleCache(const std::string&, ABInfo*&) override { return false; }
    bool TryGetAssetRefInfo(const std::string&, const std::string&, AssetRefInfo*&) override { return false; }
    void Update() override {}
    void UnloadUnusedAssetAndGC() override {}

    int32_t Requests(const std::string& path) const;

    // Completes the oldest pending load of `path`.
    void Complete(const std::string& path);
    bool IsPending(const std::string& path) const;

    struct Load {
        std::string path;
        tasks::CompletionSource<engine::Ref<engine::Object>> source;
    };
    std::vector<Load> pending;
    std::map<std::string, int32_t> requests;
};

}  // namespace game::testing
