#pragma once

// An asset loader whose loads wait until the test completes them: templates are objects
// named by their path, materials plain materials.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/assets/IAssetLoader.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/tasks/CompletionSource.h"

namespace game::testing {

class HeldAssets final : public IAssetLoader {
public:
    tasks::Task<> Init() override { co_return; }
    void LoadAssetAsync(const std::string&, AssetType, AssetAction action) override { action(nullptr); }
    tasks::Task<engine::Ref<engine::Object>> LoadAsset(std::string path, AssetType) override {
        pending.push_back({path, tasks::CompletionSource<engine::Ref<engine::Object>>::Rent()});
        return pending.back().source.Task();
    }
    tasks::Task<> LoadFmodBank(std::string) override { co_return; }
    std::optional<std::vector<uint8_t>> GetLuaBytes(const std::string&) override { return std::nullopt; }
    std::optional<std::vector<uint8_t>> GetCompiledHotFixPatch(const std::string&) override { return std::nullopt; }
    void UnloadAssetByPath(const std::string&) override {}
    bool TryGetBundleCache(const std::string&, ABInfo*&) override { return false; }
    bool TryGetAssetRefInfo(const std::string&, const std::string&, AssetRefInfo*&) override { return false; }
    void Update() override {}
    void UnloadUnusedAssetAndGC() override {}

    int32_t Requests(const std::string& path) const { return requests.count(path) ? requests.at(path) : 0; }

    // Completes the oldest pending load of `path`.
    void Complete(const std::string& path) {
        for (auto at = pending.begin(); at != pending.end(); ++at) {
            if (at->path != path) continue;
            Load load = *at;
            pending.erase(at);
            ++requests[path];
            engine::Object* asset = nullptr;
            if (path.ends_with(".mat")) {
                asset = engine::NewObject<engine::Material>();
            } else {
                std::string error;
                asset = engine::ObjectTemplate::FromJson(R"({"name": ")" + path + R"("})", error);
            }
            load.source.TrySetResult(engine::Ref<engine::Object>(asset));
            return;
        }
        ADD_FAILURE() << "no pending load of " << path;
    }
    bool IsPending(const std::string& path) const {
        for (const Load& load : pending) {
            if (load.path == path) return true;
        }
        return false;
    }

    struct Load {
        std::string path;
        tasks::CompletionSource<engine::Ref<engine::Object>> source;
    };
    std::vector<Load> pending;
    std::map<std::string, int32_t> requests;
};

}  // namespace game::testing
