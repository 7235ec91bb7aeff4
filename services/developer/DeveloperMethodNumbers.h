#pragma once

// Method numbers of the patch hooks in the developer test scenes (docs/hotfix.md).
// Each class has a block of 100; numbers are appended, never reused.

#include <cstdint>

namespace game::methods {

enum class LoaderButtons : std::int32_t {
    OnClickLoad = 155001,
    OnClickDestroy,
    OnClickForceDestroy,
    OnClickUnLoadAssets,
    SpawnFromPool,
    Despown,
    ClearCache,
};

enum class HotfixTest : std::int32_t {
    OnClickInheritance = 155101,
    OnClickCoroutine,
    OnClickAsync,
    OnClickDelegate,
    OnClickAsyncDelegate,
    DelegateTestFunc,
};

enum class Child1 : std::int32_t {
    Func = 155201,
};

}  // namespace game::methods
