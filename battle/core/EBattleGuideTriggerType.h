#pragma once

#include <cstdint>

namespace game {

// What a tutorial step does when it triggers.
enum class EBattleGuideTriggerType : int32_t {
    None = 0,
    OneCard = 1,
    TwoCard = 2,
    MechaEnable = 3,
    Dialogue = 4,
    TriggerOver = 5,
    FriendAid = 6,
    SwitchAI = 7,
};

}  // namespace game
