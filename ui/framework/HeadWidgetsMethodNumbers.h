#pragma once

// Method numbers of the patch hooks of the player head, the draggable panel, the
// gift-edge check and the toggle wrapper (docs/hotfix.md): block 1230000-1234999, 100 per
// class, appended, never reused.

#include <cstdint>

namespace game::methods {

enum class UIHead : std::int32_t {
    SetHeadSprite = 1230001,
    SetHead,
    UnloadAsset,
    AddParticleSystemSorting,
    HeadArrived,
    FrameArrived,
};

enum class UIDragable : std::int32_t {
    Awake = 1230101,
    OnEnable,
    OnBeginDrag,
    OnDrag,
    OnEndDrag,
};

enum class UIBaseGiftCheck : std::int32_t {
    Start = 1230201,
    SetIsCheck,
    Update,
};

enum class UIToggleCommon : std::int32_t {
    SetIsOn = 1230301,
    TogClick,
};

}  // namespace game::methods
