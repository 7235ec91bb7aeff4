#include "core/pool/IPrefabSource.h"

#include "core/log/Log.h"

namespace game {

namespace {

// Until the asset manager serves object templates, none can be loaded.
class NoPrefabs final : public IPrefabSource {
public:
    tasks::Task<engine::Ref<engine::GameObject>> LoadPrefab(const std::string& path) override {
        Log::err("ObjectPool: no asset loader for " + path);
        co_return nullptr;
    }
    void DestroyPrefab(engine::GameObject* instance) override { engine::Object::Destroy(instance); }
};

IPrefabSource* installed = nullptr;

}  // namespace

IPrefabSource& PrefabSource::Get() {
    static NoPrefabs fallback;
    return installed != nullptr ? *installed : fallback;
}

void PrefabSource::Install(IPrefabSource* source) { installed = source; }

}  // namespace game
