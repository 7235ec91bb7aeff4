#pragma once

#include <cstdint>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/bundle/AssetBundle.h"

namespace game {

// One open bundle of a loader's cache and the references its users hold.
class ABInfo {
public:
    ABInfo() = default;
    explicit ABInfo(engine::AssetBundle* bundle) : AssetBundle(bundle) {}

    // None when the bundle file could not be opened.
    engine::Ref<engine::AssetBundle> AssetBundle;
    int32_t RefCount = 0;

    void AddRef() { ++RefCount; }
    void SubRef() { --RefCount; }
    // Unloads the bundle with everything loaded from it.
    void Dispose();
};

// One loaded asset of a loader's cache and the references its users hold.
class AssetRefInfo {
public:
    AssetRefInfo() = default;
    explicit AssetRefInfo(engine::Object* loaded) : asset(loaded) {}

    // None when the load gave no asset.
    engine::Ref<engine::Object> asset;
    int32_t refCount = 0;

    void AddRef() { ++refCount; }
    void SubRef() { --refCount; }
};

}  // namespace game
