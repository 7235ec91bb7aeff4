/*
 * Resolves the current turret id to its cannon data on every call, so a newly set id takes effect
 * at once.
 */
#include "battle/core/CardModData.h"

#include "battle/core/ICannonCarrier.h"
#include "battle/core/ICarriedCannon.h"

namespace game {

CannonData* CardModData::GetCannonData() const {
    ICarriedCannon* cannon = m_AirShipLogic.GetCannonByID(m_TempTurrentID);
    return cannon != nullptr ? cannon->CannonData() : nullptr;
}

}  // namespace game
