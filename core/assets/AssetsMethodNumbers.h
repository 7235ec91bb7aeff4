#pragma once

// Method numbers of the patch hooks in core/assets (docs/hotfix.md). Each class has
// a block of 100; numbers are appended, never reused. Coroutines and templates carry
// no hook (a patch cannot hand back a task), nor do operations that hand back an
// owned record (the record pools' takes).

#include <cstdint>

namespace game::methods {

enum class AssetsManager : std::int32_t {
    Awake = 112001,
    Update,
    Clear,
    EnableStrictCheck,
    SetEnableStrictCheck,
    AddPathCache,
    Unload,
    UnloadAssetByPath,
    UnloadAsset,
    DestroyPrefab,
    UnloadUnusedAssetAndGC,
    GetLuaByte,
    GetCompiledHotFixPatch,
    AddLoading,
    RemoveLoading,
    CheckLoading,
    AddABLoading,
    RemoveABLoading,
    CheckABLoading,
    GetPrefab,
    GetTextureToSprite,
    GetTexture,
    GetMaterial,
    GetVideoClip,
    GetSprite,
    FirstMissingReport,
};

enum class AssetBundleLoader : std::int32_t {
    Init = 112101,
    AddAssetNameAndAction,
    MergeDependencies,
    LoadAsync,
    IsDone,
    assetBundle,
    FinishedImmediately,
    Dispose,
};

enum class AssetInfo : std::int32_t {
    EnqueueActionRequest = 112201,
    EnqueueAssetBundleLoader,
    EnqueueResourceLoader,
};

enum class BundleAssetLoaderBase : std::int32_t {
    BytesOf = 112301,
    BundleFile,
    BundleOffset,
    CheckIsAtlas,
    LoadAssetAsync,
    FindBundleRequest,
    FindResourceRequest,
    LoadMainBundleAsync,
    LoadOneBundleAsync,
    WaitsFor,
    CheckBundleDepenciesLoaded,
    PendingDependencies,
    OpenRingOf,
    Update,
    UpdateBundleRequest,
    CompleteBundleRequest,
    CompleteRing,
    AddToABInfo,
    AddToResRequestList,
    AddToResCache,
    UpdateResourceRequestList,
    Deliver,
    UnloadAssetByPath,
    TryRemoveResCache,
    TryUnloadBundle,
    UnloadOneBundle,
    TryGetBundleCache,
    TryGetAssetRefInfo,
    UnloadUnusedAssetAndGC,
};

enum class ActionRequest : std::int32_t {
    Init = 112401,
    Execute,
    Dispose,
};

}  // namespace game::methods
