#pragma once

// Method numbers of the patch hooks in core/pool (docs/hotfix.md): a block of 100
// per class, appended, never reused. Generic operations, coroutines and constant
// queries carry none.

#include <cstdint>

namespace game::methods {

enum class ObjectPoolManager : std::int32_t {
    SpawnGameObjectSync = 114001,
    DespawnObject,
    SetAnimsEnabled,
    Clear,
    Update,
    SetEnableGoPoolStrictCheck,
    SetEnableClassPoolStrictCheck,
};

enum class AsssetHandler : std::int32_t {
    Init = 114101,
    GenSrl,
    Cancel,
    Loaded,
    Clear,
};

enum class ClassPool : std::int32_t {
    Push2Pool = 114201,
    Despawn,
    OnRemoved,
    OnUpdate,
};

enum class GameObjectPool : std::int32_t {
    Push2Pool = 114301,
    Despawn,
    SetRemoveState,
    SetAnimsEnabled,
    SpawnGameObjectSync,
};

enum class GetComponentCache : std::int32_t {
    GetComponentsCacheInfo = 114401,
    OnUpdate,
};

enum class ComponentsCacheInfo : std::int32_t {
    Init = 114501,
    RecordAccessTime,
    Clear,
};

}  // namespace game::methods
