#include "app/ClientFightDataSource.h"

#include <typeinfo>

#include "app/AppMethodNumbers.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IPlaneFighter.h"
#include "battle/core/MechaInfo.h"
#include "battle/units/AirShipBase.h"
#include "battle/units/AirShipData.h"
#include "battle/units/AirShipLogic.h"
#include "battle/units/SubAirShipLogic.h"
#include "platform/hotfix/PatchRegistry.h"

namespace app {
namespace {

using Method = game::methods::ClientFightDataSource;

game::IFighter* FindFighter(uint32_t srl) {
    game::FighterLogicColletion* registry = game::AirShipBattleMgr::Instance().GetFighterLogicCollection();
    game::IFighter* fighter = nullptr;
    return registry != nullptr && registry->TryGetFighter(srl, fighter) ? fighter : nullptr;
}

// The air ship behind a fighter, or null. The two kinds of ship are final classes, which
// one type compare each tells, so a ship's hp or shield change does not walk the class
// tree; any other fighter is asked of the tree as before.
const game::AirShipBase* AsAirShip(const game::IFighter* fighter) {
    if (fighter == nullptr) return nullptr;
    const std::type_info& kind = typeid(*fighter);
    if (kind == typeid(game::AirShipLogic)) return static_cast<const game::AirShipLogic*>(fighter);
    if (kind == typeid(game::SubAirShipLogic)) return static_cast<const game::SubAirShipLogic*>(fighter);
    return dynamic_cast<const game::AirShipBase*>(fighter);
}

}  // namespace

// The ship's data is a record of the units with no form in a patch, so this read has no hook.
std::optional<game::FightDataShip> ClientFightDataSource::FindAirShip(uint32_t srl) const {
    const game::AirShipBase* ship = AsAirShip(FindFighter(srl));
    const game::AirShipData* data = ship != nullptr ? ship->AirShipData() : nullptr;
    if (data == nullptr) return std::nullopt;
    return game::FightDataShip{data->PlayerId, data->Name};
}

std::optional<int64_t> ClientFightDataSource::FindPlaneOwner(uint32_t srl) const {
    HOTFIX_HOOK(Method::FindPlaneOwner, std::optional<int64_t>, const_cast<ClientFightDataSource*>(this), srl);
    const auto* plane = dynamic_cast<const game::IPlaneFighter*>(FindFighter(srl));
    const game::IPlaneRecord* record = plane != nullptr ? plane->GetPlaneData() : nullptr;
    const game::MechaInfo* mecha = record != nullptr ? record->GetMechaInfo() : nullptr;
    if (mecha == nullptr) return std::nullopt;
    return mecha->PlayerId();
}

int32_t ClientFightDataSource::GetBattleDurTime() const {
    HOTFIX_HOOK(Method::GetBattleDurTime, int32_t, const_cast<ClientFightDataSource*>(this));
    return game::AirShipBattleMgr::Instance().GetBattleDurTime();
}

}  // namespace app
