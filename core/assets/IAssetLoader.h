#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

namespace game {

class ABInfo;
class AssetRefInfo;

// The engine type a load asks for: its type_info for the bundles, and the test of
// whether a delivered object is one.
struct AssetType {
    const std::type_info* info = &typeid(engine::Object);
    bool (*accepts)(const engine::Object*) = [](const engine::Object*) { return true; };

    template <class T>
    static AssetType Of() {
        return {&typeid(T), [](const engine::Object* object) { return dynamic_cast<const T*>(object) != nullptr; }};
    }
    bool operator==(const AssetType& other) const { return *info == *other.info; }
};

// Receives a loaded asset; null when the load could not deliver one (the loader logs
// which path). Called from the asset manager's per-frame work, never inside the call
// that started the load.
using AssetAction = std::function<void(engine::Object*)>;

// The loader of one asset load mode (AssetsManager::Initialize picks it).
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;

    // Builds the bundle catalogues and preloads what the mode needs at start.
    virtual tasks::Task<> Init() = 0;
    virtual void LoadAssetAsync(const std::string& path, AssetType type, AssetAction action) = 0;
    // The asset of the type, or none (also when the load delivered another type).
    virtual tasks::Task<engine::Ref<engine::Object>> LoadAsset(std::string path, AssetType type) = 0;
    // Loads a bank stored as a text asset and hands it to the sound engine.
    virtual tasks::Task<> LoadFmodBank(std::string bankPath) = 0;
    // The bytes of a Lua script ("a.b"), synchronously; nothing when there is none.
    virtual std::optional<std::vector<uint8_t>> GetLuaBytes(const std::string& luaPath) = 0;
    // The bytes of the method patch file, synchronously; nothing when there is none.
    virtual std::optional<std::vector<uint8_t>> GetCompiledHotFixPatch(const std::string& patchName) = 0;
    // Releases one delivered load of a game path.
    virtual void UnloadAssetByPath(const std::string& path) = 0;
    virtual bool TryGetBundleCache(const std::string& bundleName, ABInfo*& bundle) = 0;
    virtual bool TryGetAssetRefInfo(const std::string& assetBundleName, const std::string& assetName,
                                    AssetRefInfo*& assetRefInfo) = 0;
    // Advances pending requests; the manager calls it once per frame.
    virtual void Update() = 0;
    // Forgets every cached asset record.
    virtual void UnloadUnusedAssetAndGC() = 0;
};

}  // namespace game
