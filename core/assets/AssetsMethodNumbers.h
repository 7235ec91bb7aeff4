#pragma once

// Method numbers of the patch hooks in core/assets (docs/hotfix.md). Each class has
// a block of 100; numbers are appended, never reused. Coroutines and templates carry
// no hook (a patch cannot hand back a task), nor do the loaders behind the manager,
// which scripts never reach.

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
};

}  // namespace game::methods
