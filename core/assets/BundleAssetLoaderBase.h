#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/assets/AssetBundleLoader.h"
#include "core/assets/AssetCacheRecords.h"
#include "core/assets/AssetLoaderBase.h"
#include "core/assets/ResourceLoader.h"

namespace game {

// The asynchronous bundle loading that the bundle loaders share: a game path is
// resolved to its bundle and dependencies through the catalogue, the bundles are
// opened by pooled requests merged per bundle, the asset by pooled requests merged
// per asset, and both are kept under reference counts that the releases lower.
// Nothing is freed while the manager counts a load of it in flight.
class BundleAssetLoaderBase : public AssetLoaderBase {
public:
    using AssetLoaderBase::AssetLoaderBase;

    // The catalogues of both packages, then the bundles the mode opens at start.
    tasks::Task<> Init() final;
    void LoadAssetAsync(const std::string& path, AssetType type, AssetAction action) override;
    void UnloadAssetByPath(const std::string& path) override;
    bool TryGetBundleCache(const std::string& bundleName, ABInfo*& bundle) override;
    bool TryGetAssetRefInfo(const std::string& assetBundleName, const std::string& assetName,
                            AssetRefInfo*& assetRefInfo) override;
    // The bundle requests, then the asset requests.
    void Update() override;
    void UnloadUnusedAssetAndGC() override;

    // Names beginning, ignoring case, with the icon or texture folders: their assets
    // go only with their bundle.
    static bool CheckIsAtlas(std::string_view name);

    // Open for the process once Init has run; none when it could not be opened.
    engine::AssetBundle* ShaderBundle() const { return m_ShaderBundle.get(); }
    const std::vector<std::unique_ptr<AssetBundleLoader>>& BundleRequests() const { return bundleRequestList; }
    const std::vector<std::unique_ptr<ResourceLoader>>& ResourceRequests() const { return resourceRequestList; }

protected:
    // Opens the shader bundle and whatever else the mode keeps open for the process.
    virtual tasks::Task<> OpenStartBundles() = 0;
    // The bytes of a text asset; nothing for anything else.
    static std::optional<std::vector<uint8_t>> BytesOf(engine::Object* asset);

    // Where the bundles of a package are opened, and from which byte.
    std::string BundleFile(const std::string& packetName, const std::string& bundleName);
    uint64_t BundleOffset() const;

    AssetBundleLoader* FindBundleRequest(const std::string& bundleName);
    ResourceLoader* FindResourceRequest(const std::string& bundleName, const std::string& assetName);
    // The record of the bundle (created with `bundle` and no reference when absent),
    // with one reference more.
    ABInfo& AddToABInfo(const std::string& bundleName, engine::AssetBundle* bundle);
    // The record of the asset, created with `asset` and no reference when absent.
    AssetRefInfo& AddToResCache(const std::string& bundleName, const std::string& assetName, engine::Object* asset);

    engine::Ref<engine::AssetBundle> m_ShaderBundle;
    std::unordered_map<std::string, ABInfo> bundlesCache;
    std::unordered_map<std::string, std::unordered_map<std::string, AssetRefInfo>> resourceCache;

private:
    void LoadMainBundleAsync(const std::string& path, const std::string& abName, const std::string& filePath,
                             AssetAction action, AssetType type, const std::vector<std::string>& depends);
    void LoadOneBundleAsync(const std::string& bundleName, const std::string& packetName);
    // A bundle the request names that has no record yet; a bundle never waits for itself.
    bool WaitsFor(const AssetBundleLoader& request, const std::string& bundleName) const;
    bool CheckBundleDepenciesLoaded(const AssetBundleLoader& request) const;
    // The pending opens of the bundles the request waits for; false when one of them
    // has no pending open either.
    bool PendingDependencies(const AssetBundleLoader& request, std::vector<AssetBundleLoader*>& pending);
    // The requests of the bundles that need each other in a ring with this one, when
    // all of them are open and everything they need outside the ring has a record;
    // empty otherwise.
    std::vector<AssetBundleLoader*> OpenRingOf(AssetBundleLoader& request);
    void UpdateBundleRequest();
    // Hands the wanted assets of entry i to the asset requests (or delivers nothing
    // for them), records its references and retires it.
    void CompleteBundleRequest(size_t i, bool deliverNothing);
    // Completes every request of the ring; the number of them that stood before `position`.
    size_t CompleteRing(const std::vector<AssetBundleLoader*>& ring, size_t position);
    // One reference more on the asset's record and the callback queued on the manager.
    void Deliver(AssetRefInfo& record, const std::string& path, const std::string& assetName, engine::Object* asset,
                 AssetAction action);
    void AddToResRequestList(std::unique_ptr<ResourceLoader> loader);
    void UpdateResourceRequestList();
    void TryRemoveResCache(const std::string& abName, const std::string& filePath);
    void TryUnloadBundle(const std::string& abName, const std::vector<std::string>& depends);
    void UnloadOneBundle(const std::string& bundleName);

    std::vector<std::unique_ptr<AssetBundleLoader>> bundleRequestList;
    std::vector<std::unique_ptr<ResourceLoader>> resourceRequestList;
};

}  // namespace game
