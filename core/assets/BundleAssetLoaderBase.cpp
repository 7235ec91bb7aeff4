/*
 * Turns an asset path into a queued callback over several frames. LoadAssetAsync puts bundle opens
 * on bundleRequestList; Update polls them and, once a bundle's dependencies have records, turns
 * each wanted asset into an entry of resourceRequestList; when that is done, Deliver queues the
 * callback on the manager. Bundle records are counted per load call and asset records per
 * delivered callback, so each LoadAssetAsync is meant to be matched by one UnloadAssetByPath,
 * which lowers the same counts. Bundles that depend on each other in a ring would wait forever, so
 * they are found and completed together.
 */
#include "core/assets/BundleAssetLoaderBase.h"

#include "core/assets/AssetsMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "core/assets/AssetInfo.h"
#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "platform/engine/bundle/TextAsset.h"
#include "platform/engine/template/ObjectTemplate.h"

namespace game {

using Method = methods::BundleAssetLoaderBase;
namespace {

// The result refers either to the list behind `depends` or to one static empty list, so the caller
// must keep its DependList alive while using it; LoadAssetAsync and UnloadAssetByPath hold it in a
// local.
const std::vector<std::string>& ListOf(const IAssetCatalogue::DependList& depends) {
    static const std::vector<std::string> none;
    return depends ? *depends : none;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The length test must come first: std::equal reads as many characters of the text as the
    // prefix has. The lambda takes unsigned char because std::tolower is undefined for negative
    // values.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

// Removes entry i of a request list and returns it to its pool; the walk stays at i.
template <class Record, class Enqueue>
void Retire(std::vector<std::unique_ptr<Record>>& list, size_t i, Enqueue enqueue) {
    // Moved out before the erase, which would otherwise destroy the record instead of leaving it
    // for the pool. With [A, B, C] and i = 1 the list becomes [A, C], and index 1 is now C.
    // References to the entry must not be used after this.
    std::unique_ptr<Record> done = std::move(list[i]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    enqueue(std::move(done));
}

}  // namespace

tasks::Task<> BundleAssetLoaderBase::Init() {
    // Each step is awaited before the next, so OpenStartBundles runs only after both packages have
    // been analysed.
    m_Catalogue.Clear();
    co_await m_Catalogue.AnalysisAssetBundleInfos(ORIGIN_LUA_BUILD_NAME);
    co_await m_Catalogue.AnalysisAssetBundleInfos(ORIGIN_ASSET_BUILD_NAME);
    co_await OpenStartBundles();
}

std::optional<std::vector<uint8_t>> BundleAssetLoaderBase::BytesOf(engine::Object* asset) {
    HOTFIX_HOOK(Method::BytesOf, std::optional<std::vector<uint8_t>>, asset);
    auto* text = dynamic_cast<engine::TextAsset*>(asset);
    // A null asset ends here too, as dynamic_cast of null gives null. The bytes below are copied,
    // so the result does not depend on the asset staying loaded.
    if (text == nullptr) return std::nullopt;
    return std::vector<uint8_t>(text->bytes().begin(), text->bytes().end());
}

std::string BundleAssetLoaderBase::BundleFile(const std::string& packetName, const std::string& bundleName) {
    HOTFIX_HOOK(Method::BundleFile, std::string, this, packetName, bundleName);
    return m_Catalogue.BundleFileExistPath(packetName, bundleName, false);
}

uint64_t BundleAssetLoaderBase::BundleOffset() const {
    HOTFIX_HOOK(Method::BundleOffset, uint64_t, this);
    // A negative offset is raised to 0 before the cast; -1 would otherwise become the largest
    // 64-bit value.
    return static_cast<uint64_t>(std::max(0, m_Catalogue.abEncryptOffset()));
}

bool BundleAssetLoaderBase::CheckIsAtlas(std::string_view name) {
    HOTFIX_HOOK(Method::CheckIsAtlas, bool, name);
    return StartsWithIgnoringCase(name, "orginasset@assets@cellresources@ui@icons") ||
           StartsWithIgnoringCase(name, "orginasset@assets@cellresources@ui@textures");
}

void BundleAssetLoaderBase::LoadAssetAsync(const std::string& path, AssetType type, AssetAction action) {
    HOTFIX_HOOK(Method::LoadAssetAsync, void, this, path, type, action);
    const std::string filePath = m_Catalogue.GetAssetPath(path, EAssetType::Normal);
    IAssetCatalogue::DependList depends;
    const std::string abName = m_Catalogue.GetABNameAndDepends(ORIGIN_ASSET_BUILD_NAME, filePath, depends);
    if (abName.empty()) {
        // Nothing was counted for it, so nothing stays counted; the caller hears of it
        // in the next drain. Said once per path: the drain then adds no line of its own.
        if (m_Manager.FirstMissingReport(filePath))
            Log::err("abName is null !!!path=" + path + " assetpath=" + filePath);
        auto request = AssetInfo::DequeueActionRequest();
        request->Init(path, filePath, nullptr, std::move(action), false);
        m_Manager.AddToLoadRequest(std::move(request));
        return;
    }
    // From here on filePath, not the caller's path, is the key: the loading count, the request's
    // asset name and the record in resourceCache all use it, and UnloadAssetByPath resolves its
    // path the same way.
    const std::vector<std::string>& dependencies = ListOf(depends);
    // Counted before any request exists. TryRemoveResCache and UnloadOneBundle ask the manager for
    // these counts, and so keep a record that falls to zero references while this load is still on
    // its way.
    m_Manager.AddLoading(filePath);
    m_Manager.AddABLoading(abName, dependencies);
    LoadMainBundleAsync(path, abName, filePath, std::move(action), type, dependencies);
    // Every dependency gets its own open or joins a pending one. For bundle A with dependencies
    // [B, C] this call touches A, B and C once each, which is what TryUnloadBundle later takes
    // back.
    for (const std::string& dependency : dependencies) LoadOneBundleAsync(dependency, ORIGIN_ASSET_BUILD_NAME);
}

// Both functions that append to the list look here first, so a bundle has at most one pending
// request. The bundle name alone is compared, not the package.
AssetBundleLoader* BundleAssetLoaderBase::FindBundleRequest(const std::string& bundleName) {
    HOTFIX_HOOK(Method::FindBundleRequest, AssetBundleLoader*, this, bundleName);
    for (auto& request : bundleRequestList) {
        if (request->assetBundleName == bundleName) return request.get();
    }
    return nullptr;
}

// The key is the pair of bundle and asset name; AddToResRequestList uses it to let several
// callbacks share one asset load.
ResourceLoader* BundleAssetLoaderBase::FindResourceRequest(const std::string& bundleName,
                                                           const std::string& assetName) {
    HOTFIX_HOOK(Method::FindResourceRequest, ResourceLoader*, this, bundleName, assetName);
    for (auto& loader : resourceRequestList) {
        if (loader->assetBundleName == bundleName && loader->assetName == assetName) return loader.get();
    }
    return nullptr;
}

void BundleAssetLoaderBase::LoadMainBundleAsync(const std::string& path, const std::string& abName,
                                                const std::string& filePath, AssetAction action, AssetType type,
                                                const std::vector<std::string>& depends) {
    HOTFIX_HOOK(Method::LoadMainBundleAsync, void, this, path, abName, filePath, action, type, depends);
    if (AssetBundleLoader* pending = FindBundleRequest(abName)) {
        // The count must grow with every joining call: CompleteBundleRequest gives the bundle's
        // record as many references as LoadingCount says, and each later unload takes one away.
        pending->AddLoadingCount();
        pending->AddAssetNameAndAction(filePath, std::move(action), type);
        // The joining asset may need bundles the pending open was not waiting for.
        pending->MergeDependencies(depends);
        return;
    }
    auto request = AssetInfo::DequeueAssetBundleLoader();
    request->Init(path, abName, filePath, ORIGIN_ASSET_BUILD_NAME, std::move(action), type, &depends);
    // The cache is not consulted here, so a bundle that already has a record goes through a
    // request as well; on completion AddToABInfo finds that record and only adds references to it.
    request->LoadAsync(*this, BundleFile(ORIGIN_ASSET_BUILD_NAME, abName), BundleOffset());
    bundleRequestList.push_back(std::move(request));
}

void BundleAssetLoaderBase::LoadOneBundleAsync(const std::string& bundleName, const std::string& packetName) {
    HOTFIX_HOOK(Method::LoadOneBundleAsync, void, this, bundleName, packetName);
    if (AssetBundleLoader* pending = FindBundleRequest(bundleName)) {
        pending->AddLoadingCount();
        return;
    }
    auto request = AssetInfo::DequeueAssetBundleLoader();
    // Opened only because another bundle needs it: no asset, no callback and no dependency list.
    // If an asset of this bundle is asked for while the open is pending, LoadMainBundleAsync joins
    // the request and merges the missing parts in.
    request->Init({}, bundleName, {}, packetName, nullptr, AssetType(), nullptr);
    request->LoadAsync(*this, BundleFile(packetName, bundleName), BundleOffset());
    bundleRequestList.push_back(std::move(request));
}

bool BundleAssetLoaderBase::WaitsFor(const AssetBundleLoader& request, const std::string& bundleName) const {
    HOTFIX_HOOK(Method::WaitsFor, bool, this, request, bundleName);
    // What counts is that a record exists, not that the bundle opened. A failed open also leaves a
    // record, holding null, so the bundles that need it are not held up for good.
    return bundleName != request.assetBundleName && !bundlesCache.contains(bundleName);
}

// A request without a dependency list passes at once, as does one whose list names only itself or
// bundles with records.
bool BundleAssetLoaderBase::CheckBundleDepenciesLoaded(const AssetBundleLoader& request) const {
    HOTFIX_HOOK(Method::CheckBundleDepenciesLoaded, bool, this, request);
    return !request.dependencies || std::none_of(request.dependencies->begin(), request.dependencies->end(),
                                                 [&](const std::string& name) { return WaitsFor(request, name); });
}

bool BundleAssetLoaderBase::PendingDependencies(const AssetBundleLoader& request,
                                                std::vector<AssetBundleLoader*>& pending) {
    HOTFIX_HOOK(Method::PendingDependencies, bool, this, request, pending);
    if (!request.dependencies) return true;
    for (const std::string& name : *request.dependencies) {
        if (!WaitsFor(request, name)) continue;
        AssetBundleLoader* other = FindBundleRequest(name);
        // Neither a record nor a pending open: the caller cannot tell what this bundle would need,
        // so it finds no ring and the request stays in the list for the next Update.
        if (other == nullptr) return false;
        // `pending` keeps each request once, even when a merged dependency list names a bundle
        // twice.
        if (std::find(pending.begin(), pending.end(), other) == pending.end()) pending.push_back(other);
    }
    return true;
}

std::vector<AssetBundleLoader*> BundleAssetLoaderBase::OpenRingOf(AssetBundleLoader& request) {
    HOTFIX_HOOK(Method::OpenRingOf, std::vector<AssetBundleLoader*>, this, request);
    // Everything the request waits for, directly or through others, and whom each waits for.
    std::vector<AssetBundleLoader*> reached{&request};
    std::vector<std::vector<AssetBundleLoader*>> waitsFor;
    // `reached` grows while it is walked, which makes this a breadth-first search. waitsFor[k]
    // belongs to reached[k], so exactly one entry must be pushed per step. One open that is not
    // done ends the search, since the ring can only complete as a whole.
    for (size_t k = 0; k < reached.size(); ++k) {
        if (!reached[k]->IsDone()) return {};
        std::vector<AssetBundleLoader*> pending;
        if (!PendingDependencies(*reached[k], pending)) return {};
        for (AssetBundleLoader* other : pending) {
            if (std::find(reached.begin(), reached.end(), other) == reached.end()) reached.push_back(other);
        }
        waitsFor.push_back(std::move(pending));
    }
    // A reached request that does not lead back to this one is not in its ring but
    // something the ring still waits for.
    const auto indexOf = [&](AssetBundleLoader* other) {
        return static_cast<size_t>(std::find(reached.begin(), reached.end(), other) - reached.begin());
    };
    std::vector<bool> leadsBack(reached.size(), false);
    leadsBack[0] = true;
    // Repeats until a pass changes nothing, because the answer may spread against the order of the
    // list. For A→B→C→A, reached is [A, B, C]: the first pass marks only C, which waits for A, the
    // second marks B through C, and the third finds nothing new.
    for (bool grew = true; grew;) {
        grew = false;
        for (size_t k = 1; k < reached.size(); ++k) {
            if (leadsBack[k]) continue;
            leadsBack[k] = std::any_of(waitsFor[k].begin(), waitsFor[k].end(),
                                       [&](AssetBundleLoader* other) { return leadsBack[indexOf(other)]; });
            grew = grew || leadsBack[k];
        }
    }
    // If A and B need each other and B also needs C, whose open is done but not yet recorded, C
    // does not lead back and the result is empty. C completes at its own turn in the walk, and a
    // later look finds the ring of A and B.
    if (std::find(leadsBack.begin(), leadsBack.end(), false) != leadsBack.end()) return {};
    return reached;
}

void BundleAssetLoaderBase::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    // Most frames have no request in flight: an empty list's walk is passed over while
    // no patch of it is installed, so a patch is still called at every frame.
    if (!bundleRequestList.empty() || HOTFIX_PATCH_OF(Method::UpdateBundleRequest)) UpdateBundleRequest();
    // Tested after the bundle walk, so asset requests that the walk has just added are polled in
    // the same call.
    if (!resourceRequestList.empty() || HOTFIX_PATCH_OF(Method::UpdateResourceRequestList)) {
        UpdateResourceRequestList();
    }
}

// Records made early in the walk already count for entries further on, but not for those passed.
// LoadAssetAsync appends the main bundle before its dependencies, so with [A, B], both open and A
// needing B, A is skipped, B completes, and A follows at the next Update.
void BundleAssetLoaderBase::UpdateBundleRequest() {
    HOTFIX_HOOK(Method::UpdateBundleRequest, void, this);
    for (size_t i = 0; i < bundleRequestList.size();) {
        AssetBundleLoader& request = *bundleRequestList[i];
        if (!request.IsDone()) {
            ++i;
        } else if (CheckBundleDepenciesLoaded(request)) {
            // No increment: completing erases entry i, and the next request moves into its place.
            CompleteBundleRequest(i, false);
        } else if (const std::vector<AssetBundleLoader*> ring = OpenRingOf(request); !ring.empty()) {
            // The ring's members before i are erased as well, so i moves back by their number.
            // With [X, B, Y, A], i = 3 and a ring of A and B, one member stood before; the list
            // becomes [X, Y] and i = 2, the first entry not yet visited.
            i -= CompleteRing(ring, i);
        } else {
            ++i;
        }
    }
}

void BundleAssetLoaderBase::CompleteBundleRequest(size_t i, bool deliverNothing) {
    HOTFIX_HOOK(Method::CompleteBundleRequest, void, this, i, deliverNothing);
    AssetBundleLoader& request = *bundleRequestList[i];
    // Null when the open failed. Outside a ring the asset requests are still made with it, so the
    // callbacks travel the usual way.
    engine::AssetBundle* bundle = request.assetBundle();
    for (AssetCallBackInfo& wanted : request.assetCallBackInfoList) {
        if (deliverNothing) {
            // The callbacks are still answered, with a null asset, and still counted, so that the
            // caller's later unload finds a reference to take away. If the asset already has a
            // record, that record keeps its asset.
            Deliver(AddToResCache(request.assetBundleName, wanted.assetName, nullptr), request.Path, wanted.assetName,
                    nullptr, std::move(wanted.action));
            continue;
        }
        auto loader = AssetInfo::DequeueResourceLoaders();
        loader->Init(request.Path, request.assetBundleName, wanted.assetName, bundle, wanted.assetType);
        loader->AddAction(std::move(wanted.action));
        AddToResRequestList(std::move(loader));
    }
    // One reference per load call that joined: a LoadingCount of 3 gives the record 3 references.
    // This also runs when nothing is delivered, since the dependents wait for the record and the
    // unloads will lower it.
    for (int32_t n = 0; n < request.LoadingCount; ++n) AddToABInfo(request.assetBundleName, bundle);
    // Must be last, as `request` refers to the entry that is handed back to the pool here.
    Retire(bundleRequestList, i, &AssetInfo::EnqueueAssetBundleLoader);
}

size_t BundleAssetLoaderBase::CompleteRing(const std::vector<AssetBundleLoader*>& ring, size_t position) {
    HOTFIX_HOOK(Method::CompleteRing, size_t, this, ring, position);
    std::vector<std::string> names, missing;
    for (const AssetBundleLoader* member : ring) {
        names.push_back(member->assetBundleName);
        if (member->assetBundle() == nullptr) missing.push_back(member->assetBundleName);
    }
    // The assets of a ring may refer to any bundle of it: with one missing, none is whole.
    if (!missing.empty()) {
        Log::err(
            fmt::format("The bundles {0} need each other and {1} could not be opened: none of their assets "
                        "is delivered",
                        fmt::join(names, ", "), fmt::join(missing, ", ")));
    }
    const auto inRing = [&](const std::unique_ptr<AssetBundleLoader>& entry) {
        return std::find(ring.begin(), ring.end(), entry.get()) != ring.end();
    };
    // Counted before the loop below, which shifts the positions it relies on.
    const auto standingBefore = static_cast<size_t>(std::count_if(
        bundleRequestList.begin(), bundleRequestList.begin() + static_cast<std::ptrdiff_t>(position), inRing));
    for (size_t j = 0; j < bundleRequestList.size();) {
        if (inRing(bundleRequestList[j])) {
            // j stays, because the completed entry is erased. The whole list is walked, since
            // members may stand on either side of `position`.
            CompleteBundleRequest(j, !missing.empty());
        } else {
            ++j;
        }
    }
    return standingBefore;
}

ABInfo& BundleAssetLoaderBase::AddToABInfo(const std::string& bundleName, engine::AssetBundle* bundle) {
    HOTFIX_HOOK_REF(Method::AddToABInfo, ABInfo, this, bundleName, bundle);
    // try_emplace leaves an existing record alone, so `bundle` is used only when the bundle had
    // none; otherwise just the count rises.
    ABInfo& record = bundlesCache.try_emplace(bundleName, bundle).first->second;
    record.AddRef();
    return record;
}

void BundleAssetLoaderBase::AddToResRequestList(std::unique_ptr<ResourceLoader> loader) {
    HOTFIX_HOOK(Method::AddToResRequestList, void, this, loader);
    if (ResourceLoader* pending = FindResourceRequest(loader->assetBundleName, loader->assetName)) {
        // The callbacks move to the request already pending and the new loader returns to its pool
        // without having started a load.
        for (AssetAction& action : loader->actionList) pending->AddAction(std::move(action));
        AssetInfo::EnqueueResourceLoader(std::move(loader));
        return;
    }
    loader->LoadAssetAsync(*this);
    resourceRequestList.push_back(std::move(loader));
}

AssetRefInfo& BundleAssetLoaderBase::AddToResCache(const std::string& bundleName, const std::string& assetName,
                                                   engine::Object* asset) {
    HOTFIX_HOOK_REF(Method::AddToResCache, AssetRefInfo, this, bundleName, assetName, asset);
    // Indexing creates the inner map for the bundle when it is missing; TryRemoveResCache removes
    // it again once it is empty. An existing record is returned with the asset it already holds.
    return resourceCache[bundleName].try_emplace(assetName, asset).first->second;
}

void BundleAssetLoaderBase::UpdateResourceRequestList() {
    HOTFIX_HOOK(Method::UpdateResourceRequestList, void, this);
    for (size_t i = 0; i < resourceRequestList.size();) {
        ResourceLoader& loader = *resourceRequestList[i];
        if (!loader.IsDone()) {
            ++i;
            continue;
        }
        engine::Object* asset = loader.asset();
        AssetRefInfo& record = AddToResCache(loader.assetBundleName, loader.assetName, asset);
        // Each callback adds its own reference through Deliver: three merged loads of one asset
        // leave the count three higher.
        for (AssetAction& action : loader.actionList) {
            Deliver(record, loader.path, loader.assetName, asset, std::move(action));
        }
        Retire(resourceRequestList, i, &AssetInfo::EnqueueResourceLoader);
    }
}

void BundleAssetLoaderBase::Deliver(AssetRefInfo& record, const std::string& path, const std::string& assetName,
                                    engine::Object* asset, AssetAction action) {
    HOTFIX_HOOK(Method::Deliver, void, this, record, path, assetName, asset, action);
    // Counted when the callback is queued, not when it runs, so an unload in between cannot take
    // the count to zero on behalf of another caller.
    record.AddRef();
    auto request = AssetInfo::DequeueActionRequest();
    request->Init(path, assetName, asset, std::move(action));
    m_Manager.AddToLoadRequest(std::move(request));
}

void BundleAssetLoaderBase::UnloadAssetByPath(const std::string& path) {
    HOTFIX_HOOK(Method::UnloadAssetByPath, void, this, path);
    const std::string filePath = m_Catalogue.GetAssetPath(path, EAssetType::Normal);
    IAssetCatalogue::DependList depends;
    const std::string abName = m_Catalogue.GetABNameAndDepends(ORIGIN_ASSET_BUILD_NAME, filePath, depends);
    // A path in no bundle was never loaded, so none of it is held.
    if (abName.empty()) return;
    // The asset goes before its bundles. The bundles are lowered even if no asset record was
    // found, because their references were counted separately.
    TryRemoveResCache(abName, filePath);
    TryUnloadBundle(abName, ListOf(depends));
}

void BundleAssetLoaderBase::TryRemoveResCache(const std::string& abName, const std::string& filePath) {
    HOTFIX_HOOK(Method::TryRemoveResCache, void, this, abName, filePath);
    auto bundleAssets = resourceCache.find(abName);
    if (bundleAssets == resourceCache.end()) return;
    auto record = bundleAssets->second.find(filePath);
    if (record == bundleAssets->second.end()) return;
    record->second.SubRef();
    // While a load of the same path is in flight the record stays, even at zero, and the coming
    // delivery raises it again.
    if (record->second.refCount <= 0 && !m_Manager.CheckLoading(filePath)) {
        // This handle outlives the erase below, which destroys the record and the reference it
        // held; the asset is still needed for the tests and for DestroyImmediate.
        const engine::Ref<engine::Object> asset = record->second.asset;
        bundleAssets->second.erase(record);
        // Templates go with their bundle.
        if (asset && !CheckIsAtlas(abName) && dynamic_cast<engine::ObjectTemplate*>(asset.get()) == nullptr) {
            engine::Object::DestroyImmediate(asset.get());
        }
    }
    if (bundleAssets->second.empty()) resourceCache.erase(bundleAssets);
}

// Takes back one reference from the main bundle and one from each dependency, the counterpart of
// what one LoadAssetAsync adds. The counts only balance if the catalogue gives the same list for
// load and unload.
void BundleAssetLoaderBase::TryUnloadBundle(const std::string& abName, const std::vector<std::string>& depends) {
    HOTFIX_HOOK(Method::TryUnloadBundle, void, this, abName, depends);
    UnloadOneBundle(abName);
    for (const std::string& dependency : depends) UnloadOneBundle(dependency);
}

void BundleAssetLoaderBase::UnloadOneBundle(const std::string& bundleName) {
    HOTFIX_HOOK(Method::UnloadOneBundle, void, this, bundleName);
    auto record = bundlesCache.find(bundleName);
    if (record == bundlesCache.end()) {
        Log::w("尝试卸载不存在AB", bundleName);
        // Only this bundle is passed over; TryUnloadBundle goes on with the rest of its list.
        return;
    }
    record->second.SubRef();
    if (record->second.RefCount <= 0 && !m_Manager.CheckABLoading(bundleName)) {
        // Moved out and erased before Dispose, so the cache no longer offers the bundle while it
        // is being released.
        ABInfo released = std::move(record->second);
        bundlesCache.erase(record);
        released.Dispose();
    }
}

bool BundleAssetLoaderBase::TryGetBundleCache(const std::string& bundleName, ABInfo*& bundle) {
    HOTFIX_HOOK(Method::TryGetBundleCache, bool, this, bundleName, bundle);
    auto found = bundlesCache.find(bundleName);
    // Points into the map and adds no reference. Other insertions leave it valid, since
    // unordered_map does not move its elements, but it dangles once UnloadOneBundle erases the
    // record.
    bundle = found == bundlesCache.end() ? nullptr : &found->second;
    return bundle != nullptr;
}

bool BundleAssetLoaderBase::TryGetAssetRefInfo(const std::string& assetBundleName, const std::string& assetName,
                                               AssetRefInfo*& assetRefInfo) {
    HOTFIX_HOOK(Method::TryGetAssetRefInfo, bool, this, assetBundleName, assetName, assetRefInfo);
    assetRefInfo = nullptr;
    // Looked up with find rather than indexing, so that a query does not leave an empty inner map
    // behind.
    auto bundleAssets = resourceCache.find(assetBundleName);
    if (bundleAssets == resourceCache.end()) return false;
    auto found = bundleAssets->second.find(assetName);
    if (found != bundleAssets->second.end()) assetRefInfo = &found->second;
    return assetRefInfo != nullptr;
}

void BundleAssetLoaderBase::UnloadUnusedAssetAndGC() {
    HOTFIX_HOOK(Method::UnloadUnusedAssetAndGC, void, this);
    // Drops every asset record whatever its count, while bundlesCache keeps its records and
    // references. Pointers obtained from TryGetAssetRefInfo are invalid afterwards, and a later
    // TryRemoveResCache for a dropped asset returns early.
    resourceCache.clear();
}

}  // namespace game
