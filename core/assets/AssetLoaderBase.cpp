/*
 * Builds the awaitable loads on the callback one: LoadAsset wraps LoadAssetAsync in a task, and
 * LoadFmodBank awaits that task.
 */
#include "core/assets/AssetLoaderBase.h"

#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "platform/engine/bundle/TextAsset.h"

namespace game {

tasks::Task<engine::Ref<engine::Object>> AssetLoaderBase::LoadAsset(std::string path, AssetType type) {
    auto source = tasks::CompletionSource<engine::Ref<engine::Object>>::Rent();
    auto task = source.Task();
    LoadAssetAsync(path, type, [source, type](engine::Object* asset) mutable {
        // A missing or wrongly typed asset completes the task with an empty reference, so the
        // awaiting code is never left hanging by it.
        source.TrySetResult(engine::Ref<engine::Object>(asset != nullptr && type.accepts(asset) ? asset : nullptr));
    });
    return task;
}

tasks::Task<> AssetLoaderBase::LoadFmodBank(std::string bankPath) {
    const engine::Ref<engine::Object> asset = co_await LoadAsset(bankPath, AssetType::Of<engine::TextAsset>());
    if (auto* bank = dynamic_cast<engine::TextAsset*>(asset.get())) {
        if (ISoundBankSink* sink = m_Manager.SoundBankSink()) {
            sink->LoadBank(bankPath, bank->bytes(), false);
        } else {
            Log::err("No sound engine takes the bank " + bankPath);
        }
    }
    // Runs after the sink has had the bytes, and also when no bank or no sink was found.
    UnloadAssetByPath(bankPath);
}

}  // namespace game
