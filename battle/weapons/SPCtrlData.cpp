/*
 * Sets both gain parameters to 0, in Init and Clear alike, which leaves the round factor at
 * exactly 1.
 */
#include "battle/weapons/SPCtrlData.h"

#include "battle/weapons/SkillPointMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void SPCtrlData::Init() {
    HOTFIX_HOOK(methods::SPCtrlData::Init, void, this);
    RoundSp = 0;
    SPEffeciency = 0;
}

void SPCtrlData::Clear() {
    HOTFIX_HOOK(methods::SPCtrlData::Clear, void, this);
    RoundSp = 0;
    SPEffeciency = 0;
}

}  // namespace game
