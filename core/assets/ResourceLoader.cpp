/*
 * Carries one asset request from a bundle to its result. Init sets the target, LoadAssetAsync
 * takes the asset from the loader's cache or starts a bundle request, and IsDone and asset are
 * then polled. Dispose must run before the object is used again, because Init does not reset the
 * cache flag or the old request.
 */
#include "core/assets/ResourceLoader.h"

#include "core/assets/AssetCacheRecords.h"
#include "platform/engine/Debug.h"

namespace game {

void ResourceLoader::Init(std::string gamePath, std::string bundleName, std::string wantedAssetName,
                          engine::AssetBundle* bundle, AssetType type) {
    path = std::move(gamePath);
    assetBundleName = std::move(bundleName);
    assetName = std::move(wantedAssetName);
    assetBundle = bundle;
    assetType = type;
    // A null bundle is only logged; the load then starts no request, reports done and delivers
    // null.
    if (!assetBundle) {
        engine::Debug::LogError("ResourceLoader Init assetBundle is Null：path=" + path +
                                " assetBundleName=" + assetBundleName);
    }
}

void ResourceLoader::LoadAssetAsync(IAssetLoader& loader) {
    AssetRefInfo* cached = nullptr;
    if (loader.TryGetAssetRefInfo(assetBundleName, assetName, cached)) {
        m_IsResInCache = true;
        m_Asset = cached->asset;
        return;
    }
    if (!assetBundle) {
        engine::Debug::LogError("ResourceLoader LoadAssetAsync assetBundle is Null：path=" + path +
                                " assetBundleName=" + assetBundleName);
        return;
    }
    m_Request = assetBundle->LoadAssetAsync(assetName, *assetType.info);
}

// No request counts as done, so the answer has meaning only after LoadAssetAsync.
bool ResourceLoader::IsDone() const { return m_IsResInCache || m_Request == nullptr || m_Request->isDone(); }

engine::Object* ResourceLoader::asset() const {
    if (m_IsResInCache) return m_Asset.get();
    return m_Request != nullptr && m_Request->isDone() ? m_Request->asset() : nullptr;
}

engine::Object* ResourceLoader::FinishedImmediately() {
    if (m_IsResInCache) return m_Asset.get();
    // Unlike asset(), this asks the request for its result even while it is still running.
    return m_Request != nullptr ? m_Request->asset() : nullptr;
}

void ResourceLoader::Dispose() {
    actionList.clear();
    path.clear();
    assetBundleName.clear();
    assetName.clear();
    assetBundle = nullptr;
    assetType = AssetType();
    m_IsResInCache = false;
    m_Asset = nullptr;
    m_Request = nullptr;
}

}  // namespace game
