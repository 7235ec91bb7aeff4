#pragma once

// Method numbers of the patch hooks of the skill points in battle/weapons (docs/hotfix.md):
// a block of 100 per class, appended, never reused.

#include <cstdint>

namespace game::methods {

enum class SPCtrlData : std::int32_t {
    Init = 635001,
    Clear,
};

enum class SPCtrl : std::int32_t {
    Init = 635101,
    Dispose,
    UnRegisterEvents,
    OnMonsterDead,
    OnRoundStart,
    RoundGain,
    AddSp,
};

}  // namespace game::methods
