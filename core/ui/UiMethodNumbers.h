#pragma once

// Method numbers of the patch hooks of the screen tools and the toggle widgets
// (docs/hotfix.md). Each class has a block of 100; numbers are appended, never
// reused. Overloads are told apart by what they take.

#include <cstdint>

namespace game::methods {

enum class GameTools : std::int32_t {
    SetPanelSizeDelta = 113401,
    SetSizeDeltaByUIRoot,
    SetBlackMaskEnable,
    AdaptivePanel,
    GetRectTransByTag,
    AdaptiveRect,
    FormatNumberInt,
    FormatNumberLong,
    FormatTime,
    InitData,
};

enum class UIToggle : std::int32_t {
    OnEnable = 113501,
    Start,
    OnDidApplyAnimationProperties,
    OnPointerClick,
    OnSubmit,
    Set,
    InternalToggle,
    PlayEffect,
};

enum class UIToggleGroup : std::int32_t {
    Awake = 113601,
    NotifyToggleOn,
    ValidateToggleIsInGroup,
    AnyTogglesOn,
    OnlyOneTogglesOn,
    ActiveToggles,
    SetAllTogglesOff,
};

enum class UICheckBoxGroup : std::int32_t {
    Awake = 113701,
    NotifyToggleOn,
    Toggle_onValueChanged,
    CallEvent,
    SetOnAll,
    SetOnIndex,
};

enum class UITest : std::int32_t {
    OnPointerClick = 113801,
};

}  // namespace game::methods
