#pragma once

// Method numbers of the patch hooks of the small view components and the material and
// vector helpers (docs/hotfix.md). Each class has a block of 100; numbers are
// appended, never reused. Coroutines carry no hook (a patch cannot return a task).

#include <cstdint>

namespace game::methods {

enum class BattleSliderBar : std::int32_t {
    Awake = 115001,
    SetColor,
    SetValue,
    SetFillAmount,
    SetPropertyBlock,
    Show,
    Hide,
};

enum class BezierShower : std::int32_t {
    Start = 115101,
    Update,
    GetPos,
};

enum class ChangeShaderLOD : std::int32_t {
    Start = 115201,
    Update,
};

enum class MaterialExtensions : std::int32_t {
    SetTransformGrey = 115301,
    ClearTransformGrey,
    SetImageGrey,
    SetImageGreyIf,
    ResetGrey,
    SetSkeletonGraphicGrey,
    SetSoftClipGrey,
    SetSoftClip,
    SetMaterial,
    SetTexture,
    SetColorRGBA,
    SetColorRGB,
    SetMainColorRGBA,
    SetMainColorRGB,
    SetTintColorRGBA,
    SetTintColorRGB,
    SetPropFloat,
    GetMaterial,
};

enum class Vector3Extensions : std::int32_t {
    Clone = 115401,
    CustomScale,
    CalculateAngle,
};

}  // namespace game::methods
