/*
 * Lets the pools load and destroy prefabs through one replaceable source, which is an adapter over
 * AssetsManager until another is installed.
 */
#include "core/pool/IPrefabSource.h"

#include "core/assets/AssetsManager.h"

namespace game {

namespace {

class AssetsManagerPrefabs final : public IPrefabSource {
public:
    tasks::Task<engine::Ref<engine::GameObject>> LoadPrefab(const std::string& path) override {
        return AssetsManager::Instance().LoadPrefab(path, nullptr, 0);
    }
    void DestroyPrefab(engine::GameObject* instance) override { AssetsManager::Instance().DestroyPrefab(instance); }
};

// Not owned, so it must outlive its use here; installing null brings the adapter back.
IPrefabSource* installed = nullptr;

}  // namespace

IPrefabSource& PrefabSource::Get() {
    static AssetsManagerPrefabs assets;
    return installed != nullptr ? *installed : assets;
}

void PrefabSource::Install(IPrefabSource* source) { installed = source; }

}  // namespace game
