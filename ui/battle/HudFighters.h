#pragma once

// The running battle's fighters as the HUD parts read them: by serial, null when the
// registry has none (no battle, or the fighter has left it).

#include <cstdint>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/units/AirShipBase.h"

namespace UI {

inline game::IFighter* FighterOf(uint32_t srl) {
    game::FighterLogicColletion* registry = game::AirShipBattleMgr::Instance().GetFighterLogicCollection();
    game::IFighter* fighter = nullptr;
    if (registry == nullptr || !registry->TryGetFighter(srl, fighter)) return nullptr;
    return fighter;
}

inline game::AirShipBase* ShipOf(uint32_t srl) {
    game::FighterLogicColletion* registry = game::AirShipBattleMgr::Instance().GetFighterLogicCollection();
    return registry != nullptr ? dynamic_cast<game::AirShipBase*>(registry->GetAirShipBySrl(srl)) : nullptr;
}

}  // namespace UI
