#pragma once

#include "battle/core/IBattleCheckUnits.h"

namespace app {

// The battle data check's computation of ships and planes: the units' own pooled ship
// record with silent setters, their ship attribute record and their plane numbers, so
// the check computes exactly what the battle will. A ship without its design rows
// throws, and the check leaves that ship out.
class ClientBattleCheckUnits final : public game::IBattleCheckUnits {
public:
    game::ICompareShipData* SpawnMotherShipData(uint32_t srl, int32_t shipId, const game::AirShipInfo& info) override;
    game::BattleAttrDataBase* SpawnShipBattleAttrData(const game::ICompareShipData& shipData) override;
    game::IComparePlaneAttrData* SpawnPlaneAttrData(const game::MechaInfo& mechaInfo,
                                                    const game::ICompareShipData& shipData) override;
};

}  // namespace app
