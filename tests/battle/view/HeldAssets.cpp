/*
 * Holds each LoadAsset call open as a queued completion source until Complete supplies an asset
 * made on the spot, so a test decides when and in what order loads finish. The other loads answer
 * at once with nothing.
 */
#include "tests/battle/view/HeldAssets.h"

#include <gtest/gtest.h>

#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/template/ObjectTemplate.h"

namespace game::testing {

tasks::Task<> HeldAssets::Init() { co_return; }

void HeldAssets::LoadAssetAsync(const std::string&, AssetType, AssetAction action) { action(nullptr); }

tasks::Task<engine::Ref<engine::Object>> HeldAssets::LoadAsset(std::string path, AssetType) {
    pending.push_back({path, tasks::CompletionSource<engine::Ref<engine::Object>>::Rent()});
    return pending.back().source.Task();
}

tasks::Task<> HeldAssets::LoadFmodBank(std::string) { co_return; }

std::optional<std::vector<uint8_t>> HeldAssets::GetLuaBytes(const std::string&) { return std::nullopt; }

std::optional<std::vector<uint8_t>> HeldAssets::GetCompiledHotFixPatch(const std::string&) { return std::nullopt; }

// Counts completed loads, as the number rises in Complete; one still pending is not included.
int32_t HeldAssets::Requests(const std::string& path) const { return requests.count(path) ? requests.at(path) : 0; }

void HeldAssets::Complete(const std::string& path) {
    for (auto at = pending.begin(); at != pending.end(); ++at) {
        if (at->path != path) continue;
        Load load = *at;
        // Removed before the result is set: code waiting on the task may run then and call
        // LoadAsset, and a push to pending could invalidate the iterator.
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
    // Marks the test as failed without stopping it.
    ADD_FAILURE() << "no pending load of " << path;
}

bool HeldAssets::IsPending(const std::string& path) const {
    for (const Load& load : pending) {
        if (load.path == path) return true;
    }
    return false;
}

}  // namespace game::testing
