#pragma once

// The record that a ship's card functions work on: the ship, the battle's skill-point
// and coin parameters, and the turret that the card being applied addresses.

#include <cstdint>

namespace game {

class CannonData;
class CoinCtrlData;
class ICannonCarrier;
class SPCtrlData;

class CardModData {
public:
    // All three outlive the record's use at the start of the battle.
    CardModData(ICannonCarrier& airShipLogic, game::SPCtrlData* spCtrlData, game::CoinCtrlData* coinCtrlData)
        : m_AirShipLogic(airShipLogic), m_SPCtrlData(spCtrlData), m_CoinCtrlData(coinCtrlData) {}

    ICannonCarrier& AirShipLogic() const { return m_AirShipLogic; }
    game::SPCtrlData* SPCtrlData() const { return m_SPCtrlData; }
    game::CoinCtrlData* CoinCtrlData() const { return m_CoinCtrlData; }

    void SetTempTurrentID(int32_t turrentID) { m_TempTurrentID = turrentID; }
    // The data of the ship's turret whose config id is the current turret id, or null.
    game::CannonData* GetCannonData() const;

private:
    ICannonCarrier& m_AirShipLogic;
    game::SPCtrlData* m_SPCtrlData;
    game::CoinCtrlData* m_CoinCtrlData;
    int32_t m_TempTurrentID = 0;
};

}  // namespace game
