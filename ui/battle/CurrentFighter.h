#pragma once

// The fighter of a serial in the running battle, looked up each time a screen needs it:
// a screen holds serials, never fighters, which go back to their pools when they leave.

#include <cstdint>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IFighter.h"

namespace UI {

// Null when no battle runs or the serial is not registered.
inline game::IFighter* CurrentFighter(uint32_t srl) {
    game::FighterLogicColletion* registry = game::AirShipBattleMgr::Instance().GetFighterLogicCollection();
    game::IFighter* fighter = nullptr;
    if (registry == nullptr || !registry->TryGetFighter(srl, fighter)) return nullptr;
    return fighter;
}

}  // namespace UI
