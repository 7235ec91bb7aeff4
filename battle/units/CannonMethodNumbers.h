#pragma once

// Method numbers of the patch hooks of the turrets in battle/units (docs/hotfix.md): a
// block of 100 per class, appended, never reused.

#include <cstdint>

namespace game::methods {

enum class CannonData : std::int32_t {
    Init = 620001,
    SetViewDelta,
    GetPriorView,
    Clear,
};

enum class CannonLogic : std::int32_t {
    Init = 620101,
    OnAirShipPosOrDirChanged,
    StartAI,
    Update,
    ChangeDir,
    GetFightersInView,
    Clear,
};

enum class CannonAIFSMMgr : std::int32_t {
    RegisterStates = 620201,
};

enum class CannonFindTargetFSM : std::int32_t {
    Enter = 620301,
    Update,
};

enum class CannonTurnFSM : std::int32_t {
    Enter = 620401,
    Update,
};

enum class CannonUseSkillFSM : std::int32_t {
    Enter = 620501,
    Update,
};

}  // namespace game::methods
